// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/sky_tile.h"

#include "art/lettering.h"
#include "art/noise_field.h"
#include "art/pixel_canvas.h"
#include "art/raised_plate.h"

#include <QPainter>

#include <cmath>

namespace quorvel::art {
namespace {

const Rgba kDeepWater = ToRgba(QColor(0x8e, 0xc9, 0xea));
const Rgba kShallowWater = ToRgba(QColor(0xc4, 0xe7, 0xf9));
const Rgba kGlint = ToRgba(QColor(0xf2, 0xfb, 0xff));
const Rgba kRimLight = ToRgba(QColor(0xff, 0xff, 0xff));
const Rgba kRimShade = ToRgba(QColor(0x3f, 0x78, 0xa6));
const QColor kInk(0x24, 0x34, 0x66);

} // namespace

void PaintSkyTile(QImage &canvas, const QStringList &lines, std::uint64_t seed) {
    const QSizeF size = canvas.deviceIndependentSize();
    const double scale = canvas.devicePixelRatio();
    const RaisedPlate plate{QRectF(QPointF(0, 0), size), 4.0, std::min(size.height() * 0.11, 6.0)};
    const NoiseField mottle{seed, 30, 4, 0.5};
    const NoiseField ripples{seed + 1, 22, 2, 0.35};

    ShadeEachPixel(canvas, [&](double x, double y) {
        // Mottled water: broad patches of deeper and shallower blue, crossed by the thin bright
        // lines where ripples focus the light.
        Rgba colour = Mix(kShallowWater, kDeepWater, 0.5 + 0.9 * mottle.At(x, y));
        const double ridge = 1 - std::abs(ripples.At(x * 1.3, y));
        colour = Mix(colour, kGlint, 0.45 * std::pow(ridge, 4));
        const double light = plate.Light(x, y);
        colour = light > 0 ? Mix(colour, kRimLight, 0.9 * light) : Mix(colour, kRimShade, -0.6 * light);
        colour.a = plate.Coverage(x, y, scale);
        return colour;
    });

    const double inset = plate.bevel + 3;
    const QRectF room = QRectF(QPointF(0, 0), size).adjusted(inset + 1, inset - 1, -inset - 1, -inset + 1);
    const QPainterPath lettering = FittedLettering(lines, room, true, lines.size() > 1 ? 19 : 23);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A faint light edge below the strokes lifts the letters off the ripples.
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawPath(lettering.translated(0.6, 0.8));
    painter.setBrush(kInk);
    painter.drawPath(lettering);
}

} // namespace quorvel::art
