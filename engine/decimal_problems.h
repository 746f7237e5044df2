// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/drill_state.h"
#include "engine/problem_request.h"
#include "engine/random_source.h"

namespace quorvel {

// The Decimal button: a new problem of signed decimals of magnitude 1 to 20.99 with at most two
// decimal places, each in brackets, joined by the chosen operation and worked from left to right.
// Quotients are rounded to thousandths; sums and differences are kept at whole hundredths, which
// is what they are exactly; a product is the Double nearest its exact value.
// A negative or out-of-range number of numbers, or a product too large for a Double, raises
// DrillError.
void MakeDecimalProblem(DrillState &state, DrillView &view, RandomSource &random);
// The problem itself, as GenerateProblem makes it, with whole parts of at most `limits.largest` (1
// to 20); the defaults make exactly the drill's problems.
void GenerateDecimalProblem(const ProblemRequest &request, RandomSource &random, DrillState &state);

} // namespace quorvel
