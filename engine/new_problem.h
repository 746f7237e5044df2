#pragma once

// What every problem button does before it draws its terms.

#include "drill_state.h"
#include "random_source.h"

namespace quorvel {

// The opening steps of a new problem, in order: the feedback emptied, the answer layout of the
// problem's kind (the three fraction boxes, or the single box), a reseeded random source, and
// the first try at a problem of that kind.
void StartNewProblem(DrillState &state, DrillView &view, RandomSource &random, bool fractionAnswer);

// The number of terms of an integer or decimal problem: the count read from the box, 0 becoming
// 2 and "Division Only" always 2. A negative count can never be reached term by term, so it is
// refused (DrillError) before any term is drawn.
void ReadLeftToRightTermCount(DrillState &state, const DrillView &view);

} // namespace quorvel
