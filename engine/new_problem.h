// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every generator does before it draws its terms, and the drill's problem buttons: the boxes'
// texts turned into a request, and the window's changes around the generator.

#include "engine/drill_state.h"
#include "engine/problem_request.h"
#include "engine/random_source.h"

#include <limits>
#include <optional>

namespace quorvel {

// A problem button's whole work: MakeIntegerProblem, MakeDecimalProblem, MakeFractionProblem or
// MakeOrderOfOperationsProblem.
using ProblemMaker = void (*)(DrillState &, DrillView &, RandomSource &);

// A press of the problem button of `kind`, in order: the feedback emptied, the answer layout of the
// kind (the three fraction boxes, or the single box), a reseeded random source, the request read
// from the boxes (DrillRequest), the problem made (GenerateProblem) and shown.
void PressProblemButton(ProblemKind kind, DrillState &state, DrillView &view, RandomSource &random);

// The request of the drill's boxes: the operation the choice names (OperationNamedBy) and the count
// in the number-of-terms box, rounded to a whole number. Under "Division Only" the box is hidden,
// so its text is not read at all. A count too large to read raises DrillError with a sentence
// about the number of numbers.
ProblemRequest DrillRequest(ProblemKind kind, const DrillView &view);

// The opening of every new problem's record: the answer taken in the three fraction boxes or in
// the single box, a first try, and no exact quotient or fraction answer yet.
void StartNewProblem(DrillState &state, bool fractionAnswer);

// How many terms a problem of one kind has, from the count asked, in this order: 0 becomes
// `ifZero`; a count below `fewest` is raised to it and one above `most` lowered to it; "Division
// Only", and where `twoForMultiplication` "Multiplication Only", has 2 terms whatever the count. A
// count still negative can never be reached term by term, so it is refused (DrillError) before any
// term is drawn.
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

// Sets TermCount by `rule` from the request's count and operation; division is 2 whatever was
// asked. A count beyond -32768..32767 raises DrillError with the drill's sentence for a count too
// large to read.
void SetTermCount(DrillState &state, const ProblemRequest &request, const TermCountRule &rule);

} // namespace quorvel
