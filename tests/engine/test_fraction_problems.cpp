// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The Fraction button: terms, problem text, common denominator and the answer as a mixed number,
// made through scripted and seeded draws; and the fraction check against problems made so.
#include "engine/answer_checker.h"
#include "engine/drill_event.h"
#include "engine/fraction_problems.h"
#include "tests/engine/scripted_problems.h"

#include <QtTest>

#include <cmath>
#include <numeric>
#include <optional>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Adds the draws that make one fraction term, written with the fraction as drawn, before
// reduction: "3 4/6", "-1/4", "-2 1/2".
void ScriptFractionTerm(ScriptedRandomSource &random, const QString &text) {
    // Draws are added in the order MakeFractionProblem is expected to take them: denominator (as
    // denominator - 2, with 11), numerator (as numerator - 1, with denominator - 1), sign, whole
    // part (as itself, with 10), then any operator draw the term carries.
    const ScriptedTerm term(text);
    // The whole part is only present when the magnitude has a blank: "3 4/6" gives 3, while "1/4"
    // gives 0.
    const int whole = term.magnitude.contains(' ') ? term.magnitude.section(' ', 0, 0).toInt() : 0;
    const QString fraction = term.magnitude.section(' ', -1);
    const int numerator = fraction.section('/', 0, 0).toInt();
    const int denominator = fraction.section('/', 1).toInt();
    // The seeded test checks the matching ranges that follow from these arguments: denominators 2
    // to 12, numerators 1 to denominator - 1, whole parts 0 to 9.
    random.Add(DrawFor(denominator - 2, 11));
    random.Add(DrawFor(numerator - 1, denominator - 1));
    random.Add(SignDrawFor(term.sign));
    random.Add(DrawFor(whole, 10));
    term.AddOperatorDraw(random);
}

// All terms' draws go into one source back to back, so a problem made from it takes them in term
// order, first term first.
ScriptedRandomSource ScriptFractionTerms(const QStringList &terms) {
    ScriptedRandomSource random;
    for (const QString &term : terms) ScriptFractionTerm(random, term);
    return random;
}

// A fraction with a 64-bit numerator and denominator, kept reduced and with a positive denominator.
struct Exact {
    // p is the numerator and q the denominator; the default 0/1 is zero.
    long long p = 0, q = 1;

    static Exact Of(long long p, long long q) {
        // std::gcd is never negative, so giving g the sign of q makes the divided denominator
        // positive: Of(3, -6) has g = -3 and gives -1/2, and Of(0, 5) has g = 5 and gives 0/1.
        const long long g = std::gcd(p, q) * (q < 0 ? -1 : 1);
        return {p / g, q / g};
    }
    // Cross-multiplies over the plain product of the denominators and leaves reduction to Of; the
    // terms here are small enough for long long.
    Exact operator+(Exact o) const { return Of(p * o.q + o.p * q, q * o.q); }
    Exact operator-(Exact o) const { return Of(p * o.q - o.p * q, q * o.q); }
    Exact operator*(Exact o) const { return Of(p * o.p, q * o.q); }
    // Multiplies by the reciprocal; when o.p is negative the product denominator is negative, and
    // Of moves that sign to the numerator.
    Exact operator/(Exact o) const { return Of(p * o.q, q * o.p); }
    double value() const { return static_cast<double>(p) / static_cast<double>(q); }
};

struct ShownTerm {
    // Read from the text, so "-9" stores -9 and " 3" stores 3.
    int whole = 0; // with its sign
    // Kept apart from whole because a term such as "(-  2/ 5)" has whole 0 and is still negative.
    int sign = 1;
    int numerator = 0, denominator = 0;
    // The magnitude |whole| * denominator + numerator takes the sign afterwards: "-1  2/ 3" gives
    // -(1 * 3 + 2) / 3 = -5/3.
    Exact exact() const { return Exact::Of(sign * (std::abs(whole) * denominator + numerator), denominator); }
};

// The terms and the operators between them, read back from a problem text; empty when the text
// is not a row of fraction terms.
struct ShownProblem {
    std::vector<ShownTerm> terms;
    // One character per gap between terms, so its size is always one less than the number of
    // terms.
    std::string operators;
};

