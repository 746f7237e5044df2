// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The Decimal button: terms, problem text and answer, made through scripted and seeded draws.
#include "engine/answer_checker.h"
#include "engine/decimal_problems.h"
#include "engine/drill_event.h"
#include "tests/engine/scripted_problems.h"

#include <QtTest>

#include <cmath>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Adds the draws that make one decimal term, written as it shows ("12.07", "-3.5", "7").
void ScriptDecimalTerm(ScriptedRandomSource &random, const QString &text) {
    // Adds four draws per term, in the order the maker consumes them: whole part, hundredths,
    // sign, then operator. For "12.07" the whole part is 12, drawn as 11 of 20, and the hundredths
    // are "07", so 7 of 100. For "-3.5" the hundredths are "5", padded to "50", so 50. For "7" the
    // empty decimals pad to "00", so 0.
    const ScriptedTerm term(text);
    const int whole = term.magnitude.section('.', 0, 0).toInt();
    const int hundredths = term.magnitude.section('.', 1).leftJustified(2, '0').toInt();
    // Whole parts run from 1 to 20, so subtracting one maps them onto 20 slots from 0 to 19.
    random.Add(DrawFor(whole - 1, 20));
    random.Add(DrawFor(hundredths, 100));
    random.Add(SignDrawFor(term.sign));
    term.AddOperatorDraw(random);
}

// Scripts the terms' draws one after another, so the list order is the order the problem shows
// them. An empty list gives a source with nothing to draw.
ScriptedRandomSource ScriptDecimalTerms(const QStringList &terms) {
    ScriptedRandomSource random;
    for (const QString &term : terms) ScriptDecimalTerm(random, term);
    return random;
}

// The terms and the operators between them, read back from a problem text.
struct ShownProblem {
    // Each term keeps its leading sign character, a blank or '-'.
    std::vector<std::string> terms;
    // One character per gap between terms, so a problem of n terms has n-1 operators.
    std::string operators;
};

// A term shows a sign (a blank when positive), digits, and at most two decimal places.
bool IsDecimalTermText(std::string_view text) {
    // A term needs a sign character and at least one digit; anything else is not a term.
    if (text.size() < 2 || (text[0] != ' ' && text[0] != '-')) return false;
    const std::size_t point = text.find('.');
    // A term without a point, such as " 7", is digits only.
    if (point == std::string_view::npos) return IsDigits(text.substr(1));
    const std::string_view decimals = text.substr(point + 1);
    // Both sides of the point must be digits, and more than two decimal places are rejected.
    return IsDigits(text.substr(1, point - 1)) && IsDigits(decimals) && decimals.size() <= 2;
}

// Any term that fails the check empties the whole result, so the size check in the seeded test
// catches it.
ShownProblem ReadDecimalProblem(const std::string &problem) {
    ShownProblem shown;
    for (const BracketedTerm &term : ReadTermRow(problem)) {
        if (!IsDecimalTermText(term.inside)) return {};
        // The first term's operator slot is skipped, since nothing stands before it.
        if (!shown.terms.empty()) shown.operators += term.op;
        shown.terms.push_back(term.inside);
    }
    return shown;
}

} // namespace

class TestDecimalProblems : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void termCountLimits_data();
    void termCountLimits();
    void answerIsNotRoundedButForQuotients_data();
    void answerIsNotRoundedButForQuotients();
    void refusedEventsChangeNothing_data();
    void refusedEventsChangeNothing();
    void seededTermsStayInRange();
    void exactQuotients_data();
    void exactQuotients();
};

