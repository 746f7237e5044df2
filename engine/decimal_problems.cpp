// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/decimal_problems.h"

#include "engine/new_problem.h"
#include "engine/term_arithmetic.h"

#include <cstdlib>
#include <optional>

namespace quorvel {

namespace {

// One decimal term, as a Double and exactly, counted in hundredths.
struct DecimalDraw {
    double value;
    Integer hundredths;
};

// Three draws, in this order: the whole part 1 to `largest`, the hundredths 0 to 99, the sign.
// The value is formed as hundredths / 100, plus the whole part, times the sign, so every term is
// the same Double however it is written.
DecimalDraw DrawDecimalTerm(RandomSource &random, int largest) {
    const Integer whole = CheckedInteger(DrawBelow(random, largest) + 1);
    const int hundredths = DrawBelow(random, 100);
    const int sign = SignDraw(random, 10);
    const double value = sign * (whole + hundredths / 100.0);
    return {value, CheckedInteger(sign * (whole * 100 + hundredths))};
}

// The term counted in hundredths, as data: its text is "( 7)", "(-3.5)", bracketed whatever its sign.
ProblemTerm DecimalTerm(Integer hundredths) {
    ProblemTerm term;
    term.form = ProblemTerm::Form::Decimal;
    term.negative = hundredths < 0;
    term.whole = std::abs(int{hundredths}) / 100;
    term.hundredths = std::abs(int{hundredths}) % 100;
    return term;
}

} // namespace

void MakeDecimalProblem(DrillState &state, DrillView &view, RandomSource &random) {
    PressProblemButton(ProblemKind::Decimals, state, view, random);
}

void GenerateDecimalProblem(const ProblemRequest &request, RandomSource &random, DrillState &state) {
    StartNewProblem(state, false);
    const std::optional<Operation> chosen = request.operation;
    SetTermCount(state, request, kDecimalTermCount);
    const int largest = LargestWholeNumber(request);
    state.problem = ProblemData{ProblemKind::Decimals, {}, {}, AnswerRounding::ToThousandths};

    const DecimalDraw first = DrawDecimalTerm(random, largest);
    AppendTerm(state.problem, DecimalTerm(first.hundredths));
    state.problemText = DrillProblemText(state.problem);
    state.answer = first.value;
    Integer lastTerm = first.hundredths;
    // The Doubles round each step, so a long product can miss the exact one in its last digit.
    ExactProduct product(first.hundredths);
    for (int termsJoined = 1; termsJoined != state.termCount; ++termsJoined) {
        // Chosen afresh for every term, so that a mixed problem draws + or - for each.
        if (chosen) state.currentOperation = chosen;
        const DecimalDraw term = DrawDecimalTerm(random, largest);
        lastTerm = term.hundredths;
        if (state.currentOperation == Operation::AddOrSubtract)
            state.currentOperation = SignDraw(random, 10) == -1 ? Operation::Add : Operation::Subtract;
        state.answer = ApplyTerm(state.answer, state.currentOperation, term.value, Quotient::RoundedToThousandths);
        // Terms of whole hundredths add up to whole hundredths, but the Double sum can miss them by
        // a hair, which 15 digits show once the sum cancels: 20.99 - 20.11 as .879999999999999.
        if (state.currentOperation == Operation::Add || state.currentOperation == Operation::Subtract)
            state.answer = RoundTo(state.answer, 2);
        product.ApplyTerm(state.currentOperation, lastTerm);
        const std::size_t firstToken = state.problem.tokens.size();
        AppendOperator(state.problem, state.currentOperation);
        AppendTerm(state.problem, DecimalTerm(lastTerm));
        state.problemText += DrillProblemText(state.problem, firstToken);
    }
    if (state.termCount > 1) product.KeepNearestDouble(state.answer, 2 * static_cast<int>(state.termCount));
    KeepExactQuotient(state, first.hundredths, lastTerm);
    state.problem.answer = ExactValue(state.problem.tokens);
}

} // namespace quorvel