// A term shows its whole part (" 3", "-3", "-" or nothing), two blanks, the numerator, "/", a
// blank and the denominator: "( 3  2/ 5)", "(-  2/ 5)", "(  2/ 5)".
std::optional<ShownTerm> ReadFractionTerm(const std::string &inside) {
    // Splits at "/ " and then at the last double blank: "-9  11/ 12" gives whole "-9", numerator
    // "11" and denominator "12", and "  2/ 5" gives an empty whole part.
    const std::size_t slash = inside.find("/ ");
    if (slash == std::string::npos) return std::nullopt;
    const std::string before = inside.substr(0, slash);
    const std::size_t blanks = before.rfind("  ");
    if (blanks == std::string::npos) return std::nullopt;
    const std::string whole = before.substr(0, blanks);
    const std::string numerator = before.substr(blanks + 2);
    const std::string denominator = inside.substr(slash + 2);
    // Only four whole-part forms are taken: none, a lone minus, or a blank or minus followed by
    // digits; anything else makes the term unreadable.
    const bool wholeShown = whole.empty() || whole == "-" ||
                            ((whole[0] == ' ' || whole[0] == '-') && IsDigits(std::string_view(whole).substr(1)));
    if (!wholeShown || !IsDigits(numerator) || !IsDigits(denominator)) return std::nullopt;

    ShownTerm t;
    // std::stoi skips the leading blank of " 3"; an empty whole part or a lone "-" stands for 0.
    t.whole = whole.empty() || whole == "-" ? 0 : std::stoi(whole);
    t.sign = whole.starts_with('-') ? -1 : 1;
    t.numerator = std::stoi(numerator);
    t.denominator = std::stoi(denominator);
    return t;
}

// The operator read with the first term is dropped, since it has no term before it to join.
ShownProblem ReadFractionProblem(const std::string &problem) {
    ShownProblem shown;
    for (const BracketedTerm &term : ReadTermRow(problem)) {
        const auto t = ReadFractionTerm(term.inside);
        // One unreadable term empties the whole result, and the size checks in the seeded tests
        // then report the problem text.
        if (!t) return {};
        if (!shown.terms.empty()) shown.operators += term.op;
        shown.terms.push_back(*t);
    }
    return shown;
}

// The mixed number the fraction fields hold, as an exact fraction.
Exact HeldAnswer(const DrillState &state, bool negative) {
    // The sign is passed in because the held mixed number can have whole part 0 for an answer
    // between -1 and 0: -5/34 is held as 0, 5 and 34.
    const Exact magnitude = Exact::Of(std::abs(state.fractionAnswer.whole) * state.fractionAnswer.denominator +
                                          state.fractionAnswer.numerator,
                                      state.fractionAnswer.denominator);
    return negative ? Exact::Of(-magnitude.p, magnitude.q) : magnitude;
}

// Runs the maker as a drill event, so the result is false when the event is refused instead of the
// error escaping.
bool MakeProblem(DrillState &state, FakeDrillView &view, RandomSource &random) {
    return RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) { MakeFractionProblem(s, v, random); });
}

// Checks through a drill event as well; a wrong answer is feedback, not a refusal, so this still
// returns true.
bool Check(DrillState &state, FakeDrillView &view) {
    return RunDrillEvent(state, view, [](DrillState &s, DrillView &v) { CheckAnswer(s, v); });
}

} // namespace

class TestFractionProblems : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void answerIsExact_data();
    void answerIsExact();
    void termCountLimits_data();
    void termCountLimits();
    void refusedEventsChangeNothing_data();
    void refusedEventsChangeNothing();
    void typedAnswersAgainstAMadeProblem_data();
    void typedAnswersAgainstAMadeProblem();
    void answerSentenceAfterTwoMisses_data();
    void answerSentenceAfterTwoMisses();
    void seededSumsAndDifferences();
    void seededProductsAndQuotients_data();
    void seededProductsAndQuotients();
};

