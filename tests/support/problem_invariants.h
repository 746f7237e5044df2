#pragma once

// What every made problem must satisfy, checked from its text alone, independently of the
// generators' own code: each function reads the problem text back, works it out its own way and
// compares with the state. It returns an empty text when the problem holds together, otherwise
// what is wrong. Shared by the load test and the fuzz targets.

#include "bracketed_terms.h"
#include "digits.h"
#include "drill_state.h"
#include "expression_reader.h"
#include "number_rules.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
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

// A fraction kept exact.
struct Rational {
    long long num = 0, den = 1;

    static Rational Of(long long n, long long d) {
        if (d < 0) n = -n, d = -d;
        const long long g = std::gcd(n, d);
        return g == 0 ? Rational{0, 1} : Rational{n / g, d / g};
    }
    double Value() const { return static_cast<double>(num) / static_cast<double>(den); }
};

inline Rational Apply(char op, Rational a, Rational b) {
    switch (op) {
    case '+': return Rational::Of(a.num * b.den + b.num * a.den, a.den * b.den);
    case '-': return Rational::Of(a.num * b.den - b.num * a.den, a.den * b.den);
    case '*': return Rational::Of(a.num * b.num, a.den * b.den);
    case '/': return Rational::Of(a.num * b.den, a.den * b.num);
    default: return a;
    }
}

inline std::string CommonFault(const DrillState &state, bool fraction) {
    if (state.Attempt != 1) return "a new problem is not at its first try";
    if (state.FractionMode != fraction) return "the answer layout does not suit the problem";
    if (!(std::fabs(state.Answer) <= kLargestNumber)) return "the answer is too large to show";
    if (state.TermIndex != state.TermCount) return "the term counter does not match the number of terms";
    return {};
}

} // namespace invariants

// " 57 +(-3)  + 12 ": terms of -99..99 but 0, worked from left to right, quotients rounded to
// thousandths, the answer too.
inline std::string IntegerProblemFault(const DrillState &state, std::string_view choice) {
    using namespace invariants;
    if (auto fault = CommonFault(state, false); !fault.empty()) return fault;
    const std::string &text = state.ProblemString;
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
    if (!first) return "the first term does not read";
    double answer = static_cast<double>(*first);
    int terms = 1;
    while (at < text.size()) {
        if (text[at++] != ' ') return "no blank before an operator";
        char op = '\0';
        if (at < text.size() && std::string_view("+-*/").find(text[at]) != std::string_view::npos &&
            text.compare(at, 2, "(-") != 0)
            op = text[at++];
        const auto term = readTerm();
        if (!term) return "a term does not read";
        if (at >= text.size() || text[at++] != ' ') return "no blank after a term";
        if (choice == kAddSubtractCombination && op != '+' && op != '-') return "a mixed problem with another operator";
        const double x = static_cast<double>(*term);
        if (op == '+') answer += x;
        if (op == '-') answer -= x;
        if (op == '*') answer *= x;
        if (op == '/') answer = RoundTo(answer / x, 3);
        ++terms;
    }
    if (terms != state.TermCount) return "the text does not have TermCount terms";
    if (choice == kDivisionOnly && terms != 2) return "a division problem without two terms";
    if (!Close(RoundTo(answer, 3), state.Answer)) return "the answer is not the text worked from left to right";
    return {};
}

// "( 12.07)+(-3.5)*( 7)": terms of 1 to 20.99 in hundredths, worked from left to right, only
// quotients rounded.
inline std::string DecimalProblemFault(const DrillState &state, std::string_view choice) {
    using namespace invariants;
    if (auto fault = CommonFault(state, false); !fault.empty()) return fault;
    const auto terms = ReadTermRow(state.ProblemString);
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
        if (choice == kAddSubtractCombination && term.op != '+' && term.op != '-') return "a mixed problem with another operator";
        if (term.op == '+') answer += x;
        if (term.op == '-') answer -= x;
        if (term.op == '*') answer *= x;
        if (term.op == '/') answer /= x, divided = true;
    }
    if (static_cast<int>(terms.size()) != state.TermCount) return "the text does not have TermCount terms";
    if (choice == kDivisionOnly && terms.size() != 2) return "a division problem without two terms";
    if (divided) {
        // Only a two-term quotient rounds; it lies within half a thousandth of the true quotient.
        if (terms.size() == 2 && (RoundTo(state.Answer, 3) != state.Answer || std::fabs(state.Answer - answer) > 0.0005 + 1e-9))
            return "the quotient is not rounded to thousandths";
        return {};
    }
    if (!Close(answer, state.Answer)) return "the answer is not the text worked from left to right";
    return {};
}

