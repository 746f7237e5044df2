// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/random_source.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorvel::testing {

// Gives back the draws it was handed, in order, so a test makes exactly the problem it describes.
// Running out of draws is a fault of the test (or of a generator that draws too often).
class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(std::vector<float> draws) : draws_(std::move(draws)) {}

    void Add(float draw) { draws_.push_back(draw); }
    float DrawUniform() override {
        if (next_ >= draws_.size()) throw std::logic_error("the scripted random source ran out of draws");
        return draws_[next_++];
    }
    void Reseed() override { ++reseeds_; }

    std::size_t used() const { return next_; }
    std::size_t left() const { return draws_.size() - next_; }
    int reseeds() const { return reseeds_; }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
    int reseeds_ = 0;
};

// The draw r for which Int(r * n) is k: the middle of k's interval.
inline float DrawFor(int k, int n) { return static_cast<float>((k + 0.5) / n); }

// The draw for SignDraw(n) to give `sign` (+1: an even Int(r * n), -1: an odd one).
inline float SignDrawFor(int sign, int n = 10) { return DrawFor(sign > 0 ? 0 : 1, n); }

} // namespace quorvel::testing
