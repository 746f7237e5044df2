// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every made problem must satisfy, checked from its text alone, independently of the
// generators' own code: each function reads the problem text back, works it out its own way and
// compares with the state. It returns an empty text when the problem holds together, otherwise
// what is wrong. Shared by the load test and the fuzz targets.

#include "engine/drill_state.h"
#include "engine/number_rules.h"
#include "tests/support/bracketed_terms.h"
#include "tests/support/digits.h"
#include "tests/support/expression_reader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel::testing {

namespace invariants {

// Digits at `at`, moved past; nothing when there are none.
inline std::optional<long long> ReadDigits(std::string_view text, std::size_t &at) {
    long long value = 0;
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at]) && at - start < 6) value = value * 10 + (text[at++] - '0');
    if (at == start) return std::nullopt;
    return value;
}

inline bool Close(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

inline std::string CommonFault(const DrillState &state, bool fraction) {
    if (state.attempt != 1) return "a new problem is not at its first try";
    if (state.fractionMode != fraction) return "the answer layout does not suit the problem";
    if (!(std::fabs(state.answer) <= kLargestNumber)) return "the answer is too large to show";
    return {};
}

} // namespace invariants

// Exact values for the load test, worked with 128-bit whole numbers, apart from the engine's own
// arithmetic: a product of ten integer terms needs 67 bits, of ten decimal terms in hundredths 111.
namespace exact {

__extension__ typedef __int128 Wide;

inline Wide Magnitude(Wide x) { return x < 0 ? -x : x; }

inline Wide Gcd(Wide a, Wide b) {
    a = Magnitude(a), b = Magnitude(b);
    while (b != 0) a %= b, std::swap(a, b);
    return a;
}

inline Wide PowerOfTen(int k) {
    Wide p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

// A fraction in lowest terms with a positive denominator.
struct Fraction {
    Wide num = 0, den = 1;

    static Fraction Of(Wide n, Wide d) {
        if (d < 0) n = -n, d = -d;
        const Wide g = Gcd(n, d);
        return g == 0 ? Fraction{0, 1} : Fraction{n / g, d / g};
    }
    bool operator==(const Fraction &) const = default;
};

// a * b and a + b, or nothing when the result would leave 128 bits (a product of eleven or twelve
// decimal terms can).
inline std::optional<Wide> Times(std::optional<Wide> a, std::optional<Wide> b) {
    Wide product = 0;
    if (!a || !b || __builtin_mul_overflow(*a, *b, &product)) return std::nullopt;
    return product;
}
inline std::optional<Wide> Plus(std::optional<Wide> a, std::optional<Wide> b) {
    Wide sum = 0;
    if (!a || !b || __builtin_add_overflow(*a, *b, &sum)) return std::nullopt;
    return sum;
}
inline std::optional<Fraction> OfParts(std::optional<Wide> num, std::optional<Wide> den) {
    if (!num || !den) return std::nullopt;
    return Fraction::Of(*num, *den);
}

// a op b exactly; nothing when a part leaves 128 bits.
inline std::optional<Fraction> Apply(char op, Fraction a, Fraction b) {
    switch (op) {
    case '+': return OfParts(Plus(Times(a.num, b.den), Times(b.num, a.den)), Times(a.den, b.den));
    case '-': return OfParts(Plus(Times(a.num, b.den), Times(-b.num, a.den)), Times(a.den, b.den));
    case '*': return OfParts(Times(a.num, b.num), Times(a.den, b.den));
    case '/': return OfParts(Times(a.num, b.den), Times(a.den, b.num));
    default: return a;
    }
}

inline bool operator<=(Fraction a, Fraction b) { return a.num * b.den <= b.num * a.den; }

inline Fraction Distance(Fraction a, Fraction b) {
    const Fraction d = *Apply('-', a, b);
    return {Magnitude(d.num), d.den};
}

inline std::string WideText(Wide x) {
    if (x == 0) return "0";
    std::string digits;
    for (Wide m = Magnitude(x); m != 0; m /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    return (x < 0 ? "-" : "") + digits;
}

// The exact value of a number text such as "-3.25", " 9.04382075008804E+19" or ".5"; nothing
// when it is not one.
inline std::optional<Fraction> OfDecimalText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    Wide digits = 0;
    int places = 0, count = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        if (text[at] == '.' && !point) {
            point = true;
        } else if (IsDigit(text[at]) && count < 30) {
            digits = digits * 10 + (text[at] - '0');
            places += point ? 1 : 0;
            ++count;
        } else {
            break;
        }
    }
    if (count == 0) return std::nullopt;
    int exponent = 0;
    if (at < text.size() && text[at] == 'E') {
        const bool down = text.compare(at + 1, 1, "-") == 0;
        exponent = std::stoi(std::string(text.substr(at + 2)));
        if (down) exponent = -exponent;
        at = text.size();
    }
    if (at != text.size() || exponent - places > 20 || exponent - places < -30) return std::nullopt;
    const int shift = exponent - places;
    const Wide num = negative ? -digits : digits;
    return shift >= 0 ? Fraction::Of(num * PowerOfTen(shift), 1) : Fraction::Of(num, PowerOfTen(-shift));
}

// The Double nearest to the fraction: one division when both parts are exact Doubles, otherwise
// (large integers and products of decimals, whose denominators are powers of ten) the correctly
// rounded reading of its exact decimal digits.
inline double NearestDouble(Fraction x) {
    constexpr Wide kExact = Wide{1} << 53;
    if (Magnitude(x.num) <= kExact && x.den <= kExact) return static_cast<double>(x.num) / static_cast<double>(x.den);
    // Long division: a denominator made of 2s and 5s ends within 40 decimal places.
    std::string digits = WideText(Magnitude(x.num) / x.den) + ".";
    Wide rest = Magnitude(x.num) % x.den;
    for (int places = 0; rest != 0 && places < 40; ++places) {
        rest *= 10;
        digits += static_cast<char>('0' + static_cast<int>(rest / x.den));
        rest %= x.den;
    }
    if (rest != 0) return std::nan("");
    return std::strtod(((x.num < 0 ? "-" : "") + digits).c_str(), nullptr);
}

} // namespace exact

