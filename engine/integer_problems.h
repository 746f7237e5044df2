// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill_state.h"
#include "random_source.h"

#include <string>

namespace quorvel {

// The Integer button: a new problem of signed whole numbers from -99 to 99 (never 0), joined by
// the chosen operation and worked from left to right; the answer rounded to thousandths.
void MakeIntegerProblem(DrillState &state, DrillView &view, RandomSource &random);

// Draws one further term, applies it to `answer` and appends it to `ProblemString`. `Operation`
// is "+", "-", "*", "/" or "#"; for "#" it becomes the "+" or "-" drawn for this term.
// Also writes Sign, WholePart, WholeText and, for "#", EnteredDenominator.
void AddWholeNumber(DrillState &state, RandomSource &random, std::string &ProblemString, double &answer,
                    std::string &Operation);

} // namespace quorvel
