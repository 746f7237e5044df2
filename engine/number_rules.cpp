// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/number_rules.h"

#include "engine/drill_error.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace quorvel {

namespace {

constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

constexpr const char *kTooLarge = "That number is too large to work with; use a smaller number.";

// A number is shown with this many significant digits, plain while its decimal power is within
// the two limits below (from 1E-4 up to below 1E+15), in exponent form beyond.
constexpr int kShownDigits = 15;
constexpr int kLowestPlainPower = -4;
constexpr int kHighestPlainPower = 14;

// A Double reaches from about 1E-324 to 1.8E+308: a number whose first digit stands further out
// than this is too large, or zero, whatever its other digits. Typed exponents are capped well
// beyond it, so that a long run of exponent digits cannot overflow.
constexpr long long kPowerBeyondDoubles = 400;
constexpr long long kExponentCap = 1'000'000;

// From 2^52 on a Double has no fraction digits: nothing is left to round.
constexpr double kNoFractionDigitsFrom = 0x1p52;

// Far outside the Integer range either way; keeps RoundHalfEvenScaled below 2^52.
constexpr double kBeyondAnyInteger = 65536.0;

[[noreturn]] void ThrowIntegerOverflow() {
    throw DrillError(DrillError::Kind::Overflow, "A whole number went past 32767; use smaller numbers.");
}

// The nearest whole number to x * scale, ties to even, decided on the exact product of the two
// stored Doubles rather than on its rounded value: 2.675 is stored just below 2.675, so at two
// places it rounds down. fma gives the rounding error of the product exactly. Valid while
// |x * scale| < 2^52, where the fraction part is computed without error.
double RoundHalfEvenScaled(double x, double scale) {
    const double scaled = x * scale;
    const double error = std::fma(x, scale, -scaled);
    const double below = std::floor(scaled);
    const double rest = scaled - below;
    if (rest > 0.5 || (rest == 0.5 && error > 0)) return below + 1.0;
    if (rest < 0.5 || (rest == 0.5 && error < 0)) return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// A typed text with its blanks, tabs and line feeds taken out: they count nowhere in a number.
std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!IsIgnoredBlank(c)) kept += c;
    return kept;
}

} // namespace

Integer CheckedInteger(long long value) {
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        ThrowIntegerOverflow();
    return static_cast<Integer>(value);
}

std::string NumberText(Integer n) {
    const int value = n;
    return (value < 0 ? "-" : " ") + std::to_string(std::abs(value));
}

