// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/drill_state.h"

#include <string>

namespace quorvel {

// Judges the typed answer to the problem on screen: "Correct"; "Try Again!" after a first miss;
// the correct answer after a second miss. Single-box problems compare the typed number with the
// answer as texts; a typed number rounded to thousandths also counts when it lies within half a
// thousandth of the answer as shown (of the exact quotient, for a quotient of two terms), decided
// in whole numbers at every size; an empty box or one that starts with no number is wrong.
// Fraction problems turn the whole part, numerator and denominator boxes into one value and
// compare at 12 decimal places.
// A number too large to read, or a denominator that rounds to 0 or leaves the whole-number range,
// raises DrillError.
void CheckAnswer(DrillState &state, DrillView &view);

// What a student typed: the single answer box, or the whole-part, numerator and denominator boxes.
struct TypedAnswer {
    std::string single;
    std::string wholePart, numerator, denominator;
};

// The boxes that the problem on screen takes its answer in, read from the window.
TypedAnswer TypedAnswerOf(const DrillState &state, const DrillView &view);

// Whether `typed` is right for the problem in `state`, judged as CheckAnswer judges it; raises
// DrillError where CheckAnswer does. For a caller with no window, such as the worksheet maker
// checking its key.
bool IsAnswerRight(const DrillState &state, const TypedAnswer &typed);

} // namespace quorvel