// Each row scripts the drawn terms and gives the expected problem text, the exact answer as a
// reduced fraction, the mixed number held for it and the operation symbol left afterwards.
void TestFractionProblems::workedExamples_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("symbolBefore");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("answerNumerator"); // the exact answer, reduced
    QTest::addColumn<int>("answerDenominator");
    QTest::addColumn<int>("wholePart");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("symbolAfter");

    // clang-format off
    QTest::newRow("addition, 4/6 drawn") << kAdditionOnly << "" << "2" << QStringList{"3 4/6", "-1/4"}
                                         << "( 3  2/ 3)+(-  1/ 4)" << 41 << 12 << 3 << 5 << 12 << "+";
    // -5/2 - 4/3 - (-3/4) = (-30 - 16 + 9)/12 = -37/12, held as whole part -3 with 1/12.
    QTest::newRow("subtraction, 2/24 reduced")
        << kSubtractionOnly << "" << "3" << QStringList{"-2 1/2", "1 1/3", "-3/4"}
        << "(-2  1/ 2)-( 1  1/ 3)-(-  3/ 4)" << -37 << 12 << -3 << 1 << 12 << "-";
    // 2/3 * (-3/2) = -1, so the fraction part is 0 over 1.
    QTest::newRow("multiplication, no fraction part") << kMultiplicationOnly << "" << "5" << QStringList{"2/3", "-1 1/2"}
                                                      << "(  2/ 3)*(-1  1/ 2)" << -1 << 1 << -1 << 0 << 1 << "*";
    // (1/2) / (-17/5) = -5/34; the whole part is 0 and the numerator stays positive, so the sign
    // lives only in the answer.
    QTest::newRow("division, between -1 and 0") << kDivisionOnly << "" << "5" << QStringList{"1/2", "-3 2/5"}
                                                << "(  1/ 2)/(-3  2/ 5)" << -5 << 34 << 0 << 5 << 34 << "/";
    // Drawn fractions are shown reduced (4/8 as 1/2, 9/12 as 3/4): 10/20 + 55/20 - 26/20 = 39/20 =
    // 1 19/20.
    QTest::newRow("addition, 4/8 and 9/12 drawn")
        << kAdditionOnly << "" << "3" << QStringList{"4/8", "2 9/12", "-1 3/10"}
        << "(  1/ 2)+( 2  3/ 4)+(-1  3/ 10)" << 39 << 20 << 1 << 19 << 20 << "+";
    // 19/38 is held in lowest terms.
    QTest::newRow("division, 19/38 held as 1/2")
        << kDivisionOnly << "" << "2" << QStringList{"-9 1/2", "-6 1/3"} << "(-9  1/ 2)/(-6  1/ 3)" << 3 << 2 << 1
        << 1 << 2 << "/";
    // An operator prefix such as "-:" scripts an operator draw for that term; 5/6 - 5/4 - 2/3 =
    // -13/12, and the last operator drawn, "+", is the symbol left.
    QTest::newRow("mixed addition and subtraction")
        << kAddSubtractCombination << "" << "3" << QStringList{"5/6", "-:1 1/4", "+:-4/6"}
        << "(  5/ 6)-( 1  1/ 4)+(-  2/ 3)" << -13 << 12 << -1 << 1 << 12 << "+";
    // A single term is shown with no operator, and no symbol is left afterwards.
    QTest::newRow("largest term") << kAdditionOnly << "" << "1" << QStringList{"-9 11/12"} << "(-9  11/ 12)" << -119
                                  << 12 << -9 << 11 << 12 << "";
    // The denominators multiply to 41472, yet the problem is made: 13/12 + 5/12 - 7/12 + 35/12 +
    // 6/12 = 52/12 = 13/3.
    QTest::newRow("product past 32767: 12, 12, 12, 12 and 2")
        << kAdditionOnly << "" << "5" << QStringList{"1 1/12", "5/12", "-7/12", "2 11/12", "1/2"}
        << "( 1  1/ 12)+(  5/ 12)+(-  7/ 12)+( 2  11/ 12)+(  1/ 2)" << 13 << 3 << 4 << 1 << 3 << "+";
    // The answer comes out over 924, the lcm of 11, 12 and 7, although 11 * 11 * 11 * 12 * 7 is
    // far above 32767.
    QTest::newRow("product and its lcm with 7 past 32767: 11, 11, 11, 12 and 7")
        << kAdditionOnly << "" << "5" << QStringList{"1/11", "2/11", "3/11", "5/12", "1/7"}
        << "(  1/ 11)+(  2/ 11)+(  3/ 11)+(  5/ 12)+(  1/ 7)" << 1021 << 924 << 1 << 97 << 924 << "+";
    // (-41 - 7 + 13 - 11 + 66)/12 = 20/12 = 5/3, with the drawn 4/8 shown as 1/2.
    QTest::newRow("subtraction past 32767")
        << kSubtractionOnly << "" << "5" << QStringList{"-3 5/12", "7/12", "-1 1/12", "11/12", "-5 4/8"}
        << "(-3  5/ 12)-(  7/ 12)-(-1  1/ 12)-(  11/ 12)-(-5  1/ 2)" << 5 << 3 << 1 << 2 << 3 << "-";
    // With neither a matching choice nor a symbol the terms are shown with no operator between
    // them, and the answer is just the first term, 1/2.
    QTest::newRow("unmatched choice, no symbol yet: the first term over every denominator")
        << "addition" << "" << "2" << QStringList{"1/2", "1/3"} << "(  1/ 2)(  1/ 3)" << 1 << 2 << 0 << 1 << 2 << "";
    // After a product the unmatched choice keeps multiplying and takes all three terms: 1/2 * 2/3
    // * 5/4 = 10/24 = 5/12.
    QTest::newRow("unmatched choice after a product keeps multiplying, up to 5 numbers")
        << "Multiplication only" << "*" << "3" << QStringList{"1/2", "2/3", "1 1/4"} << "(  1/ 2)*(  2/ 3)*( 1  1/ 4)" << 5
        << 12 << 0 << 5 << 12 << "*";
    // After a quotient it keeps dividing: (1/2) / (2/3) = 3/4.
    QTest::newRow("unmatched choice after a quotient divides by the improper numerator")
        << "division only" << "/" << "2" << QStringList{"1/2", "2/3"} << "(  1/ 2)/(  2/ 3)" << 3 << 4 << 0 << 3 << 4
        << "/";
    // clang-format on
}

