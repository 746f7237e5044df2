// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A million seeded problems of every kind and operation, each made, checked against its own text
// and answered right and wrong: not one may break an invariant.
#include "engine/answer_checker.h"
#include "engine/decimal_problems.h"
#include "engine/drill_event.h"
#include "engine/fraction_problems.h"
#include "engine/integer_problems.h"
#include "engine/order_of_operations_problems.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/problem_invariants.h"
#include "tests/support/qt_strings.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

using Make = std::function<void(DrillState &, DrillView &, RandomSource &)>;
using Fault = std::function<std::string(const DrillState &, const std::string &)>;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_TEST_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QUORVEL_TEST_UNDER_ASAN)
// Instrumented, the engine runs some fifteen times slower and a million problems would outlast the
// test function's time limit; the sanitizers look for faults of memory and arithmetic, which a
// tenth of the problems reaches as well. The plain build makes the full million.
constexpr int kProblems = 100'000;
#else
constexpr int kProblems = 1'000'000;
#endif

// Types the answer as a student who knows it would: the number as shown, or the mixed number in
// the three boxes. `off` makes it wrong by a small amount.
void TypeAnswer(const DrillState &state, FakeDrillView &view, bool off) {
    if (!state.fractionMode) {
        view.solution = NumberText(off ? state.answer + 0.5 + std::fabs(state.answer) * 1e-3 : state.answer);
        return;
    }
    view.wholePart = state.fractionAnswer.whole != 0 ? NumberText(state.fractionAnswer.whole)
                                                     : (state.answer < 0 ? "-" : "");
    view.numerator = NumberText(static_cast<Integer>(state.fractionAnswer.numerator + (off ? 1 : 0)));
    view.denominator = NumberText(state.fractionAnswer.denominator);
}

// What the exact arithmetic of the test finds wrong, counted over all the problems of a row.
struct Tally {
    long nearMissesRight = 0;   // a shown answer with its last digit moved by one, judged right
    long halvesWrong = 0;       // a neighbour of an exact half-thousandth, judged wrong
    long fractionsImproper = 0; // an answer's fraction not proper, not in lowest terms, or not the exact value
    long answerKeysInexact = 0; // NumberText(Answer) is not the text of the exact answer's nearest Double
    // The same for integer and decimal products whose exact value the engine keeps (the product of
    // the terms, whole or in hundredths, fits in 128 bits).
    long productKeysInexact = 0;
    // Longer products, worked in Doubles term by term: shown for the record, not held to 0.
    long productKeysInexactInDoubles = 0;
    // Products of eleven or twelve decimal terms, whose exact value needs more than 128 bits: their
    // near misses are judged against the shown answer instead.
    long notWorkedExactly = 0;
};

// The verdict on `typed`, as a first try; the problem stays as it is.
bool JudgedRight(DrillState state, FakeDrillView &view, const std::string &typed) {
    view.solution = typed;
    state.attempt = 1;
    CheckAnswer(state, view);
    return view.feedback == "Correct";
}

// The shown answer with the last digit of its mantissa moved down and up by one, where it can be.
std::vector<std::string> NearMisses(const std::string &shown) {
    const std::size_t e = shown.find('E');
    const std::size_t last = (e == std::string::npos ? shown.size() : e) - 1;
    std::vector<std::string> misses;
    for (int step : {-1, 1}) {
        const int digit = shown[last] - '0' + step;
        if (digit < 0 || digit > 9) continue;
        std::string miss = shown;
        miss[last] = static_cast<char>('0' + digit);
        misses.push_back(miss);
    }
    return misses;
}

// Whether the engine keeps a product exactly: the product of its terms, counted in hundredths for a
// decimal problem, fits in 128 bits.
bool ProductWorkedExactly(const DrillState &state, const exact::Fraction &value) {
    const bool decimal = std::string(QTest::currentDataTag()).starts_with("decimal");
    if (!decimal) return true; // at most twelve terms of -99..99 here
    const int places = 2 * state.termCount;
    if (places > 36) return false;
    const exact::Wide unit = exact::PowerOfTen(places);
    return unit % value.den == 0 && exact::Times(value.num, unit / value.den).has_value();
}

// Single-box problems: a near miss is right only when it is a fair rounding to thousandths of the
// exact answer, and both neighbours of an exact half-thousandth are right.
void TallySingleBox(const DrillState &state, FakeDrillView &view, Tally &tally) {
    bool tooLarge = false;
    const auto value = ExactLeftToRightValue(state, tooLarge);
    QVERIFY2(value || tooLarge, state.problemText.c_str());
    const exact::Fraction halfThousandth{1, 2000};
    const std::string shown = NumberText(state.answer);
    const exact::Fraction reference = value ? *value : *exact::OfDecimalText(shown);
    tally.notWorkedExactly += !value;
    for (const std::string &miss : NearMisses(shown)) {
        const auto typed = exact::OfDecimalText(miss);
        QVERIFY2(typed, miss.c_str());
        const bool thousandths = (exact::Fraction::Of(typed->num * 1000, typed->den).den == 1);
        const bool fair = thousandths && exact::Distance(*typed, reference) <= halfThousandth;
        if (!fair && JudgedRight(state, view, miss)) ++tally.nearMissesRight;
    }
    if (!value) return;
    const auto scaledNumerator = exact::Times(value->num, 1000);
    const exact::Fraction scaled = scaledNumerator ? exact::Fraction::Of(*scaledNumerator, value->den)
                                                   : exact::Fraction{};
    if (scaled.den == 2 && exact::Magnitude(scaled.num) < 2'000'000'000'000'000) {
        for (const exact::Wide neighbour : {(scaled.num - 1) / 2, (scaled.num + 1) / 2}) {
            const std::string typed = NumberText(static_cast<double>(static_cast<long long>(neighbour)) / 1000.0);
            if (!JudgedRight(state, view, typed)) ++tally.halvesWrong;
        }
    }
    // A rounded quotient is shown as the rounding rule gives it; sums and differences are exact.
    const bool inexact = NumberText(state.answer) != NumberText(exact::NearestDouble(*value));
    if (state.problemText.find('*') != std::string::npos)
        (ProductWorkedExactly(state, *value) ? tally.productKeysInexact : tally.productKeysInexactInDoubles) += inexact;
    else if (state.problemText.find('/') == std::string::npos)
        tally.answerKeysInexact += inexact;
}

