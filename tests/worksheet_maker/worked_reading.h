// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a worked solution as a student follows it, line by line, apart from how the maker works
// it: the exact value of a line of school notation ("(−7) + 3", "1 3/4 × 2/3", "[2 − 4]²"), the
// line cut into its numbers, operators and brackets, and whether the step from one line to the
// next works the part the taught order works next.

#include "engine/problem_data.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing {

inline const std::string kMinus = "\u2212";

// An exact ratio of whole numbers of its own, apart from the engine's: any step that would
// overflow makes it unknown.
struct Exact {
    ExactWhole numerator = 0, denominator = 1;
    bool known = true;

    static Exact Of(ExactWhole numerator, ExactWhole denominator) {
        if (denominator == 0) return {0, 1, false};
        if (denominator < 0) numerator = -numerator, denominator = -denominator;
        ExactWhole a = numerator < 0 ? -numerator : numerator, b = denominator;
        while (b != 0) a %= b, std::swap(a, b);
        return {numerator / a, denominator / a, true};
    }
    friend Exact Combine(const Exact &left, char op, const Exact &right) {
        if (!left.known || !right.known) return {0, 1, false};
        const auto product = [](ExactWhole a, ExactWhole b, bool &overflow) {
            ExactWhole result = 0;
            overflow = overflow || __builtin_mul_overflow(a, b, &result);
            return result;
        };
        bool overflow = false;
        const ExactWhole a = left.numerator, b = left.denominator, c = right.numerator, d = right.denominator;
        Exact result;
        switch (op) {
        case '+': result = Of(product(a, d, overflow) + product(c, b, overflow), product(b, d, overflow)); break;
        case '-': result = Of(product(a, d, overflow) - product(c, b, overflow), product(b, d, overflow)); break;
        case '*': result = Of(product(a, c, overflow), product(b, d, overflow)); break;
        default: result = Of(product(a, d, overflow), product(b, c, overflow)); break;
        }
        return overflow ? Exact{0, 1, false} : result;
    }
    bool operator==(const Exact &) const = default;
};

// Reads a line of working as a student reads it: ( ) [ ] { } group, "²" squares the number or
// group before it (tighter than a minus in front), then × and ÷, then + and −, from the left.
// Numbers: 12, 0.75, 7/2, 1 3/4.
class ExactReader {
public:
    explicit ExactReader(std::string_view text) : text_(text) {}

    std::optional<Exact> Read() {
        const Exact value = Sum();
        SkipBlanks();
        if (failed_ || at_ != text_.size() || !value.known) return std::nullopt;
        return value;
    }

private:
    bool Take(std::string_view symbol) {
        SkipBlanks();
        if (text_.substr(at_, symbol.size()) != symbol) return false;
        at_ += symbol.size();
        return true;
    }
    Exact Sum() {
        Exact value = Product();
        for (;;) {
            if (Take("+"))
                value = Combine(value, '+', Product());
            else if (Take(kMinus))
                value = Combine(value, '-', Product());
            else
                return value;
        }
    }
    Exact Product() {
        Exact value = Signed();
        for (;;) {
            if (Take("\u00d7"))
                value = Combine(value, '*', Signed());
            else if (Take("\u00f7"))
                value = Combine(value, '/', Signed());
            else
                return value;
        }
    }
    Exact Signed() {
        if (Take(kMinus)) return Combine(Exact{}, '-', Signed());
        Exact value = Primary();
        while (Take("\u00b2")) value = Combine(value, '*', value);
        return value;
    }
    Exact Primary() {
        for (const auto &[open, close] : {std::pair{"(", ")"}, std::pair{"[", "]"}, std::pair{"{", "}"}}) {
            if (!Take(open)) continue;
            const Exact value = Sum();
            if (!Take(close)) failed_ = true;
            return value;
        }
        SkipBlanks();
        ExactWhole digits = 0;
        if (!Digits(digits)) return Fail();
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            const std::size_t start = at_;
            if (!Digits(digits)) return Fail();
            ExactWhole power = 1;
            for (std::size_t k = start; k < at_; ++k) power *= 10;
            return Exact::Of(digits, power);
        }
        // "1 3/4": a whole number, one blank, then a fraction.
        ExactWhole whole = 0;
        if (text_.substr(at_, 1) == " " && at_ + 1 < text_.size() && std::isdigit(text_[at_ + 1])) {
            const std::size_t back = at_++;
            ExactWhole numerator = 0;
            if (Digits(numerator) && text_.substr(at_, 1) == "/") {
                whole = digits;
                digits = numerator;
            } else {
                at_ = back;
                return Exact::Of(digits, 1);
            }
        }
        if (text_.substr(at_, 1) == "/") {
            ++at_;
            ExactWhole denominator = 0;
            if (!Digits(denominator) || denominator == 0) return Fail();
            return Exact::Of(whole * denominator + digits, denominator);
        }
        return Exact::Of(digits, 1);
    }
    bool Digits(ExactWhole &value) {
        const std::size_t start = at_;
        for (; at_ < text_.size() && std::isdigit(text_[at_]); ++at_) value = value * 10 + (text_[at_] - '0');
        return at_ > start;
    }
    Exact Fail() {
        failed_ = true;
        return {0, 1, false};
    }
    void SkipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

