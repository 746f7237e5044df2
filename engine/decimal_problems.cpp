// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/decimal_problems.h"

#include "engine/new_problem.h"
#include "engine/term_arithmetic.h"

#include <cstdlib>

namespace quorvel {

namespace {

// Three draws, in this order: the whole part 1 to 20, the hundredths 0 to 99, the sign. The value
// is formed as hundredths / 100, plus the whole part, times the sign, so every term is the same
// Double however it is written. Returns the term exactly, counted in hundredths.
Integer DrawDecimalTerm(DrillState &state, RandomSource &random, int largest) {
    state.DecimalWhole = CheckedInteger(DrawBelow(random, largest) + 1);
    const int hundredths = DrawBelow(random, 100);
    state.TermValue = hundredths / 100.0;
    const int sign = SignDraw(random, 10);
    state.TermValue = sign * (state.DecimalWhole + state.TermValue);
    return CheckedInteger(sign * (state.DecimalWhole * 100 + hundredths));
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
    MakeDecimalProblemWithin(state, view, random, ProblemLimits{});
}

void MakeDecimalProblemWithin(DrillState &state, DrillView &view, RandomSource &random, const ProblemLimits &limits) {
    StartNewProblem(state, view, random, false);
    SetTermCount(state, view, kDecimalTermCount);
    const int largest = limits.largest > 0 ? limits.largest : DrillLargest(ProblemKind::Decimals);
    state.Problem = ProblemData{ProblemKind::Decimals, {}, {}, AnswerRounding::ToThousandths};

    const Integer firstTerm = DrawDecimalTerm(state, random, largest);
    AppendTerm(state.Problem, DecimalTerm(firstTerm));
    state.ProblemString = DrillProblemText(state.Problem);
    state.Answer = state.TermValue;
    state.TermIndex = 1;
    Integer lastTerm = firstTerm;
    // The Doubles round each step, so a long product can miss the exact one in its last digit.
    ExactProduct product(firstTerm);
    while (state.TermIndex != state.TermCount) {
        // Chosen afresh for every term, so a mixed problem starts each term from "#" again.
        SelectOperationSymbol(state, view);
        lastTerm = DrawDecimalTerm(state, random, largest);
        if (state.OperationSymbol == "#") state.OperationSymbol = SignDraw(random, 10) == -1 ? "+" : "-";
        state.Answer = ApplyTerm(state.Answer, state.OperationSymbol, state.TermValue, Quotient::RoundedToThousandths);
        // Terms of whole hundredths add up to whole hundredths, but the Double sum can miss them by
        // a hair, which 15 digits show once the sum cancels: 20.99 - 20.11 as .879999999999999.
        if (state.OperationSymbol == "+" || state.OperationSymbol == "-") state.Answer = RoundTo(state.Answer, 2);
        product.ApplyTerm(state.OperationSymbol, lastTerm);
        const std::size_t first = state.Problem.tokens.size();
        AppendOperator(state.Problem, state.OperationSymbol);
        AppendTerm(state.Problem, DecimalTerm(lastTerm));
        state.ProblemString += DrillProblemText(state.Problem, first);
        NextTerm(state);
    }
    if (state.TermCount > 1) product.KeepNearestDouble(state.Answer, 2 * static_cast<int>(state.TermCount));
    KeepExactQuotient(state, firstTerm, lastTerm);
    state.Problem.answer = ExactValue(state.Problem.tokens);
    view.SetProblem(state.ProblemString);
}

} // namespace quorvel
