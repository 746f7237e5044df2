// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/tools/picture_difference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace quorvel::art {
namespace {

// The largest of the four channel differences between two pixels. ComparePixels passes
// premultiplied values, so an opaque red of 10 against one of 13 gives 3.
int LargestStep(QRgb a, QRgb b) {
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Eight zero-padded lowercase hex digits with alpha first, as QRgb holds it, so opaque red reads
// ffff0000.
QString Hex(QRgb pixel) { return QStringLiteral("%1").arg(pixel, 8, 16, QLatin1Char('0')); }

// The palette tool's measure of how far apart two colours (straight alpha) are: squared channel
// differences, weighted as it weighs them.
constexpr std::array<std::int64_t, 4> kWeights{3, 4, 2, 3}; // red, green, blue, alpha

// The channels are ordered red, green, blue, alpha so that index c lines up with kWeights.
std::array<int, 4> Channels(QRgb colour) { return {qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour)}; }

// The products are taken in 64 bits. Each channel adds at most 255 squared times its weight.
std::int64_t Distance(const std::array<int, 4> &a, const std::array<int, 4> &b) {
    std::int64_t sum = 0;
    for (std::size_t c = 0; c < 4; ++c) sum += std::int64_t(a[c] - b[c]) * (a[c] - b[c]) * kWeights[c];
    return sum;
}

// Whether moving `colour` by noise could make palette colour `kept` at least as near as `nearest`.
// The difference of the two distances is linear in the colour, so the most that noise can change
// it is twice the weighted sum of how far each channel may move times how far the two differ
// there. Noise of `steps` premultiplied moves a straight colour channel by up to 255 / alpha times
// as much.
bool NoiseCouldChoose(const std::array<int, 4> &colour, const std::array<int, 4> &kept,
                      const std::array<int, 4> &nearest, int steps) {
    // How far a straight channel may move. Steps 2 at alpha 51 gives 2 * 255 / 51 + 1 = 11, and
    // the +1 makes up for integer division rounding down. Alpha 0 counts as 1, so a transparent
    // pixel's slack reaches the cap of 255.
    const int colourSlack = std::min(255, steps * 255 / std::max(colour[3], 1) + 1);
    std::int64_t margin = 0;
    for (std::size_t c = 0; c < 4; ++c)
        margin += 2 * kWeights[c] * (c == 3 ? steps : colourSlack) * std::abs(kept[c] - nearest[c]);
    // This also holds when kept and nearest are the same colour, since then both sides are 0.
    return Distance(colour, kept) - Distance(colour, nearest) <= margin;
}

} // namespace

PixelDifference ComparePixels(const QImage &drawn, const QImage &committed) {
    PixelDifference difference;
    // If both images are null, the drawn one is reported.
    if (drawn.isNull() || committed.isNull()) {
        difference.incomparable = drawn.isNull() ? QStringLiteral("the drawn picture is missing or unreadable")
                                                 : QStringLiteral("the committed file is missing or unreadable");
        return difference;
    }
    // Pictures of different sizes cannot be walked pixel by pixel, so the message gives both
    // sizes.
    if (drawn.size() != committed.size()) {
        difference.incomparable = QStringLiteral("drawn %1 x %2, committed %3 x %4")
                                      .arg(drawn.width())
                                      .arg(drawn.height())
                                      .arg(committed.width())
                                      .arg(committed.height());
        return difference;
    }
    // Pixels under no coverage become equal here. Two pixels of different colour at alpha 0 both
    // convert to 0.
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The width is widened to qsizetype before the multiplication, so a large picture does not
    // overflow int.
    difference.pixels = qsizetype(a.width()) * a.height();
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (lineA[x] == lineB[x]) continue;
            ++difference.differing;
            const int step = LargestStep(lineA[x], lineB[x]);
            // The comparison is strict, so the first pixel in row order with the largest step is
            // kept as `worst`.
            if (step > difference.largestStep) {
                difference.largestStep = step;
                difference.worst = QPoint(x, y);
            }
        }
    }
    // These values are read from the unconverted images, so the message shows stored straight
    // colours. With no differing pixel, `worst` would still be (0, 0), so they are skipped.
    if (difference.differing > 0) {
        difference.drawnAtWorst = drawn.pixel(difference.worst);
        difference.committedAtWorst = committed.pixel(difference.worst);
    }
    return difference;
}

QImage InFormOf(const QImage &drawn, const QImage &committed, int noiseSteps) {
    // Only a palette file of the same size is remapped; anything else is compared as drawn.
    if (committed.format() != QImage::Format_Indexed8 || committed.size() != drawn.size()) return drawn;
    std::vector<std::array<int, 4>> palette;
    for (const QRgb colour : committed.colorTable()) palette.push_back(Channels(colour));
    if (palette.empty()) return drawn;
    // Straight alpha is used, the form that Distance and the palette measure work in.
    const QImage source = drawn.convertToFormat(QImage::Format_ARGB32);
    // The copy starts from the file's own indices, so each pixel still holds the colour the file
    // kept for it.
    QImage mapped = committed.copy();
    std::unordered_map<QRgb, std::size_t> nearestOf; // a picture has far fewer colours than pixels
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *target = mapped.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const std::array<int, 4> colour = Channels(line[x]);
            // The nearest index is searched once per distinct colour. Because `<` is strict, ties
            // go to the lower index.
            auto [known, isNew] = nearestOf.try_emplace(line[x], 0);
            if (isNew)
                for (std::size_t i = 1; i < palette.size(); ++i)
                    if (Distance(colour, palette[i]) < Distance(colour, palette[known->second])) known->second = i;
            const std::size_t nearest = known->second;
            // The index is clamped to the palette, so an index past the colour table reads the
            // last colour.
            const std::size_t kept = std::min<std::size_t>(target[x], palette.size() - 1);
            // A pixel takes the nearest colour only when noise could not explain the file's
            // choice. Otherwise it keeps the file's index and compares equal.
            if (!NoiseCouldChoose(colour, palette[kept], palette[nearest], noiseSteps)) target[x] = uchar(nearest);
        }
    }
    return mapped;
}

QString Describe(const PixelDifference &difference) {
    if (!difference.incomparable.isEmpty()) return difference.incomparable;
    // Also reached for two empty pictures of the same size, giving "all 0 pixels equal".
    if (difference.differing == 0) return QStringLiteral("all %1 pixels equal").arg(difference.pixels);
    return QStringLiteral("%1 of %2 pixels differ, by at most %3 steps, first at (%4, %5): drawn %6, committed %7")
        .arg(difference.differing)
        .arg(difference.pixels)
        .arg(difference.largestStep)
        .arg(difference.worst.x())
        .arg(difference.worst.y())
        .arg(Hex(difference.drawnAtWorst), Hex(difference.committedAtWorst));
}

QString BeyondTolerance(const PixelDifference &difference, RedrawTolerance tolerance) {
    if (!difference.incomparable.isEmpty()) return difference.incomparable;
    // The share is rounded down. A share of 0.02 of 10,000 pixels allows 200, and a picture under
    // 50 pixels allows none.
    const auto allowed = qsizetype(std::floor(tolerance.share * double(difference.pixels)));
    // Both limits must hold: the largest step and the count of differing pixels.
    if (difference.largestStep <= tolerance.steps && difference.differing <= allowed) return {};
    return QStringLiteral("%1 (allowed: %2 steps, on at most %3 pixels)")
        .arg(Describe(difference))
        .arg(tolerance.steps)
        .arg(allowed);
}

} // namespace quorvel::art
