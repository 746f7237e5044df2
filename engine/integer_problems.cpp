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
    if (state.CurrentOperation == Operation::AddOrSubtract)
        state.CurrentOperation = SignDraw(random, 100) == -1 ? Operation::Add : Operation::Subtract;
    state.Answer = ApplyTerm(state.Answer, state.CurrentOperation, term, Quotient::RoundedToThousandths);
    const std::size_t first = state.Problem.tokens.size();
    AppendOperator(state.Problem, state.CurrentOperation);
    AppendTerm(state.Problem, WholeTerm(term));
    state.ProblemString += DrillProblemText(state.Problem, first);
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
    state.Problem = ProblemData{ProblemKind::Integers, {}, {}, AnswerRounding::ToThousandths};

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
    if (chosen) state.CurrentOperation = chosen;
    AppendTerm(state.Problem, WholeTerm(firstTerm));
    state.ProblemString = DrillProblemText(state.Problem);
    state.Answer = firstTerm;
    Integer lastTerm = firstTerm;
    // The Doubles round each step, so a long product can miss the exact one in its last digit.
    ExactProduct product(firstTerm);
    for (int termsJoined = 1; termsJoined != state.TermCount; ++termsJoined) {
        // A mixed problem draws + or - afresh for every term.
        if (chosen == Operation::AddOrSubtract) state.CurrentOperation = Operation::AddOrSubtract;
        if (wholeQuotient) {
            lastTerm = divisor;
            state.Answer = ApplyTerm(state.Answer, state.CurrentOperation, divisor, Quotient::RoundedToThousandths);
            AppendOperator(state.Problem, state.CurrentOperation);
            AppendTerm(state.Problem, WholeTerm(divisor));
            state.ProblemString = DrillProblemText(state.Problem);
        } else {
            lastTerm = JoinDrawnTerm(state, random, largest);
        }
        product.ApplyTerm(state.CurrentOperation, lastTerm);
    }
    state.Answer = RoundTo(state.Answer, 3);
    if (state.TermCount > 1) product.KeepNearestDouble(state.Answer, 0);
    KeepExactQuotient(state, firstTerm, lastTerm);
    state.Problem.answer = ExactValue(state.Problem.tokens);
}

} // namespace quorvel
