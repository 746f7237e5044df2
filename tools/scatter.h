#pragma once

#include "random_stream.h"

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

// Up to `count` spots thrown into `area` with radii from `smallest` to `largest` (small ones more
// often), each kept `gap` logical pixels clear of the others and of `taken`. Spots that find no
// room after some tries are left out. `distance` measures between two centres, so that a
// pattern that repeats can measure across its seam.
std::vector<Spot> ScatterSpots(RandomStream &random, const QRectF &area, int count, double smallest,
                               double largest, double gap, const std::vector<Spot> &taken = {},
                               const std::function<double(QPointF, QPointF)> &distance = {});

} // namespace quorvel::art