inline std::optional<Exact> ValueOfText(const std::string &text) { return ExactReader(text).Read(); }

// One piece of a printed line: a number (a bracketed negative "(−3)" or "(3/4)" is one number),
// an operator ('+' '-' '*' '/'), a group's bracket, or a square.
struct PrintedToken {
    enum class Kind { Number, Operator, Open, Close, Square };
    Kind kind = Kind::Number;
    char symbol = 0;  // Operator
    std::string text; // as printed, for comparing two lines

    bool operator==(const PrintedToken &) const = default;
};
using PrintedTokens = std::vector<PrintedToken>;

// The line cut into its pieces; none when it holds something else.
inline std::optional<PrintedTokens> PrintedTokensOf(std::string_view text) {
    PrintedTokens tokens;
    std::size_t at = 0;
    const auto blanks = [&] {
        while (at < text.size() && text[at] == ' ') ++at;
    };
    const auto take = [&](std::string_view symbol) {
        if (text.substr(at, symbol.size()) != symbol) return false;
        at += symbol.size();
        return true;
    };
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        return at > start;
    };
    // A number from `at`: "12", "0.75", "7/2", "1 3/4", each with a minus sign in front when `signed`.
    const auto number = [&](bool withSign) -> bool {
        const std::size_t start = at;
        if (withSign) take(kMinus);
        if (!digits()) return at = start, false;
        if (take(".")) return digits();
        const std::size_t whole = at;
        if (take(" ") && digits() && take("/")) return digits();
        at = whole;
        return take("/") ? digits() : true;
    };
    for (blanks(); at < text.size(); blanks()) {
        const std::size_t start = at;
        const bool operand = tokens.empty() || tokens.back().kind == PrintedToken::Kind::Operator ||
                             tokens.back().kind == PrintedToken::Kind::Open;
        PrintedToken token;
        static const std::string_view kOpens[] = {"(", "[", "{"}, kCloses[] = {")", "]", "}"};
        const auto opens = std::find_if(std::begin(kOpens), std::end(kOpens),
                                        [&](std::string_view s) { return take(s); });
        if (opens != std::end(kOpens)) {
            // A bracketed number, or the opening of a group.
            const std::size_t inside = at;
            if (number(true) && take(kCloses[opens - std::begin(kOpens)])) {
                token.kind = PrintedToken::Kind::Number;
            } else {
                at = inside;
                token.kind = PrintedToken::Kind::Open;
            }
        } else if (std::any_of(std::begin(kCloses), std::end(kCloses), [&](std::string_view s) { return take(s); })) {
            token.kind = PrintedToken::Kind::Close;
        } else if (take("\u00b2")) {
            token.kind = PrintedToken::Kind::Square;
        } else if (number(operand)) {
            token.kind = PrintedToken::Kind::Number;
        } else {
            token.kind = PrintedToken::Kind::Operator;
            if (take("+"))
                token.symbol = '+';
            else if (take(kMinus))
                token.symbol = '-';
            else if (take("\u00d7"))
                token.symbol = '*';
            else if (take("\u00f7"))
                token.symbol = '/';
            else
                return std::nullopt;
        }
        // A group's bracket changes shape as the groups inside it are worked away; it is the same group.
        if (token.kind == PrintedToken::Kind::Open) token.text = "(";
        if (token.kind == PrintedToken::Kind::Close) token.text = ")";
        if (token.text.empty()) token.text = std::string(text.substr(start, at - start));
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Why working the operator or square at `at` breaks the taught order, or empty: it must lie in a
// group with no group inside it (or in a line with no group left), after every square there, and
// be the first × or ÷ there, or with none of those left the first + or −.
inline std::string OutOfOrder(const PrintedTokens &tokens, std::size_t at) {
    using Kind = PrintedToken::Kind;
    std::size_t open = tokens.size(), close = tokens.size();
    for (std::size_t i = at, depth = 0; i-- > 0;) {
        if (tokens[i].kind == Kind::Close) ++depth;
        if (tokens[i].kind == Kind::Open && depth-- == 0) {
            open = i;
            break;
        }
    }
    for (std::size_t i = at, depth = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Open) ++depth;
        if (tokens[i].kind == Kind::Close && depth-- == 0) {
            close = i;
            break;
        }
    }
    const std::size_t first = open == tokens.size() ? 0 : open + 1;
    const std::size_t last = open == tokens.size() ? tokens.size() : close;
    const char symbol = tokens[at].kind == Kind::Square ? '^' : tokens[at].symbol;
    for (std::size_t i = first; i < last; ++i) {
        const PrintedToken &token = tokens[i];
        if (token.kind == Kind::Open || token.kind == Kind::Close) return "a group inside is still open";
        if (symbol == '^') continue;
        if (token.kind == Kind::Square) return "a square is still open";
        const bool productHere = token.kind == Kind::Operator && (token.symbol == '*' || token.symbol == '/');
        if ((symbol == '+' || symbol == '-') && productHere) return "a product or quotient is still open";
        if (i < at && token.kind == Kind::Operator && (productHere || symbol == '+' || symbol == '-'))
            return "an operation to its left is still open";
    }
    return {};
}

