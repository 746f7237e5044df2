// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/drill_state.h"

#include "engine/drill_error.h"

#include <array>
#include <utility>

namespace quorvel {

// Looks the choice text up among the five choices; a text naming none of them leaves
// OperationSymbol as it was.
void SelectOperationSymbol(DrillState &state, const DrillView &view) {
    static const std::array<std::pair<const char *, const char *>, 5> symbols = {{
        {kAdditionOnly, "+"},
        {kSubtractionOnly, "-"},
        {kAddSubtractCombination, "#"},
        {kMultiplicationOnly, "*"},
        {kDivisionOnly, "/"},
    }};
    const std::string choice = view.OperationChoiceText();
    for (const auto &[text, symbol] : symbols) {
        if (choice == text) {
            state.OperationSymbol = symbol;
            return;
        }
    }
}

// Under division the count is 2 without reading the box. Otherwise a box text with no leading
// number, or one TryToInteger cannot make an Integer, raises DrillError.
void ReadTermCount(DrillState &state, const DrillView &view) {
    if (view.OperationChoiceText() == kDivisionOnly) {
        state.TermCount = 2;
        return;
    }
    const auto count = TryLeadingNumber(view.TermCountText());
    const auto whole = count ? TryToInteger(*count) : std::nullopt;
    if (!whole)
        throw DrillError(DrillError::Kind::Overflow,
                         "That number of numbers is out of range; pick a number from the list.");
    state.TermCount = *whole;
}

// A negative count can never be reached term by term, so it is refused.
void RefuseNegativeTermCount(const DrillState &state) {
    if (state.TermCount < 0)
        throw DrillError(DrillError::Kind::Overflow,
                         "The number of numbers cannot be negative; pick a number from the list.");
}

// The incremented index passes through CheckedInteger before it is stored.
void NextTerm(DrillState &state) { state.TermIndex = CheckedInteger(state.TermIndex + 1); }

} // namespace quorvel
