// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Integer problems: their exact texts and answers, the number of terms, and refused counts.
#include "engine/answer_checker.h"
#include "engine/drill_event.h"
#include "engine/integer_problems.h"
#include "tests/engine/scripted_problems.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/qt_strings.h"
#include "tests/support/scripted_random_source.h"

#include <QtTest>

#include <array>
#include <map>
#include <utility>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Scripts the draws of integer terms written as "57 -3 12"; an appended term of a mixed problem
// carries its operator: "10 -:5 +:-8" is 10, then 5 with "-", then -8 with "+". "0" scripts a drawn
// zero (with a positive sign), which the generator turns into -1.
ScriptedRandomSource IntegerDraws(const QString &terms) {
    // Each term adds its sign draw and then its magnitude draw out of 100, and a term with an
    // operator adds a third draw for it. The generator must consume them in this same order, or
    // the scripted values land on the wrong draw. For example, "10 -:5 +:-8" holds two draws for
    // 10 and three each for 5 and -8.
    ScriptedRandomSource source;
    for (const QString &text : terms.split(' ', Qt::SkipEmptyParts)) {
        const ScriptedTerm term(text);
        source.Add(SignDrawFor(term.sign));
        source.Add(DrawFor(term.magnitude.toInt(), 100));
        // A mixed integer problem draws its operator with SignDraw(100): "+" for -1.
        if (!term.operation.isEmpty()) source.Add(SignDrawFor(term.operation == "+" ? -1 : 1, 100));
    }
    return source;
}

} // namespace