// Why the step from line `before` to line `after` breaks the taught order, or empty, with the part
// worked taken as tokens [first, last) of `before` and [first, afterLast) of `after`. Numbers
// written another way with their values kept (an improper fraction, a common denominator) work no
// operator; any other step works exactly one operator or square, which must be the one the taught
// order works next: an operator whose sign changed (subtracting a negative, dividing by the
// reciprocal), else the one operator or square in the part that changed.
inline std::string PartOutOfOrder(const PrintedTokens &before, const PrintedTokens &after, std::size_t first,
                                  std::size_t last, std::size_t afterLast) {
    using Kind = PrintedToken::Kind;
    if (first == last && first == afterLast) return "the line did not change";
    std::optional<std::size_t> worked;
    if (last - first == afterLast - first) {
        bool valueChanged = false;
        for (std::size_t i = first; i < last; ++i) {
            const PrintedToken &was = before[i], &is = after[i];
            if (was.kind != is.kind) return "a part changed its shape but no operation was worked";
            if (was.kind == Kind::Operator && was.symbol != is.symbol) {
                if (worked) return "two operators changed in one step";
                worked = i;
            }
            if (was.kind == Kind::Number && ValueOfText(was.text) != ValueOfText(is.text)) valueChanged = true;
        }
        if (!worked && !valueChanged) return {};
    }
    if (!worked) {
        for (std::size_t i = first; i < last; ++i) {
            if (before[i].kind != Kind::Operator && before[i].kind != Kind::Square) continue;
            if (worked) return "more than one operation worked in one step";
            worked = i;
        }
    }
    if (!worked) return "no operation in the part worked";
    return OutOfOrder(before, *worked);
}

// Why the step from line `before` to line `after` breaks the taught order, or empty. The part
// worked is what changed between them, the lines' common start and end left aside. Where the same
// tokens repeat ("A × 1 × 44" to "A × 44") the part may lie in more than one place: the step is
// in order when it is in order at one of them.
inline std::string StepOutOfOrder(const PrintedTokens &before, const PrintedTokens &after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t same = 0, sameAtEnd = 0;
    while (same < shorter && before[same] == after[same]) ++same;
    while (sameAtEnd < shorter && before[before.size() - 1 - sameAtEnd] == after[after.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    std::size_t kept = 0; // the most tokens left aside at both ends together
    for (std::size_t start = 0; start <= same; ++start)
        kept = std::max(kept, start + std::min(sameAtEnd, shorter - start));
    std::string why;
    for (std::size_t start = 0; start <= same; ++start) {
        const std::size_t end = std::min(sameAtEnd, shorter - start);
        if (start + end != kept) continue;
        const std::string here = PartOutOfOrder(before, after, start, before.size() - end, after.size() - end);
        if (here.empty()) return {};
        if (why.empty()) why = here;
    }
    return why;
}

} // namespace quorvel::testing
