// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Order-of-operations problems: the exact texts and values of scripted problems, the limits on
// the number of terms, and, over many seeded problems, that the text read with the usual
// precedence has the answer's value.
#include "engine/drill_error.h"
#include "engine/drill_event.h"
#include "engine/order_of_operations_problems.h"
#include "tests/support/expression_reader.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/scripted_random_source.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

using quorvel::DrillError;
using quorvel::DrillState;
using quorvel::NumberText;
using quorvel::testing::DrawFor;
using quorvel::testing::ExpressionReader;
using quorvel::testing::FakeDrillView;
using quorvel::testing::ScriptedRandomSource;
using quorvel::testing::SignDrawFor;

namespace {

// The three draws of one position: sign, magnitude, code.
void ScriptTerm(ScriptedRandomSource &random, int sign, int magnitude, int code) {
    // Pushes the draws for one position in the order sign, magnitude, code; the generator reads
    // them in that order, so swapping two would feed a magnitude draw in as a sign.
    random.Add(SignDrawFor(sign));
    random.Add(DrawFor(magnitude, 10));
    random.Add(DrawFor(code, 100));
}

// Terms given by value (never 0), one code per position, then the split-point draw.
ScriptedRandomSource ScriptProblem(const QList<int> &values, const QList<int> &codes, float splitDraw) {
    // Each value becomes a sign from its own sign and a magnitude from its absolute value; a 0
    // would script a drawn zero, which the generator turns into -1, so the texts would no longer
    // match the values. The split-point draw comes only after all terms.
    ScriptedRandomSource random;
    for (qsizetype t = 0; t < values.size(); ++t)
        ScriptTerm(random, values[t] < 0 ? -1 : 1, std::abs(values[t]), codes[t]);
    random.Add(splitDraw);
    return random;
}

} // namespace

// Each slot pair checks one rule of the generator: the `_data` slot lists rows, and the slot of
// the same name feeds each row through a scripted or seeded source and compares the resulting
// state, view and draw counts.
class TestOrderOfOperations : public QObject {
    Q_OBJECT

private slots:
    void makesProblem_data();
    void makesProblem();
    void drawnZeroBecomesMinusOne_data();
    void drawnZeroBecomesMinusOne();
    void termCountLimits_data();
    void termCountLimits();
    void termCountTooLargeToReadChangesNothing_data();
    void termCountTooLargeToReadChangesNothing();
    void splitPoint_data();
    void splitPoint();
    void replacesPreviousProblem();
    void expressionHasItsValue_data();
    void expressionHasItsValue();
};

