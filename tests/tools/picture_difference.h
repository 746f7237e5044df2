#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace quorvel::art {

// How far a redrawn picture may stray from its committed file. The drawing rounds floating-point
// results to 8-bit channels, and those results are not the same on every processor: the C library
// picks other variants of sin, exp and pow, and the raster engine other blend routines, by the
// instruction set at hand. That moves a few pixels by a step. A real change of a drawing moves
// some pixel further, or moves many.
struct RedrawTolerance {
    int steps = 2;           // the most any channel of a pixel may differ, premultiplied
    double share = 0.02;     // the most of all pixels that may differ at all
};

// How two pictures of the same size differ, pixel by pixel.
struct PixelDifference {
    QString incomparable;    // why they cannot be compared pixel by pixel; empty when they can
    qsizetype pixels = 0;    // compared
    qsizetype differing = 0; // pixels with any channel different
    int largestStep = 0;     // the largest difference of a channel (see ComparePixels)
    QPoint worst;            // the first pixel with the largest difference
    QRgb drawnAtWorst = 0;   // as stored (straight alpha)
    QRgb committedAtWorst = 0;
};

// `stored` (a drawing as the tool stores it) against `committed`, channel by channel with
// premultiplied alpha, so that colour under (almost) no coverage counts as little as it shows.
//
// A picture stored as a palette maps each pixel to the nearest of its colours, and the palette
// follows the drawing: noise moves a pixel that lies between two palette colours to the other one.
// Given `drawn`, the picture before it was stored, a pixel differs only by as much as the committed
// colour fits the drawn pixel worse than the stored one does.
PixelDifference ComparePixels(const QImage &stored, const QImage &committed, const QImage &drawn = {});

// Where the difference goes beyond `tolerance`, in words; empty when it stays within.
QString BeyondTolerance(const PixelDifference &difference, RedrawTolerance tolerance = {});

// The difference in words, for a note in the test log.
QString Describe(const PixelDifference &difference);

} // namespace quorvel::art
