// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "integer_problems.h"

#include "new_problem.h"
#include "term_arithmetic.h"

namespace quorvel {

namespace {

// A term of -99..99: a sign, then a magnitude; a drawn 0 becomes -1.
Integer DrawWholeTerm(RandomSource &random, Integer &sign) {
    sign = CheckedInteger(SignDraw(random, 10));
    const Integer term = ToInteger(DrawBelow(random, 100) * sign);
    return term == 0 ? Integer{-1} : term;
}

std::string TermText(const DrillState &state, Integer term) {
    return term < 0 ? state.OpenParen + NumberText(term) + state.CloseParen : NumberText(term);
}

} // namespace

void MakeIntegerProblem(DrillState &state, DrillView &view, RandomSource &random) {
    StartNewProblem(state, view, random, false);
    SetTermCount(state, view, kIntegerTermCount);

    Integer firstSign = 0;
    state.WholePart = DrawWholeTerm(random, firstSign);
    state.WholeText = TermText(state, state.WholePart);
    SelectOperationSymbol(state, view);
    state.ProblemString = state.WholeText;
    const Integer firstTerm = state.WholePart;
    state.Answer = state.WholePart;
    state.TermIndex = 1;
    // The Doubles round each step, so a long product can miss the exact one in its last digit.
    ExactProduct product(firstTerm);
    const bool combination = view.OperationChoiceText() == kAddSubtractCombination;
    while (state.TermIndex != state.TermCount) {
        if (combination) state.OperationSymbol = "#";
        AddWholeNumber(state, random, state.ProblemString, state.Answer, state.OperationSymbol);
        product.ApplyTerm(state.OperationSymbol, state.WholePart);
        NextTerm(state);
    }
    state.Answer = RoundTo(state.Answer, 3);
    if (state.TermCount > 1) product.KeepNearestDouble(state.Answer, 0);
    KeepExactQuotient(state, firstTerm, state.WholePart);
    view.SetProblem(state.ProblemString);
}

void AddWholeNumber(DrillState &state, RandomSource &random, std::string &ProblemString, double &answer,
                    std::string &Operation) {
    state.WholePart = DrawWholeTerm(random, state.Sign);
    state.WholeText = NumberText(state.WholePart);
    if (Operation == "#") {
        state.EnteredDenominator = CheckedInteger(SignDraw(random, 100));
        Operation = state.EnteredDenominator == -1 ? "+" : "-";
    }

    answer = ApplyTerm(answer, Operation, state.WholePart, Quotient::RoundedToThousandths);

    state.WholeText = TermText(state, state.WholePart);
    ProblemString += " " + Operation + state.WholeText + " ";
}

} // namespace quorvel
