// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The record of the problem on screen, and the operations the engine performs on the window.

#include "engine/number_rules.h"
#include "engine/problem_data.h"

#include <string>

namespace quorvel {

// The texts of the operation choice, compared exactly (same characters, same case, whole text).
inline constexpr const char *kAdditionOnly = "Addition Only";
inline constexpr const char *kSubtractionOnly = "Subtraction Only";
inline constexpr const char *kAddSubtractCombination = "Add Subtract Combination";
inline constexpr const char *kMultiplicationOnly = "Multiplication Only";
inline constexpr const char *kDivisionOnly = "Division Only";
inline constexpr const char *kOrderOfOperations = "Order of Operations";

// The one state record of the main window. The initial values are those the main window gives
// the record when it loads: no problem yet (Attempt 0, Answer 0, empty ProblemString).
struct DrillState {
    bool AnswerIsCorrect = false;
    bool FractionMode = false;
    Integer WholePart = 0;
    double TermValue = 0;
    Integer DecimalWhole = 0;
    Integer CommonDenominator = 0;
    Integer Denominator = 0;
    Integer Numerator = 0;
    Integer EnteredDenominator = 0;
    Integer Sign = 0;
    Integer TermIndex = 0;
    std::string WholeText;
    std::string FileName;
    std::string OpenParen = "(";
    std::string CloseParen = ")";
    std::string OperationSymbol;
    std::string ProblemString;
    double Answer = 0;
    Integer TermCount = 10;
    Integer Attempt = 0;
    Integer QuestionNumber = 1;
    // When the answer is the rounded quotient of the problem's two terms, that quotient exactly:
    // QuotientDividend / QuotientDivisor, whole numbers (integer terms, or decimal terms counted in
    // hundredths), so that the checker can tell an exact half from its Double. QuotientDivisor is
    // 0 for every other answer; each new problem starts with it 0.
    Integer QuotientDividend = 0;
    Integer QuotientDivisor = 0;
    // The problem on screen as data: its terms, operators, groups and squares, and its exact
    // answer. ProblemString is the drill's rendering of it (DrillProblemText).
    ProblemData Problem;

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
    virtual std::string WholepartText() const = 0;
    virtual std::string NumeratorText() const = 0;
    virtual std::string DenominatorText() const = 0;
};

// Stores in OperationSymbol the symbol of the operation choice ("+", "-", "#", "*", "/"); a text
// that matches none of the five leaves OperationSymbol as it was.
void SelectOperationSymbol(DrillState &state, const DrillView &view);

// TermCount from the text of the number-of-terms box, rounded to a whole number. A text whose
// number is too large raises DrillError with a sentence about the number of numbers. Each
// generator applies its own limits afterwards. Under "Division Only" the box is hidden and every
// problem has two numbers: TermCount is 2, whatever the hidden box still holds.
void ReadTermCount(DrillState &state, const DrillView &view);

// For the generators whose loop counts up to TermCount: a negative count can never be reached, so it is
// refused (DrillError) before any term is drawn.
void RefuseNegativeTermCount(const DrillState &state);

// TermIndex + 1, checked.
void NextTerm(DrillState &state);

} // namespace quorvel
