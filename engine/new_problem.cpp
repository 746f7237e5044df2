// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/new_problem.h"

#include "engine/drill_error.h"

namespace quorvel {

namespace {

// Shared by an unreadable box count and a request count outside the Integer range, so both read
// the same.
constexpr const char *kCountOutOfRange = "That number of numbers is out of range; pick a number from the list.";

// The box's leading number converted to an Integer; no number, or one TryToInteger refuses, raises
// DrillError.
Integer TermCountInBox(const DrillView &view) {
    const auto count = TryLeadingNumber(view.TermCountText());
    const auto whole = count ? TryToInteger(*count) : std::nullopt;
    if (!whole) throw DrillError(DrillError::Kind::Overflow, kCountOutOfRange);
    return *whole;
}

// Division is always 2 terms, whatever count was asked; any other count must fit an Integer, so
// 40000 raises DrillError.
Integer CountAsked(const ProblemRequest &request) {
    if (request.operation == Operation::Divide) return 2;
    if (request.termCount < std::numeric_limits<Integer>::min() ||
        request.termCount > std::numeric_limits<Integer>::max())
        throw DrillError(DrillError::Kind::Overflow, kCountOutOfRange);
    return static_cast<Integer>(request.termCount);
}

} // namespace

// Inside RunDrillEvent these window changes are only recorded; SetProblem comes last, after the
// generator has set problemText.
void PressProblemButton(ProblemKind kind, DrillState &state, DrillView &view, RandomSource &random) {
    view.ClearFeedback();
    if (kind == ProblemKind::Fractions)
        view.ShowFractionAnswerLayout();
    else
        view.ShowSingleAnswerLayout();
    random.Reseed();
    GenerateProblem(DrillRequest(kind, view), random, state);
    view.SetProblem(state.problemText);
}

ProblemRequest DrillRequest(ProblemKind kind, const DrillView &view) {
    ProblemRequest request;
    request.kind = kind;
    request.operation = OperationNamedBy(view.OperationChoiceText());
    // Under division the count box is not read at all, so its text cannot raise an error.
    request.termCount = request.operation == Operation::Divide ? 2 : TermCountInBox(view);
    return request;
}

// Leaves the term count, current operation, question number and problem untouched; the generator
// sets them.
void StartNewProblem(DrillState &state, bool fractionAnswer) {
    state.fractionMode = fractionAnswer;
    state.attempt = 1;
    state.quotientDividend = state.quotientDivisor = 0;
    state.fractionAnswer = MixedNumber{};
}

// Fractions asked 7 under Add: 7 is above most, so 5. Order of operations asked 0: ifZero gives 3.
// Integers asked -4: fewest is the Integer minimum, so -4 stays and is refused.
void SetTermCount(DrillState &state, const ProblemRequest &request, const TermCountRule &rule) {
    const std::optional<Operation> chosen = request.operation;
    state.termCount = CountAsked(request);
    if (state.termCount == 0) state.termCount = rule.ifZero;
    if (state.termCount < rule.fewest) state.termCount = rule.fewest;
    if (state.termCount > rule.most) state.termCount = rule.most;
    // Applied after clamping, so the count is 2 under these operations whatever the rule's limits
    // give.
    if ((rule.twoForDivision && chosen == Operation::Divide) ||
        (rule.twoForMultiplication && chosen == Operation::Multiply))
        state.termCount = 2;
    // Reached only by a rule whose fewest is negative.
    if (state.termCount < 0)
        throw DrillError(DrillError::Kind::Overflow,
                         "The number of numbers cannot be negative; pick a number from the list.");
}

} // namespace quorvel