// Fraction problems: the answer is a whole number, or a whole part and a proper fraction in
// lowest terms, of exactly the value of the text; the answer key shows its nearest Double.
void TallyFraction(const DrillState &state, const std::string &choice, Tally &tally) {
    std::string fault;
    const auto value = FractionProblemValue(state, choice, fault);
    QVERIFY2(value, (fault + " in " + state.problemText).c_str());
    const exact::Fraction exactValue = *value;
    const long long numerator = state.fractionAnswer.numerator, denominator = state.fractionAnswer.denominator;
    const bool proper = numerator >= 0 && denominator >= 1 && numerator < denominator &&
                        std::gcd(numerator, denominator) == 1 && (numerator != 0 || denominator == 1);
    const long long sign = state.answer < 0 ? -1 : 1;
    const exact::Fraction held = exact::Fraction::Of(
        sign * (std::llabs(state.fractionAnswer.whole) * denominator + numerator), denominator);
    const bool wholeMatchesSign = state.fractionAnswer.whole == 0 || (state.fractionAnswer.whole < 0) == (sign < 0);
    if (!proper || !wholeMatchesSign || !(held == exactValue)) ++tally.fractionsImproper;
    if (NumberText(state.answer) != NumberText(exact::NearestDouble(exactValue))) ++tally.answerKeysInexact;
}

} // namespace

class TestManyProblems : public QObject {
    Q_OBJECT

private slots:
    void everyProblemHoldsTogether_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<Make>("make");
        QTest::addColumn<Fault>("fault");
        const Fault orderFault = [](const DrillState &state, const std::string &) {
            return OrderOfOperationsProblemFault(state);
        };
        for (const char *choice :
             {kAdditionOnly, kSubtractionOnly, kAddSubtractCombination, kMultiplicationOnly, kDivisionOnly}) {
            QTest::addRow("integer, %s", choice) << choice << Make(MakeIntegerProblem) << Fault(IntegerProblemFault);
            QTest::addRow("decimal, %s", choice) << choice << Make(MakeDecimalProblem) << Fault(DecimalProblemFault);
            QTest::addRow("fraction, %s", choice) << choice << Make(MakeFractionProblem) << Fault(FractionProblemFault);
        }
        QTest::newRow("order of operations")
            << QString(kOrderOfOperations) << Make(MakeOrderOfOperationsProblem) << orderFault;
    }
    void everyProblemHoldsTogether() {
        QFETCH(QString, choice);
        QFETCH(Make, make);
        QFETCH(Fault, fault);
        SeededRandomSource random(qHash(choice) ^ static_cast<std::uint64_t>(QTest::currentDataTag()[0]));
        FakeDrillView view;
        view.operationChoice = S(choice);
        DrillState state;
        Tally tally;
        const int problems = kProblems / 16;
        for (int i = 0; i < problems; ++i) {
            view.termCount = std::to_string(1 + i % 12);
            if (!RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) { make(s, v, random); }))
                QFAIL(("refused: " + view.feedback).c_str());
            const std::string wrong = fault(state, view.operationChoice);
            QVERIFY2(wrong.empty(), (wrong + " in " + state.problemText).c_str());

            TypeAnswer(state, view, true);
            QVERIFY(RunDrillEvent(state, view, CheckAnswer));
            QVERIFY2(view.feedback == "Try Again!", (state.problemText + ": " + view.feedback).c_str());
            TypeAnswer(state, view, false);
            QVERIFY(RunDrillEvent(state, view, CheckAnswer));
            QVERIFY2(view.feedback == "Correct", (state.problemText + ": " + view.feedback).c_str());

            if (state.fractionMode) {
                TallyFraction(state, view.operationChoice, tally);
            } else if (choice != kOrderOfOperations) {
                TallySingleBox(state, view, tally);
            }
            if (QTest::currentTestFailed()) return;
        }
        qInfo("%s: near misses judged right %ld, neighbours of exact halves judged wrong %ld, "
              "fraction answers not proper, reduced and exact %ld, answer-key texts not exact %ld "
              "(of products worked exactly %ld, of longer products worked in Doubles %ld), worked against the "
              "shown answer %ld",
              QTest::currentDataTag(), tally.nearMissesRight, tally.halvesWrong, tally.fractionsImproper,
              tally.answerKeysInexact, tally.productKeysInexact, tally.productKeysInexactInDoubles,
              tally.notWorkedExactly);
        QCOMPARE(tally.nearMissesRight, 0L);
        QCOMPARE(tally.halvesWrong, 0L);
        QCOMPARE(tally.fractionsImproper, 0L);
        QCOMPARE(tally.answerKeysInexact, 0L);
        QCOMPARE(tally.productKeysInexact, 0L);
    }
};

QTEST_APPLESS_MAIN(TestManyProblems)
#include "test_many_problems.moc"
