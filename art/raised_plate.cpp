// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/raised_plate.h"

#include "art/pixel_canvas.h"

#include <algorithm>
#include <cmath>

namespace quorvel::art {

double RaisedPlate::Distance(double x, double y) const {
    const QPointF centre = rect.center();
    const double qx = std::abs(x - centre.x()) - (rect.width() / 2 - radius);
    const double qy = std::abs(y - centre.y()) - (rect.height() / 2 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double RaisedPlate::Coverage(double x, double y, double scale) const { return Clamp01(0.5 - Distance(x, y) * scale); }

double RaisedPlate::Light(double x, double y) const {
    const double depth = -Distance(x, y);
    if (depth >= bevel) return 0;
    // The outward direction of the rim, from the change of the distance.
    constexpr double step = 0.01;
    double gx = (Distance(x + step, y) - Distance(x - step, y)) / (2 * step);
    double gy = (Distance(x, y + step) - Distance(x, y - step)) / (2 * step);
    const double length = std::hypot(gx, gy);
    if (length < 1e-9) return 0;
    gx /= length;
    gy /= length;
    // A quarter-round profile: steep at the outline, flat where it meets the top.
    const double t = Clamp01(std::max(depth, 0.0) / bevel);
    const double slope = 1.5 * (1 - t) * (1 - t) * (1 + t);
    const double nz = 1 / std::sqrt(1 + slope * slope);
    const double nx = gx * slope * nz;
    const double ny = gy * slope * nz;
    // Light from the upper left and a little in front.
    constexpr double lx = -0.5773502692;
    constexpr double ly = -0.5773502692;
    constexpr double lz = 0.5773502692;
    return (nx * lx + ny * ly + nz * lz - lz) / (1 - lz);
}

} // namespace quorvel::art
