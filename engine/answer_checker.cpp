#include "answer_checker.h"

#include "drill_error.h"

#include <cmath>

namespace quorvel {

namespace {

constexpr const char *kAnswerTooLarge = "That answer is too large a number; type a smaller one.";

double ReadAnswerBox(const std::string &text) {
    if (const auto value = TryLeadingNumber(text)) return *value;
    throw DrillError(DrillError::Kind::Overflow, kAnswerTooLarge);
}

// The student was told to round to the nearest thousandth: a typed number with at most three
// decimal places that lies within half a thousandth of the answer is right too. Both neighbours
// of an exact half count.
bool IsAnswerRoundedToThousandths(double typed, double answer) {
    if (RoundTo(typed, 3) != typed) return false;
    const double typedThousandths = std::nearbyint(typed * 1000.0);
    const double answerThousandths = answer * 1000.0;
    const double slack = 1e-9 * std::max(1.0, std::fabs(answerThousandths));
    return std::fabs(typedThousandths - answerThousandths) <= 0.5 + slack;
}

bool IsSingleBoxAnswerRight(const DrillState &state, const DrillView &view) {
    const double typed = ReadAnswerBox(view.SolutionText());
    return NumberText(typed) == NumberText(state.Answer) || IsAnswerRoundedToThousandths(typed, state.Answer);
}

bool IsFractionAnswerRight(DrillState &state, const DrillView &view) {
    const double denominator = ReadAnswerBox(view.DenominatorText());
    if (denominator == 0) {
        state.EnteredDenominator = 1;
    } else {
        const auto whole = TryToInteger(denominator);
        if (!whole)
            throw DrillError(DrillError::Kind::Overflow, "That denominator is too large; type a smaller whole number.");
        state.EnteredDenominator = *whole;
    }

    const std::string wholepartText = view.WholepartText();
    const double numerator = ReadAnswerBox(view.NumeratorText());
    const double wholepart = ReadAnswerBox(wholepartText);
    state.Sign = (numerator < 0 || wholepart < 0 || wholepartText == "-") ? -1 : 1;

    if (state.EnteredDenominator == 0)
        throw DrillError(DrillError::Kind::Arithmetic, "That denominator rounds to 0; type a whole number other than 0.");
    state.TermValue = Finite((std::fabs(numerator) / state.EnteredDenominator + std::fabs(wholepart)) * state.Sign,
                             kAnswerTooLarge);
    // Values that differ only beyond the twelfth decimal place are equal. Rounding both to twelve
    // places alone is not enough: the Double of an answer worked term by term and the Double of the
    // same mixed number typed in can lie a hair apart on either side of a half at the thirteenth
    // place (-47 32/63 gives -47.5079365079365 and -47.507936507936506), so values within half a
    // unit of the twelfth place count as equal too.
    state.AnswerIsCorrect = RoundTo(state.TermValue, 12) == RoundTo(state.Answer, 12) ||
                            std::fabs(state.TermValue - state.Answer) < 5e-13;
    return state.AnswerIsCorrect;
}

std::string SingleBoxAnswerSentence(const DrillState &state) {
    return "The correct answer is " + NumberText(state.Answer) + "  Check the rules again.";
}

std::string FractionAnswerSentence(DrillState &state) {
    const std::string fraction =
        state.Numerator != 0 ? NumberText(state.Numerator) + "/" + NumberText(state.Denominator) : "";
    // With no fraction part the whole part is the whole answer, and an answer of 0 (or a Double a
    // hair from 0) must still show " 0", not a lone "-" or nothing.
    if (state.WholePart != 0 || state.Numerator == 0)
        state.WholeText = NumberText(state.WholePart);
    else
        state.WholeText = state.Answer < 0 ? "-" : "";
    return "The correct answer is   " + state.WholeText + "  " + fraction + "  Check the rules again.";
}

} // namespace

void CheckAnswer(DrillState &state, DrillView &view) {
    const bool right = state.FractionMode ? IsFractionAnswerRight(state, view) : IsSingleBoxAnswerRight(state, view);
    if (right) {
        view.SetFeedback("Correct");
    } else if (state.Attempt == 1) {
        view.SetFeedback("Try Again!");
        state.Attempt = 2;
    } else {
        view.SetFeedback(state.FractionMode ? FractionAnswerSentence(state) : SingleBoxAnswerSentence(state));
        state.Attempt = 1;
    }
}

} // namespace quorvel
