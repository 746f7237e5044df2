// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/drill_state.h"

#include <optional>

namespace quorvel {

// How the problems that work their terms from left to right keep a quotient.
enum class Quotient { RoundedToThousandths, Exact };

// `answer` with one more term applied to it by `operation`. No operation (terms listed before any
// was chosen), or AddOrSubtract not yet drawn as + or -, leaves it unchanged. A result beyond the
// Double range raises DrillError.
double ApplyTerm(double answer, std::optional<Operation> operation, double term, Quotient quotient);

// Called once the terms are applied: when the answer is the rounded quotient of two terms (the
// whole problem is dividend / divisor), keeps that quotient exactly in QuotientDividend and
// QuotientDivisor, so that the checker judges a student's rounding against it rather than against
// its Double, which can lie a hair to either side of an exact half.
void KeepExactQuotient(DrillState &state, Integer dividend, Integer divisor);

// The product of a problem's terms kept exactly, as a whole number (decimal terms counted in
// hundredths), while it fits in 128 bits; a step that would not fit gives it up for good, and the
// Double product worked beside it stands.
class ExactProduct {
public:
    explicit ExactProduct(Integer first) : product_(first) {}
    // Multiplies the kept product by `term` when `operation` is Multiply; any other gives it up.
    void ApplyTerm(std::optional<Operation> operation, Integer term);
    // Replaces `answer` with the Double nearest the kept product / 10^places, when it was kept.
    void KeepNearestDouble(double &answer, int places) const;

private:
#ifdef __SIZEOF_INT128__
    __extension__ typedef __int128 Whole;
#else
    using Whole = long long; // a compiler without 128-bit whole numbers: longer products keep the Doubles
#endif
    Whole product_;
    bool kept_ = true;
};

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

// `answer` with one more term applied to it exactly by `operation`; no operation, or AddOrSubtract,
// leaves it unchanged.
ExactFraction ApplyTerm(const ExactFraction &answer, std::optional<Operation> operation, const ExactFraction &term);

} // namespace quorvel