void TestOrderOfOperations::makesProblem_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("codes"); // position 0's code is drawn but plays no part
    QTest::addColumn<float>("splitDraw");
    QTest::addColumn<QString>("problem");
    // The problem text must match both the state and the view. The answer text is NumberText of
    // the answer: non-negatives start with a blank and there is no zero before the point, as the
    // rows " 2.333" and " .429" show.
    QTest::addColumn<QString>("answerText");

    // The worked examples.
    // clang-format off
    QTest::newRow("core minus, then [E] * T") << QList<int>{4, -2, 5} << QList<int>{0, 52, 30} << 0.5f
                                               << "[ 4-(-2)] *  5" << " 30";
    // Four terms with draw 0.5 split after 2, so 3 and 7 form the core, added because code 12 is
    // below 40, giving 10. Code 97 makes (-1) / {10} = -0.1, and code 85 makes -0.1 - 2^2 = -4.1.
    QTest::newRow("T / {E}, then E-T^2") << QList<int>{3, 7, -1, 2} << QList<int>{0, 12, 97, 85} << 0.5f
                                         << "(-1) / { 3+ 7}- 2^2" << "-4.1";
    // Five terms with draw 0.9 split after 3. Code 45 subtracts and code 10 adds, so the core is
    // -4-6+1 = -9. Code 70 gives (-3) * [-9] = 27, and code 18 gives 2 - (27) = -25.
    QTest::newRow("three in the core, T * [E], T - (E)")
        << QList<int>{-4, 6, 1, -3, 2} << QList<int>{0, 45, 10, 70, 18} << 0.9f << " 2 - ((-3) * [(-4)- 6+ 1])"
        << "-25";
    // Code 96 would divide 6 by a core of zero, so the text becomes {E} / T instead: 0 / 6 = 0.
    QTest::newRow("zero guard") << QList<int>{2, 2, 6} << QList<int>{0, 60, 96} << 0.5f << "{ 2- 2} / 6" << " 0";
    // 7 / 3 = 2.3333... is held at three places, so the answer is 2.333.
    QTest::newRow("answer rounded") << QList<int>{5, 2, 3} << QList<int>{0, 20, 81} << 0.5f << "{ 5+ 2} / 3"
                                    << " 2.333";

    // Every wrapping shape at both ends of its range of codes, after the core " 5+ 2" (7).
    const struct {
        int code;
        const char *problem;
        const char *answer;
    } shapes[] = {
        {0, " 5+ 2+ 3", " 10"},          {7, " 5+ 2+ 3", " 10"},          {8, " 5+ 2- 3", " 4"},
        {14, " 5+ 2- 3", " 4"},          {15, " 3 - ( 5+ 2)", "-4"},      {29, " 3 - ( 5+ 2)", "-4"},
        {30, "[ 5+ 2] *  3", " 21"},     {65, "[ 5+ 2] *  3", " 21"},     {66, " 3 * [ 5+ 2]", " 21"},
        {78, " 3 * [ 5+ 2]", " 21"},     {79, "{ 5+ 2} / 3", " 2.333"},   {83, "{ 5+ 2} / 3", " 2.333"},
        {84, " 5+ 2- 3^2", "-2"},        {89, " 5+ 2- 3^2", "-2"},        {90, " 5+ 2+ 3^2", " 16"},
        {94, " 5+ 2+ 3^2", " 16"},       {95, " 3 / { 5+ 2}", " .429"},   {99, " 3 / { 5+ 2}", " .429"},
    };
    // Codes fall in ranges: 0-7 E+T, 8-14 E-T, 15-29 T-(E), 30-65 [E]*T, 66-78 T*[E], 79-83 {E}/T,
    // 84-89 E-T^2, 90-94 E+T^2, 95-99 T/{E}. Each row tests both edges of one range with values 5,
    // 2, 3, where core code 0 adds.
    for (const auto &shape : shapes)
        QTest::addRow("code %d", shape.code) << QList<int>{5, 2, 3} << QList<int>{0, 0, shape.code} << 0.5f
                                             << shape.problem << shape.answer;

    // A negative wrapping term keeps its brackets, and its square is the square of the negative.
    QTest::newRow("negative T - (E)") << QList<int>{5, 2, -5} << QList<int>{0, 0, 20} << 0.5f << "(-5) - ( 5+ 2)"
                                      << "-12";
    // 7 * (-5) = -35. The bracketed negative follows the operator after the two blanks that a
    // positive term's own blank makes.
    QTest::newRow("negative [E] * T") << QList<int>{5, 2, -5} << QList<int>{0, 0, 40} << 0.5f << "[ 5+ 2] * (-5)"
                                      << "-35";
    // 7 / (-5) = -1.4. With a negative term the text has no blank between "/" and "(".
    QTest::newRow("negative {E} /T") << QList<int>{5, 2, -5} << QList<int>{0, 0, 80} << 0.5f << "{ 5+ 2} /(-5)"
                                     << "-1.4";
    // The square applies to the bracketed -5: 7 - 25 = -18, not 7 + 25.
    QTest::newRow("negative E-T^2") << QList<int>{5, 2, -5} << QList<int>{0, 0, 86} << 0.5f << " 5+ 2-(-5)^2"
                                    << "-18";

    // The core joins split at 39/40; a negative first term starts the text without a blank.
    QTest::newRow("core code 39 adds") << QList<int>{-5, 2, 3} << QList<int>{0, 39, 0} << 0.5f << "(-5)+ 2+ 3"
                                       << " 0";
    // Code 40 subtracts in the core: -5-2 = -7. The last term's code 0 then adds 3, giving -4.
    QTest::newRow("core code 40 subtracts") << QList<int>{-5, 2, 3} << QList<int>{0, 40, 0} << 0.5f
                                            << "(-5)- 2+ 3" << "-4";

    // The same kind of bracket nests directly.
    QTest::newRow("nested products") << QList<int>{5, 3, 2, 4} << QList<int>{0, 0, 30, 30} << 0.5f
                                     << "[[ 5+ 3] *  2] *  4" << " 64";

    // A zero made by multiplying zero by a negative term is -0; the guard still divides it by the
    // term, and the answer shows as a plain zero.
    QTest::newRow("zero guard after a negative product")
        << QList<int>{2, 2, -3, 5} << QList<int>{0, 60, 30, 97} << 0.5f << "{[ 2- 2] * (-3)} / 5" << " 0";
    // The guard begins at 95, the first code of the T / {E} range.
    QTest::newRow("zero guard at code 95") << QList<int>{2, 2, 6} << QList<int>{0, 60, 95} << 0.5f << "{ 2- 2} / 6"
                                           << " 0";
    // At code 94 there is no division, so no guard applies: 0 + 6^2 = 36.
    QTest::newRow("no zero guard below code 95") << QList<int>{2, 2, 6} << QList<int>{0, 60, 94} << 0.5f
                                                 << " 2- 2+ 6^2" << " 36";

    // A running value only nearly zero (6.999999999999999 - 7) is divided by, as the text says:
    // the answer is large but finite.
    QTest::newRow("nearly zero is a divisor") << QList<int>{1, 6, 9, 9, 7, 1} << QList<int>{0, 0, 97, 97, 10, 97}
                                              << 0.1f << " 1 / { 9 / { 9 / { 1+ 6}}- 7}"
                                              << "-1.12589990684262E+15";
    // clang-format on
}

