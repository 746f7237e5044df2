// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Judging typed answers: the verdicts and their sentences, both box layouts, and input that
// cannot be judged.
#include "engine/answer_checker.h"
#include "engine/drill_event.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/qt_strings.h"

#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// A made single-box problem at its first try; every other field keeps its DrillState default.
DrillState SingleBoxProblem(double answer) {
    DrillState state;
    state.answer = answer;
    state.attempt = 1;
    return state;
}

// The parts are stored beside the Double answer and need not match it: fractionAnswers passes 0
// 0/1 and still expects typed fractions equal to answer to be right.
DrillState FractionProblem(int whole, int numerator, int denominator, double answer) {
    DrillState state = SingleBoxProblem(answer);
    state.fractionMode = true;
    state.fractionAnswer.whole = static_cast<Integer>(whole);
    state.fractionAnswer.numerator = static_cast<Integer>(numerator);
    state.fractionAnswer.denominator = static_cast<Integer>(denominator);
    return state;
}

// The state is taken by value, so the try counter CheckAnswer moves is dropped and every call
// judges at try 1; only the exact feedback "Correct" counts as right.
bool Judged(DrillState state, FakeDrillView &view) {
    CheckAnswer(state, view);
    return view.feedback == "Correct";
}

} // namespace

class TestAnswerChecker : public QObject {
    Q_OBJECT

private slots:
    // Rows of answer, typed box text and verdict; singleBoxAnswers and answersAtEveryMagnitude
    // both run on these same three columns.
    void singleBoxAnswers_data() {
        QTest::addColumn<double>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("66 plain") << 66.0 << "66" << true;
        QTest::newRow("66 with plus") << 66.0 << "+66" << true;
        QTest::newRow("66 with blanks") << 66.0 << " 66 " << true;
        QTest::newRow("66 leading zero") << 66.0 << "066" << true;
        QTest::newRow("66 point zero") << 66.0 << "66.0" << true;
        QTest::newRow("66 exponent") << 66.0 << "6.6E1" << true;
        // Text after the number is not read, so "66 apples" is right.
        QTest::newRow("66 with words") << 66.0 << "66 apples" << true;
        QTest::newRow("66.5 for 66") << 66.0 << "66.5" << false;
        QTest::newRow("blank inside reads on") << 66.0 << "6 6.5" << false;
        QTest::newRow("four places for 66") << 66.0 << "66.0004" << false;
        QTest::newRow("-6.429") << -6.429 << "-6.429" << true;
        QTest::newRow("-6.4290") << -6.429 << "-6.4290" << true;
        QTest::newRow("-6.43 is wrong") << -6.429 << "-6.43" << false;
        QTest::newRow("sign forgotten") << -6.429 << "6.429" << false;
        // Zero has no sign to get wrong: "-0" is right for 0.
        QTest::newRow("0 for 0") << 0.0 << "0" << true;
        QTest::newRow("-0 for 0") << 0.0 << "-0" << true;
        // A box that reads as no number is no answer, even to 0.
        QTest::newRow("empty box for 0") << 0.0 << "" << false;
        QTest::newRow("blanks for 0") << 0.0 << "   " << false;
        QTest::newRow("words for 0") << 0.0 << "none" << false;
        QTest::newRow("lone minus for 0") << 0.0 << "-" << false;
        QTest::newRow("lone point for 0") << 0.0 << "." << false;
        QTest::newRow("empty box for 1") << 1.0 << "" << false;
        QTest::newRow("15 digits of a third") << 1.0 / 3.0 << ".333333333333333" << true;
        // 99^10 is 90438207500880449001 exactly; all twenty digits are right, as is the 15-digit
        // exponent form.
        QTest::newRow("all 20 digits of 99^10") << std::pow(99.0, 10) << "90438207500880449001" << true;
        QTest::newRow("exponent form of 99^10") << std::pow(99.0, 10) << "9.04382075008804E+19" << true;
        // Rounded to the nearest thousandth, as the students are told to.
        QTest::newRow("rounded product") << 12.07 * 3.33 << "40.193" << true;
        QTest::newRow("rounded product, negative") << -(12.07 * 3.33) << "-40.193" << true;
        QTest::newRow("rounded the wrong way") << 12.07 * 3.33 << "40.194" << false;
        // 12.07 * 3.33 is 40.1931, so 40.193 is right and 40.19, though a correct rounding to
        // hundredths, is not.
        QTest::newRow("rounded to hundredths") << 12.07 * 3.33 << "40.19" << false;
        // 0.0625 lies exactly halfway between .062 and .063, so either neighbour is accepted, but
        // nothing farther off.
        QTest::newRow("exact half, down") << 0.0625 << ".062" << true;
        QTest::newRow("exact half, up") << 0.0625 << ".063" << true;
        QTest::newRow("exact half, too far") << 0.0625 << ".061" << false;
        QTest::newRow("thousandth of a third") << 1.0 / 3.0 << ".333" << true;
        QTest::newRow("unrounded digits that are wrong") << 1.0 / 3.0 << ".3334" << false;
        // The product of 12.5 and 1.01, 12.625 exactly, is stored a hair below the half.
        QTest::newRow("half of a product, down") << 12.5 * 1.01 << "12.62" << false;
        // 1.25 * 1.01 is 1.2625, a half at the thousandths, and again both neighbours are right.
        QTest::newRow("half of a product at thousandths") << 1.25 * 1.01 << "1.262" << true;
        QTest::newRow("half of a product, up") << 1.25 * 1.01 << "1.263" << true;
        // Fifteen significant digits, so the thousandths of this answer still count and .346 is
        // wrong.
        QTest::newRow("thousandths of a large answer") << 123456789012.345 << "123456789012.345" << true;
        QTest::newRow("a thousandth off a large answer") << 123456789012.345 << "123456789012.346" << false;
        QTest::newRow("a unit off a product") << -3229155072000.0 << "-3229155071999" << false;
        QTest::newRow("a unit off, with a thousandth") << -3229155072000.0 << "-3229155071999.001" << false;
        // Zeros after the point change nothing: written to thousandths the product is right.
        QTest::newRow("the product itself") << -3229155072000.0 << "-3229155072000.000" << true;
        // Digits past the fifteenth are judged where fewer show the answer whole.
        QTest::newRow("a thousandth off, sixteen digits") << -3229155072000.0 << "-3229155071999.999" << false;
        QTest::newRow("zeros past the fifteenth digit") << -3229155072000.0 << "-3229155072000.0000000" << true;
        // 1.1 + 2.2 is held as 3.3000000000000003; a nonzero digit typed beyond what a Double
        // keeps makes it wrong, zeros there do not.
        QTest::newRow("a sum, digit past a Double") << 1.1 + 2.2 << "3.30000000000000001" << false;
        QTest::newRow("a sum, zeros past a Double") << 1.1 + 2.2 << "3.3000000000000000000" << true;
        // Sixteen 3s after the point still read as the Double of a third.
        QTest::newRow("sixteen digits of a third") << 1.0 / 3.0 << ".3333333333333333" << true;
    }

