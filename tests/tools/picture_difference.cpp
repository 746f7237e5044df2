#include "picture_difference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorvel::art {
namespace {

int LargestStep(QRgb a, QRgb b) {
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QString Hex(QRgb pixel) { return QStringLiteral("%1").arg(pixel, 8, 16, QLatin1Char('0')); }

} // namespace

PixelDifference ComparePixels(const QImage &stored, const QImage &committed, const QImage &drawn) {
    PixelDifference difference;
    if (stored.isNull() || committed.isNull()) {
        difference.incomparable = stored.isNull() ? QStringLiteral("the drawn picture is missing or unreadable")
                                                  : QStringLiteral("the committed file is missing or unreadable");
        return difference;
    }
    if (stored.size() != committed.size()) {
        difference.incomparable = QStringLiteral("drawn %1 x %2, committed %3 x %4")
                                      .arg(stored.width()).arg(stored.height())
                                      .arg(committed.width()).arg(committed.height());
        return difference;
    }
    const QImage a = stored.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage d = (drawn.isNull() ? stored : drawn).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (d.size() != a.size()) {
        difference.incomparable = QStringLiteral("the drawing and its stored form differ in size");
        return difference;
    }
    difference.pixels = qsizetype(a.width()) * a.height();
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        const auto *lineD = reinterpret_cast<const QRgb *>(d.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (lineA[x] == lineB[x])
                continue;
            ++difference.differing;
            const int worseFit = LargestStep(lineD[x], lineB[x]) - LargestStep(lineD[x], lineA[x]);
            const int step = std::min(LargestStep(lineA[x], lineB[x]), std::max(worseFit, 0));
            if (step > difference.largestStep) {
                difference.largestStep = step;
                difference.worst = QPoint(x, y);
            }
        }
    }
    if (difference.differing > 0) {
        difference.drawnAtWorst = stored.pixel(difference.worst);
        difference.committedAtWorst = committed.pixel(difference.worst);
    }
    return difference;
}

QString Describe(const PixelDifference &difference) {
    if (!difference.incomparable.isEmpty())
        return difference.incomparable;
    if (difference.differing == 0)
        return QStringLiteral("all %1 pixels equal").arg(difference.pixels);
    return QStringLiteral("%1 of %2 pixels differ, by at most %3 steps, first at (%4, %5): drawn %6, committed %7")
        .arg(difference.differing).arg(difference.pixels).arg(difference.largestStep)
        .arg(difference.worst.x()).arg(difference.worst.y())
        .arg(Hex(difference.drawnAtWorst), Hex(difference.committedAtWorst));
}

QString BeyondTolerance(const PixelDifference &difference, RedrawTolerance tolerance) {
    if (!difference.incomparable.isEmpty())
        return difference.incomparable;
    const auto allowed = qsizetype(std::floor(tolerance.share * double(difference.pixels)));
    if (difference.largestStep <= tolerance.steps && difference.differing <= allowed)
        return {};
    return QStringLiteral("%1 (allowed: %2 steps, on at most %3 pixels)")
        .arg(Describe(difference)).arg(tolerance.steps).arg(allowed);
}

} // namespace quorvel::art
