// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/wood_plaque.h"

#include "art/lettering.h"
#include "art/noise_field.h"
#include "art/pixel_canvas.h"
#include "art/raised_plate.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace quorvel::art {
namespace {

const Rgba kPaleWood = ToRgba(QColor(0xe4, 0xbf, 0x8a));
const Rgba kGrain = ToRgba(QColor(0xa8, 0x73, 0x3e));
const Rgba kVarnishLight = ToRgba(QColor(0xff, 0xf6, 0xe6));
const Rgba kEdgeShade = ToRgba(QColor(0x6e, 0x45, 0x1e));

// Light-brown wood: long grain lines that wander along the plaque, over fine streaks.
Rgba Wood(double x, double y, const NoiseField &wander, const NoiseField &streaks) {
    // The grain runs along x: its phase follows y, pushed by 7 times a noise value that changes
    // slowly across the plaque, which bends the lines.
    const double along = y + 7 * wander.At(x * 0.35, y * 1.5);
    // The cosine repeats every 6.5 logical pixels; raising its 0..1 value to the fifth power
    // narrows each peak into a thin dark line.
    const double line = std::pow(0.5 + 0.5 * std::cos(2 * std::numbers::pi * along / 6.5), 5);
    // Sampling x at 0.18 and y at 2.2 stretches the fine noise into streaks that lie along the
    // plaque.
    const double fibre = streaks.At(x * 0.18, y * 2.2);
    return Mix(kPaleWood, kGrain, 0.18 + 0.5 * line + 0.45 * fibre);
}

} // namespace

void PaintCloseRulesPlaque(QImage &canvas) {
    const double scale = canvas.devicePixelRatio();
    const QRectF outline(2, 2, 111, 49);
    // A radius of half the height makes both ends full semicircles.
    const RaisedPlate plate{outline, outline.height() / 2, 8};
    const NoiseField wander{8101, 34, 3, 0.5};
    const NoiseField streaks{8102, 4, 2, 0.5};
    const auto paintPlaque = [&](QPainter &painter) {
        // ShadeEachPixel writes pixels directly, not through a painter, so the wood is shaded on a
        // canvas of its own and then drawn with `painter` along with the lettering.
        QImage wood = NewCanvas(canvas.deviceIndependentSize().toSize(), static_cast<int>(scale));
        ShadeEachPixel(wood, [&](double x, double y) {
            Rgba colour = Wood(x, y, wander, streaks);
            // Varnish: a soft sheen across the upper half.
            const double sheen = SmoothStep(outline.top() + outline.height() * 0.55, outline.top() + 6, y);
            colour = Mix(colour, kVarnishLight, 0.28 * sheen);
            const double light = plate.Light(x, y);
            // Light above 0 brightens the rim with the varnish colour; light below 0 darkens it
            // with the edge shade.
            colour = light > 0 ? Mix(colour, kVarnishLight, 0.75 * light) : Mix(colour, kEdgeShade, -0.7 * light);
            colour.a = plate.Coverage(x, y, scale);
            return colour;
        });
        painter.drawImage(QPointF(0, 0), wood);
        const QPainterPath lettering = FittedLettering({QStringLiteral("Close Rules")},
                                                       outline.adjusted(16, 11, -16, -11), false, 19);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 244, 224, 120));
        // A pale copy 0.7 below the black letters gives them a light lower edge.
        painter.drawPath(lettering.translated(0, 0.7));
        painter.setBrush(Qt::black);
        painter.drawPath(lettering);
    };
    // The shadow falls 1.5 right and 2.5 down, blurred over 4 logical pixels, in a translucent
    // dark brown.
    PaintWithSoftShadow(canvas, QPointF(1.5, 2.5), 4, QColor(40, 30, 20, 120), paintPlaque);
}

} // namespace quorvel::art
