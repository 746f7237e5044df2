// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/integer_problems.h"

#include "engine/new_problem.h"
#include "engine/term_arithmetic.h"

#include <cstdlib>

namespace quorvel {

namespace {

// A term of -largest..largest: a sign, then a magnitude; a drawn 0 becomes -1.
Integer DrawWholeTerm(RandomSource &random, Integer &sign, int largest) {
    sign = CheckedInteger(SignDraw(random, 10));
    const Integer term = ToInteger(DrawBelow(random, largest + 1) * sign);
    return term == 0 ? Integer{-1} : term;
}

ProblemTerm WholeTerm(Integer n) {
    ProblemTerm term;
    term.negative = n < 0;
    term.whole = std::abs(int{n});
    return term;
}

std::string TermText(const DrillState &state, Integer term) {
    return term < 0 ? state.OpenParen + NumberText(term) + state.CloseParen : NumberText(term);
}

} // namespace

void MakeIntegerProblem(DrillState &state, DrillView &view, RandomSource &random) {
    MakeIntegerProblemWithin(state, view, random, ProblemLimits{});
}

void MakeIntegerProblemWithin(DrillState &state, DrillView &view, RandomSource &random, const ProblemLimits &limits) {
    StartNewProblem(state, view, random, false);
    SetTermCount(state, view, kIntegerTermCount);
    const int largest = limits.largest > 0 ? limits.largest : DrillLargest(ProblemKind::Integers);
    state.Problem = ProblemData{ProblemKind::Integers, {}, {}, AnswerRounding::ToThousandths};

    Integer firstSign = 0;
    Integer divisor = 0, divisorSign = 0;
    const bool wholeQuotient = limits.wholeQuotients && view.OperationChoiceText() == kDivisionOnly;
    if (wholeQuotient) {
        // The divisor first, then a quotient that keeps the dividend within `largest`.
        divisor = DrawWholeTerm(random, divisorSign, largest);
        const int quotient = (DrawBelow(random, largest / std::abs(int{divisor})) + 1) * SignDraw(random, 10);
        state.WholePart = CheckedInteger(quotient * divisor);
        firstSign = state.WholePart < 0 ? Integer{-1} : Integer{1};
    } else {
        state.WholePart = DrawWholeTerm(random, firstSign, largest);
    }
    state.WholeText = TermText(state, state.WholePart);
    SelectOperationSymbol(state, view);
    AppendTerm(state.Problem, WholeTerm(state.WholePart));
    state.ProblemString = DrillProblemText(state.Problem);
    const Integer firstTerm = state.WholePart;
    state.Answer = state.WholePart;
    state.TermIndex = 1;
    // The Doubles round each step, so a long product can miss the exact one in its last digit.
    ExactProduct product(firstTerm);
    const bool combination = view.OperationChoiceText() == kAddSubtractCombination;
    while (state.TermIndex != state.TermCount) {
        if (combination) state.OperationSymbol = "#";
        if (wholeQuotient) {
            state.WholePart = divisor;
            state.Sign = divisorSign;
            state.Answer = ApplyTerm(state.Answer, state.OperationSymbol, divisor, Quotient::RoundedToThousandths);
            state.WholeText = TermText(state, divisor);
            AppendOperator(state.Problem, state.OperationSymbol);
            AppendTerm(state.Problem, WholeTerm(divisor));
            state.ProblemString = DrillProblemText(state.Problem);
        } else {
            AddWholeNumber(state, random, state.ProblemString, state.Answer, state.OperationSymbol, largest);
        }
        product.ApplyTerm(state.OperationSymbol, state.WholePart);
        NextTerm(state);
    }
    state.Answer = RoundTo(state.Answer, 3);
    if (state.TermCount > 1) product.KeepNearestDouble(state.Answer, 0);
    KeepExactQuotient(state, firstTerm, state.WholePart);
    state.Problem.answer = ExactValue(state.Problem.tokens);
    view.SetProblem(state.ProblemString);
}

void AddWholeNumber(DrillState &state, RandomSource &random, std::string &ProblemString, double &answer,
                    std::string &Operation) {
    AddWholeNumber(state, random, ProblemString, answer, Operation, DrillLargest(ProblemKind::Integers));
}

void AddWholeNumber(DrillState &state, RandomSource &random, std::string &ProblemString, double &answer,
                    std::string &Operation, int largest) {
    state.WholePart = DrawWholeTerm(random, state.Sign, largest);
    state.WholeText = NumberText(state.WholePart);
    if (Operation == "#") {
        state.EnteredDenominator = CheckedInteger(SignDraw(random, 100));
        Operation = state.EnteredDenominator == -1 ? "+" : "-";
    }

    answer = ApplyTerm(answer, Operation, state.WholePart, Quotient::RoundedToThousandths);

    state.WholeText = TermText(state, state.WholePart);
    const std::size_t first = state.Problem.tokens.size();
    AppendOperator(state.Problem, Operation);
    AppendTerm(state.Problem, WholeTerm(state.WholePart));
    ProblemString += DrillProblemText(state.Problem, first);
}

} // namespace quorvel
