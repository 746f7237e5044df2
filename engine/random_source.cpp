// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/random_source.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace quorvel {

namespace {

// SplitMix64 finaliser: spreads every input bit over the whole word.
std::uint64_t Mix(std::uint64_t x) {
    // The constants are SplitMix64's; the same finaliser fills the generator words and scrambles
    // the reseed inputs before they are combined.
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

int DrawBelow(RandomSource &source, int n) {
    // The float draw is widened to double before the product; since r < 1, floor(r * n) stays
    // below n, e.g. r = 0.75, n = 4 gives 3.
    return static_cast<int>(std::floor(static_cast<double>(source.DrawUniform()) * n));
}

// An even draw gives +1 and an odd one -1; with n = 2, any r below 0.5 draws 0 and so +1.
int SignDraw(RandomSource &source, int n) { return DrawBelow(source, n) % 2 == 0 ? 1 : -1; }

float XoshiroRandomSource::DrawUniform() {
    const auto rotl = [](std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
    // The output is taken from words_[1] before the state is stepped.
    const std::uint64_t result = rotl(words_[1] * 5, 7) * 9;
    const std::uint64_t t = words_[1] << 17;
    words_[2] ^= words_[0];
    words_[3] ^= words_[1];
    words_[1] ^= words_[2];
    words_[0] ^= words_[3];
    words_[2] ^= t;
    words_[3] = rotl(words_[3], 45);
    // The top 24 bits fit a float exactly, so the largest draw is 1 - 2^-24.
    return static_cast<float>(result >> 40) * 0x1p-24f;
}

void XoshiroRandomSource::Seed(std::uint64_t seed) {
    // SplitMix64 fills the state; it never yields four zero words.
    for (auto &word : words_) word = Mix(seed += 0x9e3779b97f4a7c15ULL);
}

void ClockRandomSource::Reseed() {
    static std::atomic<std::uint64_t> counter{0};
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The counter is static and atomic, so it is shared by every clock source in the process; two
    // reseeds within one tick still differ in it.
    Seed(Mix(ticks) ^ Mix(Mix(++counter)));
}

// reseeds_ counts the constructor's reseed too, so the n-th Reseed for a given seed always yields
// the same words.
void SeededRandomSource::Reseed() { Seed(Mix(seed_) ^ Mix(Mix(++reseeds_))); }

} // namespace quorvel
