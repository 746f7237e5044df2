// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/new_problem.h"

#include "engine/drill_error.h"

namespace quorvel {

namespace {

Integer TermCountInBox(const DrillView &view) {
    const auto count = TryLeadingNumber(view.TermCountText());
    const auto whole = count ? TryToInteger(*count) : std::nullopt;
    if (!whole)
        throw DrillError(DrillError::Kind::Overflow,
                         "That number of numbers is out of range; pick a number from the list.");
    return *whole;
}

} // namespace

void StartNewProblem(DrillState &state, DrillView &view, RandomSource &random, bool fractionAnswer) {
    view.ClearFeedback();
    if (fractionAnswer)
        view.ShowFractionAnswerLayout();
    else
        view.ShowSingleAnswerLayout();
    random.Reseed();
    state.FractionMode = fractionAnswer;
    state.Attempt = 1;
    state.QuotientDividend = state.QuotientDivisor = 0;
    state.FractionAnswer = MixedNumber{};
}

void SetTermCount(DrillState &state, const DrillView &view, std::optional<Operation> chosen,
                  const TermCountRule &rule) {
    state.TermCount = chosen == Operation::Divide ? Integer{2} : TermCountInBox(view);
    if (state.TermCount == 0) state.TermCount = rule.ifZero;
    if (state.TermCount < rule.fewest) state.TermCount = rule.fewest;
    if (state.TermCount > rule.most) state.TermCount = rule.most;
    if ((rule.twoForDivision && chosen == Operation::Divide) ||
        (rule.twoForMultiplication && chosen == Operation::Multiply))
        state.TermCount = 2;
    if (state.TermCount < 0)
        throw DrillError(DrillError::Kind::Overflow,
                         "The number of numbers cannot be negative; pick a number from the list.");
}

} // namespace quorvel