void TestFractionProblems::workedExamples() {
    QFETCH(QString, choice);
    QFETCH(QString, symbolBefore);
    QFETCH(QString, count);
    QFETCH(QStringList, terms);
    QFETCH(QString, problem);
    QFETCH(int, answerNumerator);
    QFETCH(int, answerDenominator);
    QFETCH(int, wholePart);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QString, symbolAfter);

    ScriptedRandomSource random = ScriptFractionTerms(terms);
    FakeDrillView view = ViewFor(choice, count);
    view.feedback = "Try Again!";
    // Set beforehand so the last check shows that making a fraction problem leaves the solution
    // box as it was.
    view.solution = "12";
    DrillState state;
    // Most rows give an empty symbol; the rest start from an earlier product or quotient.
    state.currentOperation = OperationOfSymbol(symbolBefore.toStdString());
    state.attempt = 2;

    // Called directly rather than through a drill event, so the checks below see the state and
    // view straight after the maker returns.
    MakeFractionProblem(state, view, random);

    QCOMPARE(QString::fromStdString(state.problemText), problem);
    VerifyNewProblem(state, view, random, terms.size(), FakeDrillView::Layout::Fraction);
    const double exact = static_cast<double>(answerNumerator) / answerDenominator;
    // Compared within 1e-12 of the reduced fraction; on failure the answer is printed with 17
    // significant digits.
    QVERIFY2(std::fabs(state.answer - exact) < 1e-12, qPrintable(QString::number(state.answer, 'g', 17)));
    QCOMPARE(state.fractionAnswer, (MixedNumber{static_cast<Integer>(wholePart), static_cast<Integer>(numerator),
                                                static_cast<Integer>(denominator)}));
    QCOMPARE(QString::fromStdString(SymbolText(state.currentOperation)), symbolAfter);
    QCOMPARE(view.solution, std::string("12"));
}

// The answer is worked exactly: where the Double sum of the terms misses a whole number or a
// tenth by a hair, the answer is still that number, and Answer its nearest Double.
void TestFractionProblems::answerIsExact_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<double>("answer");
    QTest::addColumn<int>("wholePart");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");

    QTest::newRow("-4, not -3 1/1") << QStringList{"-7 1/3", "3 1/3"} << -4.0 << -4 << 0 << 1;
    QTest::newRow("0, not a hair above") << QStringList{"1/10", "+:2/10", "-:3/10"} << 0.0 << 0 << 0 << 1;
    QTest::newRow("a tenth, not a hair below") << QStringList{"1/2", "-:2/5"} << 0.1 << 0 << 1 << 10;
    QTest::newRow("3, not 2 1/1") << QStringList{"2 1/3", "+:1/3", "+:1/3"} << 3.0 << 3 << 0 << 1;
}