// The count box is set to the number of scripted terms, so the generator consumes exactly the
// scripted draws. Besides the text and answer, the test checks that the answer is already rounded
// to three places, that the generator reseeds the source once, and that the count is kept in the
// state.
void TestOrderOfOperations::makesProblem() {
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, codes);
    QFETCH(float, splitDraw);
    QFETCH(QString, problem);
    QFETCH(QString, answerText);

    ScriptedRandomSource random = ScriptProblem(values, codes, splitDraw);
    DrillState state;
    FakeDrillView view;
    view.termCount = std::to_string(values.size());
    quorvel::MakeOrderOfOperationsProblem(state, view, random);

    QCOMPARE(QString::fromStdString(state.problemText), problem);
    QCOMPARE(QString::fromStdString(view.problem), problem);
    QCOMPARE(QString::fromStdString(NumberText(state.answer)), answerText);
    QCOMPARE(state.answer, quorvel::RoundTo(state.answer, 3));
    QCOMPARE(random.left(), std::size_t{0}); // three draws per term and one for the split point
    QCOMPARE(random.reseeds(), 1);
    QCOMPARE(state.termCount, values.size());
}

void TestOrderOfOperations::drawnZeroBecomesMinusOne_data() {
    QTest::addColumn<int>("sign");
    QTest::newRow("+0") << 1;
    QTest::newRow("-0") << -1;
}

// The first and third terms draw magnitude 0 with the row's sign, and both show as (-1). The
// middle term's code 0 adds in the core, and code 30 wraps as [E] * T, so the answer is (-1+4) *
// (-1) = -3.
void TestOrderOfOperations::drawnZeroBecomesMinusOne() {
    QFETCH(int, sign);
    ScriptedRandomSource random;
    ScriptTerm(random, sign, 0, 0);
    ScriptTerm(random, 1, 4, 0);
    ScriptTerm(random, sign, 0, 30);
    random.Add(0.5f);
    DrillState state;
    FakeDrillView view;
    view.termCount = "3";
    quorvel::MakeOrderOfOperationsProblem(state, view, random);

    QCOMPARE(QString::fromStdString(state.problemText), QString("[(-1)+ 4] * (-1)"));
    QCOMPARE(state.answer, -3.0);
}

// A count that is empty, unreadable, or below 3 becomes 3, and one above 11 is held to 11. Halves
// round to even before that limit, so 2.5 goes to 2 and is then raised to 3, while 3.5 goes to 4.
void TestOrderOfOperations::termCountLimits_data() {
    QTest::addColumn<QString>("termCountText");
    QTest::addColumn<int>("terms");
    QTest::newRow("empty") << "" << 3;
    QTest::newRow("not a number") << "abc" << 3;
    QTest::newRow("0") << "0" << 3;
    QTest::newRow("1") << "1" << 3;
    QTest::newRow("2") << "2" << 3;
    QTest::newRow("negative") << "-4" << 3;
    QTest::newRow("2.5 rounds to even") << "2.5" << 3;
    QTest::newRow("3.5 rounds to even") << "3.5" << 4;
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("10") << "10" << 10;
    QTest::newRow("11 fills the table") << "11" << 11;
    QTest::newRow("12 is held to 11") << "12" << 11;
    QTest::newRow("largest count") << "32767" << 11;
}

