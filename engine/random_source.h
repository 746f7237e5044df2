// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace quorvel {

// Where the generators' random draws come from. The program uses ClockRandomSource; tests script
// the draws so that a given problem is made exactly.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // One uniform draw r with 0 <= r < 1, single precision. Never 1.0.
    virtual float DrawUniform() = 0;
    // Starts a new sequence of draws; done at load and at the start of every new problem.
    virtual void Reseed() = 0;
};

// Int(DrawUniform x n): one of 0 to n - 1, each equally likely. The product is formed in double
// precision from the single-precision draw.
int DrawBelow(RandomSource &source, int n);

// (-1) raised to Int(DrawUniform x n): +1 or -1, each equally likely for an even n.
int SignDraw(RandomSource &source, int n);

// Draws from xoshiro256**: the top 24 bits of a word scaled by 2^-24, so a draw never reaches 1.
// Seeding is a few multiplications, cheap enough to reseed for every problem.
class XoshiroRandomSource : public RandomSource {
public:
    float DrawUniform() override;

protected:
    void Seed(std::uint64_t seed);

private:
    std::array<std::uint64_t, 4> words_{};
};

// The program's source: every reseed mixes a high-resolution clock reading with a per-process
// counter, so two problems made within one clock tick still get different draws.
class ClockRandomSource final : public XoshiroRandomSource {
public:
    ClockRandomSource() { Reseed(); }
    void Reseed() override;
};

// Repeatable draws for statistical tests and benchmarks: the n-th reseed always starts the same
// sequence for the same seed.
class SeededRandomSource final : public XoshiroRandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : seed_(seed) { Reseed(); }
    void Reseed() override;

private:
    std::uint64_t seed_;
    std::uint64_t reseeds_ = 0;
};

} // namespace quorvel
