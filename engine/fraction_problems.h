// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/drill_state.h"
#include "engine/random_source.h"
#include "engine/term_arithmetic.h"

#include <string>

namespace quorvel {

// The Fraction button: a new problem of signed fractions and mixed numbers with denominators from
// 2 to 12, each in brackets, joined by the chosen operation and worked from left to right without
// rounding, exactly. At most five terms, two for multiplication and division. The answer is then
// held as a mixed number: WholePart (truncated toward zero), Numerator and Denominator (a proper
// fraction in lowest terms, 0 over 1 when there is none), whose denominator divides
// CommonDenominator; Answer is the Double nearest to it. A negative or out-of-range number of
// numbers raises DrillError.
void MakeFractionProblem(DrillState &state, DrillView &view, RandomSource &random);
// The same with whole parts of at most `limits.largest` (1 to 9); the defaults make exactly the
// drill's problems.
void MakeFractionProblemWithin(DrillState &state, DrillView &view, RandomSource &random, const ProblemLimits &limits);

// Draws one further term, applies it exactly to `answer`, appends it to `ProblemString` and widens the
// common denominator `n` so that the answer's fraction part stays whole over it. `Operation` is
// "+", "-", "*", "/" or "#"; for "#" it becomes the "+" or "-" drawn for this term. A divisor
// widens `n` by its improper numerator (the denominator of its reciprocal), any other term by its
// denominator.
// `leastDenominator` is the smallest denominator the answer so far is known to be whole over (for
// sums and differences the least common multiple of the denominators); it starts as the first
// term's denominator. When the product would pass 32767, `n` continues from it instead, so the
// answer converts to the same mixed number; when even that passes 32767, DrillError.
// Also writes Denominator, Numerator, Sign, WholePart, TermValue and WholeText.
// The operator and the term are appended to state.Problem too; ProblemString grows by their rendering.
void AddFractionNumber(DrillState &state, RandomSource &random, std::string &ProblemString, ExactFraction &answer,
                       Integer &n, std::string &Operation, Integer &leastDenominator);
void AddFractionNumber(DrillState &state, RandomSource &random, std::string &ProblemString, ExactFraction &answer,
                       Integer &n, std::string &Operation, Integer &leastDenominator, int largest);

} // namespace quorvel