void TestOrderOfOperations::termCountLimits() {
    QFETCH(QString, termCountText);
    QFETCH(int, terms);
    ScriptedRandomSource random;
    // Magnitudes cycle through 1..9 and never reach 0. Code 50 adds in the core and wraps as [E] *
    // T. Split draw 0 gives the lowest split point.
    for (int t = 0; t < terms; ++t) ScriptTerm(random, 1, 1 + t % 9, 50);
    random.Add(0.0f);
    DrillState state;
    FakeDrillView view;
    view.termCount = termCountText.toStdString();
    quorvel::MakeOrderOfOperationsProblem(state, view, random);

    // No draws may be left, so exactly `terms` triples were drawn. The reader must also find that
    // many numbers in the text.
    QCOMPARE(state.termCount, terms);
    QCOMPARE(random.left(), std::size_t{0});
    ExpressionReader reader(state.problemText);
    double value = 0;
    QVERIFY2(reader.Read(value), reader.failure().c_str());
    QCOMPARE(reader.numbers(), terms);
}

void TestOrderOfOperations::termCountTooLargeToReadChangesNothing_data() {
    QTest::addColumn<QString>("termCountText");
    QTest::newRow("above 32767") << "40000";
    QTest::newRow("below -32768") << "-40000";
    QTest::newRow("beyond a Double") << "1E400";
}

// Runs the generator twice with an unreadable count. Inside RunDrillEvent the refusal must report
// failure and leave both the state and the view's problem and solution as they were. Called
// directly, the generator must throw an Overflow DrillError whose message is the feedback the
// event showed.
void TestOrderOfOperations::termCountTooLargeToReadChangesNothing() {
    QFETCH(QString, termCountText);
    quorvel::SeededRandomSource random(7);
    DrillState state;
    state.problemText = "[ 4-(-2)] *  5";
    state.answer = 30;
    state.attempt = 2;
    // The snapshot is compared whole after the event, so a change to any field counts as a
    // failure.
    const DrillState before = state;
    FakeDrillView view;
    view.problem = state.problemText;
    view.solution = "31";
    view.termCount = termCountText.toStdString();

    const bool completed = quorvel::RunDrillEvent(state, view, [&random](DrillState &s, quorvel::DrillView &v) {
        quorvel::MakeOrderOfOperationsProblem(s, v, random);
    });

    QVERIFY(!completed);
    QVERIFY(state == before);
    QCOMPARE(QString::fromStdString(view.problem), QString("[ 4-(-2)] *  5"));
    QCOMPARE(QString::fromStdString(view.solution), QString("31"));
    // The feedback is copied before the direct call, so the comparison below is against what the
    // event showed.
    const std::string shown = view.feedback;
    try {
        quorvel::MakeOrderOfOperationsProblem(state, view, random);
        QFAIL("expected DrillError");
    } catch (const DrillError &error) {
        QCOMPARE(error.kind(), DrillError::Kind::Overflow);
        QCOMPARE(QString::fromStdString(shown), QString(error.what()));
    }
}

// A draw of 0 always splits after 2. Higher draws move the split later, up to 6 for 11 terms,
// which leaves five wrapping terms.
void TestOrderOfOperations::splitPoint_data() {
    QTest::addColumn<int>("terms");
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("split");
    QTest::newRow("3, highest draw") << 3 << 0.99999994f << 2;
    QTest::newRow("4, highest draw") << 4 << 0.99999994f << 2;
    QTest::newRow("5, below two thirds") << 5 << 0.6666666f << 2;
    QTest::newRow("5, from two thirds") << 5 << 0.6666667f << 3;
    QTest::newRow("6, lowest draw") << 6 << 0.0f << 2;
    QTest::newRow("6, half") << 6 << 0.5f << 3;
    QTest::newRow("7, highest draw") << 7 << 0.99999994f << 4;
    QTest::newRow("8, highest draw") << 8 << 0.99999994f << 4;
    QTest::newRow("10, highest draw") << 10 << 0.99999994f << 5;
    QTest::newRow("11, lowest draw") << 11 << 0.0f << 2;
    QTest::newRow("11, highest draw") << 11 << 0.99999994f << 6;
}

