// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The record of the problem on screen, and the operations the engine performs on the window.

#include "engine/number_rules.h"
#include "engine/operation.h"
#include "engine/problem_data.h"

#include <optional>
#include <string>

namespace quorvel {

// A fraction problem's answer as the three boxes take it: the whole part truncated toward zero (so
// the sign of an answer between -1 and 0 is in answer alone) and a proper fraction in lowest terms,
// 0 over 1 when there is none.
struct MixedNumber {
    Integer whole = 0;
    Integer numerator = 0;
    Integer denominator = 0;

    bool operator==(const MixedNumber &) const = default;
};

// The one state record of the main window: the problem on screen and its answer, the try at it,
// and the number of the next worksheet entry. A default record is the window's when it loads: no
// problem yet.
struct DrillState {
    // The problem on screen as data (its terms, operators, groups and squares, and its exact
    // answer), and as the drill shows it: problemText is DrillProblemText(problem).
    ProblemData problem;
    std::string problemText;
    // The answer as the drill shows and judges it, rounded to thousandths where the problem's kind
    // says so; for a fraction problem the Double nearest to the exact answer.
    double answer = 0;
    // When the answer is the rounded quotient of the problem's two terms, that quotient exactly:
    // quotientDividend / quotientDivisor, whole numbers (integer terms, or decimal terms counted in
    // hundredths), so that the checker can tell an exact half from its Double. quotientDivisor is
    // 0 for every other answer; each new problem starts with it 0.
    Integer quotientDividend = 0;
    Integer quotientDivisor = 0;
    // Whether the answer is typed into the three fraction boxes; then fractionAnswer is the answer
    // they should hold.
    bool fractionMode = false;
    MixedNumber fractionAnswer;
    // The number of terms of the problem on screen.
    Integer termCount = 10;
    // The operation that joins the next term. Under AddOrSubtract it becomes the + or - drawn for
    // each term, and a choice text that names no operation goes on with whatever it last was, in
    // this problem and the next; before any choice named one it is none, and the terms are
    // listed with no operation between them.
    std::optional<Operation> currentOperation;
    // 1 on a first try at the problem on screen, 2 after a miss; a second miss shows the answer and
    // starts the tries over at 1. 0 before the first problem.
    Integer attempt = 0;
    // The number the next worksheet entry is written under.
    Integer questionNumber = 1;

    bool operator==(const DrillState &) const = default;
};

// What the engine does to the main window, and what it reads from it. Texts are UTF-8.
class DrillView {
public:
    virtual ~DrillView() = default;

    virtual void ClearFeedback() = 0;
    virtual void SetFeedback(const std::string &text) = 0;
    virtual void SetProblem(const std::string &text) = 0;
    // Shows the single answer box, focused and emptied; hides the three fraction boxes and the bar
    // (their texts stay).
    virtual void ShowSingleAnswerLayout() = 0;
    // Shows the whole-part, numerator and denominator boxes and the bar, emptied, the focus in the
    // whole-part box; hides the single box (its text stays).
    virtual void ShowFractionAnswerLayout() = 0;

    virtual std::string OperationChoiceText() const = 0;
    virtual std::string TermCountText() const = 0;
    virtual std::string SolutionText() const = 0;
    virtual std::string WholePartText() const = 0;
    virtual std::string NumeratorText() const = 0;
    virtual std::string DenominatorText() const = 0;
};

} // namespace quorvel