// "( 3  2/ 3)+(-  1/ 4)": fractions in lowest terms with denominators 2 to 12 and whole parts up
// to 9, worked exactly from left to right; the answer, held as a mixed number over the common
// denominator, has the same value.
inline std::string FractionProblemFault(const DrillState &state, std::string_view choice) {
    using namespace invariants;
    if (auto fault = CommonFault(state, true); !fault.empty()) return fault;
    const auto terms = ReadTermRow(state.ProblemString);
    if (terms.empty()) return "the text is not a row of bracketed terms";
    Rational exact;
    for (const BracketedTerm &term : terms) {
        const std::string &inside = term.inside;
        const std::size_t slash = inside.find('/');
        const std::size_t gap = inside.rfind("  ", slash);
        if (slash == std::string::npos || gap == std::string::npos || inside.compare(slash + 1, 1, " ") != 0)
            return "a term is not a mixed number";
        std::size_t at = gap + 2;
        const auto num = ReadDigits(inside, at);
        at = slash + 2;
        const auto den = ReadDigits(inside, at);
        if (!num || !den || at != inside.size() || gap + 2 + std::to_string(*num).size() != slash)
            return "a fraction does not read";
        const std::string whole = inside.substr(0, gap);
        bool negative = whole == "-";
        long long w = 0;
        if (!whole.empty() && whole != "-") {
            w = static_cast<long long>(LeadingNumber(whole));
            if (w == 0 || NumberText(static_cast<Integer>(w)) != whole) return "a whole part does not read";
            negative = w < 0;
        }
        if (*den < 2 || *den > 12 || *num < 1 || *num >= *den) return "a fraction out of range";
        if (std::gcd(*num, *den) != 1) return "a fraction not in lowest terms";
        if (std::llabs(w) > 9) return "a whole part out of range";
        const Rational x = Rational::Of((negative ? -1 : 1) * (std::llabs(w) * *den + *num), *den);
        if (&term == &terms.front()) {
            exact = x;
            continue;
        }
        if (choice == kAddSubtractCombination && term.op != '+' && term.op != '-') return "a mixed problem with another operator";
        exact = Apply(term.op, exact, x);
    }
    if (static_cast<int>(terms.size()) != state.TermCount || state.TermCount > 5) return "the text does not have TermCount terms";
    if ((choice == kDivisionOnly || choice == kMultiplicationOnly) && terms.size() != 2) return "a product or quotient without two terms";
    if (!Close(state.Answer, exact.Value())) return "the answer is not the exact value of the text";
    if (state.CommonDenominator < 1 || state.CommonDenominator % exact.den != 0)
        return "the answer's fraction is not whole over the common denominator";
    if (state.Numerator < 0 || state.Denominator < 1 || state.Numerator > state.Denominator)
        return "the mixed number's fraction is out of range";
    const double magnitude = std::fabs(static_cast<double>(state.WholePart)) + static_cast<double>(state.Numerator) / state.Denominator;
    if (!Close(std::copysign(magnitude, state.Answer), exact.Value()))
        return "the mixed number does not have the answer's value";
    return {};
}

// An expression of 3 to 11 one-digit terms that, read with the usual precedence, has the answer.
inline std::string OrderOfOperationsProblemFault(const DrillState &state) {
    using namespace invariants;
    if (auto fault = CommonFault(state, false); !fault.empty()) return fault;
    if (state.TermCount < 3 || state.TermCount > 11) return "the number of terms is outside 3 to 11";
    ExpressionReader reader(state.ProblemString);
    double value = 0;
    if (!reader.Read(value)) return "the expression does not read: " + reader.failure();
    if (reader.numbers() != state.TermCount || !reader.allOneDigit()) return "the terms are not TermCount one-digit numbers";
    if (RoundTo(value, 3) != state.Answer) return "the expression does not have the answer";
    return {};
}

} // namespace quorvel::testing
