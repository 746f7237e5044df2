#include "new_problem.h"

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

void ReadLeftToRightTermCount(DrillState &state, const DrillView &view) {
    ReadTermCount(state, view);
    if (state.TermCount == 0) state.TermCount = 2;
    if (view.OperationChoiceText() == kDivisionOnly) state.TermCount = 2;
    RefuseNegativeTermCount(state);
}

} // namespace quorvel
