// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/answer_checker.h"

#include "engine/drill_error.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace quorvel {

namespace {

constexpr const char *kAnswerTooLarge = "That answer is too large a number; type a smaller one.";

double ReadAnswerBox(const std::string &text) {
    if (const auto value = TryLeadingNumber(text)) return *value;
    throw DrillError(DrillError::Kind::Overflow, kAnswerTooLarge);
}

// A shown number as whole digits times a power of ten: " 40.1931" is 401931 and -4,
// "-9.04382075008804E+19" is -904382075008804 and 5. Fifteen digits at most, so they fit.
struct ShownDigits {
    long long digits = 0;
    int power = 0;
};

ShownDigits WholeDigits(const SignificantDigits &shown) {
    ShownDigits whole;
    for (char c : shown.digits) whole.digits = whole.digits * 10 + (c - '0');
    if (shown.negative) whole.digits = -whole.digits;
    whole.power = static_cast<int>(shown.power) - static_cast<int>(shown.digits.size()) + 1;
    return whole;
}

// Below this many thousandths a Double holds every typed number of thousandths exactly.
constexpr double kExactThousandths = 0x1p52;

// The typed number in thousandths, when it has at most three decimal places and is small enough
// for them to be held exactly.
std::optional<long long> TypedThousandths(double typed) {
    if (!(std::fabs(typed) * 1000.0 < kExactThousandths) || RoundTo(typed, 3) != typed) return std::nullopt;
    return static_cast<long long>(std::nearbyint(typed * 1000.0));
}

// Whether `thousandths` lie within half a thousandth of the shown number, decided in whole
// numbers, so that no slack lets a wrong digit through at any size.
bool WithinHalfAThousandthOf(long long thousandths, ShownDigits shown) {
    const int shift = shown.power + 3; // the shown number is digits x 10^shift thousandths
    if (shift >= 0) {
        // A whole number of thousandths: only the same number is within half of one.
        long long scaled = shown.digits;
        for (int k = 0; k < shift; ++k) {
            if (std::llabs(scaled) > static_cast<long long>(kExactThousandths)) return false;
            scaled *= 10;
        }
        return scaled == thousandths;
    }
    // A shown number below a ten-millionth is within half a thousandth of 0 alone.
    if (shift < -18) return thousandths == 0;
    long long unit = 1;
    for (int k = 0; k < -shift; ++k) unit *= 10;
    // |thousandths x unit| far beyond the fifteen shown digits: no need to multiply.
    if (std::llabs(thousandths) > std::numeric_limits<long long>::max() / 2 / unit) return false;
    return std::llabs(thousandths * unit - shown.digits) <= unit / 2;
}

// Whether `thousandths` lie within half a thousandth of dividend / divisor, in whole numbers.
bool WithinHalfAThousandthOf(long long thousandths, long long dividend, long long divisor) {
    if (divisor < 0) dividend = -dividend, divisor = -divisor;
    // Every quotient of the problems' terms is below 10000 in size.
    if (std::llabs(thousandths) > 10'000'000'000) return false;
    return std::llabs(2 * thousandths * divisor - 2000 * dividend) <= divisor;
}

// Right is the answer as the program shows it: the typed number, to 15 significant digits, is the
// shown one. When fewer than 15 digits show the answer whole (below 2^53, where a Double holds
// every whole number), each further digit typed must agree with it too, so -3229155071999.999 is
// no answer to -3229155072000; past 15 shown digits the program knows no more digits to judge.
// The student was told to round to the nearest thousandth, so a typed number with at most three
// decimal places within half a thousandth of the answer is right too, both neighbours of an exact
// half included. The answer is taken as shown, or, for a quotient of the problem's terms, as the
// exact quotient, because the Double of 3 / 80 lies a hair below the half that .037 and .038 are
// both fair roundings of. A box in which no number starts is never right.
bool IsSingleBoxAnswerRight(const DrillState &state, const std::string &text) {
    const double typed = ReadAnswerBox(text);
    const auto typedDigits = LeadingDigits(text);
    if (!typedDigits) return false;
    const std::string shown = NumberText(state.answer);
    const SignificantDigits shownDigits = *LeadingDigits(shown);
    if (NumberText(typed) == shown) {
        const bool shownWhole = shownDigits.digits.size() < 15 && std::fabs(state.answer) < 0x1p53;
        return typedDigits->digits.size() <= 15 || !shownWhole || typedDigits->digits == shownDigits.digits;
    }
    const auto thousandths = TypedThousandths(typed);
    if (!thousandths) return false;
    if (state.quotientDivisor != 0)
        return WithinHalfAThousandthOf(*thousandths, state.quotientDividend, state.quotientDivisor);
    return WithinHalfAThousandthOf(*thousandths, WholeDigits(shownDigits));
}

bool IsFractionAnswerRight(const DrillState &state, const TypedAnswer &typed) {
    // An empty denominator box reads as 0 and, like a typed 0, means no fraction part: over 1.
    const double typedDenominator = ReadAnswerBox(typed.denominator);
    Integer denominator = 1;
    if (typedDenominator != 0) {
        const auto whole = TryToInteger(typedDenominator);
        if (!whole)
            throw DrillError(DrillError::Kind::Overflow, "That denominator is too large; type a smaller whole number.");
        denominator = *whole;
    }

    const double numerator = ReadAnswerBox(typed.numerator);
    const double wholePart = ReadAnswerBox(typed.wholePart);
    const Integer sign = (numerator < 0 || wholePart < 0 || typed.wholePart == "-") ? -1 : 1;

    if (denominator == 0)
        throw DrillError(DrillError::Kind::Arithmetic,
                         "That denominator rounds to 0; type a whole number other than 0.");
    const double value = Finite((std::fabs(numerator) / denominator + std::fabs(wholePart)) * sign, kAnswerTooLarge);
    // Values that differ only beyond the twelfth decimal place are equal. Rounding both to twelve
    // places alone is not enough: the Double of an answer worked term by term and the Double of the
    // same mixed number typed in can lie a hair apart on either side of a half at the thirteenth
    // place (-47 32/63 gives -47.5079365079365 and -47.507936507936506), so values within half a
    // unit of the twelfth place count as equal too.
    return RoundTo(value, 12) == RoundTo(state.answer, 12) || std::fabs(value - state.answer) < 5e-13;
}

std::string SingleBoxAnswerSentence(const DrillState &state) {
    return "The correct answer is " + NumberText(state.answer) + "  Check the rules again.";
}

std::string FractionAnswerSentence(const DrillState &state) {
    const MixedNumber &answer = state.fractionAnswer;
    const std::string fraction = answer.numerator != 0
                                     ? NumberText(answer.numerator) + "/" + NumberText(answer.denominator)
                                     : "";
    // With no fraction part the whole part is the whole answer, and an answer of 0 (or a Double a
    // hair from 0) must still show " 0", not a lone "-" or nothing.
    std::string whole;
    if (answer.whole != 0 || answer.numerator == 0)
        whole = NumberText(answer.whole);
    else
        whole = state.answer < 0 ? "-" : "";
    return "The correct answer is   " + whole + "  " + fraction + "  Check the rules again.";
}

} // namespace

bool IsAnswerRight(const DrillState &state, const TypedAnswer &typed) {
    return state.fractionMode ? IsFractionAnswerRight(state, typed) : IsSingleBoxAnswerRight(state, typed.single);
}

TypedAnswer TypedAnswerOf(const DrillState &state, const DrillView &view) {
    TypedAnswer typed;
    if (state.fractionMode) {
        typed.wholePart = view.WholePartText();
        typed.numerator = view.NumeratorText();
        typed.denominator = view.DenominatorText();
    } else {
        typed.single = view.SolutionText();
    }
    return typed;
}

void CheckAnswer(DrillState &state, DrillView &view) {
    const bool right = IsAnswerRight(state, TypedAnswerOf(state, view));
    if (right) {
        view.SetFeedback("Correct");
    } else if (state.attempt == 1) {
        view.SetFeedback("Try Again!");
        state.attempt = 2;
    } else {
        view.SetFeedback(state.fractionMode ? FractionAnswerSentence(state) : SingleBoxAnswerSentence(state));
        state.attempt = 1;
    }
}

} // namespace quorvel