void TestDecimalProblems::workedExamples_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("symbolBefore");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answerText");
    QTest::addColumn<QString>("symbolAfter");

    // clang-format off
    QTest::newRow("addition") << kAdditionOnly << "" << "3" << QStringList{"12.07", "-3.5", "7"}
                              << "( 12.07)+(-3.5)+( 7)" << " 15.57" << "+";
    QTest::newRow("subtraction") << kSubtractionOnly << "" << "2" << QStringList{"-4.25", "-10.6"}
                                 << "(-4.25)-(-10.6)" << " 6.35" << "-";
    QTest::newRow("multiplication") << kMultiplicationOnly << "" << "2" << QStringList{"2.5", "-1.2"}
                                    << "( 2.5)*(-1.2)" << "-3" << "*";
    // Term by term in Doubles these products end in ...362 and ...081.
    QTest::newRow("product nearest its exact value")
        << kMultiplicationOnly << "" << "5" << QStringList{"18.09", "16.75", "5.85", "16.41", "8.59"}
        << "( 18.09)*( 16.75)*( 5.85)*( 16.41)*( 8.59)" << " 249868.200548363" << "*";
    QTest::newRow("negative product nearest its exact value")
        << kMultiplicationOnly << "" << "5" << QStringList{"16.11", "-19.84", "16.61", "5.18", "18.08"}
        << "( 16.11)*(-19.84)*( 16.61)*( 5.18)*( 18.08)" << "-497204.472477082" << "*";
    // A count of 10 still gives two terms, and 20.99/-3 = -6.99666… is shown to thousandths as
    // -6.997.
    QTest::newRow("division, always two numbers") << kDivisionOnly << "" << "10" << QStringList{"20.99", "-3"}
                                                  << "( 20.99)/(-3)" << "-6.997" << "/";
    QTest::newRow("division to thousandths") << kDivisionOnly << "" << "2" << QStringList{"10", "3"}
                                             << "( 10)/( 3)" << " 3.333" << "/";
    // The "-:" and "+:" prefixes choose each term's operator: 5.5-2.25+(-1.75) is 1.5, and "+" is
    // the last operator, so it stays.
    QTest::newRow("mixed addition and subtraction")
        << kAddSubtractCombination << "" << "3" << QStringList{"5.5", "-:2.25", "+:-1.75"}
        << "( 5.5)-( 2.25)+(-1.75)" << " 1.5" << "+";
    QTest::newRow("smallest and largest magnitudes") << kSubtractionOnly << "" << "2" << QStringList{"-1", "20.99"}
                                                     << "(-1)-( 20.99)" << "-21.99" << "-";
    // A single term draws no operator, so the "*" from before survives even under the addition
    // choice.
    QTest::newRow("one number: the first term alone") << kAdditionOnly << "*" << "1" << QStringList{"7"}
                                                      << "( 7)" << " 7" << "*";
    QTest::newRow("unmatched choice keeps the symbol before")
        << "multiplication only" << "*" << "2" << QStringList{"3.25", "-2"} << "( 3.25)*(-2)" << "-6.5" << "*";
    // An unknown choice with no earlier symbol puts no operator between the terms, and the answer
    // is the first term alone.
    QTest::newRow("unmatched choice, no symbol yet: nothing between, the first term")
        << "addition" << "" << "2" << QStringList{"3.25", "7.5"} << "( 3.25)( 7.5)" << " 3.25" << "";
    // clang-format on
}

void TestDecimalProblems::workedExamples() {
    QFETCH(QString, choice);
    QFETCH(QString, symbolBefore);
    QFETCH(QString, count);
    QFETCH(QStringList, terms);
    QFETCH(QString, problem);
    QFETCH(QString, answerText);
    QFETCH(QString, symbolAfter);

    ScriptedRandomSource random = ScriptDecimalTerms(terms);
    FakeDrillView view = ViewFor(choice, count);
    // Leaves the state as an earlier problem would, with a miss's feedback, fraction mode and a
    // second attempt, so the new problem starts from state that is not fresh.
    view.feedback = "Try Again!";
    DrillState state;
    state.currentOperation = OperationOfSymbol(symbolBefore.toStdString());
    state.fractionMode = true;
    state.attempt = 2;

    MakeDecimalProblem(state, view, random);

    QCOMPARE(QString::fromStdString(state.problemText), problem);
    QCOMPARE(QString::fromStdString(NumberText(state.answer)), answerText);
    QCOMPARE(QString::fromStdString(SymbolText(state.currentOperation)), symbolAfter);
    VerifyNewProblem(state, view, random, terms.size(), FakeDrillView::Layout::Single);
}

void TestDecimalProblems::termCountLimits_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("terms");

    // Empty, non-numeric and zero counts fall back to 2, and 2.5 and 3.5 round half to even,
    // giving 2 and 4. A count of 12 is kept even though it is past the list, and division always
    // uses 2.
    QTest::newRow("empty") << kAdditionOnly << "" << 2;
    QTest::newRow("not a number") << kSubtractionOnly << "abc" << 2;
    QTest::newRow("0") << kAdditionOnly << "0" << 2;
    QTest::newRow("1") << kAdditionOnly << "1" << 1;
    QTest::newRow("2.5 rounds to even") << kAdditionOnly << "2.5" << 2;
    QTest::newRow("3.5 rounds to even") << kAdditionOnly << "3.5" << 4;
    QTest::newRow("12, beyond the list") << kAddSubtractCombination << "12" << 12;
    QTest::newRow("multiplication keeps 10") << kMultiplicationOnly << "10" << 10;
    QTest::newRow("division: 7 gives 2") << kDivisionOnly << "7" << 2;
    QTest::newRow("division: negative gives 2") << kDivisionOnly << "-4" << 2;
}

void TestDecimalProblems::termCountLimits() {
    QFETCH(QString, choice);
    QFETCH(QString, count);
    QFETCH(int, terms);

    VerifyTermCount(MakeDecimalProblem, choice, count, terms, 3);
}

