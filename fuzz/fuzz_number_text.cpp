// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// NumberText of any finite Double: at most 15 significant digits, and the text reads back as the
// value rounded to 15 digits.
#include "engine/drill_error.h"
#include "engine/number_rules.h"
#include "fuzz/fuzz_input.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace quorvel;
    if (size < sizeof(double)) return 0;
    double x;
    std::memcpy(&x, data, sizeof x);
    // The negated <= is also true for NaN, since every comparison with NaN is false, so NaN and
    // the infinities join the numbers above kLargestNumber that must raise DrillError.
    if (!(std::fabs(x) <= kLargestNumber)) {
        try {
            NumberText(x);
            fuzz::Fail("a number too large to show was shown");
        } catch (const DrillError &) {
        }
        return 0;
    }

    const std::string text = NumberText(x);
    // The first character is the sign place: '-' for a negative, a blank otherwise, which includes
    // -0.0 because -0.0 < 0 is false.
    fuzz::Expect(text[0] == (x < 0 ? '-' : ' '), "sign place", text);
    std::size_t significant = 0;
    bool started = false;
    // Digits count from the first nonzero one up to any exponent, so leading zeros are free while
    // inner and trailing zeros count.
    for (char c : text.substr(0, text.find('E'))) {
        if (c >= '1' && c <= '9') started = true;
        if (started && c >= '0' && c <= '9') ++significant;
    }
    fuzz::Expect(significant <= 15, "more than 15 digits", text);
    fuzz::Expect(text.find("inf") == std::string::npos && text.find("nan") == std::string::npos, "not a number", text);

    char rounded[64];
    // %.14e keeps one digit before the point and 14 after, 15 significant in all; strtod turns
    // that back into the Double the shown text must equal.
    std::snprintf(rounded, sizeof rounded, "%.14e", x);
    const double expected = std::strtod(rounded, nullptr);
    fuzz::Expect(LeadingNumber(text) == expected, "does not read back as its 15 digits", text);
    return 0;
}