void TestOrderOfOperations::splitPoint() {
    QFETCH(int, terms);
    QFETCH(float, draw);
    QFETCH(int, split);
    // Every term 1 with code 30: a core sum, then one "[...] * 1" per wrapping term.
    ScriptedRandomSource random;
    // All terms are 1 with code 30, so the core sums to `split` and each wrapping "* 1" keeps that
    // value. For example, 4 terms split after 2 give "[[ 1+ 1] *  1] *  1" = 2.
    for (int t = 0; t < terms; ++t) ScriptTerm(random, 1, 1, 30);
    random.Add(draw);
    DrillState state;
    FakeDrillView view;
    view.termCount = std::to_string(terms);
    quorvel::MakeOrderOfOperationsProblem(state, view, random);

    std::string expected = " 1";
    for (int t = 1; t < split; ++t) expected += "+ 1";
    for (int t = split; t < terms; ++t) expected = "[" + expected + "] *  1";
    QCOMPARE(QString::fromStdString(state.problemText), QString::fromStdString(expected));
    QCOMPARE(state.answer, double(split));
}

// Starts from leftovers of an earlier fraction problem and checks that a new problem resets the
// attempt to 1, leaves fraction mode, and clears the solution and feedback. The view calls must
// come in this exact order.
void TestOrderOfOperations::replacesPreviousProblem() {
    ScriptedRandomSource random = ScriptProblem({4, -2, 5}, {0, 52, 30}, 0.5f);
    DrillState state;
    state.fractionMode = true;
    state.attempt = 2;
    state.problemText = "earlier";
    FakeDrillView view;
    view.layout = FakeDrillView::Layout::Fraction;
    view.feedback = "Try Again!";
    view.solution = "12";
    view.termCount = "3";
    quorvel::MakeOrderOfOperationsProblem(state, view, random);

    QCOMPARE(state.attempt, 1);
    QVERIFY(!state.fractionMode);
    QCOMPARE(view.layout, FakeDrillView::Layout::Single);
    QVERIFY(view.solution.empty());
    QVERIFY(view.feedback.empty());
    const std::vector<std::string> changes = {"ClearFeedback", "ShowSingleAnswerLayout", "SetProblem"};
    QCOMPARE(view.log, changes);
}

void TestOrderOfOperations::expressionHasItsValue_data() {
    QTest::addColumn<int>("terms");
    for (int terms = 3; terms <= 11; ++terms) QTest::addRow("%d terms", terms) << terms;
}

// For each count, 3000 problems from a fixed seed are read back with the usual precedence. Each
// must have `terms` one-digit numbers and a finite value whose three-place rounding equals the
// stored answer.
void TestOrderOfOperations::expressionHasItsValue() {
    QFETCH(int, terms);
    // Pieces that only some shapes write: each must turn up, or the run proved little.
    std::map<std::string, int> seen = {{" - (", 0}, {"] * ", 0}, {" * [", 0}, {"} /", 0},
                                       {" / {", 0}, {"-", 0},    {"+", 0},    {"^2", 0}};
    // The seed depends on the count, so every row is reproducible yet draws different problems.
    quorvel::SeededRandomSource random(static_cast<std::uint64_t>(1000 + terms));
    DrillState state;
    FakeDrillView view;
    view.termCount = std::to_string(terms);
    for (int problem = 0; problem < 3000; ++problem) {
        quorvel::MakeOrderOfOperationsProblem(state, view, random);
        ExpressionReader reader(state.problemText);
        double value = 0;
        const QByteArray context = QByteArray::fromStdString(state.problemText);
        QVERIFY2(reader.Read(value), (reader.failure() + " in " + state.problemText).c_str());
        QVERIFY2(reader.numbers() == terms, context);
        QVERIFY2(reader.allOneDigit(), context);
        QVERIFY2(std::isfinite(value), context);
        QVERIFY2(
            quorvel::RoundTo(value, 3) == state.answer,
            (state.problemText + " reads as " + NumberText(value) + ", answer " + NumberText(state.answer)).c_str());
        for (auto &[piece, count] : seen)
            if (state.problemText.find(piece) != std::string::npos) ++count;
    }
    // A piece never written means the run never exercised that shape, so its values went
    // unchecked.
    for (const auto &[piece, count] : seen) QVERIFY2(count > 0, ("never wrote \"" + piece + "\"").c_str());
}

QTEST_APPLESS_MAIN(TestOrderOfOperations)
#include "test_order_of_operations.moc"
