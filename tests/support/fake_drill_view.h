// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/drill_state.h"

#include <string>
#include <tuple>
#include <vector>

namespace quorvel::testing {

// The main window reduced to its texts and layout, with a log of the changes made to it.
class FakeDrillView final : public DrillView {
public:
    enum class Layout { None, Single, Fraction };

    std::string feedback, problem;
    std::string operationChoice = kAdditionOnly, termCount;
    std::string solution, wholePart, numerator, denominator;
    Layout layout = Layout::None;
    std::vector<std::string> log;

    // What the window shows besides the feedback: the problem, the answer layout and the boxes.
    auto Screen() const { return std::tie(problem, layout, solution, wholePart, numerator, denominator); }

    void ClearFeedback() override {
        feedback.clear();
        log.push_back("ClearFeedback");
    }
    void SetFeedback(const std::string &text) override {
        feedback = text;
        log.push_back("SetFeedback");
    }
    void SetProblem(const std::string &text) override {
        problem = text;
        log.push_back("SetProblem");
    }
    void ShowSingleAnswerLayout() override {
        layout = Layout::Single;
        solution.clear();
        log.push_back("ShowSingleAnswerLayout");
    }
    void ShowFractionAnswerLayout() override {
        layout = Layout::Fraction;
        wholePart.clear();
        numerator.clear();
        denominator.clear();
        log.push_back("ShowFractionAnswerLayout");
    }
    std::string OperationChoiceText() const override { return operationChoice; }
    std::string TermCountText() const override { return termCount; }
    std::string SolutionText() const override { return solution; }
    std::string WholePartText() const override { return wholePart; }
    std::string NumeratorText() const override { return numerator; }
    std::string DenominatorText() const override { return denominator; }
};

} // namespace quorvel::testing
