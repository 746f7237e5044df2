// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Operations written as the tests' tables write them: "+", "-", "*", "/", "#" for a mixed addition
// and subtraction not yet drawn for a term, and "" for none.

#include "engine/operation.h"

#include <optional>
#include <string>

namespace quorvel::testing {

inline std::string SymbolText(std::optional<Operation> operation) {
    if (!operation) return {};
    if (*operation == Operation::AddOrSubtract) return "#";
    return std::string(1, OperatorSymbol(*operation));
}

inline std::optional<Operation> OperationOfSymbol(const std::string &symbol) {
    for (const Operation operation :
         {Operation::Add, Operation::Subtract, Operation::AddOrSubtract, Operation::Multiply, Operation::Divide})
        if (SymbolText(operation) == symbol) return operation;
    return std::nullopt;
}

} // namespace quorvel::testing
