// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/integer_problems.h"

#include "engine/new_problem.h"
#include "engine/term_arithmetic.h"

#include <cstdlib>
#include <optional>

namespace quorvel {

namespace {

// A term of -largest..largest: a sign, then a magnitude; a drawn 0 becomes -1.
Integer DrawWholeTerm(RandomSource &random, int largest) {
    const Integer sign = CheckedInteger(SignDraw(random, 10));
    const Integer term = ToInteger(DrawBelow(random, largest + 1) * sign);
    return term == 0 ? Integer{-1} : term;
}

ProblemTerm WholeTerm(Integer n) {
    ProblemTerm term;
    term.negative = n < 0;
    term.whole = std::abs(int{n});
    return term;
}

// Draws one further term, joins it to the problem by the current operation (drawing + or - for it
// under AddOrSubtract, which the current operation then stays) and applies it to the answer.
// Returns the term.
Integer JoinDrawnTerm(DrillState &state, RandomSource &random, int largest) {
    const Integer term = DrawWholeTerm(random, largest);
    if (state.currentOperation == Operation::AddOrSubtract)
        state.currentOperation = SignDraw(random, 100) == -1 ? Operation::Add : Operation::Subtract;
    state.answer = ApplyTerm(state.answer, state.currentOperation, term, Quotient::RoundedToThousandths);
    const std::size_t first = state.problem.tokens.size();
    AppendOperator(state.problem, state.currentOperation);
    AppendTerm(state.problem, WholeTerm(term));
    state.problemText += DrillProblemText(state.problem, first);
    return term;
}

} // namespace

void MakeIntegerProblem(DrillState &state, DrillView &view, RandomSource &random) {
    PressProblemButton(ProblemKind::Integers, state, view, random);
}

void GenerateIntegerProblem(const ProblemRequest &request, RandomSource &random, DrillState &state) {
    StartNewProblem(state, false);
    const std::optional<Operation> chosen = request.operation;
    SetTermCount(state, request, kIntegerTermCount);
    const int largest = LargestWholeNumber(request);
    state.problem = ProblemData{ProblemKind::Integers, {}, {}, AnswerRounding::ToThousandths};

    Integer firstTerm = 0;
    Integer divisor = 0;
    const bool wholeQuotient = request.limits.wholeQuotients && chosen == Operation::Divide;
    if (wholeQuotient) {
        // The divisor first, then a quotient that keeps the dividend within `largest`.
        divisor = DrawWholeTerm(random, largest);
        const int quotient = (DrawBelow(random, largest / std::abs(int{divisor})) + 1) * SignDraw(random, 10);
        firstTerm = CheckedInteger(quotient * divisor);
    } else {
        firstTerm = DrawWholeTerm(random, largest);
    }
    if (chosen) state.currentOperation = chosen;
    AppendTerm(state.problem, WholeTerm(firstTerm));
    state.problemText = DrillProblemText(state.problem);
    state.answer = firstTerm;
    Integer lastTerm = firstTerm;
    // The Doubles round each step, so a long product can miss the exact one in its last digit.
    ExactProduct product(firstTerm);
    for (int termsJoined = 1; termsJoined != state.termCount; ++termsJoined) {
        // A mixed problem draws + or - afresh for every term.
        if (chosen == Operation::AddOrSubtract) state.currentOperation = Operation::AddOrSubtract;
        if (wholeQuotient) {
            lastTerm = divisor;
            state.answer = ApplyTerm(state.answer, state.currentOperation, divisor, Quotient::RoundedToThousandths);
            AppendOperator(state.problem, state.currentOperation);
            AppendTerm(state.problem, WholeTerm(divisor));
            state.problemText = DrillProblemText(state.problem);
        } else {
            lastTerm = JoinDrawnTerm(state, random, largest);
        }
        product.ApplyTerm(state.currentOperation, lastTerm);
    }
    state.answer = RoundTo(state.answer, 3);
    if (state.termCount > 1) product.KeepNearestDouble(state.answer, 0);
    KeepExactQuotient(state, firstTerm, lastTerm);
    state.problem.answer = ExactValue(state.problem.tokens);
}

} // namespace quorvel