// The terms of an integer problem text " 57 +(-3)  + 12 " and the operator before each ('\0' for
// the first, or for a term joined with none); nothing when the text does not read.
inline std::optional<std::vector<std::pair<char, long long>>> IntegerProblemTerms(const std::string &text) {
    using namespace invariants;
    std::vector<std::pair<char, long long>> terms;
    std::size_t at = 0;
    const auto readTerm = [&]() -> std::optional<long long> {
        const bool negative = text.compare(at, 2, "(-") == 0;
        if (!negative && (at >= text.size() || text[at] != ' ')) return std::nullopt;
        at += negative ? 2 : 1;
        const auto magnitude = ReadDigits(text, at);
        if (!magnitude || *magnitude < 1 || *magnitude > 99) return std::nullopt;
        if (negative && (at >= text.size() || text[at++] != ')')) return std::nullopt;
        return negative ? -*magnitude : *magnitude;
    };
    const auto first = readTerm();
    if (!first) return std::nullopt;
    terms.emplace_back('\0', *first);
    while (at < text.size()) {
        if (text[at++] != ' ') return std::nullopt;
        char op = '\0';
        if (at < text.size() && std::string_view("+-*/").find(text[at]) != std::string_view::npos &&
            text.compare(at, 2, "(-") != 0)
            op = text[at++];
        const auto term = readTerm();
        if (!term) return std::nullopt;
        if (at >= text.size() || text[at++] != ' ') return std::nullopt;
        terms.emplace_back(op, *term);
    }
    return terms;
}

