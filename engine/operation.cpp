// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/operation.h"

#include <array>
#include <utility>

namespace quorvel {

// Compares the text against the five named choices one by one. A text that matches none of them
// gives nothing, and this includes kOrderOfOperations, which has no entry in the table.
std::optional<Operation> OperationNamedBy(const std::string &choiceText) {
    static const std::array<std::pair<const char *, Operation>, 5> named = {{
        {kAdditionOnly, Operation::Add},
        {kSubtractionOnly, Operation::Subtract},
        {kAddSubtractCombination, Operation::AddOrSubtract},
        {kMultiplicationOnly, Operation::Multiply},
        {kDivisionOnly, Operation::Divide},
    }};
    for (const auto &[text, operation] : named)
        if (choiceText == text) return operation;
    return std::nullopt;
}

char OperatorSymbol(Operation operation) {
    switch (operation) {
    case Operation::Add: return '+';
    case Operation::Subtract: return '-';
    case Operation::Multiply: return '*';
    case Operation::Divide: return '/';
    // AddOrSubtract leaves the switch and reaches the final return of 0. So does any value outside
    // the enum.
    case Operation::AddOrSubtract: break;
    }
    return 0;
}

} // namespace quorvel
