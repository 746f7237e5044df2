// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace quorvel {

// The prompt above the count choice for each operation; the first is the one the window starts with.
inline constexpr const char *kPromptAdd = "How many numbers do you want to add?";
inline constexpr const char *kPromptSubtract = "How many numbers do you want to subtract?";
inline constexpr const char *kPromptWorkWith = "How many numbers do you want work with?";
inline constexpr const char *kPromptRoundDivision = "Round decimal answers to the nearest thousandth.";

// What the main window shows for an operation picked from the list of the operation choice.
struct OperationArrangement {
    const char *prompt;     // the text of the prompt label; null where the prompt stays as it is
    bool termCount;         // the number-of-terms box is offered
    bool threeButtons;      // Integer, Decimal and Fraction are offered
    bool orderOfOperations; // Order of Operations is offered
};

// The arrangement for the text of the operation choice just picked. Text outside the list gets
// the arrangement of the first four entries and keeps the prompt. The window changes nothing
// else; the next problem reads the operation from the combo box's text.
OperationArrangement ArrangementFor(std::string_view choice);

} // namespace quorvel