std::string NumberText(double x) {
    if (!(std::fabs(x) <= kLargestNumber)) throw DrillError(DrillError::Kind::Overflow, kTooLarge);

    std::string text(1, x < 0 ? '-' : ' ');
    const double magnitude = std::fabs(x);
    if (magnitude == 0.0) return text + "0";

    // kShownDigits significant digits, rounded: "d.dddddddddddddde+XX". to_chars ignores the locale.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, kShownDigits - 1);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, ePos))
        if (IsDigit(c)) digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(ePos + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    if (exponent >= kLowestPlainPower && exponent <= kHighestPlainPower) {
        if (exponent < 0) return text + "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) return text + digits + std::string(integerDigits - digits.size(), '0');
        return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }

    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    text += exponent < 0 ? "E-" : "E+";
    if (exponentDigits.size() < 2) text += '0';
    return text + exponentDigits;
}

namespace {

// The number a typed text begins with, as written: sign, the digits before and after the point,
// and the exponent. Nothing when no digit starts the text.
struct WrittenNumber {
    bool negative = false;
    std::string integerDigits, fractionDigits;
    long long exponent = 0;
};

std::optional<WrittenNumber> ReadWrittenNumber(std::string_view text) {
    const std::string kept = WithoutBlanks(text);
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return k < kept.size() ? kept[k] : '\0'; };
    WrittenNumber number;
    if (at(i) == '+' || at(i) == '-') number.negative = at(i++) == '-';

    bool seenPoint = false;
    for (;; ++i) {
        const char c = at(i);
        if (IsDigit(c)) {
            (seenPoint ? number.fractionDigits : number.integerDigits) += c;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty()) return std::nullopt;

    // The exponent counts only when at least one digit follows the letter and its sign.
    if (const char c = at(i); c == 'e' || c == 'E' || c == 'd' || c == 'D') {
        std::size_t k = i + 1;
        bool negativeExponent = false;
        if (at(k) == '+' || at(k) == '-') negativeExponent = at(k++) == '-';
        if (IsDigit(at(k))) {
            for (; IsDigit(at(k)); ++k) number.exponent = std::min(number.exponent * 10 + (at(k) - '0'), kExponentCap);
            if (negativeExponent) number.exponent = -number.exponent;
        }
    }
    return number;
}

} // namespace

std::optional<double> TryLeadingNumber(std::string_view text) {
    const auto number = ReadWrittenNumber(text);
    if (!number) return 0.0;
    const auto &[negative, integerDigits, fractionDigits, exponent] = *number;

    // The decimal power of the first significant digit decides between overflow and underflow.
    const std::size_t firstNonZero = integerDigits.find_first_not_of('0');
    long long leadingPower;
    if (firstNonZero != std::string::npos) {
        leadingPower = static_cast<long long>(integerDigits.size() - firstNonZero) - 1;
    } else {
        const std::size_t inFraction = fractionDigits.find_first_not_of('0');
        if (inFraction == std::string::npos) return negative ? -0.0 : 0.0;
        leadingPower = -static_cast<long long>(inFraction) - 1;
    }
    if (leadingPower + exponent > kPowerBeyondDoubles) return std::nullopt;
    if (leadingPower + exponent < -kPowerBeyondDoubles) return negative ? -0.0 : 0.0;

    const std::string normal = (integerDigits.empty() ? "0" : integerDigits) + "." +
                               (fractionDigits.empty() ? "0" : fractionDigits) + "e" + std::to_string(exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        if (leadingPower + exponent > 0) return std::nullopt;
        value = 0.0;
    }
    if (!(value <= kLargestNumber)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<SignificantDigits> LeadingDigits(std::string_view text) {
    const auto number = ReadWrittenNumber(text);
    if (!number) return std::nullopt;
    SignificantDigits result;
    result.negative = number->negative;
    const std::string all = number->integerDigits + number->fractionDigits;
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) return result;
    result.digits = all.substr(first, all.find_last_not_of('0') + 1 - first);
    result.power = static_cast<long long>(number->integerDigits.size()) - static_cast<long long>(first) - 1 +
                   number->exponent;
    return result;
}

double LeadingNumber(std::string_view text) {
    if (const auto value = TryLeadingNumber(text)) return *value;
    throw DrillError(DrillError::Kind::Overflow, kTooLarge);
}

double RoundTo(double x, int places) {
    const double power = kPowersOfTen.at(static_cast<std::size_t>(places));
    const double scaled = x * power;
    // x is already rounded at this scale.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= kNoFractionDigitsFrom) return x;
    return RoundHalfEvenScaled(x, power) / power;
}

std::optional<Integer> TryToInteger(double x) {
    if (std::isnan(x) || std::fabs(x) > kBeyondAnyInteger) return std::nullopt;
    const double whole = RoundHalfEvenScaled(x, 1.0);
    if (whole < std::numeric_limits<Integer>::min() || whole > std::numeric_limits<Integer>::max()) return std::nullopt;
    return static_cast<Integer>(whole);
}

Integer ToInteger(double x) {
    if (std::isnan(x))
        throw DrillError(DrillError::Kind::Arithmetic, "A calculation had no defined result; try again.");
    if (const auto value = TryToInteger(x)) return *value;
    ThrowIntegerOverflow();
}

double Finite(double x, const char *sentence) {
    if (!(std::fabs(x) <= kLargestNumber)) throw DrillError(DrillError::Kind::Overflow, sentence);
    return x;
}

} // namespace quorvel