// " 57 +(-3)  + 12 ": terms of -99..99 but 0, worked from left to right, quotients rounded to
// thousandths, the answer too.
inline std::string IntegerProblemFault(const DrillState &state, std::string_view choice) {
    using namespace invariants;
    if (auto fault = CommonFault(state, false); !fault.empty()) return fault;
    const auto terms = IntegerProblemTerms(state.problemText);
    if (!terms) return "the text does not read as integer terms";
    double answer = static_cast<double>(terms->front().second);
    for (std::size_t i = 1; i < terms->size(); ++i) {
        const auto [op, term] = (*terms)[i];
        if (choice == kAddSubtractCombination && op != '+' && op != '-') return "a mixed problem with another operator";
        const double x = static_cast<double>(term);
        if (op == '+') answer += x;
        if (op == '-') answer -= x;
        if (op == '*') answer *= x;
        if (op == '/') answer = RoundTo(answer / x, 3);
    }
    const auto count = static_cast<int>(terms->size());
    if (count != state.termCount) return "the text does not have TermCount terms";
    if (choice == kDivisionOnly && count != 2) return "a division problem without two terms";
    if (!Close(RoundTo(answer, 3), state.answer)) return "the answer is not the text worked from left to right";
    return {};
}

// "( 12.07)+(-3.5)*( 7)": terms of 1 to 20.99 in hundredths, worked from left to right, only
// quotients rounded.
inline std::string DecimalProblemFault(const DrillState &state, std::string_view choice) {
    using namespace invariants;
    if (auto fault = CommonFault(state, false); !fault.empty()) return fault;
    const auto terms = ReadTermRow(state.problemText);
    if (terms.empty()) return "the text is not a row of bracketed terms";
    double answer = 0;
    bool divided = false;
    for (const BracketedTerm &term : terms) {
        const double x = LeadingNumber(term.inside);
        if (NumberText(x) != term.inside) return "a term is not written as a number";
        if (std::fabs(x) < 1 || std::fabs(x) > 20.99 || !Close(RoundTo(x, 2), x)) return "a term out of range";
        if (&term == &terms.front()) {
            answer = x;
            continue;
        }
        if (choice == kAddSubtractCombination && term.op != '+' && term.op != '-')
            return "a mixed problem with another operator";
        if (term.op == '+') answer += x;
        if (term.op == '-') answer -= x;
        if (term.op == '*') answer *= x;
        if (term.op == '/') answer /= x, divided = true;
    }
    if (static_cast<int>(terms.size()) != state.termCount) return "the text does not have TermCount terms";
    if (choice == kDivisionOnly && terms.size() != 2) return "a division problem without two terms";
    if (divided) {
        // Only a two-term quotient rounds; it lies within half a thousandth of the true quotient.
        if (terms.size() == 2 &&
            (RoundTo(state.answer, 3) != state.answer || std::fabs(state.answer - answer) > 0.0005 + 1e-9))
            return "the quotient is not rounded to thousandths";
        return {};
    }
    if (!Close(answer, state.answer)) return "the answer is not the text worked from left to right";
    return {};
}

// The exact value of a fraction problem text "( 3  2/ 3)+(-  1/ 4)", worked from left to right,
// with each term checked: fractions in lowest terms with denominators 2 to 12 and whole parts up to
// 9. Sets `fault` and gives nothing when a term does not read or is out of range.
inline std::optional<exact::Fraction> FractionProblemValue(const DrillState &state, std::string_view choice,
                                                           std::string &fault) {
    using namespace invariants;
    const auto terms = ReadTermRow(state.problemText);
    if (terms.empty()) return fault = "the text is not a row of bracketed terms", std::nullopt;
    exact::Fraction value;
    for (const BracketedTerm &term : terms) {
        const std::string &inside = term.inside;
        const std::size_t slash = inside.find('/');
        const std::size_t gap = inside.rfind("  ", slash);
        if (slash == std::string::npos || gap == std::string::npos || inside.compare(slash + 1, 1, " ") != 0)
            return fault = "a term is not a mixed number", std::nullopt;
        std::size_t at = gap + 2;
        const auto num = ReadDigits(inside, at);
        at = slash + 2;
        const auto den = ReadDigits(inside, at);
        if (!num || !den || at != inside.size() || gap + 2 + std::to_string(*num).size() != slash)
            return fault = "a fraction does not read", std::nullopt;
        const std::string whole = inside.substr(0, gap);
        bool negative = whole == "-";
        long long w = 0;
        if (!whole.empty() && whole != "-") {
            w = static_cast<long long>(LeadingNumber(whole));
            if (w == 0 || NumberText(static_cast<Integer>(w)) != whole)
                return fault = "a whole part does not read", std::nullopt;
            negative = w < 0;
        }
        if (*den < 2 || *den > 12 || *num < 1 || *num >= *den) return fault = "a fraction out of range", std::nullopt;
        if (std::gcd(*num, *den) != 1) return fault = "a fraction not in lowest terms", std::nullopt;
        if (std::llabs(w) > 9) return fault = "a whole part out of range", std::nullopt;
        const exact::Fraction x = exact::Fraction::Of((negative ? -1 : 1) * (std::llabs(w) * *den + *num), *den);
        if (&term == &terms.front()) {
            value = x;
            continue;
        }
        if (choice == kAddSubtractCombination && term.op != '+' && term.op != '-')
            return fault = "a mixed problem with another operator", std::nullopt;
        value = *exact::Apply(term.op, value, x); // whole parts up to 9 and denominators to 12 stay small
    }
    if (static_cast<int>(terms.size()) != state.termCount || state.termCount > 5)
        return fault = "the text does not have TermCount terms", std::nullopt;
    if ((choice == kDivisionOnly || choice == kMultiplicationOnly) && terms.size() != 2)
        return fault = "a product or quotient without two terms", std::nullopt;
    return value;
}

