// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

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
    int steps = 2;       // the most any channel of a pixel may differ, premultiplied
    double share = 0.02; // the most of all pixels that may differ at all
};

// How two pictures of the same size differ, pixel by pixel.
struct PixelDifference {
    QString incomparable;    // why they cannot be compared pixel by pixel; empty when they can
    qsizetype pixels = 0;    // compared
    qsizetype differing = 0; // pixels with any channel different
    int largestStep = 0;     // the largest difference of a channel
    QPoint worst;            // the first pixel with the largest difference
    QRgb drawnAtWorst = 0;   // as stored (straight alpha)
    QRgb committedAtWorst = 0;
};

// `drawn` against `committed`, channel by channel with premultiplied alpha, so that colour under
// (almost) no coverage counts as little as it shows.
PixelDifference ComparePixels(const QImage &drawn, const QImage &committed);

// A drawing in the form to compare with `committed`. A file stored as a palette holds for each
// pixel the nearest of its colours, and its palette follows the whole drawing, so noise in a few
// pixels gives a drawing another palette, and a pixel halfway between two colours the other one.
// Such a file is compared with the drawing mapped onto the file's own palette, as the tool maps
// (art/palette_reduction.cpp), where a pixel keeps the file's colour if noise of `noiseSteps`
// (premultiplied) could have made that colour the nearest. Any other file: the drawing as it is.
QImage InFormOf(const QImage &drawn, const QImage &committed, int noiseSteps);

// Where the difference goes beyond `tolerance`, in words; empty when it stays within.
QString BeyondTolerance(const PixelDifference &difference, RedrawTolerance tolerance = {});

// The difference in words, for a note in the test log.
QString Describe(const PixelDifference &difference);

} // namespace quorvel::art
