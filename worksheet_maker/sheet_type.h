// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The type a sheet is set in and the measures of its page.

#include "worksheet_maker/sheet_layout.h"

#include <QFont>
#include <QMarginsF>
#include <QRectF>
#include <QTextOption>

namespace quorvel {

struct SheetFonts {
    // Three or four columns are narrow: their problems are set a size smaller. Larger print scales
    // everything; the foot, which the students need not read, less.
    SheetFonts(int columns, PrintSize size);

    QFont title, label, note;
    QFont corner; // the page number beside the title, at the size of normal print, to leave the title its room
    QFont problem, fraction, exponent;
    QFont answer, answerFraction, answerExponent; // the key's answers written in the sheet's blanks
    QFont key, keyFraction, keyExponent;
    QFont heading; // "Version B" over its answers on a shared key page
    QFont foot;
};

// The paper's margins, in millimetres.
QMarginsF PageMargins();

// The area inside the margins, at the origin, in units of `unitsPerMm`.
QRectF PaintRectOf(QPageSize::PageSizeId paper, double unitsPerMm);

// The share of the page's width that the title may take; the rest is the corner with the page number.
inline constexpr double kTitleShare = 0.74;
// Between the last row's room and the foot.
inline constexpr double kFootMm = 4;

// Titles and instructions wrap at words, and inside a word longer than the line.
QTextOption Wrapping();
int LinesOf(const QString &text, const QFont &font, double width);

// The room to work under each problem.
double WorkSpaceMm(WorkSpace space);

} // namespace quorvel
