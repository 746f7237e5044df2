// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/noise_field.h"

#include "art/random_stream.h"

#include <array>
#include <cmath>

namespace quorvel::art {
namespace {

// Eight directions, written out so that no trigonometry of the machine enters the texture.
constexpr double kDiagonal = 0.70710678118654752;
// Corner picks one of these by the low three bits of its hash.
constexpr std::array<std::array<double, 2>, 8> kGradients{{
    {1, 0},
    {-1, 0},
    {0, 1},
    {0, -1},
    {kDiagonal, kDiagonal},
    {-kDiagonal, kDiagonal},
    {kDiagonal, -kDiagonal},
    {-kDiagonal, -kDiagonal},
}};

// 6t⁵ − 15t⁴ + 10t³ runs from 0 at t = 0 to 1 at t = 1, with flat first and second derivatives at
// both ends, so neighbouring cells join smoothly.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double Ramp(double from, double to, double t) { return from + (to - from) * t; }

// Returns a non-negative remainder: Wrap(-1, 16) is 15, where % alone would give -1. A period of 0
// or less leaves j unwrapped.
std::int64_t Wrap(std::int64_t j, std::int64_t period) {
    if (period <= 0) return j;
    const std::int64_t r = j % period;
    return r < 0 ? r + period : r;
}

// Hashes the lattice point together with the seed to choose a gradient, then returns that
// gradient's dot product with the offset from the corner.
double Corner(std::uint64_t seed, std::int64_t i, std::int64_t j, double dx, double dy) {
    const std::uint64_t h = MixBits(
        seed ^ MixBits(static_cast<std::uint64_t>(i) * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(j)));
    const auto &g = kGradients[h & 7U];
    return g[0] * dx + g[1] * dy;
}

double GradientNoise(std::uint64_t seed, double x, double y, std::int64_t period) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto i = static_cast<std::int64_t>(fx);
    const auto j = static_cast<std::int64_t>(fy);
    const double dx = x - fx;
    const double dy = y - fy;
    // Only rows wrap; columns i and i + 1 never do, so the field repeats downward only.
    const std::int64_t j0 = Wrap(j, period);
    const std::int64_t j1 = Wrap(j + 1, period);
    const double top = Ramp(Corner(seed, i, j0, dx, dy), Corner(seed, i + 1, j0, dx - 1, dy), Fade(dx));
    const double bottom = Ramp(Corner(seed, i, j1, dx, dy - 1), Corner(seed, i + 1, j1, dx - 1, dy - 1), Fade(dx));
    // With unit gradients the blend stays within about ±0.71, and the factor of about √2 stretches
    // that to about ±1.
    return Ramp(top, bottom, Fade(dy)) * 1.41421356;
}

} // namespace

double NoiseField::At(double x, double y) const {
    double sum = 0;
    double weight = 1;
    double total = 0;
    // The frequency is in lattice cells per logical pixel.
    double frequency = 1 / cell;
    std::int64_t period = wrapCellsDown;
    std::uint64_t octaveSeed = seed;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave's seed is mixed from the previous one, so the octaves are not copies of one
        // another.
        octaveSeed = MixBits(octaveSeed + 0x51ed2701ULL);
        sum += weight * GradientNoise(octaveSeed, x * frequency, y * frequency, period);
        total += weight;
        weight *= gain;
        frequency *= 2;
        // Frequency and the wrap period in cells both double, so every octave repeats after the
        // same logical distance. For example, 16 cells of 24 px and then 32 cells of 12 px both
        // repeat every 384 px.
        period *= 2;
    }
    return sum / total;
}

} // namespace quorvel::art
