// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/drill_state.h"
#include "engine/problem_request.h"
#include "engine/random_source.h"

namespace quorvel {

// The Integer button: a new problem of signed whole numbers from -99 to 99 (never 0), joined by
// the chosen operation and worked from left to right; the answer rounded to thousandths.
void MakeIntegerProblem(DrillState &state, DrillView &view, RandomSource &random);
// The problem itself, as GenerateProblem makes it, with the request's limits: terms of at most
// `limits.largest` in size and, under division with `limits.wholeQuotients`, a dividend that the
// divisor divides (the divisor is drawn first, then the quotient and its sign). The defaults make
// exactly the drill's problems.
void GenerateIntegerProblem(const ProblemRequest &request, RandomSource &random, DrillState &state);

} // namespace quorvel
