// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Problems drawn for a lesson, beside the drill's own draws (which stay as they are for the drill
// and for sheets that ask for them). Every value a term may take is as likely as any other, 0
// included where a rule of the kind allows it; whole-number division draws its quotient, not its
// dividend; whole answers can be asked for wherever division could leave a fraction; order of
// operations nests at most three bracket levels and keeps every step within a bound.
//
// Plain C++ on the engine's problem data: the sheet maker turns the options into a LessonRequest
// and each ProblemData into a printed problem and a key entry.

#include "engine/problem_data.h"
#include "engine/problem_request.h"
#include "engine/random_source.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace quorvel {

enum class LessonOperation { Add, Subtract, Mixed, Multiply, Divide, Any, Order };
enum class LessonSigns { Positive, Negative, Mixed };
enum class LessonLevel { Easy, Medium, Hard };

// What one section of a sheet asks for. Sizes are magnitudes: a term's whole part lies from
// `smallest` to `largest` (a decimal term from smallest to largest itself, in steps of its places;
// a fraction term has a whole part in that range and a proper fraction beside it).
struct LessonRequest {
    ProblemKind kind = ProblemKind::Integers;
    LessonOperation operation = LessonOperation::Add;
    int terms = 2; // numbers in a problem; division, Any, and multiplying fractions always take 2
    int smallest = 0;
    int largest = 10;
    bool zeroAllowed = true; // 0 as a term (never as a divisor or a denominator)
    LessonSigns signs = LessonSigns::Mixed;
    bool wholeAnswers = false;
    int decimalPlaces = 2;       // decimals: 1 or 2 places
    int largestDenominator = 12; // fractions: denominators from 2 to this
    // Order of operations: no answer and no step on the way (a sum, a product, a square, a
    // group) larger than this in size, so the problem can be worked by hand.
    int answerBound = 1000;
};

// The lesson request that asks for what the engine's request asks (the kind, the operation, the
// count, the largest number, whole quotients as whole answers), with `anyOperation` for a sheet of
// any of the four operations; the lesson's own options (smallest, signs, 0 left out, a level) are
// then set on it. An order-of-operations request takes the Order operation; one that names no
// operation, Add. A count of 0 is the kind's usual count: 3 numbers for order of operations, else 2.
LessonRequest LessonRequestOf(const ProblemRequest &request, bool anyOperation);

// The sizes a 12-to-14-year-old class meets first, then as a usual exercise, then as a challenge:
// a starting point that the other options then override. The table, per kind:
//
//   integers, adding and subtracting:  easy 2 numbers 0-10, medium 3 numbers 0-20, hard 4 numbers 0-50
//   integers, multiplying:             easy 2 numbers 0-10, medium 3 numbers 0-10, hard 2 numbers 0-25
//   integers, dividing:                easy 0-10, medium 0-12, hard 0-20 (quotient and divisor),
//                                      whole answers at easy and medium
//   decimals, adding and subtracting:  easy 2 numbers 0-10 to one place, medium 2 numbers 0-20 to two
//                                      places, hard 3 numbers 0-20 to two places
//   decimals, multiplying and dividing: easy 0-5 to one place, medium 0-10 to one place, hard 0-20 to
//                                      two places; dividing has whole answers at easy and medium
//   fractions:                         easy 2 numbers, no whole part, denominators to 6; medium 2
//                                      numbers, whole parts 0-3, denominators to 10; hard 3 numbers
//                                      (2 when multiplying or dividing), whole parts 0-9, denominators to 12
//   order of operations:               easy 3 numbers 0-5, answers and steps to 100; medium 5 numbers
//                                      0-9, to 500; hard 7 numbers 0-9, to 1000; whole answers at all three
//
// Every level has mixed signs and 0 allowed.
LessonRequest LessonLevelRequest(ProblemKind kind, LessonOperation operation, LessonLevel level);

// The request asks for what no draw can make (no value in its range, a divisor that can only be 0,
// or a bound that no problem of its size keeps within after many tries). what() is a sentence for
// the teacher.
class LessonDrawError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One problem of the request, with its exact answer (ProblemData::answer, by ExactValue) and the
// rounding the drill would accept for its kind. The same request and random source in the same
// state always make the same problem.
//
// Integer division with whole answers draws the quotient and the divisor, each evenly over the
// range, and writes their product as the dividend. Decimal division with whole answers draws a
// divisor that is a whole number or has one decimal place (each half the time) and a quotient of at
// most one decimal place, so the dividend has at most two places and the answer ends within one
// place, well within the three the key rounds to. Order of operations with whole answers makes
// every division in the problem come out whole (a divisor that would not is joined by x instead).
ProblemData MakeLessonProblem(const LessonRequest &request, RandomSource &random);

// `count` problems of the request, the n-th drawn after the n-th reseed of a SeededRandomSource of
// `seed`: each problem depends only on the request, the seed and its place, so a longer sheet
// begins with the problems of a shorter one.
std::vector<ProblemData> MakeLessonProblems(const LessonRequest &request, int count, std::uint64_t seed);

// The bracket level of every Open and Close token (0 for the other tokens): a group with no group
// inside is level 1, one more than the deepest group nested inside it, and a bracketed negative
// number counts as a level-1 group inside. Level 1 is written ( ), 2 [ ], 3 { }.
std::vector<int> BracketLevels(const std::vector<ProblemToken> &tokens);
// The deepest of them, and 1 for a problem with a bracketed negative number and no group.
int DeepestBracketLevel(const std::vector<ProblemToken> &tokens);

} // namespace quorvel
