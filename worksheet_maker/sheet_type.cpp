// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_type.h"

#include "fonts/fonts.h"

#include <QPageLayout>
#include <QTextLayout>

namespace quorvel {

namespace {

// Normal print, and any value the switch does not list, falls through to a scale of 1.
double ScaleOf(PrintSize size) {
    switch (size) {
    case PrintSize::Large: return 1.5;
    case PrintSize::ExtraLarge: return 2;
    case PrintSize::Normal: break;
    }
    return 1;
}

} // namespace

SheetFonts::SheetFonts(int columns, PrintSize size) {
    const double scale = ScaleOf(size);
    // Three or more columns count as narrow, so two columns keep the larger problem sizes.
    const bool narrow = columns >= 3;
    const auto sans = [scale](double points, bool bold = false) {
        return DrillFont("MS Sans Serif", points * scale, bold);
    };
    const auto comic = [scale](double points, bool bold = false) {
        return DrillFont("Comic Sans MS", points * scale, bold);
    };
    title = comic(16, true);
    label = comic(11);
    // The corner ignores the scale: at ExtraLarge it stays at 11 points while the label grows to
    // 22.
    corner = DrillFont("Comic Sans MS", 11);
    note = comic(10);
    problem = sans(narrow ? 11.5 : 13);
    fraction = sans(narrow ? 10 : 11);
    exponent = sans(narrow ? 7.5 : 8.5);
    answer = sans(narrow ? 11.5 : 13, true);
    answerFraction = sans(narrow ? 10 : 11, true);
    answerExponent = sans(narrow ? 7.5 : 8.5, true);
    key = sans(11);
    keyFraction = sans(9.5);
    keyExponent = sans(7.5);
    heading = comic(11, true);
    // The foot grows by half the extra scale: at ExtraLarge 7 × (1 + 2) / 2 = 10.5 points, at
    // Large 8.75.
    foot = DrillFont("MS Sans Serif", 7 * (1 + scale) / 2);
}

QMarginsF PageMargins() { return {15, 12, 15, 12}; }

QRectF PaintRectOf(QPageSize::PageSizeId paper, double unitsPerMm) {
    const QPageLayout layout(QPageSize(paper), QPageLayout::Portrait, PageMargins(), QPageLayout::Millimeter);
    // Qt computes the paint rect inside the margins in millimetres; only its size is kept,
    // converted by unitsPerMm, so the result starts at the origin.
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    return QRectF(0, 0, mm.width() * unitsPerMm, mm.height() * unitsPerMm);
}

QTextOption Wrapping() {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

int LinesOf(const QString &text, const QFont &font, double width) {
    QTextLayout layout(text, font);
    layout.setTextOption(Wrapping());
    layout.beginLayout();
    int lines = 0;
    // A line takes its text only once setLineWidth is called, so each width is set before the next
    // createLine; an invalid line ends the loop.
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// Normal and any value the switch does not list give 12 mm.
double WorkSpaceMm(WorkSpace space) {
    switch (space) {
    case WorkSpace::Small: return 6;
    case WorkSpace::Large: return 26;
    case WorkSpace::Normal: break;
    }
    return 12;
}

} // namespace quorvel
