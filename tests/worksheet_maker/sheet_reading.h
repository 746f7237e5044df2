// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a worksheet problem and its key answer as a student checks them: independent of how the
// engine builds or works them.

#include "tests/support/expression_reader.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace quorvel::testing {

// The value of a problem as printed. Fraction terms "(-4  7/ 12)", "(-  1/ 4)", "( 3  2/ 3)" are
// mixed numbers; the rest is read by ExpressionReader (brackets, "^2", then * and /, then + and -).
inline std::optional<double> ReadProblem(const std::string &text, std::string &why) {
    static const std::regex mixed(R"(\((-?)\s*(\d*)\s+(\d+)/\s*(\d+)\))");
    const std::string expression = std::regex_replace(text, mixed, "($1(0$2+$3/$4))");
    ExpressionReader reader(expression);
    double value = 0;
    if (!reader.Read(value)) {
        why = reader.failure() + " in \"" + expression + "\"";
        return std::nullopt;
    }
    return value;
}

// The value of a key answer: a number ("-6.429", "9.04382075008804E+19"), or a mixed number in its
// parts, the whole part "-3", "-" or empty.
inline double ReadKeyNumber(const std::string &text) { return std::strtod(text.c_str(), nullptr); }
inline double ReadKeyMixedNumber(const std::string &whole, const std::string &numerator,
                                 const std::string &denominator) {
    const bool negative = whole.find('-') != std::string::npos;
    const std::string digits = whole.substr(
        whole.find_first_not_of("- ") == std::string::npos ? whole.size() : whole.find_first_not_of("- "));
    double value = digits.empty() ? 0 : std::strtod(digits.c_str(), nullptr);
    if (!numerator.empty())
        value += std::strtod(numerator.c_str(), nullptr) / std::strtod(denominator.c_str(), nullptr);
    return negative ? -value : value;
}

// A fraction answer is exact: two fractions over denominators below 32768 lie more than 9e-10
// apart. Any other answer is the value to 15 digits, or rounded to thousandths.
inline bool KeyFits(double key, double reading, bool fraction) {
    const double size = std::max(1.0, std::fabs(reading));
    if (fraction) return std::fabs(key - reading) <= 1e-11 * size;
    return std::fabs(key - reading) <= 0.0005 * (1 + 1e-9) + 1e-14 * size;
}

} // namespace quorvel::testing
