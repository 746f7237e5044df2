// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The problems of one worksheet, made one after another by the drill's generators, as the drill
// makes them when its problem button is pressed again and again, each with its exact answer from
// the engine's data.

#include "engine/drill_state.h"
#include "engine/operation.h"
#include "engine/problem_data.h"
#include "worksheet_maker/lesson_draws.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel {

// What a sheet is made of: the kind of its problems, their operation (none for order of
// operations) or any operation, how many numbers each has (0: the kind's usual count), how many
// problems, the seed of the draws, and the teacher's limits.
struct SheetRequest {
    ProblemKind kind = ProblemKind::Integers;
    std::optional<Operation> operation = Operation::Add;
    int termCount = 0;
    int problems = 20;
    std::uint64_t seed = 0;
    ProblemLimits limits;      // the drill's own by default
    bool anyOperation = false; // each problem takes add, subtract, multiply or divide at random
    // Problems drawn for a lesson (the seed as above); none: the drill's own draws.
    std::optional<LessonRequest> lesson;
};

// An exact answer as the key prints it, in its parts. A mixed number: `negative`, `whole` (digits,
// or empty for none), `numerator` and `denominator` (empty for none). A decimal: `decimal`
// ("-0.75", "12345678901234567890"), when the answer is written as one. `approximate`: the answer
// rounded to thousandths when the drill also takes that and it differs from the exact answer
// ("-106.667"); `equalDecimal`: the exact answer as a decimal of at most three places beside a
// fraction ("1.75").
struct SheetAnswer {
    bool negative = false;
    std::string whole, numerator, denominator;
    std::string decimal;
    std::string approximate;
    std::string equalDecimal;
    bool fractionForm() const { return decimal.empty(); }
};

struct SheetProblem {
    DrillState state; // as the generator left it: ProblemString, Answer, Problem, QuestionNumber ...
    SheetAnswer answer;
};

// The options ask for problems that the drill cannot make: it refused every draw it tried.
// The message is the drill's own sentence for the last refusal.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes request.problems problems with a SeededRandomSource of request.seed, numbered from 1: the
// lesson's draws when the request has a lesson, else the drill's.
// A draw the drill refuses (a DrillError, such as a product too large), one whose exact answer is
// unknown, or one whose key answer its checker would not take back as typed, is passed over, as
// the student would press the button again; the same request always gives the same problems.
std::vector<SheetProblem> MakeSheetProblems(const SheetRequest &request);

// A lesson problem as the drill would hold it on screen: its text, its answer as the drill judges
// it (rounded to thousandths, or the nearest Double of a fraction), and the exact quotient of a
// two-term division where the drill's whole numbers hold it.
DrillState DrillStateOf(const ProblemData &problem);

// The key's answer to a problem from its exact value (no text is read back).
SheetAnswer KeyAnswerOf(const DrillState &state);

// The digits of `value` rounded to `places` decimal places, halves away from zero, with a leading
// zero and every place shown: "-0.899", "1.130", "0.000".
std::string RoundedDecimal(const ExactRatio &value, int places);

} // namespace quorvel