void TestDecimalProblems::answerIsNotRoundedButForQuotients_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("answerText");

    // Sums and differences are whole hundredths; the Double arithmetic alone would give
    // 3.3000000000000003, .879999999999999 (shown so) and -.650000000000002 (shown so).
    QTest::newRow("a sum is whole hundredths") << kAdditionOnly << QStringList{"1.1", "2.2"} << 3.3 << " 3.3";
    // 20.99-20.11 = .88, and 18.74-12.13-7.26 = -.65.
    QTest::newRow("a difference that cancels") << kSubtractionOnly << QStringList{"20.99", "20.11"} << 0.88 << " .88";
    QTest::newRow("a mixed problem that cancels")
        << kAddSubtractCombination << QStringList{"18.74", "-:12.13", "+:-7.26"} << -0.65 << "-.65";
    // 1.01 to the tenth power keeps every digit of its Double, so products are not rounded to
    // hundredths.
    QTest::newRow("ten factors keep all their digits")
        << kMultiplicationOnly << QStringList(10, "1.01") << 1.1046221254112045 << " 1.1046221254112";
    // 1/16 = .0625 is an exact half, and half to even gives .062.
    QTest::newRow("a quotient goes to thousandths, half to even")
        << kDivisionOnly << QStringList{"1", "16"} << 0.062 << " .062";
}

void TestDecimalProblems::answerIsNotRoundedButForQuotients() {
    QFETCH(QString, choice);
    QFETCH(QStringList, terms);
    QFETCH(double, answer);
    QFETCH(QString, answerText);

    ScriptedRandomSource random = ScriptDecimalTerms(terms);
    // The count asked for is the number of scripted terms, so every draw is used.
    FakeDrillView view = ViewFor(choice, QString::number(terms.size()));
    DrillState state;
    MakeDecimalProblem(state, view, random);

    // Exactly: QCOMPARE would let doubles differ in their last digits.
    QVERIFY2(state.answer == answer, qPrintable(QString::number(state.answer, 'g', 17)));
    QCOMPARE(QString::fromStdString(NumberText(state.answer)), answerText);
}

void TestDecimalProblems::refusedEventsChangeNothing_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("feedback");

    // The messages must match the engine's feedback word for word.
    const QString negative = "The number of numbers cannot be negative; pick a number from the list.";
    const QString outOfRange = "That number of numbers is out of range; pick a number from the list.";
    QTest::newRow("negative count") << kAdditionOnly << "-1" << QStringList{} << negative;
    QTest::newRow("negative count, multiplication") << kMultiplicationOnly << "-32768" << QStringList{} << negative;
    // Counts are refused when they lie beyond 32767 or beyond any Double, as with 1E400.
    QTest::newRow("count past 32767") << kAdditionOnly << "40000" << QStringList{} << outOfRange;
    QTest::newRow("count too large for a Double") << kSubtractionOnly << "1E400" << QStringList{} << outOfRange;
    // 20.99 has about 1.322 decimal digits, so 300 factors reach about 10^396, past the largest
    // Double, which is about 1.8e308.
    QTest::newRow("product past the Double range") << kMultiplicationOnly << "300" << QStringList(300, "20.99")
                                                   << "The answer grew too large to work with; choose fewer numbers.";
}

void TestDecimalProblems::refusedEventsChangeNothing() {
    QFETCH(QString, choice);
    QFETCH(QString, count);
    QFETCH(QStringList, terms);
    QFETCH(QString, feedback);

    // A problem on screen, with the student's first miss.
    DrillState state;
    // Puts a problem on screen first, then records a wrong answer and a second attempt, so a
    // refusal can be seen leaving all of it as it was.
    FakeDrillView view = ViewFor(kAdditionOnly, "2");
    ScriptedRandomSource first = ScriptDecimalTerms({"1.5", "2"});
    MakeDecimalProblem(state, view, first);
    view.solution = "4";
    state.attempt = 2;

    ScriptedRandomSource random = ScriptDecimalTerms(terms);
    VerifyRefused(
        state, view, choice, count, [&](DrillState &s, DrillView &v) { MakeDecimalProblem(s, v, random); }, feedback);
    // Count refusals must come before any term is drawn. The product row draws its terms first, so
    // it is not checked here.
    if (terms.isEmpty()) QCOMPARE(random.used(), std::size_t{0});
}