    // At every size, the answer as shown is right and a number one off in the last digit typed
    // is wrong; so is a box with no number, however large the answer.
    void answersAtEveryMagnitude_data() {
        QTest::addColumn<double>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // For each power and sign: the shown text is right, each neighbour in its last digit is
        // wrong, and an empty box or words are wrong.
        for (const int power : {3, 6, 9, 11, 12, 13, 14, 15, 16, 19, 20, 50, 100, 200, 300, 305, 306, 308}) {
            for (const char *sign : {"", "-"}) {
                // Fifteen digits, so that the last one typed is the last one shown.
                const std::string digits = power == 308 ? "1.79769313486231" : "8.76543210987654";
                // Built from text so the answer has exactly the 15 digits given: power 3 gives
                // 8765.43210987654.
                const double answer = std::stod(sign + digits + "e" + std::to_string(power));
                const std::string shown = NumberText(answer);
                QTest::addRow("10^%d%s as shown", power, sign) << answer << QString::fromStdString(shown) << true;
                // The last shown digit is the one just before "E" in exponent form, else the final
                // character.
                const std::size_t last = shown.find('E') == std::string::npos ? shown.size() - 1 : shown.find('E') - 1;
                // One up from the largest number would be too large to read at all.
                for (const int step : power == 308 ? std::vector<int>{-1} : std::vector<int>{-1, 1}) {
                    std::string off = shown;
                    // Stepping the digit by one turns 4 into 3 or 5; at power 308 the last digit 1
                    // only goes to 0, as 1.79769313486232e308 exceeds the largest Double.
                    off[last] = static_cast<char>(off[last] + step);
                    QTest::addRow("10^%d%s, last digit %c", power, sign, off[last])
                        << answer << QString::fromStdString(off) << false;
                }
                QTest::addRow("10^%d%s, empty box", power, sign) << answer << QString() << false;
                QTest::addRow("10^%d%s, words", power, sign) << answer << "big" << false;
            }
        }
        QTest::newRow("99^10 in exponent form") << std::pow(99.0, 10) << "9.04382075008804E+19" << true;
        QTest::newRow("99^10, last digit off") << std::pow(99.0, 10) << "9.04382075008805E+19" << false;
        // Exponent forms are accepted as typed; changing the single digit of "1E+15" makes it
        // wrong.
        QTest::newRow("10^15 in exponent form") << 1e15 << "1E+15" << true;
        QTest::newRow("10^15, first digit off") << 1e15 << "2E+15" << false;
        QTest::newRow("ten thousandth in exponent form") << 1e-5 << "1E-05" << true;
        // Below half a thousandth the answer rounds to 0, so "0" is right for 1e-5 and "-.000" for
        // -1e-300.
        QTest::newRow("ten thousandth rounded to thousandths") << 1e-5 << "0" << true;
        QTest::newRow("tiny negative rounded to thousandths") << -1e-300 << "-.000" << true;
    }
    // Same body as singleBoxAnswers: QFETCH reads the current row, and both data functions give
    // the same three columns.
    void answersAtEveryMagnitude() { singleBoxAnswers(); }

