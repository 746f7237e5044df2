// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/pinwheel.h"

#include "art/pixel_canvas.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace quorvel::art {
namespace {

constexpr int kPetals = 6;

// One petal along the +x axis, for a flower of radius 1: its leading edge bows out from the
// centre and sweeps round to a tip that hooks forward, its trailing edge curls back in, so that
// the six petals whirl like a pinwheel. Each petal keeps to its own sixth of the circle.
const QPointF kBase(0.13, -0.06);
const QPointF kTip(0.80, 0.50);
const QPointF kHeel(0.14, 0.09);

QPainterPath LeadingEdge() {
    QPainterPath edge(kBase);
    edge.cubicTo(QPointF(0.42, -0.42), QPointF(1.06, -0.34), kTip);
    return edge;
}

QPainterPath Petal() {
    QPainterPath petal = LeadingEdge();
    petal.cubicTo(QPointF(0.62, 0.30), QPointF(0.38, 0.17), kHeel);
    petal.closeSubpath();
    return petal;
}

// The lit face: between the leading edge and the fold, which runs from the centre to the tip.
QPainterPath LitFace() {
    QPainterPath face = LeadingEdge();
    face.quadTo(QPointF(0.58, -0.02), QPointF(0.14, 0.0));
    face.closeSubpath();
    return face;
}

} // namespace

Metal Gold() {
    return {QColor(0xff, 0xf0, 0xad), QColor(0xee, 0xbf, 0x44), QColor(0xa3, 0x6e, 0x16), QColor(0x6b, 0x47, 0x0b)};
}

Metal Bronze() {
    return {QColor(0xf7, 0xc6, 0x94), QColor(0xcd, 0x80, 0x36), QColor(0x7c, 0x41, 0x16), QColor(0x4c, 0x28, 0x0d)};
}

QPointF PinwheelShadowOffset(double radius) { return {radius * 0.1, radius * 0.13}; }
double PinwheelShadowBlur(double radius) { return std::max(2.0, radius * 0.17); }
QColor PinwheelShadowColour() { return QColor(80, 80, 80, 130); }

void PaintPinwheel(QPainter &painter, QPointF centre, double radius, double turn, const Metal &metal) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.scale(radius, radius);
    painter.rotate(turn);
    const QPainterPath petal = Petal();
    const QPainterPath litFace = LitFace();
    const QPen outline(metal.outline, std::max(0.55 / radius, 0.035), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (int i = 0; i < kPetals; ++i) {
        painter.save();
        painter.rotate(360.0 * i / kPetals);
        QLinearGradient shade(QPointF(0.15, 0.05), QPointF(0.8, 0.5));
        shade.setColorAt(0, metal.dark);
        shade.setColorAt(1, metal.dark.lighter(135));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPath(petal);
        QLinearGradient lit(QPointF(0.15, -0.1), QPointF(0.85, 0.2));
        lit.setColorAt(0, metal.middle);
        lit.setColorAt(0.5, metal.light);
        lit.setColorAt(1, metal.middle);
        painter.setBrush(lit);
        painter.drawPath(litFace);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(outline);
        painter.drawPath(petal);
        painter.restore();
    }
    QRadialGradient dome(QPointF(-0.07, -0.07), 0.26);
    dome.setColorAt(0, metal.light.lighter(108));
    dome.setColorAt(0.5, metal.middle);
    dome.setColorAt(1, metal.dark);
    painter.setBrush(dome);
    painter.setPen(outline);
    painter.drawEllipse(QPointF(0, 0), 0.2, 0.2);
    painter.restore();
}

void PaintOrnament(QImage &canvas) {
    const double radius = 17;
    PaintWithSoftShadow(canvas, PinwheelShadowOffset(radius), PinwheelShadowBlur(radius), PinwheelShadowColour(),
                        [&](QPainter &painter) { PaintPinwheel(painter, QPointF(19.5, 19), radius, 0, Gold()); });
}

void PaintOrnamentRow(QImage &canvas) {
    const double radius = 20;
    const double step = canvas.deviceIndependentSize().width() / 9;
    PaintWithSoftShadow(canvas, PinwheelShadowOffset(radius), PinwheelShadowBlur(radius), PinwheelShadowColour(),
                        [&](QPainter &painter) {
                            for (int i = 0; i < 9; ++i)
                                PaintPinwheel(painter, QPointF(step * (i + 0.5) - 1, 28.5), radius, 0, Gold());
                        });
}

} // namespace quorvel::art
