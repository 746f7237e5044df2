// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The problems of one worksheet, made one after another the way the drill makes them when its
// problem button is pressed again and again, each with its answer as the drill gives it.

#include "drill_state.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel {

enum class ProblemKind { Integers, Decimals, Fractions, OrderOfOperations };

// What a sheet is made of: the drill's problem button, the texts of its operation list and of
// its count box, how many problems and the seed of the draws.
struct SheetRequest {
    ProblemKind kind = ProblemKind::Integers;
    std::string operationChoice = kAdditionOnly;
    std::string termCountText;
    int problems = 20;
    std::uint64_t seed = 0;
};

// The correct answer as the drill's answer sentence (after a second miss) gives it, in its parts.
struct SheetAnswer {
    std::string sentence; // the whole sentence
    std::string text;     // the answer alone: "-6.429", "-3  1/ 4"
    // A fraction answer: the whole part as the sentence shows it ("-3", "-" or empty), and the
    // fraction part (both empty when the answer has none).
    std::string whole, numerator, denominator;
};

struct SheetProblem {
    DrillState state; // as the generator left it: ProblemString, Answer, QuestionNumber ...
    SheetAnswer answer;
};

// The options ask for problems that the drill cannot make: it refused every draw it tried.
// The message is the drill's own sentence for the last refusal.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes request.problems problems with a SeededRandomSource of request.seed, numbered from 1.
// A draw the drill refuses (a DrillError, such as a product too large) or whose answer its
// checker would not take back as typed from the key is passed over, as the student would press
// the button again; the same request always gives the same problems.
std::vector<SheetProblem> MakeSheetProblems(const SheetRequest &request);

// Splits the drill's answer sentence into its parts; a sentence of an unknown shape is kept whole
// as the answer text.
SheetAnswer ReadAnswerSentence(const std::string &sentence, bool fraction);

} // namespace quorvel
