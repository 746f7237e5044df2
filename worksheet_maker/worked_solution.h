// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A problem worked out step by step for a worked key: the problem, then one line per step, each
// the whole expression with one operation done or one named rewrite made, down to the key's answer
// and, where the drill also takes it, its rounding. Every line is worked from the problem's data in
// exact whole numbers; no line passes through floating point.
//
// Products of many numbers are worked two at a time from the left, so that every line is one
// product a student checks with the sign rule for two numbers, the same rule and the same order as
// the order of operations uses.

#include "engine/problem_data.h"
#include "worksheet_maker/sheet_problems.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// One number on a line of working. Whole: `whole` is the size. Decimal: the size is
// `scaled` / 10^`places` (places > 0, every place shown). Fraction: `numerator` / `denominator`,
// proper or improper, not necessarily in lowest terms (the working shows 9/12 before it simplifies
// it). Mixed: `whole` and a proper `numerator` / `denominator`. The sign is `negative`.
struct WorkedNumber {
    enum class Form { Whole, Decimal, Fraction, Mixed };
    Form form = Form::Whole;
    bool negative = false;
    ExactWhole whole = 0;
    ExactWhole numerator = 0, denominator = 1;
    ExactWhole scaled = 0;
    int places = 0;

    ExactRatio Value() const;
    bool operator==(const WorkedNumber &) const = default;
};

// A line's tokens, as a problem's: numbers, operators (+ - * /), the brackets of groups ('(' '['
// '{' and their partners) and squares after what they raise.
struct WorkedToken {
    enum class Kind { Number, Operator, Open, Close, Square };
    Kind kind = Kind::Number;
    WorkedNumber number; // Number
    char symbol = 0;     // Operator, Open, Close

    bool operator==(const WorkedToken &) const = default;
};

// What a line did to the line before it.
enum class WorkedStep {
    Problem,            // the first line: the problem as written
    Operation,          // one operator or one square worked (brackets left around a single number go with it)
    QuotientAsFraction, // a quotient of whole numbers written as a fraction, with the sign rule of division
    SubtractNegative,   // subtracting a negative number is adding its opposite
    MixedToImproper,    // mixed numbers written as improper fractions
    CommonDenominator,  // fractions written over their least common denominator
    Reciprocal,         // dividing by a number is multiplying by its reciprocal
    Cancelling,         // a factor common to a numerator and a denominator cancelled
    DecimalPointsMoved, // both numbers of a quotient multiplied by the same power of ten to make them whole
    Simplify,           // a fraction in lowest terms
    BackToMixed,        // an improper fraction as a mixed number
    AsDecimal,          // the exact answer as the decimal it equals
    Rounded,            // the answer rounded to thousandths (the line reads "≈", not "=")
};

// The teacher's words for a step ("subtracting a negative is adding its opposite"); empty for
// the problem itself and for a plain operation.
std::string WorkedStepName(WorkedStep step);

// The sign rule an operation on a negative number follows, as it is taught.
enum class WorkedSignRule {
    None,           // no negative number in it, or a subtraction
    SameSigns,      // adding two negatives: add the sizes, keep the sign
    DifferentSigns, // adding numbers of different signs: subtract the sizes, keep the sign of the larger
    LikeSigns,      // multiplying or dividing two negatives: positive
    UnlikeSigns,    // multiplying or dividing numbers of different signs: negative
};

// The rule in a teacher's words ("different signs: subtract the sizes, keep the sign of the larger"); empty for None.
std::string WorkedSignRuleName(WorkedSignRule rule);

struct WorkedLine {
    std::vector<WorkedToken> tokens;
    WorkedStep step = WorkedStep::Problem;
    WorkedSignRule signRule = WorkedSignRule::None; // Operation and QuotientAsFraction lines
    // The part just worked, to be marked (underlined or bold): tokens [workedFirst, workedLast) of
    // this line took the place of tokens [replacedFirst, replacedLast) of the line before; every
    // other token is the line before's, in the same order. Empty ranges on the problem's line.
    std::size_t workedFirst = 0, workedLast = 0;
    std::size_t replacedFirst = 0, replacedLast = 0;
};

struct WorkedSolution {
    std::vector<WorkedLine> lines; // the problem first; the key's answer last, or just before its rounding
};

// The problem worked down to `keyAnswer` (KeyAnswerOf of the same problem). None when the problem's
// exact answer is unknown or a step of the working would leave the range of ExactWhole: a worked key
// then prints the key's answer alone.
std::optional<WorkedSolution> WorkSolution(const ProblemData &problem, const SheetAnswer &keyAnswer);

// Whether a painter writes the number at `token` in brackets: a negative number that does not
// stand alone on its line, and a number raised to a square that is negative or not whole.
bool WrittenInBrackets(const std::vector<WorkedToken> &tokens, std::size_t token);

// Plain UTF-8 text in school notation ("−", "×", "÷", "²", fractions "7/2", mixed "1 3/4").
std::string WorkedNumberText(const WorkedNumber &number);
std::string WorkedLineText(const std::vector<WorkedToken> &tokens); // the expression alone: "(−7) + 3"
// The solution, one text line per line: the problem, then "= ..." or "≈ ..." lines, each followed
// by its step's name and its sign rule in brackets when it has them; with AroundWorked, the part
// just worked between "‹" and "›" ("= 2 + ‹9› × (−2)").
enum class WorkedMarks { None, AroundWorked };
std::vector<std::string> WorkedSolutionText(const WorkedSolution &solution, WorkedMarks marks = WorkedMarks::None);

} // namespace quorvel