    // A quotient of two terms is judged against the exact quotient: both neighbours of an exact
    // half are right, whichever way the Double of the quotient leans.
    void quotientRoundings_data() {
        // Dividend and divisor as integers, with the typed text and verdict; the state gets both
        // the integers and their rounded Double quotient.
        QTest::addColumn<int>("dividend");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // 3 / 80 is 0.0375, an exact half at the thousandths: .037 and .038 are right, and typing
        // the exact four-place value is wrong.
        QTest::newRow("3 / 80 down") << 3 << 80 << ".037" << true;
        QTest::newRow("3 / 80 up") << 3 << 80 << ".038" << true;
        QTest::newRow("3 / 80 exactly") << 3 << 80 << ".0375" << false;
        QTest::newRow("3 / 80 too low") << 3 << 80 << ".036" << false;
        QTest::newRow("3 / 80 too high") << 3 << 80 << ".039" << false;
        QTest::newRow("-3 / 80 down") << -3 << 80 << "-.037" << true;
        // The sign may come from either term: 3 / -80 is -0.0375, and -.038 is right.
        QTest::newRow("3 / -80 up") << 3 << -80 << "-.038" << true;
        QTest::newRow("1 / 80 down") << 1 << 80 << ".012" << true;
        QTest::newRow("1 / 80 up") << 1 << 80 << ".013" << true;
        // 45 / -7 is -6.428571...; only the thousandths -6.429 are right, not -6.43.
        QTest::newRow("45 / -7") << 45 << -7 << "-6.429" << true;
        QTest::newRow("45 / -7, one off") << 45 << -7 << "-6.428" << false;
        QTest::newRow("45 / -7, hundredths") << 45 << -7 << "-6.43" << false;
        // Decimal terms in hundredths: 20.99 / -3.
        QTest::newRow("20.99 / -3") << 2099 << -300 << "-6.997" << true;
        // 2099 / -300 is -6.99666..., which rounds to -6.997.
        QTest::newRow("20.99 / -3, one off") << 2099 << -300 << "-6.996" << false;
        // A decimal problem with 0.03 and 0.8 reaches the checker as 3 and 80 hundredths, so the
        // same neighbours hold.
        QTest::newRow("0.03 / 0.8 as 3 / 80 up") << 3 << 80 << "0.038" << true;
        QTest::newRow("empty box") << 1 << 80 << "" << false;
    }
    void quotientRoundings() {
        QFETCH(int, dividend);
        QFETCH(int, divisor);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        // The answer as the generators keep it: the Double quotient rounded to thousandths.
        DrillState state = SingleBoxProblem(RoundTo(static_cast<double>(dividend) / divisor, 3));
        // The integer pair is set beside the rounded Double, which alone holds only one neighbour
        // of a half: RoundTo(0.0375, 3) is .037 or .038, never both.
        state.quotientDividend = static_cast<Integer>(dividend);
        state.quotientDivisor = static_cast<Integer>(divisor);
        FakeDrillView view;
        view.solution = S(typed);
        QCOMPARE(Judged(state, view), right);
        // Its shown text is always right.
        view.solution = NumberText(state.answer);
        QVERIFY(Judged(state, view));
    }
    void singleBoxAnswers() {
        QFETCH(double, answer);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        FakeDrillView view;
        // The single-box text goes in view.solution; the fraction boxes stay as FakeDrillView
        // leaves them.
        view.solution = S(typed);
        QCOMPARE(Judged(SingleBoxProblem(answer), view), right);
    }

