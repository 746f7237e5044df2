// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quorvel::art {

// Smooth gradient noise summed over octaves, for water, foam and wood. Evaluated in logical
// pixels, so a picture drawn at twice the size shows the same texture, only sharper.
struct NoiseField {
    std::uint64_t seed = 0;
    double cell = 16; // logical pixels between lattice points of the coarsest octave
    int octaves = 1;  // each further octave has half the cell and `gain` times the weight
    double gain = 0.5;
    int wrapCellsDown = 0; // when above 0 the field repeats every wrapCellsDown cells down

    // About -1 to 1, mostly within -0.6 to 0.6.
    double At(double x, double y) const;
};

} // namespace quorvel::art
