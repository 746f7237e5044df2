// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every problem button does before it draws its terms.

#include "engine/drill_state.h"
#include "engine/random_source.h"

#include <limits>
#include <optional>

namespace quorvel {

// A problem button's whole work: MakeIntegerProblem, MakeDecimalProblem, MakeFractionProblem or
// MakeOrderOfOperationsProblem.
using ProblemMaker = void (*)(DrillState &, DrillView &, RandomSource &);

// The opening steps of a new problem, in order: the feedback emptied, the answer layout of the
// problem's kind (the three fraction boxes, or the single box), a reseeded random source, and
// the first try at a problem of that kind, with no exact quotient or fraction answer yet.
void StartNewProblem(DrillState &state, DrillView &view, RandomSource &random, bool fractionAnswer);

// How many terms a problem of one kind has, from the count read from the number-of-terms box, in
// this order: 0 becomes `ifZero`; a count below `fewest` is raised to it and one above `most`
// lowered to it; "Division Only", and where `twoForMultiplication` "Multiplication Only", has 2
// terms whatever the count. A count still negative can never be reached term by term, so it is
// refused (DrillError) before any term is drawn.
struct TermCountRule {
    Integer ifZero = 2;
    Integer fewest = std::numeric_limits<Integer>::min();
    Integer most = std::numeric_limits<Integer>::max();
    bool twoForDivision = false;
    bool twoForMultiplication = false;
};

// The one table of term counts, a row for each kind of problem.
inline constexpr TermCountRule kIntegerTermCount{.twoForDivision = true};
inline constexpr TermCountRule kDecimalTermCount{.twoForDivision = true};
inline constexpr TermCountRule kFractionTermCount{.most = 5, .twoForDivision = true, .twoForMultiplication = true};
inline constexpr TermCountRule kOrderOfOperationsTermCount{.ifZero = 3, .fewest = 3, .most = 11};

// Sets TermCount by `rule` from the count in the number-of-terms box, rounded to a whole number;
// `chosen` is the operation the choice names. Under "Division Only" the box is hidden, so its
// text is not read at all. A count too large to read raises DrillError with a sentence about the
// number of numbers.
void SetTermCount(DrillState &state, const DrillView &view, std::optional<Operation> chosen, const TermCountRule &rule);

} // namespace quorvel