void TestFractionProblems::answerIsExact() {
    QFETCH(QStringList, terms);
    QFETCH(double, answer);
    QFETCH(int, wholePart);
    QFETCH(int, numerator);
    QFETCH(int, denominator);

    ScriptedRandomSource random = ScriptFractionTerms(terms);
    // Only the add-and-subtract choice takes operator draws, and a ":" in the last term shows the
    // row scripted them.
    const bool mixed = terms.last().contains(':');
    FakeDrillView view = ViewFor(mixed ? kAddSubtractCombination : kAdditionOnly, QString::number(terms.size()));
    DrillState state;
    MakeFractionProblem(state, view, random);

    // Exactly: QCOMPARE would let doubles differ in their last digits.
    QVERIFY2(state.answer == answer, qPrintable(QString::number(state.answer, 'g', 17)));
    // A whole answer must come back as that whole part with 0 over 1, not one less with a full
    // fraction part.
    QCOMPARE(int{state.fractionAnswer.whole}, wholePart);
    QCOMPARE(int{state.fractionAnswer.numerator}, numerator);
    QCOMPARE(int{state.fractionAnswer.denominator}, denominator);
}

// Each row gives the typed number-of-numbers text and the term count the maker must use for it.
void TestFractionProblems::termCountLimits_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("terms");

    // Empty text and "0" both fall back to two terms.
    QTest::newRow("empty") << kAdditionOnly << "" << 2;
    QTest::newRow("0") << kSubtractionOnly << "0" << 2;
    QTest::newRow("1") << kAdditionOnly << "1" << 1;
    // The row name states the rule: 3.5 rounds to even, giving 4.
    QTest::newRow("3.5 rounds to even") << kAdditionOnly << "3.5" << 4;
    QTest::newRow("5") << kAddSubtractCombination << "5" << 5;
    // Counts above 5 are capped at 5 for sums and differences.
    QTest::newRow("7 gives 5") << kAdditionOnly << "7" << 5;
    QTest::newRow("32767 gives 5") << kSubtractionOnly << "32767" << 5;
    // Products and quotients always take two terms, whatever count is typed.
    QTest::newRow("multiplication: 7 gives 2") << kMultiplicationOnly << "7" << 2;
    QTest::newRow("multiplication: 1 gives 2") << kMultiplicationOnly << "1" << 2;
    QTest::newRow("division: 7 gives 2") << kDivisionOnly << "7" << 2;
    QTest::newRow("division: negative gives 2") << kDivisionOnly << "-3" << 2;
}

void TestFractionProblems::termCountLimits() {
    QFETCH(QString, choice);
    QFETCH(QString, count);
    QFETCH(int, terms);

    VerifyTermCount(MakeFractionProblem, choice, count, terms, 4);
}

// Each row must be refused with the given feedback and no other change, starting from an earlier
// problem with one miss recorded.
void TestFractionProblems::refusedEventsChangeNothing_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("symbolBefore");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("feedback");

    const QString negative = "The number of numbers cannot be negative; pick a number from the list.";
    const QString outOfRange = "That number of numbers is out of range; pick a number from the list.";
    const QString tooLarge = "The common denominator of these fractions went past 32767; choose fewer numbers.";
    // clang-format off
    QTest::newRow("negative count") << kAdditionOnly << "+" << "-1" << QStringList{} << negative;
    // The most negative count gets the same message as -1.
    QTest::newRow("most negative count") << kAddSubtractCombination << "+" << "-32768" << QStringList{} << negative;
    QTest::newRow("count past 32767") << kAdditionOnly << "+" << "40000" << QStringList{} << outOfRange;
    // 1E400 cannot be held in a Double and is reported as out of range, like 40000.
    QTest::newRow("count too large for a Double") << kAdditionOnly << "+" << "1E400" << QStringList{} << outOfRange;
    // Typed choices that keep an earlier product or quotient: five factors can need more than 32767.
    QTest::newRow("five products of twelfths") << "times" << "*" << "5" << QStringList(5, "1/12") << tooLarge;
    // Dividing 1/12 twice by 9 11/12, that is 119/12, drives the common denominator past 32767.
    QTest::newRow("quotients by improper numerators")
        << "divide" << "/" << "3" << QStringList{"1/12", "9 11/12", "9 11/12"} << tooLarge;
    // clang-format on
}

