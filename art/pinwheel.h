// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

namespace quorvel::art {

// The tones of one metal: lit face, middle, shaded face, outline.
struct Metal {
    QColor light;
    QColor middle;
    QColor dark;
    QColor outline;
};

Metal Gold();
Metal Bronze();

// A stylised pinwheel flower: six swirled petals, each folded into a lit and a shaded face,
// round a domed centre. `turn` rotates it, in degrees.
void PaintPinwheel(QPainter &painter, QPointF centre, double radius, double turn, const Metal &metal);

// The rules windows' ornament: one gold pinwheel with its soft grey shadow.
void PaintOrnament(QImage &canvas);
// The rules windows' divider: nine gold pinwheels side by side, with their shadows.
void PaintOrnamentRow(QImage &canvas);

// The shadow every pinwheel casts: down and to the right of a flower of `radius`.
QPointF PinwheelShadowOffset(double radius);
double PinwheelShadowBlur(double radius);
QColor PinwheelShadowColour();

} // namespace quorvel::art
