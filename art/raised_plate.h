// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>

namespace quorvel::art {

// A flat plate with rounded corners whose rim curves down over `bevel` logical pixels, lit from
// the top left. The buttons' tiles and the wooden plaque are such plates; working from the
// distance to the edge gives smooth, antialiased outlines and a bevel that follows the corners.
struct RaisedPlate {
    QRectF rect;
    double radius = 0;
    double bevel = 1;

    // Signed distance in logical pixels to the outline: below 0 inside.
    double Distance(double x, double y) const;
    // How much of a device pixel at (x, y) the plate covers, 0 to 1, for a canvas at `scale`.
    double Coverage(double x, double y, double scale) const;
    // How much brighter (above 0) or darker (below 0) the rim is than the flat top at (x, y):
    // about +1 on the upper left rim, about -1 on the lower right, 0 on the top.
    double Light(double x, double y) const;
};

} // namespace quorvel::art
