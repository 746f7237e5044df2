// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Fraction problems from any operation text, count text and draw sequence.
#include "engine/fraction_problems.h"
#include "fuzz/fuzz_problems.h"
#include "tests/support/problem_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    return quorvel::fuzz::FuzzProblemButton(data, size, quorvel::MakeFractionProblem,
                                            quorvel::testing::FractionProblemFault);
}
