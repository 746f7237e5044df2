// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quorvel::art {

// SplitMix64: a tiny generator whose output is fixed by its seed on every compiler and standard
// library, so scattered bubbles and flowers land on the same pixels on every machine. The
// standard distributions are avoided on purpose: their results differ between libraries.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextWord();
    // Uniform in [0, 1), from the top 53 bits of a word.
    double Uniform();
    // Uniform in [low, high).
    double Between(double low, double high);

private:
    std::uint64_t state_;
};

// The same mixing step as a pure function: a hash of a lattice point for the noise fields.
std::uint64_t MixBits(std::uint64_t value);

} // namespace quorvel::art