// The first problem is (3 2/3) + (-1/4) = 41/12, so the typed 3 1/2 is a miss and raises attempt
// to 2.
void TestFractionProblems::refusedEventsChangeNothing() {
    QFETCH(QString, choice);
    QFETCH(QString, symbolBefore);
    QFETCH(QString, count);
    QFETCH(QStringList, terms);
    QFETCH(QString, feedback);

    // A fraction problem on screen, with the student's first miss and the boxes still filled.
    DrillState state;
    FakeDrillView view = ViewFor(kAdditionOnly, "2");
    ScriptedRandomSource first = ScriptFractionTerms({"3 4/6", "-1/4"});
    QVERIFY(MakeProblem(state, view, first));
    view.wholePart = "3";
    view.numerator = "1";
    view.denominator = "2";
    QVERIFY(Check(state, view));
    QCOMPARE(int{state.attempt}, 2);
    // Set after the check so the refused event starts from the earlier product or quotient the row
    // names.
    state.currentOperation = OperationOfSymbol(symbolBefore.toStdString());

    ScriptedRandomSource random = ScriptFractionTerms(terms);
    VerifyRefused(
        state, view, choice, count, [&](DrillState &s, DrillView &v) { MakeFractionProblem(s, v, random); }, feedback);
    // Every scripted draw was taken, so the common-denominator refusals come only after all terms
    // are drawn; the count refusals script no draws at all.
    QCOMPARE(random.left(), std::size_t{0});
}

// The answer -2 1/3, from the problem "(-1  2/ 3)+(-  2/ 3)", typed into the three boxes in
// different ways; values are compared, not texts.
void TestFractionProblems::typedAnswersAgainstAMadeProblem_data() {
    QTest::addColumn<QString>("wholePart");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<bool>("right");

    // clang-format off
    QTest::newRow("as held") << "-2" << "1" << "3" << true;
    QTest::newRow("not reduced") << "-2" << "2" << "6" << true;
    // With no whole part the improper numerator carries the sign: -7/3.
    QTest::newRow("improper") << "" << "-7" << "3" << true;
    // A minus on the numerator makes the whole mixed number negative: 2 and -1/3 are taken as -2
    // 1/3.
    QTest::newRow("minus on the numerator") << "2" << "-1" << "3" << true;
    QTest::newRow("a decimal whole part") << "-2.5" << "" << "" << false;
    QTest::newRow("wrong sign") << "2" << "1" << "3" << false;
    // A lone "-" in the whole box makes the improper 7/3 negative.
    QTest::newRow("lone minus and an improper numerator") << "-" << "7" << "3" << true;
    // clang-format on
}

// After the check, a right answer resets attempt to 1 and the first miss raises it to 2.
void TestFractionProblems::typedAnswersAgainstAMadeProblem() {
    QFETCH(QString, wholePart);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(bool, right);

    DrillState state;
    FakeDrillView view = ViewFor(kAdditionOnly, "2");
    ScriptedRandomSource random = ScriptFractionTerms({"-1 2/3", "-2/3"});
    QVERIFY(MakeProblem(state, view, random));
    QCOMPARE(view.problem, std::string("(-1  2/ 3)+(-  2/ 3)"));
    QCOMPARE(state.fractionAnswer, (MixedNumber{-2, 1, 3}));

    view.wholePart = wholePart.toStdString();
    view.numerator = numerator.toStdString();
    view.denominator = denominator.toStdString();
    QVERIFY(Check(state, view));
    QCOMPARE(QString::fromStdString(view.feedback), right ? "Correct" : "Try Again!");
    QCOMPARE(int{state.attempt}, right ? 1 : 2);
}

