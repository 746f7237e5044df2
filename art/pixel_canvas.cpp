// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quorvel::art {
namespace {

// Clamps to 0–1, then rounds half away from zero: 0.5 becomes 127.5 and then 128.
int ToByte(double part) { return static_cast<int>(std::lround(Clamp01(part) * 255.0)); }

// One pass of a box blur of width 2 radius + 1 along a row or column of `count` values spaced
// `stride` apart; what lies outside counts as transparent. Whole numbers only, so the result is
// the same everywhere.
void BoxBlurLine(std::vector<int> &values, std::size_t start, std::size_t stride, int count, int radius,
                 std::vector<int> &scratch) {
    // Results go to scratch first, because the sliding sum still needs the original values behind
    // and ahead of i.
    scratch.assign(static_cast<std::size_t>(count), 0);
    const int width = 2 * radius + 1;
    long sum = 0;
    // Primes the window for i = 0 with the values at 0..radius; the positions before the start
    // count as 0.
    for (int i = -radius; i <= radius; ++i)
        if (i >= 0 && i < count) sum += values[start + static_cast<std::size_t>(i) * stride];
    for (int i = 0; i < count; ++i) {
        // Always divides by the full width, even near the ends, so edges fade towards transparent.
        // For example, radius 1 over 0, 0, 255 gives (255 + 1) / 3 = 85 at the last place.
        scratch[static_cast<std::size_t>(i)] = static_cast<int>((sum + width / 2) / width);
        // Slides the window by one, dropping the value that leaves on the left and adding the one
        // that enters on the right.
        const int leaving = i - radius;
        const int entering = i + radius + 1;
        if (leaving >= 0) sum -= values[start + static_cast<std::size_t>(leaving) * stride];
        if (entering < count) sum += values[start + static_cast<std::size_t>(entering) * stride];
    }
    for (int i = 0; i < count; ++i)
        values[start + static_cast<std::size_t>(i) * stride] = scratch[static_cast<std::size_t>(i)];
}

} // namespace

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

double SmoothStep(double edge0, double edge1, double value) {
    // edge1 may lie below edge0, which makes the step fall instead of rise. For example,
    // SmoothStep(99, 84, 90) gives t = 0.6 and a result of 0.648.
    const double t = Clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

QImage NewCanvas(QSize logical, int scale) {
    // Premultiplied to match what ShadeEachPixel and SoftShadow write through qPremultiply.
    QImage canvas(logical * scale, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(scale);
    // Filled explicitly because a newly constructed QImage's pixels are uninitialised.
    canvas.fill(Qt::transparent);
    return canvas;
}

Rgba ToRgba(QColor colour) { return {colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()}; }

// t is clamped, so callers may pass any factor: Mix(a, b, 1.4) is b.
Rgba Mix(Rgba a, Rgba b, double t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void ShadeEachPixel(QImage &canvas, const std::function<Rgba(double x, double y)> &shade) {
    // Samples each device pixel at its centre, in logical coordinates: at scale 2, column 3
    // samples x = 1.75.
    const double scale = canvas.devicePixelRatio();
    for (int row = 0; row < canvas.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(canvas.scanLine(row));
        for (int column = 0; column < canvas.width(); ++column) {
            const Rgba c = shade((column + 0.5) / scale, (row + 0.5) / scale);
            line[column] = qPremultiply(qRgba(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)));
        }
    }
}

QImage SoftShadow(const QImage &shape, double radius, QColor colour) {
    // Only the alpha of `shape` is used; the shadow's colour comes entirely from `colour`.
    const QImage source = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();
    std::vector<int> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(row));
        for (int column = 0; column < width; ++column)
            alpha[static_cast<std::size_t>(row * width + column)] = qAlpha(line[column]);
    }
    // Three box passes come close to a Gaussian; each box is a third of the radius on either side.
    const int box = std::max(1, static_cast<int>(std::lround(radius * source.devicePixelRatio() / 3.0)));
    std::vector<int> scratch;
    // The box reaches a third of the radius in device pixels on either side, at least 1. For
    // example, radius 6 at scale 2 gives 4 on each side, a width of 9. Each pass blurs rows and
    // then columns.
    for (int pass = 0; pass < 3; ++pass) {
        for (int row = 0; row < height; ++row)
            BoxBlurLine(alpha, static_cast<std::size_t>(row * width), 1, width, box, scratch);
        for (int column = 0; column < width; ++column)
            BoxBlurLine(alpha, static_cast<std::size_t>(column), static_cast<std::size_t>(width), height, box, scratch);
    }
    QImage shadow(source.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(source.devicePixelRatio());
    const int strength = colour.alpha();
    for (int row = 0; row < height; ++row) {
        auto *line = reinterpret_cast<QRgb *>(shadow.scanLine(row));
        for (int column = 0; column < width; ++column) {
            // Scales the blurred alpha by the colour's alpha, rounded. For example, 200 under
            // strength 130 gives (26000 + 127) / 255 = 102.
            const int a = (alpha[static_cast<std::size_t>(row * width + column)] * strength + 127) / 255;
            line[column] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
        }
    }
    return shadow;
}

void PaintWithSoftShadow(QImage &canvas, QPointF offset, double blur, QColor shadow,
                         const std::function<void(QPainter &painter)> &paint) {
    // `paint` draws into a separate layer of the same size and scale, so the shadow can be made
    // from that layer's alpha alone.
    QImage layer = NewCanvas(canvas.deviceIndependentSize().toSize(), static_cast<int>(canvas.devicePixelRatio()));
    {
        // The painter lives in its own scope so that it ends before the layer is read.
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
    }
    QPainter painter(&canvas);
    // The shadow is drawn before the layer, so the shapes cover their own shadows. Whatever
    // `offset` pushes past the canvas edge is clipped.
    painter.drawImage(offset, SoftShadow(layer, blur, shadow));
    painter.drawImage(QPointF(0, 0), layer);
}

} // namespace quorvel::art