    // Typed whole part, numerator and denominator, and the answer they are judged against; any box
    // may be left blank.
    void fractionAnswers_data() {
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<double>("answer");
        QTest::addColumn<bool>("right");
        const double minusTwoAndAThird = -(2 + 1.0 / 3.0);
        // clang-format off
        QTest::newRow("as shown") << "-2" << "1" << "3" << minusTwoAndAThird << true;
        QTest::newRow("unreduced") << "-2" << "2" << "6" << minusTwoAndAThird << true;
        // An improper fraction with an empty whole part is read at its value: -7/3 is -2 1/3.
        QTest::newRow("improper, sign on numerator") << "" << "-7" << "3" << minusTwoAndAThird << true;
        // One minus on any part makes the whole mixed number negative, and a second minus does not
        // cancel it.
        QTest::newRow("sign on numerator only") << "2" << "-1" << "3" << minusTwoAndAThird << true;
        QTest::newRow("two signs do not cancel") << "-2" << "-1" << "3" << minusTwoAndAThird << true;
        QTest::newRow("decimal whole part") << "-2.5" << "" << "" << minusTwoAndAThird << false;
        QTest::newRow("sign forgotten") << "2" << "1" << "3" << minusTwoAndAThird << false;
        // A blank after the minus keeps the sign; a blank before it makes the minus no sign, so "
        // -" with 1/3 reads +1/3.
        QTest::newRow("blank after minus") << "- 2" << "1" << "3" << minusTwoAndAThird << true;
        QTest::newRow("lone minus") << "-" << "1" << "3" << -1.0 / 3.0 << true;
        QTest::newRow("blank then minus is no sign") << " -" << "1" << "3" << 1.0 / 3.0 << true;
        QTest::newRow("minus in the denominator only") << "" << "1" << "-3" << -1.0 / 3.0 << true;
        // The denominator's minus turns only the fraction: 2 and 1/-3 is 2 - 1/3, that is 5/3.
        QTest::newRow("denominator sign against a whole part") << "2" << "1" << "-3" << 5.0 / 3.0 << true;
        // A decimal denominator is rounded with halves going to the even neighbour: 2.5 to 2, 3.5
        // to 4.
        QTest::newRow("denominator 2.5 counts as 2") << "" << "1" << "2.5" << 0.5 << true;
        QTest::newRow("denominator 3.5 counts as 4") << "" << "1" << "3.5" << 0.25 << true;
        // A blank or a typed 0 denominator counts as 1, so 1 and 2/1 is 3; one that only rounds to
        // 0 is refused, as unjudgeableInputChangesNothing shows.
        QTest::newRow("blank denominator counts as 1") << "1" << "2" << "" << 3.0 << true;
        QTest::newRow("denominator 0 counts as 1") << "1" << "2" << "0" << 3.0 << true;
        QTest::newRow("whole number") << "5" << "" << "" << 5.0 << true;
        // Values are compared at twelve places: thirteen 3s after the point match a third, eleven
        // do not.
        QTest::newRow("beyond the twelfth place") << ".3333333333333" << "" << "" << 1.0 / 3.0 << true;
        QTest::newRow("short of the twelfth place") << ".33333333333" << "" << "" << 1.0 / 3.0 << false;
        // -3.9999999999999996 is within rounding noise of -4, so "-4" is right.
        QTest::newRow("held as -3, 1, 1") << "-4" << "" << "" << -3.9999999999999996 << true;
        // The product of -5 6/7 and 8 1/9 and the typed -47 32/63 round apart at twelve places.
        QTest::newRow("rounding noise across a half") << "-47" << "32" << "63" << (-41.0 / 7.0) * (73.0 / 9.0) << true;
        // -22 919/2310 is this five-term sum exactly, and it stays right though the Double sum
        // carries rounding noise.
        QTest::newRow("sum noise across a half") << "-22" << "919" << "2310"
                                                 << (1 + 5.0 / 11) - (4 + 1.0 / 2) - (3 + 2.0 / 3) - (6 + 2.0 / 5) - (9 + 2.0 / 7) << true;
        // All three boxes blank read as 0, one unit of the twelfth place from 1e-12, and that unit
        // is enough to be wrong.
        QTest::newRow("a twelfth-place unit apart") << "" << "" << "" << 1e-12 << false;
        // clang-format on
    }
    void fractionAnswers() {
        QFETCH(QString, whole);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(double, answer);
        QFETCH(bool, right);
        FakeDrillView view;
        view.wholePart = S(whole);
        view.numerator = S(numerator);
        view.denominator = S(denominator);
        DrillState state = FractionProblem(0, 0, 1, answer);
        CheckAnswer(state, view);
        QCOMPARE(view.feedback == "Correct", right);
    }