// Each row gives the terms and the exact sentence shown after two misses, blanks included.
void TestFractionProblems::answerSentenceAfterTwoMisses_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("-2 1/3") << kAdditionOnly << QStringList{"-1 2/3", "-2/3"}
                            << "The correct answer is   -2   1/ 3  Check the rules again.";
    QTest::newRow("whole number 5") << kAdditionOnly << QStringList{"1/2", "4 1/2"}
                                    << "The correct answer is    5    Check the rules again.";
    QTest::newRow("3/4, no whole part") << kAdditionOnly << QStringList{"1/2", "1/4"}
                                        << "The correct answer is      3/ 4  Check the rules again.";
    // The whole part is 0 but the sentence shows a minus, taken from the answer's sign.
    QTest::newRow("-5/34, the sign from the answer")
        << kDivisionOnly << QStringList{"1/2", "-3 2/5"} << "The correct answer is   -   5/ 34  Check the rules again.";
    QTest::newRow("-4, not -3 1/1") << kAdditionOnly << QStringList{"-7 1/3", "3 1/3"}
                                    << "The correct answer is   -4    Check the rules again.";
    QTest::newRow("1 1/2, not 1 19/38") << kDivisionOnly << QStringList{"-9 1/2", "-6 1/3"}
                                        << "The correct answer is    1   1/ 2  Check the rules again.";
    QTest::newRow("zero") << kSubtractionOnly << QStringList{"1/2", "1/2"}
                          << "The correct answer is    0    Check the rules again.";
    // -1/10 + (-2/10) - (-3/10) is exactly 0, shown with no minus even though a Double sum of
    // these terms can fall just below 0.
    QTest::newRow("zero from a Double just below 0")
        << kAddSubtractCombination << QStringList{"-1/10", "+:-2/10", "-:-3/10"}
        << "The correct answer is    0    Check the rules again.";
}

// 99 is no answer to these rows: the first miss gives "Try Again!", the second the answer sentence
// and a reset of attempt to 1.
void TestFractionProblems::answerSentenceAfterTwoMisses() {
    QFETCH(QString, choice);
    QFETCH(QStringList, terms);
    QFETCH(QString, sentence);

    DrillState state;
    FakeDrillView view = ViewFor(choice, QString::number(terms.size()));
    ScriptedRandomSource random = ScriptFractionTerms(terms);
    QVERIFY(MakeProblem(state, view, random));

    view.wholePart = "99";
    QVERIFY(Check(state, view));
    QCOMPARE(QString::fromStdString(view.feedback), "Try Again!");
    QVERIFY(Check(state, view));
    QCOMPARE(QString::fromStdString(view.feedback), sentence);
    QCOMPARE(int{state.attempt}, 1);
}

