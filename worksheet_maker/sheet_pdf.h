// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The PDF worksheet: the problems in two columns with room to work, then the answer key.

#include "sheet_problems.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <vector>

namespace quorvel {

struct PdfSheetLook {
    QString title;
    QPageSize::PageSizeId paper = QPageSize::A4;
    std::uint64_t seed = 0; // printed at the foot of every page, so the sheet can be made again
};

// The whole PDF. The same problems and look always give the same bytes. Needs a QGuiApplication
// (for the fonts). A problem too long for a page raises SheetError.
QByteArray MakePdfSheet(const std::vector<SheetProblem> &problems, const PdfSheetLook &look);

// The pieces a problem or answer text is set in: plain text, a stacked fraction (numerator over a
// bar over the denominator) or a raised exponent. Plain text keeps the drill's characters,
// brackets and blanks included.
struct SetPiece {
    enum class Kind { Text, Fraction, Exponent };
    Kind kind = Kind::Text;
    QString text;                   // Text, Exponent
    QString numerator, denominator; // Fraction
    bool breakBefore = false;       // a line may end before this piece (before an operator)
};
std::vector<SetPiece> SetPieces(const QString &text, bool fractions);

} // namespace quorvel
