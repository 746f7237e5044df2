// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/random_stream.h"

namespace quorvel::art {

std::uint64_t MixBits(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

std::uint64_t RandomStream::NextWord() {
    // The state steps by a fixed constant, wrapping modulo 2^64, and only a mixed copy is
    // returned, so equal seeds give equal word sequences.
    state_ += 0x9e3779b97f4a7c15ULL;
    return MixBits(state_);
}

// The top 53 bits times 2^-53 are exact multiples of 2^-53 below 1, so 1.0 never comes out.
double RandomStream::Uniform() { return static_cast<double>(NextWord() >> 11) * 0x1.0p-53; }

double RandomStream::Between(double low, double high) { return low + (high - low) * Uniform(); }

} // namespace quorvel::art
