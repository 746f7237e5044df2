// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// An event either completes, with its window changes applied in order, or changes nothing but
// the feedback.
#include "engine/drill_error.h"
#include "engine/drill_event.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/qt_strings.h"

#include <QtTest>

using namespace quorvel;
using namespace quorvel::testing;

class TestDrillEvent : public QObject {
    Q_OBJECT

private slots:
    // A completing event clears the feedback, switches to the single-answer layout and sets a
    // problem; afterwards the fake view's log must list exactly those three calls in the order
    // made, and the state change must have stuck.
    void completedEventAppliesItsChangesInOrder() {
        DrillState state;
        FakeDrillView view;
        view.solution = "12";
        view.feedback = "Try Again!";
        std::string solutionSeen;

        const bool completed = RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) {
            v.ClearFeedback();
            v.ShowSingleAnswerLayout();
            // view.solution was "12" before the event, so an empty read here shows that the layout
            // switch empties the solution box and that the event reads through its own pending
            // changes.
            solutionSeen = v.SolutionText(); // the event sees its own change already
            // Nothing reaches the fake view while the event runs, so a throw later in the event
            // could still drop every change made so far.
            QVERIFY(view.log.empty());       // the window does not, yet
            s.problemText = " 1 + 2 ";
            v.SetProblem(s.problemText);
        });

        QVERIFY(completed);
        QVERIFY(solutionSeen.empty());
        QCOMPARE(state.problemText, std::string(" 1 + 2 "));
        QCOMPARE(view.log, (std::vector<std::string>{"ClearFeedback", "ShowSingleAnswerLayout", "SetProblem"}));
        QCOMPARE(view.problem, std::string(" 1 + 2 "));
        QVERIFY(view.feedback.empty());
        QVERIFY(view.solution.empty());
    }

    // An event that changes both state and view and then throws a DrillError must report failure,
    // restore the state and send the window nothing but SetFeedback with the error's text.
    void failedEventLeavesEverythingButTheFeedback() {
        DrillState state;
        state.problemText = " 4 ";
        state.attempt = 2;
        // A full copy, so the check after the event compares every field with DrillState's
        // operator== rather than just the two set here.
        const DrillState before = state;
        FakeDrillView view;
        view.layout = FakeDrillView::Layout::Single;
        view.problem = " 4 ";
        view.solution = "4";
        // Starts non-empty so that an empty value afterwards proves the read ran and got the blank
        // whole-part box of the fraction layout.
        std::string fractionBoxSeen = "untouched";

        const bool completed = RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) {
            v.ClearFeedback();
            v.ShowFractionAnswerLayout();
            fractionBoxSeen = v.WholePartText();
            s.attempt = 1;
            s.problemText = "half made";
            // The throw comes after every kind of change, so the checks below show all of them
            // dropped, not just the ones made after some point.
            throw DrillError(DrillError::Kind::Overflow, "That is too many; pick fewer.");
        });

        QVERIFY(!completed);
        QVERIFY(fractionBoxSeen.empty());
        QVERIFY(state == before);
        QCOMPARE(view.log, std::vector<std::string>{"SetFeedback"});
        QCOMPARE(view.feedback, std::string("That is too many; pick fewer."));
        // The layout is still Single: the switch to the fraction layout made inside the event
        // never reached the window.
        QCOMPARE(view.layout, FakeDrillView::Layout::Single);
        QCOMPARE(view.solution, std::string("4"));
        QCOMPARE(view.problem, std::string(" 4 "));
    }

    // Only the engine's own errors are feedback; anything else is a fault that must not be
    // dressed up as a message.
    void otherExceptionsAreNotSwallowed() {
        DrillState state;
        FakeDrillView view;
        // A std::logic_error must pass through RunDrillEvent; if it were caught and shown as
        // feedback, QVERIFY_THROWS_EXCEPTION would fail.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, RunDrillEvent(state, view, [](DrillState &, DrillView &) {
                                     throw std::logic_error("fault");
                                 }));
    }
};

// Runs the test slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestDrillEvent)
#include "test_drill_event.moc"
