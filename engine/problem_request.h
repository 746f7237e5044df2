// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a generator is asked for, in plain types, and the one call that makes any kind of problem.
// The drill fills a request from its boxes' texts (new_problem.h); the worksheet maker from its
// options. Neither the request nor the generators know of a window.

#include "engine/drill_state.h"
#include "engine/operation.h"
#include "engine/problem_data.h"
#include "engine/random_source.h"

#include <optional>

namespace quorvel {

struct ProblemRequest {
    ProblemKind kind = ProblemKind::Integers;
    // The operation that joins the terms. None for an order-of-operations problem, which builds its
    // own expression; for the other kinds none means that the terms are joined by the operation
    // the state last held (DrillState::currentOperation), as the drill does under a choice that
    // names none.
    std::optional<Operation> operation = Operation::Add;
    // How many terms were asked for. The kind's rule (TermCountRule) makes it the count the problem
    // has: 0 is the kind's usual count, division has 2 whatever is asked, and so on.
    int termCount = 0;
    ProblemLimits limits; // the drill's own by default
};

// The largest whole number a term of the request may have: the teacher's, or the drill's own.
int LargestWholeNumber(const ProblemRequest &request);

// A new problem as the request asks, drawn from `random` as it stands: the caller starts a new
// sequence of draws first if it wants one (the drill does at every press, the worksheet maker
// before every problem). Fills the problem record of `state`: the problem as data with its exact
// answer, its text, the answer as the drill judges it and a fresh first try; the operation the
// terms were last joined by stays in currentOperation for the next problem. A request the drill
// cannot work with (a count that is negative or beyond -32768..32767, a product or a denominator
// that grows too large) raises DrillError; `state` is then only partly made, so the caller works on
// a copy (RunDrillEvent does).
void GenerateProblem(const ProblemRequest &request, RandomSource &random, DrillState &state);

// "Any operation": one of add, subtract, multiply and divide, each equally likely, drawn from a
// source kept apart from the problems' own draws, so the problems under it stay the drill's.
Operation DrawAnyOperation(RandomSource &operations);

} // namespace quorvel
