// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Setting pieces in a font on a device: their widths, the height of their lines, where a line
// breaks, and drawing them.

#include "worksheet_maker/set_pieces.h"

#include <QFont>
#include <QFontMetricsF>

#include <vector>

class QPaintDevice;
class QPainter;

namespace quorvel {

class PieceSetter {
public:
    PieceSetter(const QFont &text, const QFont &fraction, const QFont &exponent, QPaintDevice *device,
                double unitsPerMm);

    double Width(const SetPiece &piece) const;
    double Width(const SetLine &pieces) const;
    // Above and below the baseline, for a line with a stacked fraction or without.
    double Ascent(bool stacked) const;
    double Descent(bool stacked) const;
    double LineGap() const { return text_.height() * 0.2; }
    // Draws the pieces from (x, baseline y) in the painter's pen colour; returns the x after them.
    double Draw(QPainter &painter, const SetLine &pieces, double x, double y) const;
    const QFontMetricsF &metrics() const { return text_; }
    const QFont &font() const { return textFont_; }

private:
    double AxisHeight() const { return text_.xHeight() / 2; }
    double Gap() const { return fraction_.height() * 0.12; }
    // After a raised square, so that a bracket or blank that follows does not touch it.
    double ExponentGap() const { return text_.height() * 0.1; }
    double BarThickness() const { return 0.18 * unitsPerMm_; }

    QFont textFont_, fractionFont_, exponentFont_;
    QFontMetricsF text_, fraction_, exponent_;
    double unitsPerMm_;
};

bool Stacked(const SetLine &pieces);

// The pieces broken into lines no wider than `width`, at the pieces that allow a break (a line
// holds at least one unit, however wide).
std::vector<SetLine> BreakIntoLines(const SetLine &pieces, const PieceSetter &setter, double width);

// The height of lines set one under the other.
double LinesHeight(const PieceSetter &setter, const std::vector<SetLine> &lines);

} // namespace quorvel