// A fraction problem whose answer, held as a mixed number over the common denominator, has the
// value of its text worked exactly from left to right.
inline std::string FractionProblemFault(const DrillState &state, std::string_view choice) {
    using namespace invariants;
    if (auto fault = CommonFault(state, true); !fault.empty()) return fault;
    std::string fault;
    const auto value = FractionProblemValue(state, choice, fault);
    if (!value) return fault;
    const double nearest = exact::NearestDouble(*value);
    if (!Close(state.answer, nearest)) return "the answer is not the exact value of the text";
    if (state.fractionAnswer.numerator < 0 || state.fractionAnswer.denominator < 1 ||
        state.fractionAnswer.numerator > state.fractionAnswer.denominator)
        return "the mixed number's fraction is out of range";
    const double magnitude = std::fabs(static_cast<double>(state.fractionAnswer.whole)) +
                             static_cast<double>(state.fractionAnswer.numerator) / state.fractionAnswer.denominator;
    if (!Close(std::copysign(magnitude, state.answer), nearest))
        return "the mixed number does not have the answer's value";
    return {};
}

// An expression of 3 to 11 one-digit terms that, read with the usual precedence, has the answer.
inline std::string OrderOfOperationsProblemFault(const DrillState &state) {
    using namespace invariants;
    if (auto fault = CommonFault(state, false); !fault.empty()) return fault;
    if (state.termCount < 3 || state.termCount > 11) return "the number of terms is outside 3 to 11";
    ExpressionReader reader(state.problemText);
    double value = 0;
    if (!reader.Read(value)) return "the expression does not read: " + reader.failure();
    if (reader.numbers() != state.termCount || !reader.allOneDigit())
        return "the terms are not TermCount one-digit numbers";
    if (RoundTo(value, 3) != state.answer) return "the expression does not have the answer";
    return {};
}

// The exact value of an integer or decimal problem text worked from left to right, quotients
// unrounded; nothing when the text does not read, or when the value needs more than 128 bits
// (`tooLarge` then says so).
inline std::optional<exact::Fraction> ExactLeftToRightValue(const DrillState &state, bool &tooLarge) {
    tooLarge = false;
    std::vector<std::pair<char, exact::Fraction>> terms;
    if (const auto integers = IntegerProblemTerms(state.problemText)) {
        for (const auto &[op, term] : *integers) terms.emplace_back(op, exact::Fraction::Of(term, 1));
    } else if (const auto decimals = ReadTermRow(state.problemText); !decimals.empty()) {
        for (const BracketedTerm &term : decimals) {
            const auto value = exact::OfDecimalText(term.inside);
            if (!value) return std::nullopt;
            terms.emplace_back(term.op, *value);
        }
    } else {
        return std::nullopt;
    }
    std::optional<exact::Fraction> value = terms.front().second;
    for (std::size_t i = 1; i < terms.size() && value; ++i)
        value = exact::Apply(terms[i].first, *value, terms[i].second);
    tooLarge = !value;
    return value;
}

} // namespace quorvel::testing
