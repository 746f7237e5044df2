#pragma once

#include "drill_state.h"

#include <string>

namespace quorvel {

// How the problems that work their terms from left to right keep a quotient.
enum class Quotient { RoundedToThousandths, Exact };

// `answer` with one more term applied to it by the operation symbol "+", "-", "*" or "/"; any
// other symbol leaves it unchanged. A result beyond the Double range raises DrillError.
double ApplyTerm(double answer, const std::string &Operation, double term, Quotient quotient);

// Called once the terms are applied: when the answer is the rounded quotient of two terms (the
// whole problem is dividend / divisor), keeps that quotient exactly in QuotientDividend and
// QuotientDivisor, so that the checker judges a student's rounding against it rather than against
// its Double, which can lie a hair to either side of an exact half.
void KeepExactQuotient(DrillState &state, Integer dividend, Integer divisor);

// A fraction worked exactly: whole numbers over a positive denominator, always in lowest terms.
// Every step is checked; one that would leave the range of its whole numbers raises DrillError,
// never wraps.
class ExactFraction {
public:
    // numerator / denominator, reduced; a denominator of 0 raises DrillError.
    ExactFraction(long long numerator, long long denominator);

    long long numerator() const { return numerator_; }
    long long denominator() const { return denominator_; }
    // The Double nearest to the fraction.
    double NearestDouble() const;

    bool operator==(const ExactFraction &) const = default;

private:
    long long numerator_;
    long long denominator_;
};

// `answer` with one more term applied to it exactly by "+", "-", "*" or "/"; any other symbol
// leaves it unchanged.
ExactFraction ApplyTerm(const ExactFraction &answer, const std::string &Operation, const ExactFraction &term);

} // namespace quorvel
