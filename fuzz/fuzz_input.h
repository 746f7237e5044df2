// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Splits a fuzzer's bytes into the texts and draws a target needs.

#include "engine/drill_state.h"
#include "engine/random_source.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quorvel::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : bytes_(reinterpret_cast<const char *>(data), size) {}

    // The text up to the next line feed (which is consumed), or to the end.
    std::string Line() {
        const std::size_t end = bytes_.find('\n');
        std::string line(bytes_.substr(0, end));
        bytes_.remove_prefix(end == std::string_view::npos ? bytes_.size() : end + 1);
        return line;
    }

    std::uint8_t Byte() {
        if (bytes_.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte;
    }

    std::string_view Rest() const { return bytes_; }

private:
    std::string_view bytes_;
};

// Draws taken three bytes at a time from the fuzzer's input, cycling when it runs out, so any
// byte string is a draw sequence. Every value in [0, 1) that a real source can give is reachable.
class BytesRandomSource final : public RandomSource {
public:
    explicit BytesRandomSource(std::string_view bytes) : bytes_(bytes) {}

    float DrawUniform() override {
        if (bytes_.size() < 3) return 0.0f;
        std::uint32_t bits = 0;
        for (int i = 0; i < 3; ++i) {
            bits = (bits << 8) | static_cast<std::uint8_t>(bytes_[next_]);
            next_ = (next_ + 1) % bytes_.size();
        }
        return static_cast<float>(bits) * 0x1p-24f;
    }
    void Reseed() override {}

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
};

// Stops the fuzzer with a message when an invariant does not hold. The text it concerns is
// passed apart, so that checks that hold cost no string building.
[[noreturn]] inline void Fail(const char *what, std::string_view about = {}) {
    std::fprintf(stderr, "invariant broken: %s: \"%.*s\"\n", what, static_cast<int>(about.size()), about.data());
    std::abort();
}

inline void Expect(bool holds, const char *what, std::string_view about = {}) {
    if (!holds) Fail(what, about);
}

// `fault` as the problem invariants give it: empty when the problem holds together.
inline void ExpectNoFault(const std::string &fault, std::string_view problem) {
    if (!fault.empty()) Fail(fault.c_str(), problem);
}

// One of the six operation choices, or (rarely) a typed text.
inline std::string OperationChoice(FuzzInput &input) {
    static const char *const choices[] = {kAdditionOnly,       kSubtractionOnly, kAddSubtractCombination,
                                          kMultiplicationOnly, kDivisionOnly,    kOrderOfOperations};
    const std::uint8_t pick = input.Byte();
    if (pick < 240) return choices[pick % 6];
    return input.Line();
}

} // namespace quorvel::fuzz