// Thousands of terms from the program's kind of source: every one has a magnitude from 1 to 20.99
// with at most two decimal places, the extremes occur, both signs and both operators are about
// equally frequent, and the answer follows the operators shown.
void TestDecimalProblems::seededTermsStayInRange() {
    // A fixed seed makes the 3000 problems the same on every run.
    SeededRandomSource random(1905);
    FakeDrillView view = ViewFor(kAddSubtractCombination, "10");
    DrillState state;
    int terms = 0, negatives = 0, pluses = 0;
    // The smallest magnitude starts above any legal magnitude, so the first term replaces it.
    double smallest = 100, largest = 0;
    // Holds counts of terms by their whole part, from 1 to 20; 20.99 counts under 20, and index 0
    // stays unused.
    std::vector<int> wholes(21, 0);

    for (int problem = 0; problem < 3000; ++problem) {
        MakeDecimalProblem(state, view, random);
        const ShownProblem shown = ReadDecimalProblem(state.problemText);
        QVERIFY2(shown.terms.size() == 10 && shown.operators.size() == 9, state.problemText.c_str());

        double answer = 0;
        for (std::size_t i = 0; i < shown.terms.size(); ++i) {
            const double value = LeadingNumber(shown.terms[i]);
            const double magnitude = std::fabs(value);
            QVERIFY2(magnitude >= 1 && magnitude <= 20.99, state.problemText.c_str());
            // Multiplying by 100 must give an integer, within Double noise, which means at most
            // two decimal places.
            QVERIFY2(std::fabs(magnitude * 100 - std::round(magnitude * 100)) < 1e-9, state.problemText.c_str());
            smallest = std::min(smallest, magnitude);
            largest = std::max(largest, magnitude);
            ++wholes[static_cast<std::size_t>(magnitude)];
            negatives += value < 0;
            ++terms;
            if (i == 0) {
                answer = value;
            } else {
                const char operation = shown.operators[i - 1];
                QVERIFY(operation == '+' || operation == '-');
                pluses += operation == '+';
                answer = operation == '+' ? answer + value : answer - value;
            }
        }
        // The sum is rebuilt left to right in Doubles and can drift, so it is compared within 1e-9
        // and not exactly.
        QVERIFY2(std::fabs(state.answer - answer) < 1e-9, state.problemText.c_str());
    }

    QCOMPARE(smallest, 1.0);
    QCOMPARE(largest, 20.99);
    for (int whole = 1; whole <= 20; ++whole)
        QVERIFY2(wholes[static_cast<std::size_t>(whole)] > 0, qPrintable(QString::number(whole)));
    // 3000 problems of 10 terms give 30000 terms, so negatives must fall within 15000±600, a 2%
    // band.
    QVERIFY(std::abs(negatives - terms / 2) < terms / 50);
    // Each problem has 9 operators, so 27000 in all, and pluses must fall within 13500±540.
    const int appended = terms - 3000;
    QVERIFY(std::abs(pluses - appended / 2) < appended / 50);
}

// A quotient is shown as the rounding rule gives it from its Double, but kept exactly too, in
// hundredths, so that both neighbours of an exact half are right.
void TestDecimalProblems::exactQuotients_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<QStringList>("wrong");
    // 1.21 / 8.8 is .1375 exactly; its Double lies just below.
    QTest::newRow("1.21 / 8.8") << QStringList{"1.21", "8.8"} << " .137" << 121 << 880 << QStringList{".137", ".138"}
                                << QStringList{".136", ".139", ".1375"};
    // 20.99 becomes 2099 and -3 becomes -300, so the sign is carried by the divisor. Only -6.997
    // is accepted; -7 is refused.
    QTest::newRow("20.99 / -3") << QStringList{"20.99", "-3"} << "-6.997" << 2099 << -300 << QStringList{"-6.997"}
                                << QStringList{"-6.996", "-6.998", "-7"};
}

void TestDecimalProblems::exactQuotients() {
    QFETCH(QStringList, terms);
    QFETCH(QString, shown);
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(QStringList, right);
    QFETCH(QStringList, wrong);
    ScriptedRandomSource random = ScriptDecimalTerms(terms);
    FakeDrillView view = ViewFor(kDivisionOnly, "2");
    DrillState state;
    MakeDecimalProblem(state, view, random);

    QCOMPARE(QString::fromStdString(NumberText(state.answer)), shown);
    QCOMPARE(int{state.quotientDividend}, dividend);
    QCOMPARE(int{state.quotientDivisor}, divisor);
    // Every candidate is checked against the same problem; only those in the right list may earn
    // "Correct".
    for (const QString &typed : right + wrong) {
        view.solution = typed.toStdString();
        // Resets to a first attempt before each check, so each typed answer is judged the same
        // way.
        state.attempt = 1;
        CheckAnswer(state, view);
        QVERIFY2((view.feedback == "Correct") == right.contains(typed), qPrintable(typed));
    }
}

// Uses the Qt test main that creates no application object; these tests use fake views in its
// place.
QTEST_APPLESS_MAIN(TestDecimalProblems)
#include "test_decimal_problems.moc"
