// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the tests that make problems from scripted draws and read their texts back.

#include "engine/drill_event.h"
#include "tests/support/bracketed_terms.h"
#include "tests/support/digits.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/operation_symbols.h"
#include "tests/support/scripted_random_source.h"

#include <QString>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing {

inline FakeDrillView ViewFor(const QString &choice, const QString &count) {
    FakeDrillView view;
    view.operationChoice = choice.toStdString();
    view.termCount = count.toStdString();
    return view;
}

// A term as a test writes it: its sign, its magnitude, and, for a term of a mixed addition and
// subtraction problem, the operator drawn for it, written first ("-:2.25", "+:-1 1/4").
struct ScriptedTerm {
    QString operation;
    int sign = 1;
    QString magnitude;

    explicit ScriptedTerm(QString term) {
        if (term.contains(':')) {
            operation = term.section(':', 0, 0);
            term = term.section(':', 1);
        }
        if (term.startsWith('-')) {
            sign = -1;
            term.remove(0, 1);
        }
        magnitude = term;
    }

    // The draw for the operator comes after the term's own draws: "+" for -1, "-" for +1.
    void AddOperatorDraw(ScriptedRandomSource &random) const {
        if (!operation.isEmpty()) random.Add(SignDrawFor(operation == "+" ? -1 : 1));
    }
};

// After a problem button: the problem on screen is the state's, it has `terms` terms and is on a
// fresh first try, made after one reseed from every draw that was scripted, with the answer
// layout of its kind and the feedback emptied.
inline void VerifyNewProblem(const DrillState &state, const FakeDrillView &view, const ScriptedRandomSource &random,
                             qsizetype terms, FakeDrillView::Layout layout) {
    const bool fraction = layout == FakeDrillView::Layout::Fraction;
    QCOMPARE(view.problem, state.problemText);
    QCOMPARE(qsizetype{state.termCount}, terms);
    QCOMPARE(state.fractionMode, fraction);
    QCOMPARE(int{state.attempt}, 1);
    const std::string shown = fraction ? "ShowFractionAnswerLayout" : "ShowSingleAnswerLayout";
    QCOMPARE(view.log, (std::vector<std::string>{"ClearFeedback", shown, "SetProblem"}));
    QCOMPARE(view.layout, layout);
    QVERIFY(view.feedback.empty());
    QCOMPARE(random.reseeds(), 1);
    QCOMPARE(random.left(), std::size_t{0});
}

using ProblemButton = std::function<void(DrillState &, DrillView &, RandomSource &)>;

// Presses a problem button with every draw 0.5 under the operation choice and number of numbers
// given: the problem has `terms` terms (each has one bracket) and used `drawsPerTerm` draws for
// each, and one more for every operator drawn for a mixed addition and subtraction problem.
inline void VerifyTermCount(const ProblemButton &press, const QString &choice, const QString &count, int terms,
                            int drawsPerTerm) {
    ScriptedRandomSource random(std::vector<float>(64, 0.5f));
    FakeDrillView view = ViewFor(choice, count);
    DrillState state;
    QVERIFY(RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) { press(s, v, random); }));

    QCOMPARE(int{state.termCount}, terms);
    QCOMPARE(std::count(state.problemText.begin(), state.problemText.end(), '('), terms);
    const int operatorDraws = choice == kAddSubtractCombination ? terms - 1 : 0;
    QCOMPARE(static_cast<int>(random.used()), drawsPerTerm * terms + operatorDraws);
}

// Presses a problem button that must be refused, with the operation choice and number of numbers
// given: the feedback shows `feedback`, and nothing else changes, neither the state nor the window.
inline void VerifyRefused(DrillState &state, FakeDrillView &view, const QString &choice, const QString &count,
                          const std::function<void(DrillState &, DrillView &)> &press, const QString &feedback) {
    const DrillState stateBefore = state;
    const FakeDrillView viewBefore = view;
    view.operationChoice = choice.toStdString();
    view.termCount = count.toStdString();
    view.log.clear();

    QVERIFY(!RunDrillEvent(state, view, press));
    QCOMPARE(QString::fromStdString(view.feedback), feedback);
    QVERIFY(state == stateBefore);
    QCOMPARE(view.log, std::vector<std::string>{"SetFeedback"});
    QVERIFY(view.Screen() == viewBefore.Screen());
}

} // namespace quorvel::testing
