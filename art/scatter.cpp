// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/scatter.h"

#include <cmath>

namespace quorvel::art {

SpotPlace Anywhere(const QRectF &area) {
    return [area](RandomStream &random) {
        // x gets its own statement because the order in which constructor arguments are evaluated
        // is unspecified; inlining both draws would let compilers differ on which word becomes x.
        const double x = random.Between(area.left(), area.right());
        return QPointF(x, random.Between(area.top(), area.bottom()));
    };
}

std::vector<Spot> ScatterSpots(RandomStream &random, const SpotPlace &place, int count, double smallest, double largest,
                               double gap, const std::function<double(QPointF, QPointF)> &distance) {
    // With no `distance` given, the plain straight-line distance between centres is used.
    const auto apart = [&](QPointF a, QPointF b) {
        return distance ? distance(a, b) : std::hypot(a.x() - b.x(), a.y() - b.y());
    };
    std::vector<Spot> placed;
    const auto fits = [&](const Spot &candidate) {
        for (const Spot &other : placed)
            if (apart(candidate.centre, other.centre) < candidate.radius + other.radius + gap) return false;
        return true;
    };
    for (int i = 0; i < count; ++i) {
        // Each spot gets 60 tries; a spot that never fits is dropped, and its failed tries still
        // use up draws.
        for (int attempt = 0; attempt < 60; ++attempt) {
            const QPointF centre = place(random);
            const double u = random.Uniform();
            // Squaring u favours small radii: u = 0.5 gives 2 + (10 - 2) * 0.25 = 4, not 6.
            const Spot candidate{centre, smallest + (largest - smallest) * u * u};
            if (fits(candidate)) {
                placed.push_back(candidate);
                break;
            }
        }
    }
    return placed;
}

} // namespace quorvel::art
