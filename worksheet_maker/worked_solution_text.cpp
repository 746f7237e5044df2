// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Worked solutions written as plain text: for a text key and for reading the steps in a test.

#include "worksheet_maker/worked_solution.h"

#include <string>
#include <vector>

namespace quorvel {

namespace {

using Form = WorkedNumber::Form;
using Kind = WorkedToken::Kind;

// The typographic minus sign, used both for a negative number and for the subtraction operator, so
// the two look the same on a key.
const char *const kMinusSign = "\u2212";

// Writes `scaled` with a point `places` digits from the right, first padding with zeros so at
// least one digit stays before the point; for example, scaled 5 with places 2 becomes "005" and
// then "0.05". With places 0 no point is written. The sign is left to the caller.
std::string DecimalText(ExactWhole scaled, int places) {
    std::string digits = WholeDigits(scaled);
    if (static_cast<int>(digits.size()) <= places)
        digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
    if (places > 0) digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
    return digits;
}

// Each operator gets a space on both sides; '-', '*' and '/' are written as the minus, times and
// division signs, and any other symbol as it is.
std::string OperatorText(char symbol) {
    switch (symbol) {
    case '-': return std::string(" ") + kMinusSign + " ";
    case '*': return " \u00d7 ";
    case '/': return " \u00f7 ";
    default: return std::string(" ") + symbol + " ";
    }
}

} // namespace

// The note written beside a line. Problem and Operation lines get none, and the empty string tells
// WorkedSolutionText to leave the note out.
std::string WorkedStepName(WorkedStep step) {
    switch (step) {
    case WorkedStep::QuotientAsFraction: return "the quotient as a fraction";
    case WorkedStep::SubtractNegative: return "subtracting a negative is adding its opposite";
    case WorkedStep::MixedToImproper: return "mixed numbers to improper fractions";
    case WorkedStep::CommonDenominator: return "least common denominator";
    case WorkedStep::Reciprocal: return "dividing is multiplying by the reciprocal";
    case WorkedStep::Cancelling: return "cancelling common factors";
    case WorkedStep::DecimalPointsMoved: return "both decimal points moved to make whole numbers";
    case WorkedStep::Simplify: return "lowest terms";
    case WorkedStep::BackToMixed: return "as a mixed number";
    case WorkedStep::AsDecimal: return "as a decimal";
    case WorkedStep::Rounded: return "rounded to the nearest thousandth";
    case WorkedStep::Problem:
    case WorkedStep::Operation: break;
    }
    return {};
}

// None gives the empty string, so no sign rule is added to a line's note.
std::string WorkedSignRuleName(WorkedSignRule rule) {
    switch (rule) {
    case WorkedSignRule::SameSigns: return "same signs: add the sizes, keep the sign";
    case WorkedSignRule::DifferentSigns: return "different signs: subtract the sizes, keep the sign of the larger";
    case WorkedSignRule::LikeSigns: return "like signs: positive";
    case WorkedSignRule::UnlikeSigns: return "unlike signs: negative";
    case WorkedSignRule::None: break;
    }
    return {};
}

// A negative number is bracketed unless it is the only token, so a lone −3 stays bare but 5 − (−3)
// does not. A number followed by a Square token is bracketed unless it is whole, giving (1/2)² but
// 3². A negative squared number is bracketed through the first test even when it is whole, so [−3,
// ²] becomes (−3)².
bool WrittenInBrackets(const std::vector<WorkedToken> &tokens, std::size_t token) {
    const WorkedNumber &number = tokens[token].number;
    const bool squared = token + 1 < tokens.size() && tokens[token + 1].kind == Kind::Square;
    return (number.negative && tokens.size() > 1) || (squared && number.form != Form::Whole);
}

// The sign comes first and is followed by the form. A mixed number falls through to the fraction
// case after its whole part and a space, so a negative 2 1/3 reads "−2 1/3".
std::string WorkedNumberText(const WorkedNumber &number) {
    std::string text = number.negative ? kMinusSign : "";
    switch (number.form) {
    case Form::Whole: return text + WholeDigits(number.whole);
    case Form::Decimal: return text + DecimalText(number.scaled, number.places);
    case Form::Mixed: text += WholeDigits(number.whole) + " "; [[fallthrough]];
    case Form::Fraction: return text + WholeDigits(number.numerator) + "/" + WholeDigits(number.denominator);
    }
    return text;
}

namespace {

// The expression with tokens [markFirst, markLast) between "‹" and "›" (no marks for an empty range).
std::string MarkedLineText(const std::vector<WorkedToken> &tokens, std::size_t markFirst, std::size_t markLast) {
    // The opening mark goes before token markFirst and the closing mark after token markLast − 1.
    // For example, 3 + 4 × 5 with the range [2, 5) gives "3 + ‹4 × 5›".
    std::string text;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const WorkedToken &token = tokens[i];
        if (i == markFirst && markFirst < markLast) text += "\u2039";
        switch (token.kind) {
        case WorkedToken::Kind::Number:
            text += WrittenInBrackets(tokens, i) ? "(" + WorkedNumberText(token.number) + ")"
                                                 : WorkedNumberText(token.number);
            break;
        case WorkedToken::Kind::Operator: text += OperatorText(token.symbol); break;
        case WorkedToken::Kind::Open:
        // Brackets are written as their own symbol, with no spaces added.
        case WorkedToken::Kind::Close: text += token.symbol; break;
        case WorkedToken::Kind::Square: text += "\u00b2"; break;
        }
        if (i + 1 == markLast && markFirst < markLast) text += "\u203a";
    }
    return text;
}

} // namespace

// The range [0, 0) is empty, so no marks are written.
std::string WorkedLineText(const std::vector<WorkedToken> &tokens) { return MarkedLineText(tokens, 0, 0); }

// Gives one text line for each solution line. Every line after the problem starts with "= ", or
// with "≈ " when it is rounded. After four spaces comes the step's name and its sign rule in
// parentheses, joined by "; " when both are present.
std::vector<std::string> WorkedSolutionText(const WorkedSolution &solution, WorkedMarks marks) {
    std::vector<std::string> text;
    for (const WorkedLine &line : solution.lines) {
        // A line that is all new (a single number) needs no mark.
        const bool marked = marks == WorkedMarks::AroundWorked &&
                            line.workedLast - line.workedFirst < line.tokens.size();
        // A worked range that covers every token would mark the whole line, so such a line is
        // written without marks.
        std::string written = marked ? MarkedLineText(line.tokens, line.workedFirst, line.workedLast)
                                     : WorkedLineText(line.tokens);
        if (line.step != WorkedStep::Problem) written.insert(0, line.step == WorkedStep::Rounded ? "\u2248 " : "= ");
        std::string notes = WorkedStepName(line.step);
        // For example, "= −2 + 5    (different signs: subtract the sizes, keep the sign of the
        // larger)" has only the rule, because that line's step has no name.
        if (const std::string rule = WorkedSignRuleName(line.signRule); !rule.empty())
            notes += (notes.empty() ? "" : "; ") + rule;
        if (!notes.empty()) written += "    (" + notes + ")";
        text.push_back(std::move(written));
    }
    return text;
}

} // namespace quorvel
