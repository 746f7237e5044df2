// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// LeadingNumber never crashes and agrees with a plain reading of the same grammar by strtod.
#include "engine/drill_error.h"
#include "engine/number_rules.h"
#include "fuzz/fuzz_input.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The grammar read the simple way: drop blanks, tabs and line feeds; take the longest prefix of
// the form [+-] digits [. digits] [(E|D) [+-] digits] with at least one mantissa digit; let strtod
// (in the C locale, which this program never changes) give its value.
struct Reference {
    bool tooLarge = false;
    double value = 0;
};

Reference ReadReference(const std::string &text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    const auto digit = [&](std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    if (digits == 0) return {};
    std::string number = s.substr(0, i);
    if (i < s.size() && std::string("eEdD").find(s[i]) != std::string::npos) {
        std::size_t k = i + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        if (digit(k)) {
            while (digit(k)) ++k;
            number += 'e' + s.substr(i + 1, k - i - 1);
        }
    }
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if ((errno == ERANGE && std::isinf(value)) || std::fabs(value) > quorvel::kLargestNumber) return {true, 0};
    return {false, value};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace quorvel;
    const std::string text(reinterpret_cast<const char *>(data), size);
    const auto value = TryLeadingNumber(text);
    const Reference reference = ReadReference(text);

    fuzz::Expect(value.has_value() != reference.tooLarge, "overflow disagrees", text);
    if (!value) {
        try {
            LeadingNumber(text);
            fuzz::Fail("LeadingNumber did not raise", text);
        } catch (const DrillError &) {
        }
        return 0;
    }
    fuzz::Expect(std::isfinite(*value), "a value that is not finite");
    fuzz::Expect(*value == reference.value, "value disagrees", text);
    return 0;
}
