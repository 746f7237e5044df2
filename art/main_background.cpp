// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/main_background.h"

#include "art/noise_field.h"
#include "art/pixel_canvas.h"
#include "art/scatter.h"
#include "art/soap_bubble.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace quorvel::art {
namespace {

// The foam pattern image is exactly this wide in logical pixels, and the field bubbles start 30 px
// inside it.
constexpr double kFoamWidth = 170;
const Rgba kSkyHigh = ToRgba(QColor(0xa9, 0xdc, 0xf5));
const Rgba kSkyLow = ToRgba(QColor(0x85, 0xc7, 0xec));
const Rgba kSkyHaze = ToRgba(QColor(0xc2, 0xe7, 0xfa));
const Rgba kFoamWhite = ToRgba(QColor(0xff, 0xff, 0xff));
const Rgba kFoamShade = ToRgba(QColor(0xd3, 0xe9, 0xf6));

// Where the foam gives way to the field, at height y of a strip whose pattern is `period` high.
double FoamEdge(double y, double period) {
    // `turn` goes round once per period, and the frequencies 2, 5 and 11 are whole numbers, so the
    // edge repeats exactly every period. The amplitudes add to 20, so the edge stays between 76
    // and 116 px.
    const double turn = 2 * std::numbers::pi * y / period;
    return 96 + 11 * std::sin(2 * turn + 0.7) + 6 * std::sin(5 * turn + 2.1) + 3 * std::sin(11 * turn + 4.0);
}

void PaintField(QImage &canvas) {
    const double height = canvas.deviceIndependentSize().height();
    // Seed 7001, coarsest cell 190 px, three octaves. Mix clamps the factor 0.35 + 0.9·noise, so
    // noise below about -0.39 gives pure sky.
    const NoiseField haze{7001, 190, 3, 0.45};
    ShadeEachPixel(canvas, [&](double x, double y) {
        const Rgba sky = Mix(kSkyHigh, kSkyLow, y / height);
        return Mix(sky, kSkyHaze, 0.35 + 0.9 * haze.At(x, y));
    });
}

void PaintFieldBubbles(QPainter &painter, QSizeF size) {
    // Fixed seeds make every drawing come out the same. The rectangle handed to Anywhere starts 30
    // px inside the foam's width and ends 8 px short of the right, top and bottom edges.
    RandomStream random(7002);
    const std::vector<Spot> bubbles = ScatterSpots(
        random, Anywhere(QRectF(kFoamWidth - 30, 8, size.width() - kFoamWidth + 22, size.height() - 16)), 70, 4, 26,
        14);
    for (const Spot &bubble : bubbles) {
        const BubbleLook look{0.11, 0.32, 0.10, 0.42, random.Between(0, 360)};
        PaintSoapBubble(painter, bubble.centre, bubble.radius, look);
    }
}

// One cell of the foam: a tiny bubble with a blue-grey wall, packed in with its neighbours.
void PaintFoamCell(QPainter &painter, QPointF centre, double radius) {
    // A clear centre and a wall thickening towards 0.92 of the radius, then fading to nothing at
    // the rim, so packed cells blend instead of showing hard rims.
    QRadialGradient wall(centre, radius);
    wall.setColorAt(0.0, QColor(255, 255, 255, 0));
    wall.setColorAt(0.72, QColor(0xc4, 0xdf, 0xef, 60));
    wall.setColorAt(0.92, QColor(0x92, 0xbb, 0xd6, 120));
    wall.setColorAt(1.0, QColor(0x92, 0xbb, 0xd6, 0));
    painter.setBrush(wall);
    painter.drawEllipse(centre, radius, radius);
    const QPointF shine = centre + QPointF(-radius * 0.38, -radius * 0.38);
    QRadialGradient glint(shine, radius * 0.32);
    glint.setColorAt(0, QColor(255, 255, 255, 230));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(glint);
    painter.drawEllipse(shine, radius * 0.32, radius * 0.32);
}

// The foam strip's pattern, `period` high; whatever crosses its top or bottom edge comes back
// in at the other, so that two copies meet without a seam.
QImage FoamPattern(int scale, double period) {
    QImage foam = NewCanvas(QSize(static_cast<int>(kFoamWidth), static_cast<int>(period)), scale);
    // The last value is wrapCellsDown: 16 cells of period/16 make exactly one period, so the
    // clumps repeat down the strip. The cloud does the same with 48 cells.
    const NoiseField clumps{7101, period / 16, 3, 0.5, 16};
    const NoiseField cloud{7102, period / 48, 3, 0.5, 48};
    ShadeEachPixel(foam, [&](double x, double y) {
        const double edge = FoamEdge(y, period) + 16 * clumps.At(x, y);
        Rgba colour = Mix(kFoamWhite, kFoamShade, 0.3 + 1.2 * cloud.At(x, y));
        // SmoothStep with its edges reversed falls as x grows. For example, at edge 96 the foam is
        // opaque up to x = 84 and gone past x = 99.
        colour.a = SmoothStep(edge + 3, edge - 12, x);
        return colour;
    });

    // Measures the vertical gap the short way round the period. With period 386, points at y = 5
    // and y = 380 are 11 apart, not 375, so spots near the two ends keep clear of each other
    // across the seam.
    const auto acrossSeam = [period](QPointF a, QPointF b) {
        const double dy = std::fmod(std::abs(a.y() - b.y()), period);
        return std::hypot(a.x() - b.x(), std::min(dy, period - dy));
    };
    QPainter painter(&foam);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Paints a spot in place and also shifted one period up and down, each copy only when its
    // circle reaches into the strip. A cell cut off at the bottom edge therefore reappears cut off
    // at the top.
    const auto everyCopy = [&](const Spot &spot, const std::function<void(QPointF)> &paint) {
        for (const double shift : {-period, 0.0, period})
            if (spot.centre.y() + shift + spot.radius > 0 && spot.centre.y() + shift - spot.radius < period)
                paint(spot.centre + QPointF(0, shift));
    };

    RandomStream random(7103);
    const std::vector<Spot> large = ScatterSpots(random, Anywhere(QRectF(22, 0, 66, period)), 7, 13, 30, 10,
                                                 acrossSeam);
    // Picks y first, then x between 2 px and 4 px short of the foam edge at that y, so cells stay
    // inside the solid foam.
    const SpotPlace inFoam = [period](RandomStream &stream) {
        const double y = stream.Between(0, period);
        return QPointF(stream.Between(2, FoamEdge(y, period) - 4), y);
    };
    const std::vector<Spot> cells = ScatterSpots(random, inFoam, 900, 1.6, 6.5, -0.6, acrossSeam);
    // Every draw from `random` shifts all later ones, so reordering the cells, drifters and large
    // bubbles changes the whole pattern. Painting in this order also puts the large bubbles on
    // top.
    for (const Spot &cell : cells) everyCopy(cell, [&](QPointF at) { PaintFoamCell(painter, at, cell.radius); });

    // Loose bubbles drifting off the foam into the field.
    for (int i = 0; i < 40; ++i) {
        const double y = random.Between(0, period);
        // x runs from 4 px inside the edge to 34 px beyond it, and the radius from 1.5 to 5.
        const Spot drifter{QPointF(FoamEdge(y, period) + random.Between(-4, 34), y), random.Between(1.5, 5)};
        const BubbleLook look{0.35, 0.6, 0, 0.8, 0};
        everyCopy(drifter, [&](QPointF at) { PaintSoapBubble(painter, at, drifter.radius, look); });
    }
    for (const Spot &bubble : large) {
        const BubbleLook look{0.28, 0.75, 0.5, 0.95, random.Between(0, 360)};
        everyCopy(bubble, [&](QPointF at) { PaintSoapBubble(painter, at, bubble.radius, look); });
    }
    return foam;
}

} // namespace

void PaintMainBackground(QImage &canvas) {
    const QSizeF size = canvas.deviceIndependentSize();
    // Device pixels per logical pixel: 1 or 2 for the catalogue's pictures.
    const int scale = static_cast<int>(canvas.devicePixelRatio());
    // The field goes first, so the bubbles and foam are painted over it.
    PaintField(canvas);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintFieldBubbles(painter, size);
    // Two copies of the half-height pattern cover the strip from top to bottom, and the wrapped
    // pattern hides the join at `period`.
    const double period = size.height() / 2;
    const QImage foam = FoamPattern(scale, period);
    painter.drawImage(QPointF(0, 0), foam);
    painter.drawImage(QPointF(0, period), foam);
}

} // namespace quorvel::art
