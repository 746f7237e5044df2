// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A problem and its answer in school notation, as pieces to set: the minus sign, x and the division
// sign, brackets by depth, raised squares, stacked fractions, leading zeros and long numbers in
// groups of three. Made from the problems' data, never from their texts.

#include "engine/problem_data.h"
#include "worksheet_maker/sheet_notation.h"
#include "worksheet_maker/sheet_problems.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// The pieces a problem or answer is set in: plain text, a stacked fraction (numerator over a bar
// over the denominator), a raised exponent, or the blank the answer is written in.
struct SetPiece {
    enum class Kind { Text, Fraction, Exponent, Blank };
    Kind kind = Kind::Text;
    QString text;                   // Text, Exponent, Blank ("= ________")
    QString numerator, denominator; // Fraction
    bool breakBefore = false;       // a line may end before this piece (before an operator)
    bool stackedHeight = false;     // Blank: as high as a stacked fraction, for a fraction written in it
};
using SetLine = std::vector<SetPiece>;

// Each in the sheet's notation: its decimal mark, groups of digits, signs and fractions.
std::vector<SetPiece> ProblemPieces(const ProblemData &problem, const SheetNotation &notation);
std::vector<SetPiece> AnswerPieces(const SheetAnswer &answer, const SheetNotation &notation);
// The answer alone, without the rounding beside it: what a student writes in the blank.
std::vector<SetPiece> WrittenAnswerPieces(const SheetAnswer &answer, const SheetNotation &notation);

// The sign of an operator ('+', '-', '*', '/') in the notation.
QString OperatorSign(char symbol, const SheetNotation &notation);

// The numerator of whole + numerator/denominator as one improper fraction; nullopt when it would
// not fit the exact numbers (then the key keeps the mixed number rather than a wrong one).
std::optional<ExactWhole> ImproperNumerator(ExactWhole whole, ExactWhole numerator, ExactWhole denominator);
std::optional<std::string> ImproperNumerator(const std::string &whole, const std::string &numerator,
                                             const std::string &denominator);

// "12 345", "−549 683 662 315 788 000", "1234", "12 345.678": the digits before the decimal mark
// grouped in threes with a thin space once there are more than four of them.
QString GroupedNumber(const QString &number);

} // namespace quorvel
