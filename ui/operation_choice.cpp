// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/operation_choice.h"

#include "engine/drill_state.h"

namespace quorvel {

OperationArrangement ArrangementFor(std::string_view choice) {
    if (choice == kAdditionOnly) return {kPromptAdd, true, true, false};
    if (choice == kSubtractionOnly) return {kPromptSubtract, true, true, false};
    if (choice == kAddSubtractCombination || choice == kMultiplicationOnly) return {kPromptWorkWith, true, true, false};
    // Division alone offers no number-of-terms box, and its prompt becomes the rounding
    // instruction instead of a question.
    if (choice == kDivisionOnly) return {kPromptRoundDivision, false, true, false};
    // Order of Operations swaps the Integer, Decimal and Fraction buttons for its own button, and
    // keeps the count box.
    if (choice == kOrderOfOperations) return {kPromptWorkWith, true, false, true};
    return {nullptr, true, true, false};
}

} // namespace quorvel
