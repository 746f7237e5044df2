// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "art/random_stream.h"

#include <QPointF>
#include <QRectF>

#include <functional>

#include <vector>

namespace quorvel::art {

// A round thing placed on a picture.
struct Spot {
    QPointF centre;
    double radius;
};

// Draws a place for a spot.
using SpotPlace = std::function<QPointF(RandomStream &random)>;

// Anywhere in `area`, evenly.
SpotPlace Anywhere(const QRectF &area);

// Up to `count` spots thrown at places from `place`, with radii from `smallest` to `largest`
// (small ones more often), each kept `gap` logical pixels clear of the others. Spots that find no
// room after some tries are left out. `distance` measures between two centres, so that a pattern
// that repeats can measure across its seam.
std::vector<Spot> ScatterSpots(RandomStream &random, const SpotPlace &place, int count, double smallest, double largest,
                               double gap, const std::function<double(QPointF, QPointF)> &distance = {});

} // namespace quorvel::art