// Thousands of five-term sums and differences from the program's kind of source. Every term is a
// fraction in lowest terms with a denominator from 2 to 12 and a whole part from 0 to 9; every
// problem is made (a common denominator past 32767 is avoided); the answer is the exact value of
// the problem as shown, held as that value's mixed number in lowest terms, and typing it is right.
void TestFractionProblems::seededSumsAndDifferences() {
    // A fixed seed, so the same 4000 problems are made on every run.
    SeededRandomSource random(1776);
    FakeDrillView view = ViewFor(kAddSubtractCombination, "5");
    DrillState state;
    // Tallies indexed by the value itself: denominators 0 to 12 and whole parts 0 to 9.
    std::vector<int> denominators(13, 0), wholes(10, 0);
    int negatives = 0, terms = 0, pastTheProduct = 0;

    for (int problem = 0; problem < 4000; ++problem) {
        QVERIFY2(MakeProblem(state, view, random), view.feedback.c_str());
        const ShownProblem shown = ReadFractionProblem(state.problemText);
        // Count "5" must give five terms and four operators for every problem.
        QVERIFY2(shown.terms.size() == 5 && shown.operators.size() == 4, state.problemText.c_str());

        Exact exact;
        long long product = 1;
        for (std::size_t i = 0; i < shown.terms.size(); ++i) {
            const ShownTerm &t = shown.terms[i];
            QVERIFY2(t.denominator >= 2 && t.denominator <= 12, state.problemText.c_str());
            QVERIFY2(t.numerator >= 1 && t.numerator < t.denominator, state.problemText.c_str());
            QVERIFY2(std::gcd(t.numerator, t.denominator) == 1, state.problemText.c_str());
            QVERIFY2(std::abs(t.whole) <= 9, state.problemText.c_str());
            ++denominators[static_cast<std::size_t>(t.denominator)];
            ++wholes[static_cast<std::size_t>(std::abs(t.whole))];
            negatives += t.sign < 0;
            ++terms;
            product *= t.denominator;
            // Folds left to right, with operators[i - 1] sitting between terms i - 1 and i.
            exact = i == 0 ? t.exact() : shown.operators[i - 1] == '+' ? exact + t.exact() : exact - t.exact();
        }
        // Counts problems whose plain product of denominators passes 32767 but which are still
        // made.
        pastTheProduct += product > 32767;

        QVERIFY2(std::fabs(state.answer - exact.value()) < 1e-12, state.problemText.c_str());
        // The sign comes from state.answer because the held whole part is 0 for answers between -1
        // and 0.
        const Exact held = HeldAnswer(state, state.answer < 0);
        // Both sides are reduced by Exact::Of, so equal values have equal p and q.
        QVERIFY2(held.p == exact.p && held.q == exact.q, state.problemText.c_str());
        // A proper fraction in lowest terms, 0 over 1 when there is none.
        QVERIFY2(state.fractionAnswer.numerator < state.fractionAnswer.denominator ||
                     (state.fractionAnswer.numerator == 0 && state.fractionAnswer.denominator == 1),
                 state.problemText.c_str());
        QCOMPARE(std::gcd(int{state.fractionAnswer.numerator}, int{state.fractionAnswer.denominator}), 1);
        // Exact equality: the answer must be the single division p / q, not a sum of Doubles.
        QVERIFY2(state.answer == static_cast<double>(exact.p) / static_cast<double>(exact.q),
                 state.problemText.c_str());

        view.wholePart = std::to_string(state.fractionAnswer.whole);
        // A negative answer gets a minus on the numerator as well, so an answer between -1 and 0
        // still carries its sign.
        view.numerator = std::to_string(state.answer < 0 ? -state.fractionAnswer.numerator
                                                         : state.fractionAnswer.numerator);
        view.denominator = std::to_string(state.fractionAnswer.denominator);
        QVERIFY(Check(state, view));
        QVERIFY2(view.feedback == "Correct", state.problemText.c_str());
    }

    // Denominators 0 and 1 must never be drawn.
    QCOMPARE(denominators[0] + denominators[1], 0);
    for (int d = 2; d <= 12; ++d)
        QVERIFY2(denominators[static_cast<std::size_t>(d)] > 0, qPrintable(QString::number(d)));
    for (int w = 0; w <= 9; ++w) QVERIFY2(wholes[static_cast<std::size_t>(w)] > 0, qPrintable(QString::number(w)));
    // Negative terms must fall within 2% of half the terms: with 20000 terms, within 400 of 10000.
    QVERIFY(std::abs(negatives - terms / 2) < terms / 50);
    // Problems past the plain product must occur more than 20 times, not be avoided by chance.
    QVERIFY(pastTheProduct > 20);
}

void TestFractionProblems::seededProductsAndQuotients_data() {
    QTest::addColumn<QString>("choice");
    QTest::newRow("multiplication") << kMultiplicationOnly;
    QTest::newRow("division") << kDivisionOnly;
}

// Two-term products and quotients: the mixed number held has the answer's exact value (its fraction
// may keep a common factor of 13 or more).
void TestFractionProblems::seededProductsAndQuotients() {
    QFETCH(QString, choice);

    SeededRandomSource random(2024);
    // Count "10" still gives two terms, as termCountLimits requires.
    FakeDrillView view = ViewFor(choice, "10");
    DrillState state;
    for (int problem = 0; problem < 4000; ++problem) {
        QVERIFY2(MakeProblem(state, view, random), view.feedback.c_str());
        const ShownProblem shown = ReadFractionProblem(state.problemText);
        QVERIFY2(shown.terms.size() == 2, state.problemText.c_str());
        // The exact product or quotient of the two terms as shown.
        const Exact exact = choice == kDivisionOnly ? shown.terms[0].exact() / shown.terms[1].exact()
                                                    : shown.terms[0].exact() * shown.terms[1].exact();
        QVERIFY2(std::fabs(state.answer - exact.value()) < 1e-12, state.problemText.c_str());
        const Exact held = HeldAnswer(state, state.answer < 0);
        QVERIFY2(held.p == exact.p && held.q == exact.q, state.problemText.c_str());
        // The numerator is never negative, the sign living in the whole part or the answer; unlike
        // sums, no lowest-terms check is made.
        QVERIFY2(state.fractionAnswer.numerator >= 0, state.problemText.c_str());
        QVERIFY2(state.fractionAnswer.numerator < state.fractionAnswer.denominator ||
                     state.fractionAnswer.denominator == 1,
                 state.problemText.c_str());
    }
}

QTEST_APPLESS_MAIN(TestFractionProblems)
#include "test_fraction_problems.moc"