    // Rows of the sentence a second miss shows, for both layouts; the spacing of each answer is
    // pinned to the character.
    void answerSentences_data() {
        QTest::addColumn<bool>("fraction");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<double>("answer");
        QTest::addColumn<QString>("sentence");
        // Single box: the answer in NumberText form, blank or minus in its sign place, between "is
        // " and two blanks.
        QTest::newRow("single 66") << false << 0 << 0 << 0 << 66.0
                                   << "The correct answer is  66  Check the rules again.";
        QTest::newRow("single -6.429") << false << 0 << 0 << 0 << -6.429
                                       << "The correct answer is -6.429  Check the rules again.";
        QTest::newRow("mixed number") << true << -2 << 1 << 3 << -(2 + 1.0 / 3.0)
                                      << "The correct answer is   -2   1/ 3  Check the rules again.";
        QTest::newRow("whole number") << true << 5 << 0 << 1 << 5.0
                                      << "The correct answer is    5    Check the rules again.";
        // A zero whole part leaves blanks where it would be; a negative answer with no whole part
        // keeps its minus there.
        QTest::newRow("fraction only") << true << 0 << 3 << 4 << 0.75
                                       << "The correct answer is      3/ 4  Check the rules again.";
        QTest::newRow("zero") << true << 0 << 0 << 1 << 0.0 << "The correct answer is    0    Check the rules again.";
        QTest::newRow("negative fraction only")
            << true << 0 << 5 << 34 << -5.0 / 34.0 << "The correct answer is   -   5/ 34  Check the rules again.";
    }
    void answerSentences() {
        QFETCH(bool, fraction);
        QFETCH(int, whole);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(double, answer);
        QFETCH(QString, sentence);
        DrillState state = fraction ? FractionProblem(whole, numerator, denominator, answer) : SingleBoxProblem(answer);
        // At try 2 a wrong answer gets the sentence instead of "Try Again!", and the counter
        // returns to 1.
        state.attempt = 2;
        FakeDrillView view;
        // "999" in the single box and in the whole part is wrong for every row.
        view.solution = view.wholePart = "999";
        CheckAnswer(state, view);
        QCOMPARE(view.feedback, S(sentence));
        QCOMPARE(state.attempt, Integer{1});
    }

    // Miss, miss, right, miss: the try counter moves 1 -> 2 -> 1, a right answer leaves it.
    void triesMoveBetweenOneAndTwo() {
        DrillState state = SingleBoxProblem(66);
        FakeDrillView view;
        // The lambda shares one state, so each check sees the try counter the previous check left.
        const auto check = [&](const char *typed) {
            view.solution = typed;
            CheckAnswer(state, view);
            return std::make_pair(view.feedback, int{state.attempt});
        };
        QCOMPARE(check("65"), std::make_pair(std::string("Try Again!"), 2));
        QCOMPARE(check("65"), std::make_pair(std::string("The correct answer is  66  Check the rules again."), 1));
        QCOMPARE(check("66"), std::make_pair(std::string("Correct"), 1));
        QCOMPARE(check("67"), std::make_pair(std::string("Try Again!"), 2));
        // Right at try 2, the counter stays at 2, so the next miss gives the sentence at once.
        QCOMPARE(check("66"), std::make_pair(std::string("Correct"), 2));
        QCOMPARE(check("1"), std::make_pair(std::string("The correct answer is  66  Check the rules again."), 1));
    }

