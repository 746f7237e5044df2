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
#include <optional>

namespace quorvel {

namespace {

constexpr const char *kDenominatorTooLarge =
    "The common denominator of these fractions went past 32767; choose fewer numbers.";

// One fraction term as drawn: its sign, a whole part that carries the sign, and a proper fraction
// in lowest terms.
struct FractionDraw {
    Integer sign = 1;
    Integer whole = 0;
    Integer numerator = 0;
    Integer denominator = 1;
};

// Four draws and a reduction, in this order: the denominator 2 to 12, a numerator 1 to one below
// it (both reduced together), the sign, and a whole part 0 to `largest` that carries the sign.
FractionDraw DrawFractionTerm(RandomSource &random, int largest) {
    FractionDraw drawn;
    drawn.denominator = CheckedInteger(DrawBelow(random, 11) + 2);
    drawn.numerator = CheckedInteger(DrawBelow(random, drawn.denominator - 1) + 1);
    ReduceBySmallPrimes(drawn.denominator, drawn.numerator);
    drawn.sign = CheckedInteger(SignDraw(random, 10));
    drawn.whole = ToInteger(DrawBelow(random, largest + 1) * drawn.sign);
    return drawn;
}

ExactFraction ValueOf(const FractionDraw &drawn) {
    return {drawn.sign * (std::abs(drawn.whole) * drawn.denominator + drawn.numerator), drawn.denominator};
}

// The term as data; its text is "( 3  2/ 5)", "(-  2/ 5)", "(  2/ 5)": a term with no whole part
// still shows its minus sign.
ProblemTerm FractionTerm(const FractionDraw &drawn) {
    ProblemTerm term;
    term.form = ProblemTerm::Form::Fraction;
    term.negative = drawn.sign == -1;
    term.whole = std::abs(int{drawn.whole});
    term.numerator = drawn.numerator;
    term.denominator = drawn.denominator;
    return term;
}

// The answer's denominator must stay an Integer. `leastDenominator` is a denominator the answer so
// far is whole over: a product or quotient needs the full factor, a sum or difference (or a term
// joined with no operation) only the least common multiple. Past 32767, DrillError.
void WidenLeastDenominator(Integer &leastDenominator, std::optional<Operation> operation, int factor) {
    const bool multiplies = operation == Operation::Multiply || operation == Operation::Divide;
    const int least = multiplies ? leastDenominator * factor : std::lcm(int{leastDenominator}, factor);
    if (least > std::numeric_limits<Integer>::max()) throw DrillError(DrillError::Kind::Overflow, kDenominatorTooLarge);
    leastDenominator = static_cast<Integer>(least);
}

// Draws one further term, joins it to the problem by the current operation (drawing + or - for it
// under AddOrSubtract, which the current operation then stays), applies it exactly to `answer`
// and widens `leastDenominator` by it. A divisor widens it by its improper numerator, the
// denominator of its reciprocal; any other term by its denominator.
void JoinDrawnTerm(DrillState &state, RandomSource &random, ExactFraction &answer, Integer &leastDenominator,
                   int largest) {
    const FractionDraw drawn = DrawFractionTerm(random, largest);
    const ExactFraction term = ValueOf(drawn);
    if (state.currentOperation == Operation::AddOrSubtract)
        state.currentOperation = SignDraw(random, 10) == -1 ? Operation::Add : Operation::Subtract;

    answer = ApplyTerm(answer, state.currentOperation, term);

    const std::size_t first = state.problem.tokens.size();
    AppendOperator(state.problem, state.currentOperation);
    AppendTerm(state.problem, FractionTerm(drawn));
    state.problemText += DrillProblemText(state.problem, first);
    const int factor = state.currentOperation == Operation::Divide
                           ? drawn.denominator * std::abs(int{drawn.whole}) + drawn.numerator
                           : int{drawn.denominator};
    WidenLeastDenominator(leastDenominator, state.currentOperation, factor);
}

// The answer as the three boxes take it, worked from the exact answer, so a whole number is never
// held as one less and 1/1, and a common factor of 13 or more is gone too. Answer becomes the
// Double nearest to the exact answer.
void HoldAnswerAsMixedNumber(DrillState &state, const ExactFraction &answer) {
    state.answer = answer.NearestDouble();
    MixedNumber &held = state.fractionAnswer;
    held.whole = CheckedInteger(answer.numerator() / answer.denominator());
    held.numerator = CheckedInteger(std::llabs(answer.numerator() % answer.denominator()));
    held.denominator = held.numerator == 0 ? Integer{1} : CheckedInteger(answer.denominator());
}

} // namespace

void MakeFractionProblem(DrillState &state, DrillView &view, RandomSource &random) {
    PressProblemButton(ProblemKind::Fractions, state, view, random);
}

void GenerateFractionProblem(const ProblemRequest &request, RandomSource &random, DrillState &state) {
    StartNewProblem(state, true);
    const std::optional<Operation> chosen = request.operation;
    SetTermCount(state, request, kFractionTermCount);
    const int largest = LargestWholeNumber(request);
    state.problem = ProblemData{ProblemKind::Fractions, {}, {}, AnswerRounding::Exact};

    const FractionDraw first = DrawFractionTerm(random, largest);
    ExactFraction answer = ValueOf(first);
    Integer leastDenominator = first.denominator;
    AppendTerm(state.problem, FractionTerm(first));
    state.problemText = DrillProblemText(state.problem);
    for (int termsJoined = 1; termsJoined != state.termCount; ++termsJoined) {
        // Chosen afresh for every term, so that a mixed problem draws + or - for each.
        if (chosen) state.currentOperation = chosen;
        JoinDrawnTerm(state, random, answer, leastDenominator, largest);
    }
    state.problem.answer = ExactValue(state.problem.tokens);
    HoldAnswerAsMixedNumber(state, answer);
}

} // namespace quorvel
