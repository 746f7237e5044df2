// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/drill_state.h"
#include "engine/problem_request.h"
#include "engine/random_source.h"

namespace quorvel {

// The Order of Operations button: a new problem of 3 to 11 signed one-digit terms. A core of
// terms joined by "+" and "-" is wrapped, term by term, in round (term minus expression), square
// (product) or curly (quotient) brackets or extended by a sum, a difference or a square, and the
// value is worked alongside, so the text read with the usual precedence has that value. The
// answer is that value rounded to thousandths. A count below 3 makes 3 terms, above 11 makes 11;
// a count too large to read raises DrillError.
void MakeOrderOfOperationsProblem(DrillState &state, DrillView &view, RandomSource &random);
// The problem itself, as GenerateProblem makes it, with terms of at most `limits.largest` in size
// (1 to 9); the defaults make exactly the drill's problems.
void GenerateOrderOfOperationsProblem(const ProblemRequest &request, RandomSource &random, DrillState &state);

} // namespace quorvel
