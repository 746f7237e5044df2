// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/new_problem.h"

#include <string>

namespace quorvel {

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
}

void SetTermCount(DrillState &state, const DrillView &view, const TermCountRule &rule) {
    ReadTermCount(state, view);
    if (state.TermCount == 0) state.TermCount = rule.ifZero;
    if (state.TermCount < rule.fewest) state.TermCount = rule.fewest;
    if (state.TermCount > rule.most) state.TermCount = rule.most;
    const std::string choice = view.OperationChoiceText();
    if ((rule.twoForDivision && choice == kDivisionOnly) ||
        (rule.twoForMultiplication && choice == kMultiplicationOnly))
        state.TermCount = 2;
    RefuseNegativeTermCount(state);
}

} // namespace quorvel
