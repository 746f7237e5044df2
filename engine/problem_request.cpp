// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/problem_request.h"

#include "engine/decimal_problems.h"
#include "engine/fraction_problems.h"
#include "engine/integer_problems.h"
#include "engine/order_of_operations_problems.h"

#include <array>

namespace quorvel {

// A teacher's largest above 0 wins; 0, the default, or any negative value falls back to
// DrillLargest for the request's kind.
int LargestWholeNumber(const ProblemRequest &request) {
    return request.limits.largest > 0 ? request.limits.largest : DrillLargest(request.kind);
}

// Dispatches on the kind alone; each generator reads the operation, count and limits from the
// request itself, draws from `random` and fills `state`.
void GenerateProblem(const ProblemRequest &request, RandomSource &random, DrillState &state) {
    switch (request.kind) {
    case ProblemKind::Integers: GenerateIntegerProblem(request, random, state); return;
    case ProblemKind::Decimals: GenerateDecimalProblem(request, random, state); return;
    case ProblemKind::Fractions: GenerateFractionProblem(request, random, state); return;
    case ProblemKind::OrderOfOperations: GenerateOrderOfOperationsProblem(request, random, state); return;
    }
}

Operation DrawAnyOperation(RandomSource &operations) {
    static constexpr std::array<Operation, 4> kFour = {Operation::Add, Operation::Subtract, Operation::Multiply,
                                                       Operation::Divide};
    // DrawBelow gives 0 to 3, indexing kFour in the order add, subtract, multiply, divide; a draw
    // of 0.6 gives floor(2.4) = 2, so Multiply.
    return kFour[static_cast<std::size_t>(DrawBelow(operations, 4))];
}

} // namespace quorvel
