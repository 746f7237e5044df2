// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/fraction_problems.h"

#include "engine/drill_error.h"
#include "engine/fraction_reduction.h"
#include "engine/new_problem.h"
#include "engine/term_arithmetic.h"

#include <cstdlib>
#include <limits>
#include <numeric>

namespace quorvel {

namespace {

constexpr const char *kDenominatorTooLarge =
    "The common denominator of these fractions went past 32767; choose fewer numbers.";

// The whole part as the term shows it; a term with no whole part still shows its minus sign.
std::string FractionWholeText(const DrillState &state) {
    if (state.WholePart != 0) return NumberText(state.WholePart);
    return state.Sign == -1 ? "-" : "";
}

// The term just drawn, as data; its text is "( 3  2/ 5)", "(-  2/ 5)", "(  2/ 5)".
ProblemTerm FractionTerm(const DrillState &state) {
    ProblemTerm term;
    term.form = ProblemTerm::Form::Fraction;
    term.negative = state.Sign == -1;
    term.whole = std::abs(int{state.WholePart});
    term.numerator = state.Numerator;
    term.denominator = state.Denominator;
    return term;
}

// Four draws and a reduction, in this order: the denominator 2 to 12, a numerator 1 to one below
// it (both reduced together), the sign, and a whole part 0 to 9 that carries the sign. Returns the
// term exactly.
ExactFraction DrawFractionTerm(DrillState &state, RandomSource &random, int largest) {
    state.Denominator = CheckedInteger(DrawBelow(random, 11) + 2);
    state.Numerator = CheckedInteger(DrawBelow(random, state.Denominator - 1) + 1);
    Reducing(state.Denominator, state.Numerator);
    state.Sign = CheckedInteger(SignDraw(random, 10));
    state.WholePart = ToInteger(DrawBelow(random, largest + 1) * state.Sign);
    state.TermValue = static_cast<double>(state.Numerator * state.Sign) / state.Denominator + state.WholePart;
    state.WholeText = FractionWholeText(state);
    return {state.Sign * (std::abs(state.WholePart) * state.Denominator + state.Numerator), state.Denominator};
}

// `n` is kept a multiple of `leastDenominator`, and `leastDenominator` a denominator the answer is
// whole over: a product or quotient needs the full factor, a sum or difference (or a term joined
// with no operation) only the least common multiple. So falling back on `leastDenominator` never
// changes the answer's value, and it cannot pass 32767 while the product fits.
void WidenCommonDenominator(Integer &n, Integer &leastDenominator, const std::string &Operation, int factor) {
    const bool multiplies = Operation == "*" || Operation == "/";
    const int least = multiplies ? leastDenominator * factor : std::lcm(int{leastDenominator}, factor);
    const int product = n * factor;
    constexpr int kLargest = std::numeric_limits<Integer>::max();
    if (least > kLargest) throw DrillError(DrillError::Kind::Overflow, kDenominatorTooLarge);
    leastDenominator = static_cast<Integer>(least);
    n = static_cast<Integer>(product <= kLargest ? product : least);
}

// The answer as a mixed number: the whole part truncated toward zero, so an answer between -1 and
// 0 keeps its sign in Answer alone, and the rest as a proper fraction in lowest terms (0 over 1
// when there is none). Worked from the exact answer, so a whole number is never held as one less
// and 1/1, and a common factor of 13 or more is gone too. Its denominator divides
// CommonDenominator. Answer becomes the Double nearest to the exact answer.
void HoldAnswerAsMixedNumber(DrillState &state, const ExactFraction &answer) {
    state.Answer = answer.NearestDouble();
    state.WholePart = CheckedInteger(answer.numerator() / answer.denominator());
    state.Numerator = CheckedInteger(std::llabs(answer.numerator() % answer.denominator()));
    state.Denominator = state.Numerator == 0 ? Integer{1} : CheckedInteger(answer.denominator());
}

} // namespace

void MakeFractionProblem(DrillState &state, DrillView &view, RandomSource &random) {
    MakeFractionProblemWithin(state, view, random, ProblemLimits{});
}

void MakeFractionProblemWithin(DrillState &state, DrillView &view, RandomSource &random, const ProblemLimits &limits) {
    StartNewProblem(state, view, random, true);
    state.CommonDenominator = 1;

    SetTermCount(state, view, kFractionTermCount);
    const int largest = limits.largest > 0 ? limits.largest : DrillLargest(ProblemKind::Fractions);
    state.Problem = ProblemData{ProblemKind::Fractions, {}, {}, AnswerRounding::Exact};

    ExactFraction answer = DrawFractionTerm(state, random, largest);
    state.CommonDenominator = CheckedInteger(state.CommonDenominator * state.Denominator);
    Integer leastDenominator = state.Denominator;
    AppendTerm(state.Problem, FractionTerm(state));
    state.ProblemString = DrillProblemText(state.Problem);
    state.Answer = state.TermValue;
    state.TermIndex = 1;
    while (state.TermIndex != state.TermCount) {
        // Chosen afresh for every term, so a mixed problem starts each term from "#" again.
        SelectOperationSymbol(state, view);
        AddFractionNumber(state, random, state.ProblemString, answer, state.CommonDenominator, state.OperationSymbol,
                          leastDenominator, largest);
        NextTerm(state);
    }
    state.Problem.answer = ExactValue(state.Problem.tokens);
    view.SetProblem(state.ProblemString);
    HoldAnswerAsMixedNumber(state, answer);
}

void AddFractionNumber(DrillState &state, RandomSource &random, std::string &ProblemString, ExactFraction &answer,
                       Integer &n, std::string &Operation, Integer &leastDenominator) {
    AddFractionNumber(state, random, ProblemString, answer, n, Operation, leastDenominator,
                      DrillLargest(ProblemKind::Fractions));
}

void AddFractionNumber(DrillState &state, RandomSource &random, std::string &ProblemString, ExactFraction &answer,
                       Integer &n, std::string &Operation, Integer &leastDenominator, int largest) {
    const ExactFraction term = DrawFractionTerm(state, random, largest);
    if (Operation == "#") Operation = SignDraw(random, 10) == -1 ? "+" : "-";

    answer = ApplyTerm(answer, Operation, term);

    const std::size_t first = state.Problem.tokens.size();
    AppendOperator(state.Problem, Operation);
    AppendTerm(state.Problem, FractionTerm(state));
    ProblemString += DrillProblemText(state.Problem, first);
    // Dividing multiplies by the reciprocal, whose denominator is the divisor's improper numerator.
    const int factor = Operation == "/" ? state.Denominator * std::abs(int{state.WholePart}) + state.Numerator
                                        : int{state.Denominator};
    WidenCommonDenominator(n, leastDenominator, Operation, factor);
}

} // namespace quorvel
