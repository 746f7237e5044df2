// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The typed request into the generators: what the drill reads from its boxes into it, that a
// request made in types gives the problem a press of the button gives, how a count is refused, and
// the draw of "any operation".
#include "engine/answer_checker.h"
#include "engine/drill_error.h"
#include "engine/drill_event.h"
#include "engine/new_problem.h"
#include "engine/problem_request.h"
#include "engine/random_source.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/operation_symbols.h"
#include "tests/support/qt_strings.h"

#include <QtTest>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

using namespace quorvel;
using namespace quorvel::testing;

Q_DECLARE_METATYPE(quorvel::ProblemKind)

namespace {

// A source that no test may draw from: the count is read before any draw.
class NoDraws final : public RandomSource {
public:
    float DrawUniform() override { throw std::logic_error("a draw before the count was read"); }
    void Reseed() override {}
};

void AddKindRows(const char *operation, const char *count) {
    const std::pair<const char *, ProblemKind> kinds[] = {{"integer", ProblemKind::Integers},
                                                          {"decimal", ProblemKind::Decimals},
                                                          {"fraction", ProblemKind::Fractions},
                                                          {"order", ProblemKind::OrderOfOperations}};
    for (const auto &[name, kind] : kinds)
        QTest::addRow("%s, %s, \"%s\"", name, operation, count) << kind << QString::fromLatin1(operation) << count;
}

} // namespace

