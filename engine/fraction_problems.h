// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/drill_state.h"
#include "engine/problem_request.h"
#include "engine/random_source.h"

namespace quorvel {

// The Fraction button: a new problem of signed fractions and mixed numbers with denominators from
// 2 to 12, each in brackets, joined by the chosen operation and worked from left to right without
// rounding, exactly. At most five terms, two for multiplication and division. The answer is then
// held as FractionAnswer, and Answer is the Double nearest to it. A negative or out-of-range
// number of numbers, or fractions that grow past what the drill can hold, raise DrillError.
void MakeFractionProblem(DrillState &state, DrillView &view, RandomSource &random);
// The problem itself, as GenerateProblem makes it, with whole parts of at most `limits.largest` (1
// to 9); the defaults make exactly the drill's problems.
void GenerateFractionProblem(const ProblemRequest &request, RandomSource &random, DrillState &state);

} // namespace quorvel
