// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A problem and its answer in school notation, as pieces to set: the minus sign, x and the division
// sign, brackets by depth, raised squares, stacked fractions, leading zeros and long numbers in
// groups of three. Made from the problems' data, never from their texts.

#include "engine/problem_data.h"
#include "worksheet_maker/sheet_problems.h"

#include <QString>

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

std::vector<SetPiece> ProblemPieces(const ProblemData &problem);
std::vector<SetPiece> AnswerPieces(const SheetAnswer &answer);
// The answer alone, without the rounding beside it: what a student writes in the blank.
std::vector<SetPiece> WrittenAnswerPieces(const SheetAnswer &answer);

// "12 345", "−549 683 662 315 788 000", "1234", "12 345.678": the digits before the decimal mark
// grouped in threes with a thin space once there are more than four of them.
QString GroupedNumber(const QString &number);

} // namespace quorvel