// Each private slot is one Qt test function. A slot named with "_data" fills rows of named
// columns, and the slot of the same name without it reads one row at a time with QFETCH.
class TestIntegerProblems : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the operation as typed, the term count as typed, the scripted terms, and the
    // exact problem and answer texts expected. Non-negative numbers carry a leading blank. A
    // negative term is written in parentheses.
    void workedExamples_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("answer");
        // clang-format off
        QTest::newRow("addition") << "Addition Only" << "3" << "57 -3 12" << " 57 +(-3)  + 12 " << " 66";
        QTest::newRow("subtraction") << "Subtraction Only" << "2" << "-20 -7" << "(-20) -(-7) " << "-13";
        QTest::newRow("multiplication") << "Multiplication Only" << "3" << "-4 6 -2" << "(-4) * 6  *(-2) " << " 48";
        // Division makes two terms even though the count is 10, and 45 / -7 = -6.428571… is shown
        // to thousandths as -6.429.
        QTest::newRow("division ignores the count") << "Division Only" << "10" << "45 -7" << " 45 /(-7) " << "-6.429";
        // 1 / 16 = .0625 sits exactly halfway at the thousandths, so it rounds to the even digit,
        // .062, not .063.
        QTest::newRow("division rounds the half to even") << "Division Only" << "" << "1 16" << " 1 / 16 " << " .062";
        // The operators come from the draws: 10 - 5 + (-8) = -3.
        QTest::newRow("mixed") << "Add Subtract Combination" << "3" << "10 -:5 +:-8" << " 10 - 5  +(-8) " << "-3";
        // Both drawn zeros become -1, so the sum is -2.
        QTest::newRow("drawn zero becomes -1") << "Addition Only" << "2" << "0 0" << "(-1) +(-1) " << "-2";
        QTest::newRow("one term") << "Addition Only" << "1" << "-9" << "(-9)" << "-9";
        // An empty count gives two terms, the same as "2".
        QTest::newRow("empty count gives two") << "Subtraction Only" << "" << "3 4" << " 3 - 4 " << "-1";
        // A typed count is rounded half to even, like ToInteger: 2.5 gives two terms and 3.5 gives
        // four.
        QTest::newRow("count 2.5 gives two") << "Addition Only" << "2.5" << "3 4" << " 3 + 4 " << " 7";
        QTest::newRow("count 3.5 gives four") << "Addition Only" << "3.5" << "1 2 3 4" << " 1 + 2  + 3  + 4 " << " 10";
        QTest::newRow("typed count beyond the list")
            << "Addition Only" << "12" << "1 1 1 1 1 1 1 1 1 1 1 1" << " 1 + 1  + 1  + 1  + 1  + 1  + 1  + 1  + 1  + 1  + 1  + 1 " << " 12";
        // 99 to the 10th has twenty digits, more than the fifteen shown, so the answer switches to
        // exponent form.
        QTest::newRow("ten factors of 99")
            << "Multiplication Only" << "10" << "99 99 99 99 99 99 99 99 99 99"
            << " 99 * 99  * 99  * 99  * 99  * 99  * 99  * 99  * 99  * 99 " << " 9.04382075008804E+19";
        // Term by term in Doubles these two products end in ...908 and ...216.
        QTest::newRow("product nearest its exact value, rounded up")
            << "Multiplication Only" << "10" << "35 63 87 95 53 71 33 85 47 93"
            << " 35 * 63  * 87  * 95  * 53  * 71  * 33  * 85  * 47  * 93 " << " 8.40812853471909E+17";
        // The expected texts end in ...909 and ...215, not ...908 and ...216. A problem whose
        // answer were the left-to-right Double product would therefore fail both rows.
        QTest::newRow("product nearest its exact value, rounded down")
            << "Multiplication Only" << "10" << "83 83 99 41 97 55 47 91 62 -62"
            << " 83 * 83  * 99  * 41  * 97  * 55  * 47  * 91  * 62  *(-62) " << "-2.45263142842215E+18";
        // clang-format on
    }
    // One problem is made from the scripted draws. Its text in the state and in the view must both
    // match, and its answer text must match. Every scripted draw must have been used, so a
    // generator that draws once too often or too rarely fails here.
    void workedExamples() {
        QFETCH(QString, choice);
        QFETCH(QString, count);
        QFETCH(QString, terms);
        QFETCH(QString, problem);
        QFETCH(QString, answer);
        ScriptedRandomSource random = IntegerDraws(terms);
        FakeDrillView view;
        view.operationChoice = S(choice);
        view.termCount = S(count);
        DrillState state;

        MakeIntegerProblem(state, view, random);

        QCOMPARE(state.problemText, S(problem));
        QCOMPARE(view.problem, S(problem));
        QCOMPARE(NumberText(state.answer), S(answer));
        QCOMPARE(random.left(), std::size_t{0});
    }

    // A quotient is shown as the rounding rule gives it from its Double, but kept exactly too, so
    // that both neighbours of an exact half are right; any other problem keeps no quotient.
    void exactQuotients_data() {
        // "dividend" and "divisor" are what the state must keep for the quotient, with 0 and 0
        // meaning none kept. "right" and "wrong" are texts typed as a first answer.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("dividend");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QStringList>("right");
        // 3 / 80 is exactly .0375. Its Double is shown as .037, yet both .037 and .038 count as
        // right. The exact .0375 is not a thousandths answer and counts as wrong, as does an empty
        // text.
        QTest::addColumn<QStringList>("wrong");
        // The Double of 3 / 80 lies just below .0375, that of 1 / 80 just above .0125.
        QTest::newRow("3 / 80") << kDivisionOnly << "3 80"
                                << " .037" << 3 << 80 << QStringList{".037", ".038", "0.038"}
                                << QStringList{".036", ".039", ".0375", ""};
        // -1 / 80 is exactly -.0125. It is shown as -.013, and both -.012 and -.013 are right, but
        // the unsigned .012 is wrong.
        QTest::newRow("-1 / 80") << kDivisionOnly << "-1 80"
                                 << "-.013" << -1 << 80 << QStringList{"-.012", "-.013"}
                                 << QStringList{".012", "-.011", "-.014"};
        // 45 / -7 is not a half, so only -6.429 is right, with or without a trailing zero. -6.43
        // and -6.4285 are wrong because they are not that value to thousandths.
        QTest::newRow("45 / -7") << kDivisionOnly << "45 -7"
                                 << "-6.429" << 45 << -7 << QStringList{"-6.429", "-6.4290"}
                                 << QStringList{"-6.428", "-6.43", "-6.4285"};
        // 3 + 80 = 83 keeps no quotient, so both stored parts become 0 and any answer other than
        // 83 is wrong.
        QTest::newRow("a sum keeps no quotient")
            << kAdditionOnly << "3 80"
            << " 83" << 0 << 0 << QStringList{"83"} << QStringList{"83.001", "82.999"};
    }
    void exactQuotients() {
        QFETCH(QString, choice);
        QFETCH(QString, terms);
        QFETCH(QString, shown);
        QFETCH(int, dividend);
        QFETCH(int, divisor);
        QFETCH(QStringList, right);
        QFETCH(QStringList, wrong);
        // The state of a division problem made before, which the new problem must not keep.
        DrillState state;
        // Non-zero values, so a 0 after the new problem shows the quotient was cleared.
        state.quotientDividend = 7;
        state.quotientDivisor = 9;
        FakeDrillView view;
        view.operationChoice = S(choice);
        view.termCount = "2";
        ScriptedRandomSource random = IntegerDraws(terms);
        MakeIntegerProblem(state, view, random);

        QCOMPARE(NumberText(state.answer), S(shown));
        QCOMPARE(int{state.quotientDividend}, dividend);
        QCOMPARE(int{state.quotientDivisor}, divisor);
        // Each right text must be judged "Correct" and each wrong text must not be.
        for (const auto &[texts, verdict] : {std::pair{right, true}, std::pair{wrong, false}}) {
            for (const QString &typed : texts) {
                view.solution = S(typed);
                // attempt is set back to 1 before every check, so each text is judged as a first
                // try whatever the previous check did.
                state.attempt = 1;
                CheckAnswer(state, view);
                QVERIFY2((view.feedback == "Correct") == verdict, qPrintable(typed));
            }
        }
    }

    // The state and view are left as after a second, wrong try at a fraction problem. Making an
    // integer problem must undo all of it and reseed the random source once.
    void makingAProblemResetsTheTry() {
        ScriptedRandomSource random = IntegerDraws("5 6");
        FakeDrillView view;
        view.feedback = "Try Again!";
        view.solution = "17";
        view.layout = FakeDrillView::Layout::Fraction;
        DrillState state;
        state.attempt = 2;
        state.fractionMode = true;

        MakeIntegerProblem(state, view, random);

        QCOMPARE(state.attempt, Integer{1});
        QVERIFY(!state.fractionMode);
        QCOMPARE(int{state.termCount}, 2);
        QCOMPARE(state.currentOperation, std::optional<Operation>(Operation::Add));
        QVERIFY(view.feedback.empty());
        QVERIFY(view.solution.empty());
        QCOMPARE(view.layout, FakeDrillView::Layout::Single);
        // The view sees exactly these three calls in this order: feedback cleared, layout
        // switched, then the problem set.
        QCOMPARE(view.log, (std::vector<std::string>{"ClearFeedback", "ShowSingleAnswerLayout", "SetProblem"}));
        QCOMPARE(random.reseeds(), 1);
    }

    // A typed operation that is none of the five keeps the previous problem's operator, or joins
    // with nothing when there never was one.
    void unknownOperationKeepsThePreviousSymbol() {
        FakeDrillView view;
        view.operationChoice = "Subtraction Only";
        view.termCount = "2";
        DrillState state;
        ScriptedRandomSource first = IntegerDraws("1 1");
        MakeIntegerProblem(state, view, first);

        // The lower-case choice matches none of the five, so the "-" of the first problem is
        // reused: 20 - 5 - 4 = 11.
        view.operationChoice = "subtraction only";
        view.termCount = "3";
        ScriptedRandomSource second = IntegerDraws("20 5 4");
        MakeIntegerProblem(state, view, second);
        QCOMPARE(state.problemText, std::string(" 20 - 5  - 4 "));
        QCOMPARE(NumberText(state.answer), std::string(" 11"));

        // A fresh state has no previous operator. The terms are joined with blanks only, and the
        // answer is the first term alone, 20.
        DrillState fresh;
        ScriptedRandomSource third = IntegerDraws("20 5 4");
        MakeIntegerProblem(fresh, view, third);
        QCOMPARE(fresh.problemText, std::string(" 20  5   4 "));
        QCOMPARE(NumberText(fresh.answer), std::string(" 20"));
    }

    // Each count is one the engine must refuse: negative, outside -32768..32767 once read as a
    // number, or too large to read at all.
    void refusedCountsChangeNothing_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("count");
        // clang-format off
        QTest::newRow("negative") << "Addition Only" << "-3";
        QTest::newRow("minus one") << "Add Subtract Combination" << "-1";
        QTest::newRow("beyond the whole-number range") << "Addition Only" << "40000";
        // "1E9" reads as a billion, far past the whole-number range.
        QTest::newRow("exponent form") << "Subtraction Only" << "1E9";
        QTest::newRow("beyond the Double range") << "Addition Only" << "1E400";
        QTest::newRow("below the whole-number range") << "Addition Only" << "-32769";
        // clang-format on
    }
    // A valid " 8 + 9 " problem is made first. A refused count must then leave the state, the
    // view's problem and the typed solution exactly as they were, draw nothing, and only set
    // feedback naming the count.
    void refusedCountsChangeNothing() {
        QFETCH(QString, choice);
        QFETCH(QString, count);
        FakeDrillView view;
        DrillState state;
        ScriptedRandomSource earlier = IntegerDraws("8 9");
        MakeIntegerProblem(state, view, earlier);
        view.operationChoice = S(choice);
        view.solution = "17";
        view.termCount = S(count);
        // The log is cleared so that it shows only the calls made by the refused event.
        view.log.clear();
        const DrillState before = state;
        // An empty script, so the used() check below shows whether anything was drawn before the
        // refusal.
        ScriptedRandomSource random;

        // RunDrillEvent returns false when the event is refused, and the lambda passes this test's
        // random source into the call.
        QVERIFY(!RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) { MakeIntegerProblem(s, v, random); }));

        QVERIFY(state == before);
        QCOMPARE(random.used(), std::size_t{0});
        QCOMPARE(view.problem, std::string(" 8 + 9 "));
        QCOMPARE(view.solution, std::string("17"));
        QCOMPARE(view.log, std::vector<std::string>{"SetFeedback"});
        QVERIFY(view.feedback.find("number of numbers") != std::string::npos);
    }

    // A negative count under "Division Only" is replaced by 2 before anything could refuse it.
    void divisionTakesTwoTermsWhateverTheCount() {
        FakeDrillView view;
        view.operationChoice = "Division Only";
        view.termCount = "-5";
        DrillState state;
        ScriptedRandomSource random = IntegerDraws("10 3");
        MakeIntegerProblem(state, view, random);
        QCOMPARE(state.problemText, std::string(" 10 / 3 "));
        // 10 / 3 = 3.333… is shown to thousandths.
        QCOMPARE(NumberText(state.answer), std::string(" 3.333"));
    }

    // With seed 3, the product of 300 drawn factors passes the largest Double. The event must be
    // refused with a "too large" message that shows no infinity, and the state and problem must
    // stay empty.
    void productBeyondTheDoubleRangeIsReported() {
        FakeDrillView view;
        view.operationChoice = "Multiplication Only";
        view.termCount = "300";
        DrillState state;
        SeededRandomSource random(3);
        const DrillState before = state;

        QVERIFY(!RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) { MakeIntegerProblem(s, v, random); }));

        QVERIFY(state == before);
        QVERIFY(view.problem.empty());
        QVERIFY(view.feedback.find("too large") != std::string::npos);
        QVERIFY(view.feedback.find("inf") == std::string::npos);
    }

    // The longest problem a count can ask for is built and stays finite.
    void largestCountIsBuilt() {
        // 32767 is the largest count a whole number holds, the same top as CheckedInteger in the
        // number rules.
        FakeDrillView view;
        view.operationChoice = "Add Subtract Combination";
        view.termCount = "32767";
        DrillState state;
        SeededRandomSource random(5);
        MakeIntegerProblem(state, view, random);
        QCOMPARE(int{state.termCount}, 32767);
        QVERIFY(std::isfinite(state.answer));
    }

    // Seeded draws over many terms: every value from -99 to 99 but 0 turns up, -1 about three
    // times as often as the others, and mixed problems use "+" and "-" alike.
    void termsAreUniform() {
        FakeDrillView view;
        view.operationChoice = "Add Subtract Combination";
        view.termCount = "10";
        DrillState state;
        // A fixed seed makes the counts below the same on every run.
        SeededRandomSource random(20261212);
        std::map<int, int> seen;
        std::map<std::string, int> operators;
        const int problems = 20000;
        for (int i = 0; i < problems; ++i) {
            MakeIntegerProblem(state, view, random);
            // The terms are read back from the text, so the text and the draws are checked together.
            const QString text = QString::fromStdString(state.problemText);
            // A term is captured at the start of the text or after a "+" or "-" operator, either
            // as "(-n)" or as " n".
            static const QRegularExpression term(QStringLiteral(R"((?:^|[+-])(\(-\d+\)| \d+))"));
            for (auto match = term.globalMatch(text); match.hasNext();) {
                QString t = match.next().captured(1);
                t.remove('(').remove(')');
                ++seen[t.trimmed().toInt()];
            }
            // The symbol of state.currentOperation is tallied once after each problem.
            ++operators[SymbolText(state.currentOperation)];
        }
        const int terms = problems * 10;
        // 198 values means -99..-1 and 1..99, every one of them, with no zero.
        QCOMPARE(seen.size(), std::size_t{198});
        QVERIFY(!seen.count(0));
        QCOMPARE(seen.begin()->first, -99);
        QCOMPARE(seen.rbegin()->first, 99);
        // 200000 terms over 200 outcomes gives 1000 each. Others must then come 850 to 1150 times,
        // and -1, held to three shares, 2550 to 3450 times.
        const double expected = terms / 200.0;
        for (const auto &[value, count] : seen) {
            const double share = count / (value == -1 ? 3 * expected : expected);
            QVERIFY2(share > 0.85 && share < 1.15,
                     qPrintable(QStringLiteral("%1 came %2 times").arg(value).arg(count)));
        }
        // The "+" and "-" tallies may differ by fewer than 1000 of the 20000 problems.
        QVERIFY(std::abs(operators["+"] - operators["-"]) < problems / 20);
    }
};

// Qt builds main() from this class without creating a QApplication.
QTEST_APPLESS_MAIN(TestIntegerProblems)
#include "test_integer_problems.moc"