    // Before any problem the check compares with 0 as a second try; the empty box is no answer.
    void checkBeforeAnyProblem() {
        DrillState state;
        FakeDrillView view;
        view.solution = "0";
        CheckAnswer(state, view);
        QCOMPARE(view.feedback, std::string("Correct"));
        // A right answer leaves the counter untouched at its default 0.
        QCOMPARE(state.attempt, Integer{0});
        view.solution = "";
        CheckAnswer(state, view);
        // The empty box is no number and counts as a miss, so at this second try it shows the
        // answer and sets the counter to 1.
        QCOMPARE(view.feedback, std::string("The correct answer is  0  Check the rules again."));
        QCOMPARE(state.attempt, Integer{1});
    }

    // Checking never touches the boxes, the layout or the problem.
    void checkChangesOnlyTheFeedback() {
        // The boxes hold 1 1/3 against an answer of 1 1/2, so the check is a miss that must still
        // leave boxes, layout and problem as they were.
        DrillState state = FractionProblem(1, 1, 2, 1.5);
        FakeDrillView view;
        view.problem = "(  1/ 2)+( 1)";
        view.layout = FakeDrillView::Layout::Fraction;
        view.wholePart = "1";
        view.numerator = "1";
        view.denominator = "3";
        const FakeDrillView before = view;
        CheckAnswer(state, view);
        QCOMPARE(view.log, std::vector<std::string>{"SetFeedback"});
        QVERIFY(view.Screen() == before.Screen());
    }

    void unjudgeableInputChangesNothing_data() {
        QTest::addColumn<bool>("fraction");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("says");
        // clang-format off
        QTest::newRow("single box too large") << false << "1E400" << "" << "" << "too large";
        QTest::newRow("whole part too large") << true << "1E400" << "1" << "2" << "too large";
        QTest::newRow("numerator too large") << true << "1" << "-2e400" << "2" << "too large";
        // Each box reads alone, but 1E308 plus 1.7E308 is 2.7E308, above the largest Double, near
        // 1.797E308.
        QTest::newRow("value beyond the Double range") << true << "1E308" << "1.7E308" << "" << "too large";
        // 0.4, 0.5 and -0.5 round to 0 under halves-to-even and are refused, unlike a typed 0,
        // which counts as 1.
        QTest::newRow("denominator rounds to 0") << true << "1" << "1" << "0.4" << "denominator";
        QTest::newRow("denominator half rounds to 0") << true << "1" << "1" << "0.5" << "denominator";
        QTest::newRow("negative half rounds to 0") << true << "1" << "1" << "-0.5" << "denominator";
        QTest::newRow("denominator too large") << true << "1" << "1" << "40000" << "denominator";
        // A denominator that cannot be read as a Double at all is reported as too large, not as a
        // bad denominator.
        QTest::newRow("denominator too large to read") << true << "1" << "1" << "1E400" << "too large";
        // clang-format on
    }
    void unjudgeableInputChangesNothing() {
        QFETCH(bool, fraction);
        QFETCH(QString, whole);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, says);
        DrillState state = fraction ? FractionProblem(1, 1, 2, 1.5) : SingleBoxProblem(1.5);
        // Try 2 makes any judged miss reset the counter, so an unchanged state shows that nothing
        // was judged.
        state.attempt = 2;
        const DrillState before = state;
        FakeDrillView view;
        view.solution = view.wholePart = S(whole);
        view.numerator = S(numerator);
        view.denominator = S(denominator);

        // RunDrillEvent returns false when the event is refused; CheckAnswer itself is passed as
        // the event.
        QVERIFY(!RunDrillEvent(state, view, CheckAnswer));

        QVERIFY(state == before);
        QVERIFY2(view.feedback.find(S(says)) != std::string::npos, view.feedback.c_str());
        // The refusal must not print an infinite value as text.
        QVERIFY(view.feedback.find("inf") == std::string::npos);
    }
};

// No QApplication is made; these tests use only the engine and FakeDrillView.
QTEST_APPLESS_MAIN(TestAnswerChecker)
#include "test_answer_checker.moc"
