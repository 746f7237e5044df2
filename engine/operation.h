// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The operations of the operation choice.

#include <optional>
#include <string>

namespace quorvel {

// The texts of the operation choice, compared exactly (same characters, same case, whole text).
inline constexpr const char *kAdditionOnly = "Addition Only";
inline constexpr const char *kSubtractionOnly = "Subtraction Only";
inline constexpr const char *kAddSubtractCombination = "Add Subtract Combination";
inline constexpr const char *kMultiplicationOnly = "Multiplication Only";
inline constexpr const char *kDivisionOnly = "Division Only";
inline constexpr const char *kOrderOfOperations = "Order of Operations";

// How a problem joins its terms. AddOrSubtract joins each term by a + or a - drawn for that term.
enum class Operation { Add, Subtract, AddOrSubtract, Multiply, Divide };

// The operation that an operation choice text names. "Order of Operations" builds its own
// expression and, like any text that is none of the six, names none.
std::optional<Operation> OperationNamedBy(const std::string &choiceText);

// The symbol that joins two terms in a problem's text: '+', '-', '*', '/'. AddOrSubtract never
// joins two terms itself (each term draws its + or -), so it has none: 0.
char OperatorSymbol(Operation operation);

} // namespace quorvel
