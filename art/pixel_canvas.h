// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>

#include <functional>

namespace quorvel::art {

// A blank, transparent picture of `logical` size at `scale` device pixels per logical pixel. A
// QPainter on it works in logical pixels, so every drawing routine serves both sizes.
QImage NewCanvas(QSize logical, int scale);

// A colour with straight (not premultiplied) alpha, each part from 0 to 1.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

Rgba ToRgba(QColor colour);
// a + (b - a) t, part by part; t is clamped to 0..1.
Rgba Mix(Rgba a, Rgba b, double t);

// Sets every device pixel of `canvas` to shade(x, y), where x and y are the logical coordinates
// of the pixel's centre. For textures that are computed rather than painted.
void ShadeEachPixel(QImage &canvas, const std::function<Rgba(double x, double y)> &shade);

// The soft shadow of whatever is opaque in `shape` (a canvas): its alpha blurred over about
// `radius` logical pixels and tinted `colour` (whose alpha sets the shadow's strength).
QImage SoftShadow(const QImage &shape, double radius, QColor colour);

// Paints `paint` on `canvas` over its own soft shadow, cast `offset` logical pixels down and to
// the right and blurred over `blur` logical pixels.
void PaintWithSoftShadow(QImage &canvas, QPointF offset, double blur, QColor shadow,
                         const std::function<void(QPainter &painter)> &paint);

double Clamp01(double value);
// 0 below edge0, 1 above edge1, a smooth S between.
double SmoothStep(double edge0, double edge1, double value);

} // namespace quorvel::art
