// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/problem_data.h"

#include "engine/number_rules.h"

#include <limits>

namespace quorvel {

namespace {

#ifdef __SIZEOF_INT128__
// Numerators, denominators and products checked by Times stay within this bound. The sum or
// difference of two such products in Apply is therefore at most twice the bound and still fits.
constexpr ExactWhole kLargestWhole = static_cast<ExactWhole>(1) << 125; // products of two stay below 2^127 once checked
#else
// Half the long long range, so that adding two checked products cannot overflow.
constexpr ExactWhole kLargestWhole = std::numeric_limits<long long>::max() / 2;
#endif

ExactWhole Magnitude(ExactWhole n) { return n < 0 ? -n : n; }

// Euclid's algorithm on magnitudes, so the result is never negative. For example, Gcd(-12, 18)
// runs through (18, 12), (12, 6) and (6, 0) and gives 6. Gcd(0, b) is |b|.
ExactWhole Gcd(ExactWhole a, ExactWhole b) {
    a = Magnitude(a), b = Magnitude(b);
    while (b != 0) {
        const ExactWhole rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// a x b, or false when it would pass kLargestWhole.
bool Times(ExactWhole a, ExactWhole b, ExactWhole &product) {
    // Dividing the bound avoids forming an oversized product. With a bound of 10 and a = 3, the
    // quotient is 3: b = 4 is refused (12) and b = 3 is accepted (9). When a is 0 the product is
    // always 0.
    if (a != 0 && Magnitude(b) > kLargestWhole / Magnitude(a)) return false;
    product = a * b;
    return true;
}

// A value that could not be worked exactly. Apply turns any operation on it into Unknown again.
ExactRatio Unknown() { return {0, 1, false}; }

// The drill's text of one term of a problem of `kind`.
std::string TermText(ProblemKind kind, const ProblemTerm &term) {
    // The sign applies to the whole term. NumberText puts a blank before a non-negative number, so
    // the pieces bring their own blanks: whole 2 with 3/4 reads "( 2  3/ 4)".
    const int sign = term.negative ? -1 : 1;
    switch (kind) {
    case ProblemKind::Decimals:
        // Formed as the generator forms it, so that the Double and its text are the drill's.
        return "(" + NumberText(sign * (term.whole + term.hundredths / 100.0)) + ")";
    case ProblemKind::Fractions: {
        const std::string whole = term.whole != 0 ? NumberText(static_cast<Integer>(sign * term.whole))
                                                  : (term.negative ? "-" : "");
        return "(" + whole + " " + NumberText(static_cast<Integer>(term.numerator)) + "/" +
               NumberText(static_cast<Integer>(term.denominator)) + ")";
    }
    case ProblemKind::OrderOfOperations: {
        const std::string text = NumberText(static_cast<double>(sign * term.whole));
        return term.negative ? "(" + text + ")" : text;
    }
    // Integers, like any kind not named above, uses the plain whole-number text below.
    case ProblemKind::Integers: break;
    }
    const std::string text = NumberText(static_cast<Integer>(sign * term.whole));
    return term.negative ? "(" + text + ")" : text;
}

// Symbol 0 (AddOrSubtract has none) gives an empty text instead of a NUL character.
std::string OperatorText(char symbol) { return symbol == 0 ? std::string() : std::string(1, symbol); }

// Order of operations: the drill spaces a product and a quotient, and a difference of a group.
std::string OrderOperatorText(char symbol, bool groupFollows) {
    switch (symbol) {
    case '*': return " * ";
    case '/': return groupFollows ? " / " : " /";
    case '-': return groupFollows ? " - " : "-";
    default: return OperatorText(symbol);
    }
}

// Recursive descent over the tokens with exact ratios.
class Evaluator {
public:
    // Grammar: Sum is Products joined by + or -, Product is Powers joined by * or /, Power is a
    // Primary followed by any number of ^2, and Primary is a term or a bracketed Sum. Any Close
    // token ends a group, whatever its symbol.
    explicit Evaluator(const std::vector<ProblemToken> &tokens) : tokens_(tokens) {}

    // Tokens left over after the top-level Sum, such as a stray Close, make the whole value
    // unknown.
    ExactRatio Whole() {
        ExactRatio value = Sum();
        if (at_ != tokens_.size()) return Unknown();
        return value;
    }

private:
    bool AtOperator(char a, char b) const {
        return at_ < tokens_.size() && tokens_[at_].kind == ProblemToken::Kind::Operator &&
               (tokens_[at_].symbol == a || tokens_[at_].symbol == b);
    }
    // Left to right, so 8-3-2 is (8-3)-2 = 3.
    ExactRatio Sum() {
        ExactRatio value = Product();
        while (AtOperator('+', '-')) {
            const char op = tokens_[at_++].symbol;
            value = Apply(value, op, Product());
        }
        return value;
    }
    ExactRatio Product() {
        ExactRatio value = Power();
        while (AtOperator('*', '/')) {
            const char op = tokens_[at_++].symbol;
            value = Apply(value, op, Power());
        }
        return value;
    }
    // Binds tighter than * and /, so 2*3^2 is 18. The term value already carries its sign, so
    // (-3)^2 gives 9.
    ExactRatio Power() {
        ExactRatio value = Primary();
        while (at_ < tokens_.size() && tokens_[at_].kind == ProblemToken::Kind::Square) {
            ++at_;
            value = Apply(value, '*', value);
        }
        return value;
    }
    ExactRatio Primary() {
        // Running out of tokens, or meeting an operator, square or close where a term or group
        // should stand, gives Unknown.
        if (at_ >= tokens_.size()) return Unknown();
        const ProblemToken &token = tokens_[at_++];
        if (token.kind == ProblemToken::Kind::Term) return token.term.Value();
        if (token.kind != ProblemToken::Kind::Open) return Unknown();
        ExactRatio value = Sum();
        if (at_ >= tokens_.size() || tokens_[at_].kind != ProblemToken::Kind::Close) return Unknown();
        ++at_;
        return value;
    }

    const std::vector<ProblemToken> &tokens_;
    std::size_t at_ = 0;
};

} // namespace

// The denominator is made positive and both parts are reduced: Of(6, -4) becomes -6/4 and then
// -3/2. Of(0, 5) gives 0/1, because Gcd(0, 5) is 5.
ExactRatio ExactRatio::Of(ExactWhole numerator, ExactWhole denominator) {
    if (denominator == 0 || Magnitude(numerator) > kLargestWhole || Magnitude(denominator) > kLargestWhole)
        return Unknown();
    if (denominator < 0) numerator = -numerator, denominator = -denominator;
    const ExactWhole divisor = Gcd(numerator, denominator);
    return {numerator / divisor, denominator / divisor, true};
}

// Cross-multiplies and lets Of reduce the result. For example, 1/2 - 1/3 gives ad = 3, cb = 2 and
// bd = 6, so 1/6. Dividing by zero gives a denominator of 0, which Of turns into Unknown.
ExactRatio Apply(const ExactRatio &left, char op, const ExactRatio &right) {
    if (!left.known || !right.known) return Unknown();
    const ExactWhole a = left.numerator, b = left.denominator, c = right.numerator, d = right.denominator;
    ExactWhole ad = 0, cb = 0, bd = 0, ac = 0;
    switch (op) {
    case '+':
    case '-':
        if (!Times(a, d, ad) || !Times(c, b, cb) || !Times(b, d, bd)) return Unknown();
        return ExactRatio::Of(op == '+' ? ad + cb : ad - cb, bd);
    case '*':
        if (!Times(a, c, ac) || !Times(b, d, bd)) return Unknown();
        return ExactRatio::Of(ac, bd);
    case '/':
        if (!Times(a, d, ad) || !Times(b, c, cb)) return Unknown();
        return ExactRatio::Of(ad, cb);
    default: return Unknown();
    }
}

// Digits are built from the last one. For negative n, rest % 10 is zero or negative, so it is
// negated instead of n. For example, -120 gives "0", then "20", then "120", then "-120". Zero
// gives "0".
std::string WholeDigits(ExactWhole n) {
    std::string text;
    for (ExactWhole rest = n; rest != 0; rest /= 10)
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(rest < 0 ? -(rest % 10) : rest % 10)));
    if (text.empty()) text = "0";
    if (n < 0) text.insert(text.begin(), '-');
    return text;
}

// Chosen by form, not by problem kind. A decimal term whole 3, hundredths 5, negative gives
// -305/100, which reduces to -61/20. A fraction term whole 2, 3/4 gives 11/4.
ExactRatio ProblemTerm::Value() const {
    const int sign = negative ? -1 : 1;
    switch (form) {
    case Form::Decimal: return ExactRatio::Of(sign * (whole * 100 + hundredths), 100);
    case Form::Fraction: return ExactRatio::Of(sign * (whole * denominator + numerator), denominator);
    case Form::Whole: break;
    }
    return ExactRatio::Of(sign * whole, 1);
}

std::string DrillProblemText(const ProblemData &problem) { return DrillProblemText(problem, 0); }

// `first` lets the text start from a later token.
std::string DrillProblemText(const ProblemData &problem, std::size_t first) {
    std::string text;
    const auto &tokens = problem.tokens;
    for (std::size_t i = first; i < tokens.size(); ++i) {
        const ProblemToken &token = tokens[i];
        switch (token.kind) {
        case ProblemToken::Kind::Term: text += TermText(problem.kind, token.term); break;
        case ProblemToken::Kind::Open:
        case ProblemToken::Kind::Close: text += token.symbol; break;
        case ProblemToken::Kind::Square: text += "^2"; break;
        case ProblemToken::Kind::Operator:
            // The term after the operator is written here, so i skips over it. An operator with no
            // token after it writes nothing.
            if (problem.kind == ProblemKind::Integers) {
                // " +(-5) ": the operator and its term between blanks.
                if (i + 1 < tokens.size()) {
                    text += " " + OperatorText(token.symbol) + TermText(problem.kind, tokens[i + 1].term) + " ";
                    ++i;
                }
            } else if (problem.kind == ProblemKind::OrderOfOperations) {
                const bool groupFollows = i + 1 < tokens.size() && tokens[i + 1].kind == ProblemToken::Kind::Open;
                text += OrderOperatorText(token.symbol, groupFollows);
            } else {
                text += OperatorText(token.symbol);
            }
            break;
        }
    }
    return text;
}

// Worked apart from the generator's Double value. The result is unknown for malformed tokens or
// when the bound is passed.
ExactRatio ExactValue(const std::vector<ProblemToken> &tokens) { return Evaluator(tokens).Whole(); }

// Integers, and any kind not named, fall through to 99.
int DrillLargest(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::Decimals: return 20;
    case ProblemKind::Fractions:
    case ProblemKind::OrderOfOperations: return 9;
    case ProblemKind::Integers: break;
    }
    return 99;
}

} // namespace quorvel
