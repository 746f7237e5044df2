/*
 * Places spots by trial and error: for each of the `count` spots it draws up to 60 random
 * candidates, keeps the first one clear of both `taken` and the spots already placed, and
 * otherwise skips that spot, so fewer than `count` may come back.
 */
#include "scatter.h"

#include <cmath>

namespace quorvel::art {

std::vector<Spot> ScatterSpots(RandomStream &random, const QRectF &area, int count, double smallest,
                               double largest, double gap, const std::vector<Spot> &taken,
                               const std::function<double(QPointF, QPointF)> &distance) {
    const auto apart = [&](QPointF a, QPointF b) {
        // An empty `distance` falls back to the straight-line distance between the centres.
        return distance ? distance(a, b) : std::hypot(a.x() - b.x(), a.y() - b.y());
    };
    std::vector<Spot> placed;
    const auto fits = [&](const Spot &candidate, const std::vector<Spot> &others) {
        for (const Spot &other : others)
            if (apart(candidate.centre, other.centre) < candidate.radius + other.radius + gap)
                return false;
        return true;
    };
    for (int i = 0; i < count; ++i) {
        for (int attempt = 0; attempt < 60; ++attempt) {
            const double u = random.Uniform();
            const Spot candidate{QPointF(random.Between(area.left(), area.right()),
                                         random.Between(area.top(), area.bottom())),
                                 smallest + (largest - smallest) * u * u};
            if (fits(candidate, taken) && fits(candidate, placed)) {
                placed.push_back(candidate);
                break;
            }
        }
    }
    return placed;
}

} // namespace quorvel::art
