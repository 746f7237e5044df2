// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Order-of-operations problems from any count text and draw sequence; the button reads no
// operation, so the operation text varies nothing.
#include "engine/order_of_operations_problems.h"
#include "fuzz/fuzz_problems.h"
#include "tests/support/problem_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    return quorvel::fuzz::FuzzProblemButton(data, size, quorvel::MakeOrderOfOperationsProblem,
                                            [](const quorvel::DrillState &state, const std::string &) {
                                                return quorvel::testing::OrderOfOperationsProblemFault(state);
                                            });
}