class TestProblemRequest : public QObject {
    Q_OBJECT

private slots:
    // The boxes' texts as the drill reads them into a request.
    void drillRequest_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("operation"); // as operation_symbols.h writes it; "" for none
        QTest::addColumn<int>("termCount");
        QTest::newRow("adding three") << kAdditionOnly << "3"
                                      << "+" << 3;
        QTest::newRow("mixed, empty box") << kAddSubtractCombination << ""
                                          << "#" << 0;
        QTest::newRow("a half rounds to even") << kMultiplicationOnly << "2.5"
                                               << "*" << 2;
        QTest::newRow("a half rounds to even, up") << kSubtractionOnly << "3.5"
                                                   << "-" << 4;
        QTest::newRow("negative") << kAdditionOnly << "-3"
                                  << "+" << -3;
        QTest::newRow("box not read under division") << kDivisionOnly << "1E400"
                                                     << "/" << 2;
        QTest::newRow("order names none") << kOrderOfOperations << "7"
                                          << "" << 7;
        QTest::newRow("unknown choice names none") << "addition only"
                                                   << "4"
                                                   << "" << 4;
    }
    void drillRequest() {
        QFETCH(QString, choice);
        QFETCH(QString, count);
        FakeDrillView view;
        view.operationChoice = S(choice);
        view.termCount = S(count);
        const ProblemRequest request = DrillRequest(ProblemKind::Decimals, view);
        QVERIFY(request.kind == ProblemKind::Decimals);
        QTEST(QString::fromStdString(SymbolText(request.operation)), "operation");
        QTEST(request.termCount, "termCount");
        QCOMPARE(request.limits.largest, 0);
        QVERIFY(!request.limits.wholeQuotients);
        QVERIFY(view.log.empty());
    }

    // A count the drill cannot read is refused with its sentence, before a draw.
    void unreadableCountRefused_data() {
        QTest::addColumn<QString>("count");
        QTest::newRow("past 32767") << "40000";
        QTest::newRow("beyond every number") << "1E400";
    }
    void unreadableCountRefused() {
        QFETCH(QString, count);
        FakeDrillView view;
        view.termCount = S(count);
        try {
            DrillRequest(ProblemKind::Integers, view);
            QFAIL("the count was read");
        } catch (const DrillError &error) {
            QVERIFY(error.kind() == DrillError::Kind::Overflow);
            QCOMPARE(QString::fromUtf8(error.what()),
                     "That number of numbers is out of range; pick a number from the list.");
        }
    }

    // A request made in types, from a source reseeded as the button reseeds it, gives the state the
    // button gives, problem after problem: the same draws, texts, answers and operation carried on.
    void typedRequestIsThePress_data() {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("count");
        for (const char *operation : {kAdditionOnly, kSubtractionOnly, kAddSubtractCombination, kMultiplicationOnly,
                                      kDivisionOnly, kOrderOfOperations})
            for (const char *count : {"", "2", "4", "11"}) AddKindRows(operation, count);
    }
    void typedRequestIsThePress() {
        QFETCH(ProblemKind, kind);
        QFETCH(QString, choice);
        QFETCH(QString, count);
        SeededRandomSource pressed(31), typed(31);
        FakeDrillView view;
        view.operationChoice = S(choice);
        view.termCount = S(count);
        ProblemRequest request;
        request.kind = kind;
        request.operation = OperationNamedBy(S(choice));
        request.termCount = count.toInt();
        DrillState byButton, byRequest;
        for (int i = 0; i < 200; ++i) {
            const bool made = RunDrillEvent(
                byButton, view, [&](DrillState &s, DrillView &v) { PressProblemButton(kind, s, v, pressed); });
            DrillState work = byRequest;
            typed.Reseed();
            try {
                GenerateProblem(request, typed, work);
                QVERIFY(made);
                byRequest = work;
            } catch (const DrillError &error) {
                QVERIFY(!made);
                QCOMPARE(view.feedback, std::string(error.what()));
            }
            QVERIFY2(byRequest == byButton, byButton.problemText.c_str());
        }
    }

    // The maker's counts need no box: one beyond the drill's whole numbers is refused as the box's
    // would be, unless the problem divides, which has 2 terms whatever is asked.
    void countBeyondWholeNumbers_data() {
        QTest::addColumn<int>("termCount");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("terms"); // 0: refused
        QTest::newRow("40000 to add") << 40000 << "+" << 0;
        QTest::newRow("-40000 to add") << -40000 << "+" << 0;
        QTest::newRow("40000 to divide") << 40000 << "/" << 2;
        QTest::newRow("32767 lowered to five") << 32767 << "-" << 5;
    }
    void countBeyondWholeNumbers() {
        QFETCH(int, termCount);
        QFETCH(QString, operation);
        QFETCH(int, terms);
        ProblemRequest request{ProblemKind::Fractions, OperationOfSymbol(S(operation)), termCount, {}};
        SeededRandomSource random(5);
        DrillState state;
        if (terms == 0) {
            QVERIFY_THROWS_EXCEPTION(DrillError, GenerateProblem(request, random, state));
            NoDraws none;
            QVERIFY_THROWS_EXCEPTION(DrillError, GenerateProblem(request, none, state));
            return;
        }
        GenerateProblem(request, random, state);
        QCOMPARE(int{state.termCount}, terms);
        QVERIFY(state.fractionMode);
        QCOMPARE(int{state.attempt}, 1);
    }

    // Any operation is one of the four, each about as often, never a mixed addition and
    // subtraction, and the same seed draws the same operations.
    void anyOperation() {
        SeededRandomSource operations(12), again(12);
        std::map<std::string, int> seen;
        for (int i = 0; i < 4000; ++i) {
            const Operation drawn = DrawAnyOperation(operations);
            QVERIFY(drawn == DrawAnyOperation(again));
            ++seen[SymbolText(drawn)];
        }
        QCOMPARE(seen.size(), std::size_t{4});
        for (const auto &[symbol, times] : seen) {
            QVERIFY2(symbol != "#", "a mixed operation was drawn");
            QVERIFY2(times > 850 && times < 1150, symbol.c_str());
        }
    }

    // The checker without a window judges as Check does: right, and wrong after a miss.
    void typedAnswerJudgedAsChecked_data() {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("count");
        AddKindRows(kAddSubtractCombination, "3");
        AddKindRows(kDivisionOnly, "");
    }
    void typedAnswerJudgedAsChecked() {
        QFETCH(ProblemKind, kind);
        QFETCH(QString, choice);
        QFETCH(QString, count);
        SeededRandomSource random(8);
        for (int i = 0; i < 100; ++i) {
            ProblemRequest request{kind, OperationNamedBy(S(choice)), count.toInt(), {}};
            DrillState state;
            random.Reseed();
            GenerateProblem(request, random, state);
            for (const bool off : {false, true}) {
                TypedAnswer typed;
                FakeDrillView view;
                if (state.fractionMode) {
                    const MixedNumber &answer = state.fractionAnswer;
                    typed.wholePart = answer.whole != 0 ? NumberText(answer.whole) : (state.answer < 0 ? "-" : "");
                    typed.numerator = NumberText(static_cast<Integer>(answer.numerator + (off ? 1 : 0)));
                    typed.denominator = NumberText(answer.denominator);
                } else {
                    typed.single = NumberText(state.answer + (off ? 1.0 : 0.0));
                }
                std::tie(view.solution, view.wholePart, view.numerator, view.denominator) = std::tie(
                    typed.single, typed.wholePart, typed.numerator, typed.denominator);
                DrillState checked = state;
                QVERIFY(RunDrillEvent(checked, view, CheckAnswer));
                QCOMPARE(IsAnswerRight(state, typed), view.feedback == "Correct");
                QCOMPARE(IsAnswerRight(state, typed), !off);
                QCOMPARE(TypedAnswerOf(state, view).single, typed.single);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestProblemRequest)
#include "test_problem_request.moc"
