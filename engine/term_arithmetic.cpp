// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/term_arithmetic.h"

#include "engine/drill_error.h"
#include "engine/number_rules.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <string>

namespace quorvel {

double ApplyTerm(double answer, std::optional<Operation> operation, double term, Quotient quotient) {
    // Starting from `answer` means an empty operation, or any value other than the four tested,
    // returns the answer as it came, still through Finite.
    double result = answer;
    if (operation == Operation::Add) {
        result = answer + term;
    } else if (operation == Operation::Subtract) {
        result = answer - term;
    } else if (operation == Operation::Multiply) {
        result = answer * term;
    } else if (operation == Operation::Divide) {
        result = answer / term;
        // Only a quotient is rounded, and only when the caller asks for thousandths.
        if (quotient == Quotient::RoundedToThousandths) result = RoundTo(result, 3);
    }
    return Finite(result, "The answer grew too large to work with; choose fewer numbers.");
}

void KeepExactQuotient(DrillState &state, Integer dividend, Integer divisor) {
    // Any other count or operation leaves quotientDividend and quotientDivisor as they were.
    if (state.termCount != 2 || state.currentOperation != Operation::Divide) return;
    state.quotientDividend = dividend;
    state.quotientDivisor = divisor;
}

void ExactProduct::ApplyTerm(std::optional<Operation> operation, Integer term) {
    // Once given up, the product stays given up: every later call returns here.
    if (!kept_) return;
    // A sum or difference cannot be carried as a product, so any operation other than Multiply,
    // including none, ends the exact product.
    if (operation != Operation::Multiply) {
        kept_ = false;
        return;
    }
#if defined(__GNUC__) || defined(__clang__)
    // The builtin returns true on overflow; the wrapped product it writes is never read, since
    // kept_ turns false and later calls return early.
    kept_ = !__builtin_mul_overflow(product_, static_cast<Whole>(term), &product_);
#else
    // Bounds the product's magnitude by max / |term| before multiplying; a term of 0 divides by 1,
    // so any product passes and becomes 0.
    const Whole limit = std::numeric_limits<Whole>::max() / (std::abs(term) > 0 ? std::abs(term) : 1);
    kept_ = product_ <= limit && product_ >= -limit;
    if (kept_) product_ *= term;
#endif
}

void ExactProduct::KeepNearestDouble(double &answer, int places) const {
    if (!kept_) return;
    // The digits and a decimal exponent, read by from_chars, which rounds correctly and, unlike
    // strtod, ignores the locale's decimal point.
    std::string text;
    for (Whole rest = product_; rest != 0; rest /= 10)
        text.insert(text.begin(), static_cast<char>('0' + (rest < 0 ? -(rest % 10) : rest % 10)));
    // A product of 0 leaves the loop with no digits.
    if (text.empty()) text = "0";
    if (product_ < 0) text.insert(text.begin(), '-');
    // A product of 12345 with 2 places becomes "12345e-2", read as 123.45 rounded once.
    text += "e-" + std::to_string(places);
    double nearest = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), nearest);
    // A failed or partial parse leaves `answer` with its Double value.
    if (error == std::errc{} && end == text.data() + text.size()) answer = nearest;
}

namespace {

constexpr const char *kFractionTooLarge = "The fractions of this problem grew too large to work with; try another.";

// The whole numbers of an exact fraction stay within this size, so that no step can wrap.
constexpr long long kLargestWhole = std::numeric_limits<long long>::max() / 2;

long long Checked(long long value) {
    if (std::llabs(value) > kLargestWhole) throw DrillError(DrillError::Kind::Overflow, kFractionTooLarge);
    return value;
}

long long Times(long long a, long long b) {
    // Compares |b| against the bound divided by |a| instead of multiplying first; a = 0 needs no
    // check, the product being 0.
    if (a != 0 && std::llabs(b) > kLargestWhole / std::llabs(a))
        throw DrillError(DrillError::Kind::Overflow, kFractionTooLarge);
    return a * b;
}

long long Plus(long long a, long long b) { return Checked(a + b); }

} // namespace

ExactFraction::ExactFraction(long long numerator, long long denominator) {
    // The zero check comes first, so the gcd below never sees a zero denominator.
    if (denominator == 0)
        throw DrillError(DrillError::Kind::Arithmetic, "A fraction came to a division by 0; try another problem.");
    Checked(numerator);
    Checked(denominator);
    // The sign moves to the numerator; both parts are already bounded, so negating cannot wrap.
    if (denominator < 0) numerator = -numerator, denominator = -denominator;
    // gcd(0, d) is d, so 0/5 reduces to 0/1.
    const long long divisor = std::gcd(numerator, denominator);
    numerator_ = numerator / divisor;
    denominator_ = denominator / divisor;
}

double ExactFraction::NearestDouble() const {
    // Both parts are exact Doubles below 2^53, and one division rounds their exact quotient once.
    constexpr long long kExact = 1LL << 53;
    // Parts up to 2^53 convert exactly, so only the division rounds.
    if (std::llabs(numerator_) > kExact || denominator_ > kExact)
        throw DrillError(DrillError::Kind::Overflow, kFractionTooLarge);
    return static_cast<double>(numerator_) / static_cast<double>(denominator_);
}

ExactFraction ApplyTerm(const ExactFraction &answer, std::optional<Operation> operation, const ExactFraction &term) {
    const long long a = answer.numerator(), b = answer.denominator();
    const long long c = term.numerator(), d = term.denominator();
    // Cross-multiplication, reduced by the constructor: 1/2 + 1/3 gives (3 + 2)/6 = 5/6. Dividing
    // by a zero term makes b * 0 = 0, which the constructor refuses.
    if (operation == Operation::Add) return {Plus(Times(a, d), Times(c, b)), Times(b, d)};
    // The term is negated through Times so that the negation is checked as well.
    if (operation == Operation::Subtract) return {Plus(Times(a, d), Times(Times(c, -1), b)), Times(b, d)};
    if (operation == Operation::Multiply) return {Times(a, c), Times(b, d)};
    if (operation == Operation::Divide) return {Times(a, d), Times(b, c)};
    return answer;
}

} // namespace quorvel
