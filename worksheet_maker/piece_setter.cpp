// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/piece_setter.h"

#include <QPainter>

#include <algorithm>

namespace quorvel {

// Keeps each font together with its metrics on `device`, so every width and height here is in that
// device's units; `unitsPerMm` turns millimetres into those units for the fraction bar.
PieceSetter::PieceSetter(const QFont &text, const QFont &fraction, const QFont &exponent, QPaintDevice *device,
                         double unitsPerMm)
    : textFont_(text), fractionFont_(fraction), exponentFont_(exponent), text_(text, device),
      fraction_(fraction, device), exponent_(exponent, device), unitsPerMm_(unitsPerMm) {}

double PieceSetter::Width(const SetPiece &piece) const {
    switch (piece.kind) {
    case SetPiece::Kind::Fraction:
        // A fraction is as wide as the wider of its numerator and denominator, plus a Gap on each
        // side: "3" over "12" takes the width of "12" and two Gaps.
        return std::max(fraction_.horizontalAdvance(piece.numerator), fraction_.horizontalAdvance(piece.denominator)) +
               2 * Gap();
    case SetPiece::Kind::Exponent: return exponent_.horizontalAdvance(piece.text) + ExponentGap();
    case SetPiece::Kind::Text:
    case SetPiece::Kind::Blank: break;
    }
    // Text and a blank are each measured as one string in the text font.
    return text_.horizontalAdvance(piece.text);
}

double PieceSetter::Width(const SetLine &pieces) const {
    double width = 0;
    for (const auto &piece : pieces) width += Width(piece);
    return width;
}

double PieceSetter::Ascent(bool stacked) const {
    // A stacked line reaches from the baseline up through the axis, the numerator's full height
    // and the Gap between numerator and bar.
    return stacked ? AxisHeight() + fraction_.height() + Gap() : text_.ascent();
}

double PieceSetter::Descent(bool stacked) const {
    // The denominator hangs a Gap and its own height below the axis, which is AxisHeight above the
    // baseline; the larger of that and the text's descent is taken, so a stacked line never
    // reaches less far down than a plain one.
    return stacked ? std::max(text_.descent(), fraction_.height() + Gap() - AxisHeight()) : text_.descent();
}

double PieceSetter::Draw(QPainter &painter, const SetLine &pieces, double x, double y) const {
    for (const auto &piece : pieces) {
        const double width = Width(piece);
        switch (piece.kind) {
        case SetPiece::Kind::Text:
        case SetPiece::Kind::Blank:
            painter.setFont(textFont_);
            painter.drawText(QPointF(x, y), piece.text);
            break;
        case SetPiece::Kind::Exponent:
            painter.setFont(exponentFont_);
            // The raised figure sits 0.95 of the text font's x-height above the baseline.
            painter.drawText(QPointF(x, y - text_.xHeight() * 0.95), piece.text);
            break;
        case SetPiece::Kind::Fraction: {
            painter.setFont(fractionFont_);
            const double axis = y - AxisHeight();
            const double numeratorWidth = fraction_.horizontalAdvance(piece.numerator);
            const double denominatorWidth = fraction_.horizontalAdvance(piece.denominator);
            // The numerator's descent ends a Gap above the axis and the denominator's ascent
            // begins a Gap below it; each is centred in the piece's width.
            painter.drawText(QPointF(x + (width - numeratorWidth) / 2, axis - Gap() - fraction_.descent()),
                             piece.numerator);
            painter.drawText(QPointF(x + (width - denominatorWidth) / 2, axis + Gap() + fraction_.ascent()),
                             piece.denominator);
            // The bar is inset half a Gap at each end, so it is the piece's width less one Gap,
            // and it is centred on the axis in the pen's colour.
            painter.fillRect(QRectF(x + Gap() / 2, axis - BarThickness() / 2, width - Gap(), BarThickness()),
                             painter.pen().color());
            break;
        }
        }
        // Each piece advances by the same Width that measured it, so a line's drawn length equals
        // Width(line).
        x += width;
    }
    return x;
}

bool Stacked(const SetLine &pieces) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const SetPiece &p) { return p.kind == SetPiece::Kind::Fraction || p.stackedHeight; });
}

std::vector<SetLine> BreakIntoLines(const SetLine &pieces, const PieceSetter &setter, double width) {
    std::vector<SetLine> lines(1);
    double used = 0;
    SetLine unit;
    // A unit starts a new line only when the current line already holds something, so a unit wider
    // than `width` still gets a line to itself.
    const auto place = [&] {
        const double unitWidth = setter.Width(unit);
        if (!lines.back().empty() && used + unitWidth > width) {
            lines.emplace_back();
            used = 0;
        }
        lines.back().insert(lines.back().end(), unit.begin(), unit.end());
        used += unitWidth;
        unit.clear();
    };
    for (const auto &piece : pieces) {
        // Pieces from one `breakBefore` up to the next stay together as one unit and are never
        // split across lines.
        if (piece.breakBefore && !unit.empty()) place();
        unit.push_back(piece);
    }
    if (!unit.empty()) place();
    return lines;
}

double LinesHeight(const PieceSetter &setter, const std::vector<SetLine> &lines) {
    double height = 0;
    for (const auto &line : lines) height += setter.Ascent(Stacked(line)) + setter.Descent(Stacked(line));
    // Each line counts its own ascent and descent, stacked or not, and one LineGap lies between
    // each pair of neighbours: two plain lines give 2 × (ascent + descent) + LineGap.
    return height + setter.LineGap() * static_cast<double>(lines.size() - 1);
}

} // namespace quorvel
