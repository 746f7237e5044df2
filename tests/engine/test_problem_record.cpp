// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's problems, byte for byte, as they were: for every kind, operation and count,
// thousands of seeded presses of the problem button, each press's texts, feedback and window
// calls, what it leaves for the checker and for later presses, and the checker's feedback to two
// misses and to the right answer, folded into one fingerprint. The fingerprints were taken from
// the generators before their working values left the state record, which in turn matched the
// fingerprints of the generators that built their texts by joining strings; a change that alters
// anything the drill shows or goes on from changes them.
#include "engine/answer_checker.h"
#include "engine/decimal_problems.h"
#include "engine/drill_event.h"
#include "engine/fraction_problems.h"
#include "engine/integer_problems.h"
#include "engine/new_problem.h"
#include "engine/order_of_operations_problems.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/operation_symbols.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>

using namespace quorvel;
using quorvel::testing::FakeDrillView;
using quorvel::testing::SymbolText;

namespace {

class Fingerprint {
public:
    void Add(const std::string &text) {
        for (const char c : text) value_ = (value_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        value_ = (value_ ^ 0xffU) * 0x100000001b3ULL; // ends every piece
    }
    void Add(double x) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", x);
        Add(std::string(text));
    }
    void Add(long long n) { Add(std::to_string(n)); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// What a press shows and what later presses and the checker go on from, and nothing the generators
// only worked with on the way.
void AddBehaviour(Fingerprint &print, const DrillState &s) {
    print.Add(s.problemText);
    print.Add(s.answer);
    for (const Integer n : {s.termCount, s.attempt, s.questionNumber, s.quotientDividend, s.quotientDivisor})
        print.Add(static_cast<long long>(n));
    print.Add(static_cast<long long>(s.fractionMode));
    if (s.fractionMode)
        for (const Integer n : {s.fractionAnswer.whole, s.fractionAnswer.numerator, s.fractionAnswer.denominator})
            print.Add(static_cast<long long>(n));
    print.Add(static_cast<long long>(s.problem.answer.known));
    print.Add(static_cast<long long>(s.problem.answer.numerator));
    print.Add(static_cast<long long>(s.problem.answer.denominator));
    // A choice that names no operation goes on with the one before, so it is part of what a press leaves.
    print.Add(SymbolText(s.currentOperation));
}

// The texts a row's presses choose from, one after another, when its operation is kEveryChoice:
// the six of the box and one that is none of them, so each press goes on from whatever the one
// before left.
constexpr const char *kEveryChoice = "every choice in turn";
const char *const kChoices[] = {kAdditionOnly,      kAddSubtractCombination, "",
                                kSubtractionOnly,   kAddSubtractCombination, kMultiplicationOnly,
                                kOrderOfOperations, kDivisionOnly,           kAddSubtractCombination};

ProblemMaker MakerOf(int kind) {
    switch (kind) {
    case 1: return MakeDecimalProblem;
    case 2: return MakeFractionProblem;
    case 3: return MakeOrderOfOperationsProblem;
    default: return MakeIntegerProblem;
    }
}

constexpr int kPresses = 1500;

} // namespace

class TestProblemRecord : public QObject {
    Q_OBJECT

private slots:
    void sameBehaviourAsBefore_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("fingerprint");
#include "tests/engine/problem_behaviour_fingerprints.inc"
    }
    void sameBehaviourAsBefore() {
        QFETCH(int, kind);
        QFETCH(QString, operation);
        QFETCH(QString, count);
        QFETCH(QString, fingerprint);
        SeededRandomSource random(static_cast<std::uint64_t>(qHash(operation) ^ qHash(count)) + 97u * unsigned(kind));
        FakeDrillView view;
        view.termCount = count.toStdString();
        DrillState state;
        Fingerprint print;
        const ProblemMaker make = MakerOf(kind);
        for (int i = 0; i < kPresses; ++i) {
            view.operationChoice = operation == QLatin1String(kEveryChoice)
                                       ? kChoices[static_cast<std::size_t>(i) % std::size(kChoices)]
                                       : operation.toStdString();
            view.log.clear();
            const bool made = RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) { make(s, v, random); });
            print.Add(static_cast<long long>(made));
            print.Add(view.feedback);
            print.Add(view.problem);
            for (const std::string &call : view.log) print.Add(call);
            AddBehaviour(print, state);
            if (!made) continue;
            // The text is the data's rendering, and the data's exact answer is the drill's answer.
            QCOMPARE(DrillProblemText(state.problem), state.problemText);
            QVERIFY2(state.problem.answer.known, state.problemText.c_str());
            const double exact = static_cast<double>(state.problem.answer.numerator) /
                                 static_cast<double>(state.problem.answer.denominator);
            const double slack = state.fractionMode ? 1e-12 * std::max(1.0, std::fabs(exact))
                                                    : 0.0005 + 1e-12 * std::max(1.0, std::fabs(exact));
            QVERIFY2(std::fabs(exact - state.answer) <= slack, state.problemText.c_str());
            // Two misses, then the answer the drill gave, each judged on its own copy.
            DrillState answering = state;
            FakeDrillView boxes = view;
            (state.fractionMode ? boxes.wholePart : boxes.solution) = std::fabs(state.answer) >= 0.5 ? "0" : "1";
            boxes.numerator = "0";
            boxes.denominator = "1";
            for (int miss = 0; miss < 2; ++miss) {
                print.Add(static_cast<long long>(
                    RunDrillEvent(answering, boxes, [](DrillState &s, DrillView &v) { CheckAnswer(s, v); })));
                print.Add(boxes.feedback);
                AddBehaviour(print, answering);
            }
            DrillState right = state;
            if (state.fractionMode) {
                const MixedNumber &fraction = state.fractionAnswer;
                boxes.wholePart = fraction.whole != 0 ? NumberText(fraction.whole) : (state.answer < 0 ? "-" : "");
                boxes.numerator = NumberText(fraction.numerator);
                boxes.denominator = NumberText(fraction.denominator);
            } else {
                boxes.solution = NumberText(state.answer);
            }
            print.Add(static_cast<long long>(
                RunDrillEvent(right, boxes, [](DrillState &s, DrillView &v) { CheckAnswer(s, v); })));
            print.Add(boxes.feedback);
            AddBehaviour(print, right);
        }
        const QString got = QString::number(print.value(), 16);
        if (qEnvironmentVariableIsSet("QUORVEL_PRINT_FINGERPRINTS"))
            std::printf("ROW %d|%s|%s|%s\n", kind, qPrintable(operation), qPrintable(count), qPrintable(got));
        QCOMPARE(got, fingerprint);
    }
};

QTEST_APPLESS_MAIN(TestProblemRecord)
#include "test_problem_record.moc"
