// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The program's whole numbers are 16-bit; every store into one goes through CheckedInteger or
// ToInteger, which raise an overflow instead of wrapping.
using Integer = std::int16_t;

// value as an Integer; DrillError (Overflow) outside -32768..32767.
Integer CheckedInteger(long long value);

// The largest magnitude the program works with: the largest Double whose 15-digit text reads back
// within the Double range. Beyond it a number counts as too large, so that every number shown can
// be typed back.
inline constexpr double kLargestNumber = 1.79769313486231e308;

// The text of a number as problems, feedback and worksheets show it: "-" or one blank, then the
// digits. Doubles keep 15 significant digits, plain from 1E-4 up to below 1E+15, exponent form
// ("1E-05", "9.04382075008804E+19") beyond; no zero before the point (" .5").
// A Double beyond kLargestNumber (or not finite) raises DrillError: such a value is never shown.
std::string NumberText(Integer n);
std::string NumberText(double x);

// The number a typed text begins with. Blanks, tabs and line feeds anywhere are ignored; then an
// optional sign, digits with at most one ".", an optional exponent (E or D, either case, optional
// sign, digits). Reading stops at the first character that does not fit; no digits read gives 0.
// The decimal separator is always ".", whatever the user's locale.
// TryLeadingNumber gives nothing when the number is beyond kLargestNumber ("1E400");
// LeadingNumber raises DrillError (Overflow) then. The program reads with TryLeadingNumber only;
// LeadingNumber is for the tests and fuzz targets, which read back what the engine wrote.
std::optional<double> TryLeadingNumber(std::string_view text);
double LeadingNumber(std::string_view text);

// The number a typed text begins with, read as LeadingNumber reads it, as its significant digits
// exactly as written: "-0.03750" gives "375" with the power -2 (of its first digit), "1.2E3" gives
// "12" and 3, a zero gives no digits. Nothing when no number starts the text: "", "-", "." and
// "abc" read as 0 without being one.
struct SignificantDigits {
    bool negative = false;
    std::string digits;
    long long power = 0;

    bool operator==(const SignificantDigits &) const = default;
};
std::optional<SignificantDigits> LeadingDigits(std::string_view text);

// x rounded to `places` decimal places (0 to 15), an exact half of the stored Double going to the
// even digit: RoundTo(0.0625, 3) is 0.062.
double RoundTo(double x, int places);

// The nearest whole number, halves to even (2.5 gives 2, 3.5 gives 4).
// TryToInteger gives nothing outside -32768..32767 or for a value that is not a number;
// ToInteger raises DrillError (Overflow, or Arithmetic for NaN) then.
std::optional<Integer> TryToInteger(double x);
Integer ToInteger(double x);

// x itself when it is within kLargestNumber; otherwise DrillError with the given sentence. Guards
// every Double operation that can leave the Double range.
double Finite(double x, const char *sentence);

} // namespace quorvel
