// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The problems drawn for a lesson: even values with 0 among them, quotients spread over their
// range, answers that are whole when asked, at most three bracket levels, every step within the
// bound, and fingerprints that keep a sheet's problems from moving silently. Answers are read back
// from the printed text by readers that know nothing of how the problems were built.
#include "worksheet_maker/lesson_draws.h"

#include "tests/support/expression_reader.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace quorvel;
using quorvel::testing::ExpressionReader;

// Registers LessonRequest with Qt's meta-type system, so it can be a QTest data column and be read
// back with QFETCH in the data-driven slots below.
Q_DECLARE_METATYPE(quorvel::LessonRequest)

namespace {

// Builds a lesson request with only kind, operation, number of terms and largest number set. Every
// other field keeps LessonRequest's defaults, which fromEngineRequest checks for.
LessonRequest Request(ProblemKind kind, LessonOperation operation, int terms, int largest) {
    LessonRequest request;
    request.kind = kind;
    request.operation = operation;
    request.terms = terms;
    request.largest = largest;
    return request;
}

// Order-of-operations requests always use 9 as the largest number. The bound limits the answer
// and, as stepsWithinBound checks, every intermediate step on the way to it.
LessonRequest Order(int terms, bool wholeAnswers, int bound = 1000) {
    LessonRequest request = Request(ProblemKind::OrderOfOperations, LessonOperation::Order, terms, 9);
    request.wholeAnswers = wholeAnswers;
    request.answerBound = bound;
    return request;
}

// Keeps only the number tokens, in printed order, and drops operators and brackets. For a
// two-number division the last term is the divisor.
std::vector<ProblemTerm> Terms(const ProblemData &problem) {
    std::vector<ProblemTerm> terms;
    for (const ProblemToken &token : problem.tokens)
        if (token.kind == ProblemToken::Kind::Term) terms.push_back(token.term);
    return terms;
}

// A fraction of whole numbers in lowest terms, for reading small problems exactly.
struct Ratio {
    // Of keeps these in lowest terms with a positive denominator.
    long long numerator = 0, denominator = 1;
    // Moves the sign to the numerator and divides both parts by their gcd: Of(6, -4) becomes -6/4,
    // the gcd is 2, so the result is -3/2. A 0/0 input becomes 0/1 instead of dividing by zero.
    static Ratio Of(long long n, long long d) {
        if (d < 0) n = -n, d = -d;
        const long long g = std::gcd(n, d);
        return g == 0 ? Ratio{0, 1} : Ratio{n / g, d / g};
    }
    // The size used for steps: the absolute numerator, which Step then divides by the denominator.
    long long Size() const { return std::llabs(numerator); }
};

// Reads an order-of-operations text exactly, as a student works it: every number, group, square,
// partial product and partial sum is a step. Keeps the largest step in size and whether every
// division came out whole. Brackets pair by their own kind.
class StepReader {
public:
    // Holds a string_view, so the text must outlive the reader. Peek skips blanks instead of
    // removing them.
    explicit StepReader(std::string_view text) : text_(text) {}

    // Fails when text is left after the outer sum, such as an unmatched ")", or when any part
    // failed. In both cases value holds whatever was read so far.
    bool Read(Ratio &value) {
        value = Sum();
        if (Peek() != '\0') failed_ = true;
        return !failed_;
    }
    bool everyDivisionWhole() const { return everyDivisionWhole_; }
    // The largest step, in size, as a whole number rounded up.
    long long largestStep() const { return largestStep_; }

private:
    // Records ceil(|value|) as a candidate for the largest step: 7/2 gives (7 + 2 - 1) / 2 = 4,
    // and -9 gives 9. A value with a zero denominator is passed through without being recorded.
    Ratio Step(Ratio value) {
        if (value.denominator != 0)
            largestStep_ = std::max(largestStep_, (value.Size() + value.denominator - 1) / value.denominator);
        return value;
    }
    // Works left to right, so "8-3-2" is (8-3)-2 = 3. Each partial sum goes through a common
    // denominator, a/b ± c/d = (ad ± cb)/bd, and is recorded as a step.
    Ratio Sum() {
        Ratio value = Product();
        for (char op = Peek(); !failed_ && (op == '+' || op == '-'); op = Peek()) {
            ++at_;
            const Ratio right = Product();
            const long long sign = op == '+' ? 1 : -1;
            value = Step(Ratio::Of(value.numerator * right.denominator + sign * right.numerator * value.denominator,
                                   value.denominator * right.denominator));
        }
        return value;
    }
    // Binds tighter than Sum because Sum calls it, and it stops at the first division by zero. A
    // quotient such as 7/2 that does not reduce to denominator 1 clears everyDivisionWhole.
    Ratio Product() {
        Ratio value = Power();
        for (char op = Peek(); !failed_ && (op == '*' || op == '/'); op = Peek()) {
            ++at_;
            const Ratio right = Power();
            if (op == '*') {
                value = Step(Ratio::Of(value.numerator * right.numerator, value.denominator * right.denominator));
            } else if (right.numerator == 0) {
                failed_ = true;
            } else {
                value = Step(Ratio::Of(value.numerator * right.denominator, value.denominator * right.numerator));
                if (value.denominator != 1) everyDivisionWhole_ = false;
            }
        }
        return value;
    }
    // Only squares are printed, so a "^" is taken to be followed by "2" and two characters are
    // skipped. "3^2^2" squares twice, 3 to 9 to 81.
    Ratio Power() {
        Ratio value = Primary();
        while (!failed_ && Peek() == '^') {
            at_ += 2; // "^2"
            value = Step(Ratio::Of(value.numerator * value.numerator, value.denominator * value.denominator));
        }
        return value;
    }
    // A bracket holds either a negative number, "(-4)", read as one signed number and not as 0 -
    // 4, or a whole sum. The closing character must be the partner of the opening one, so "(2+3]"
    // fails. The group itself is recorded as a step.
    Ratio Primary() {
        static const std::map<char, char> closing = {{'(', ')'}, {'[', ']'}, {'{', '}'}};
        const char c = Peek();
        if (const auto bracket = closing.find(c); bracket != closing.end()) {
            ++at_;
            Ratio value;
            if (Peek() == '-') { // a negative number in brackets
                ++at_;
                value = Primary();
                value.numerator = -value.numerator;
            } else {
                value = Sum();
            }
            if (Peek() != bracket->second) failed_ = true;
            ++at_;
            return Step(value);
        }
        // Anything else where a number is due, the end of text included, fails the read and
        // returns 0.
        if (c < '0' || c > '9') {
            failed_ = true;
            return {};
        }
        // Reads digits only, with no decimal point and no sign. A sign is accepted only directly
        // after an opening bracket.
        long long n = 0;
        for (; at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; ++at_) n = n * 10 + (text_[at_] - '0');
        return Step(Ratio::Of(n, 1));
    }
    // Skips blanks and returns '\0' at the end. No branch treats '\0' as an operator, so every
    // loop stops there.
    char Peek() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool failed_ = false;
    bool everyDivisionWhole_ = true;
    long long largestStep_ = 0;
};

// The bracket levels of a printed problem, read from its characters: a bracketed negative number
// is level 1, a group one more than the deepest level inside it. Says whether every group uses the
// bracket of its level, ( ) for 1, [ ] for 2, { } for 3, and puts the deepest level into `deepest`.
bool BracketsByLevel(std::string_view text, int &deepest) {
    // An open group: its bracket, and the deepest level closed inside it so far.
    struct Open {
        char bracket;
        int inside;
    };
    std::vector<Open> open;
    deepest = 0;
    bool byLevel = true;
    // Trace of "{[(-3)+2]*4}": ")" closes level 1 with "(", "]" closes level 2 with "[", and "}"
    // closes level 3 with "{". Deepest is 3 and the result is true.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{') {
            open.push_back({c, 0});
        } else if (c == ')' || c == ']' || c == '}') {
            // A closing bracket with nothing open makes the text unreadable, which is more than
            // being out of level.
            if (open.empty()) return false;
            const Open group = open.back();
            open.pop_back();
            const int level = group.inside + 1;
            deepest = std::max(deepest, level);
            // Level 1 must be index 0 of "([{", level 2 index 1, level 3 index 2. Levels 4 and up
            // map to index 3, which no bracket has, so a fourth level always fails.
            if (std::string_view("([{").find(group.bracket) != static_cast<std::size_t>(std::min(level, 4) - 1))
                byLevel = false;
            // A parent's level is one more than its deepest child, so the parent is raised as each
            // child closes.
            if (!open.empty()) open.back().inside = std::max(open.back().inside, level);
        }
    }
    // A group still open at the end also fails.
    return byLevel && open.empty();
}

// The drill writes decimals below 1 without their leading zero ("( .5)"); a reader wants it.
std::string WithLeadingZeros(const std::string &text) {
    // "( .5)" becomes "( 0.5)" and "-.5" becomes "-0.5". A point after a digit, as in "3.5", is
    // left alone.
    std::string read;
    for (const char c : text) {
        if (c == '.' && (read.empty() || read.back() < '0' || read.back() > '9')) read += '0';
        read += c;
    }
    return read;
}

class Fingerprint {
public:
    // Each byte is XORed in and the value multiplied, wrapping modulo 2^64. The 0xff added after
    // each text separates entries, so "ab" then "c" fingerprints differently from "a" then "bc".
    void Add(const std::string &text) {
        for (const char c : text) value_ = (value_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        value_ = (value_ ^ 0xffU) * 0x100000001b3ULL;
    }
    // Prints in base 16 without leading zeros, which is why some expected fingerprints have only
    // 15 digits.
    QString hex() const { return QString::number(value_, 16); }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

} // namespace

// A data-driven QTest case: each slot with a _data partner runs once for every row added there.
class TestLessonDraws : public QObject {
    Q_OBJECT

private slots:
    // Every value of the range is as likely as the others, 0 among them unless left out.
    void evenValues_data() {
        // keyedBy picks what each term is counted by. distinct is how many keys the range must
        // produce, and zeroSeen says whether key 0 must be among them.
        QTest::addColumn<LessonRequest>("request");
        QTest::addColumn<int>("problems");
        QTest::addColumn<QString>("keyedBy"); // value, denominator or whole part
        QTest::addColumn<int>("distinct");
        QTest::addColumn<bool>("zeroSeen");

        LessonRequest integers = Request(ProblemKind::Integers, LessonOperation::Add, 2, 10);
        // -10 to 10 is 21 values. Leaving 0 out gives 20, 3 to 12 gives 10, and -10 to 0 gives 11.
        QTest::newRow("integers -10 to 10") << integers << 1000 << "value" << 21 << true;
        LessonRequest noZero = integers;
        noZero.zeroAllowed = false;
        QTest::newRow("integers without 0") << noZero << 1000 << "value" << 20 << false;
        LessonRequest positive = Request(ProblemKind::Integers, LessonOperation::Subtract, 3, 12);
        positive.smallest = 3;
        positive.signs = LessonSigns::Positive;
        QTest::newRow("positive integers 3 to 12") << positive << 1000 << "value" << 10 << false;
        LessonRequest negative = Request(ProblemKind::Integers, LessonOperation::Mixed, 4, 10);
        negative.signs = LessonSigns::Negative;
        QTest::newRow("negative integers and 0") << negative << 1000 << "value" << 11 << true;
        LessonRequest products = Request(ProblemKind::Integers, LessonOperation::Multiply, 2, 10);
        QTest::newRow("integer factors") << products << 1000 << "value" << 21 << true;
        LessonRequest decimals = Request(ProblemKind::Decimals, LessonOperation::Add, 2, 5);
        decimals.decimalPlaces = 1;
        // Keys are the value times 100, so -5.0 to 5.0 in tenths gives -500 to 500 in steps of 10:
        // 101 keys, 0 among them.
        QTest::newRow("decimals -5.0 to 5.0 in tenths") << decimals << 10000 << "value" << 101 << true;
        LessonRequest fractions = Request(ProblemKind::Fractions, LessonOperation::Add, 2, 3);
        // Denominators 2 to 12 give 11 keys and never 0. The same fractions keyed by whole part
        // give 0 to 3: four keys, including 0.
        QTest::newRow("fraction denominators 2 to 12") << fractions << 2000 << "denominator" << 11 << false;
        QTest::newRow("fraction whole parts 0 to 3") << fractions << 2000 << "whole part" << 4 << true;
    }
    void evenValues() {
        QFETCH(LessonRequest, request);
        QFETCH(int, problems);
        QFETCH(QString, keyedBy);
        QFETCH(int, distinct);
        QFETCH(bool, zeroSeen);

        // A fixed seed keeps the counts, and so the pass or fail, the same on every run.
        SeededRandomSource random(7);
        std::map<long long, int> seen;
        for (int p = 0; p < problems; ++p) {
            for (const ProblemTerm &term : Terms(MakeLessonProblem(request, random))) {
                const ExactRatio value = term.Value();
                // A value key is numerator * (100 / denominator): 5/2 gives 5 * 50 = 250, and
                // -3/10 gives -30.
                const long long key = keyedBy == "denominator" ? term.denominator
                                      : keyedBy == "whole part"
                                          ? term.whole
                                          : static_cast<long long>(value.numerator * (100 / value.denominator));
                ++seen[key];
            }
        }
        QCOMPARE(static_cast<int>(seen.size()), distinct);
        QCOMPARE(seen.count(0) == 1, zeroSeen);
        long long total = 0;
        for (const auto &[key, count] : seen) total += count;
        // No key may be drawn more than 1.5 times the mean of the others. With 21 keys over 2000
        // terms, a key drawn 150 times against 1850 / 20 = 92.5 for the rest fails, since 150
        // exceeds 138.75.
        for (const auto &[key, count] : seen) {
            const double othersMean = static_cast<double>(total - count) / static_cast<double>(seen.size() - 1);
            QVERIFY2(
                count <= 1.5 * othersMean,
                qPrintable(
                    QStringLiteral("%1 drawn %2 times, the others %3 on average").arg(key).arg(count).arg(othersMean)));
        }
    }

    // Whole-answer division: quotients spread over their range, ±1 no more likely than another.
    void quotientsSpread_data() {
        QTest::addColumn<LessonRequest>("request");
        // Both signs, 0 allowed and whole quotients only, at four sizes of range.
        for (const int largest : {10, 12, 20, 99}) {
            LessonRequest request = Request(ProblemKind::Integers, LessonOperation::Divide, 2, largest);
            request.wholeAnswers = true;
            QTest::addRow("integers to %d", largest) << request;
        }
        LessonRequest noZero = Request(ProblemKind::Integers, LessonOperation::Divide, 2, 10);
        noZero.wholeAnswers = true;
        noZero.zeroAllowed = false;
        QTest::newRow("integers without 0") << noZero;
        LessonRequest positive = noZero;
        positive.signs = LessonSigns::Positive;
        QTest::newRow("positive integers") << positive;
        LessonRequest decimals = Request(ProblemKind::Decimals, LessonOperation::Divide, 2, 10);
        decimals.wholeAnswers = true;
        QTest::newRow("decimals to 10") << decimals;
    }
    void quotientsSpread() {
        QFETCH(LessonRequest, request);
        SeededRandomSource random(33);
        constexpr int kProblems = 1000;
        int plusOrMinusOne = 0;
        std::set<long long> sizes;
        for (int p = 0; p < kProblems; ++p) {
            const ProblemData problem = MakeLessonProblem(request, random);
            QVERIFY(problem.answer.known);
            // Counts answers that are exactly 1 or -1. At most 15 in 100, so 150 of the 1000, may
            // be ±1.
            if (problem.answer.denominator == 1 && std::llabs(static_cast<long long>(problem.answer.numerator)) == 1)
                ++plusOrMinusOne;
            // Sizes are the answer's absolute value in thousandths, so 2.5 and -2.5 both count as
            // 2500. At least 8 different sizes must appear.
            sizes.insert(
                std::llabs(static_cast<long long>(problem.answer.numerator * 1000 / problem.answer.denominator)));
        }
        QVERIFY2(plusOrMinusOne <= kProblems * 15 / 100, qPrintable(QString::number(plusOrMinusOne)));
        QVERIFY2(sizes.size() >= 8, qPrintable(QString::number(sizes.size())));
    }

    // Whole answers are whole (decimal division: within one place), read back from the text.
    void wholeAnswers_data() {
        QTest::addColumn<LessonRequest>("request");
        // The decimal places a whole answer may have: 0 for integers and order of operations, 1
        // for decimal division.
        QTest::addColumn<int>("places");
        for (const int largest : {10, 99}) {
            LessonRequest request = Request(ProblemKind::Integers, LessonOperation::Divide, 2, largest);
            request.wholeAnswers = true;
            QTest::addRow("integer division to %d", largest) << request << 0;
        }
        for (const int largest : {1, 5, 20}) {
            LessonRequest request = Request(ProblemKind::Decimals, LessonOperation::Divide, 2, largest);
            request.wholeAnswers = true;
            QTest::addRow("decimal division to %d", largest) << request << 1;
        }
        for (int terms = 3; terms <= 11; ++terms)
            QTest::addRow("order of %d numbers", terms) << Order(terms, true) << 0;
        LessonRequest negative = Order(7, true);
        negative.signs = LessonSigns::Negative;
        QTest::newRow("order with negative numbers") << negative << 0;
    }
    void wholeAnswers() {
        QFETCH(LessonRequest, request);
        QFETCH(int, places);
        SeededRandomSource random(11);
        const double scale = std::pow(10.0, places);
        for (int p = 0; p < 300; ++p) {
            const ProblemData problem = MakeLessonProblem(request, random);
            // The drill text is read without the engine's help. Leading zeros are put back first,
            // so the reader sees "0.5".
            const std::string text = WithLeadingZeros(DrillProblemText(problem));
            ExpressionReader reader(text);
            double value = 0;
            QVERIFY2(reader.Read(value), qPrintable(QString::fromStdString(text + ": " + reader.failure())));
            // With one place, 2.5 scales to 25 and passes, while 2.25 scales to 22.5 and fails.
            const double scaled = value * scale;
            QVERIFY2(std::fabs(scaled - std::round(scaled)) < 1e-6, text.c_str());
            QVERIFY(problem.answer.known);
            // The engine's own answer must match the value read from its printed text.
            QCOMPARE(static_cast<double>(problem.answer.numerator) / static_cast<double>(problem.answer.denominator),
                     value);
            if (request.kind == ProblemKind::OrderOfOperations) {
                // Exact reading catches what a double cannot: a division such as 7/2 inside the
                // problem that a later step makes whole again.
                StepReader steps(text);
                Ratio exact;
                QVERIFY2(steps.Read(exact), text.c_str());
                QVERIFY2(steps.everyDivisionWhole(), text.c_str());
                QCOMPARE(exact.denominator, 1LL);
            }
            // Terms().back() is the divisor here. 2.5 is 250 hundredths and passes, while 2.55 is
            // 255 and fails.
            if (request.kind == ProblemKind::Decimals) // the divisor: whole or one place
                QVERIFY2(Terms(problem).back().hundredths % 10 == 0, text.c_str());
        }
    }

    // ( ) inside [ ] inside { }, each group with the bracket of its level and never a fourth.
    void threeBracketLevels_data() {
        QTest::addColumn<LessonRequest>("request");
        for (int terms = 3; terms <= 11; ++terms) {
            // Every count from 3 to 11 numbers, with and without whole answers.
            QTest::addRow("%d numbers", terms) << Order(terms, false);
            QTest::addRow("%d numbers, whole answers", terms) << Order(terms, true);
        }
        LessonRequest negative = Order(11, false);
        negative.signs = LessonSigns::Negative;
        QTest::newRow("negative numbers") << negative;
        LessonRequest noZeroNegative = negative;
        noZeroNegative.zeroAllowed = false;
        QTest::newRow("negative numbers without 0") << noZeroNegative;
    }
    void threeBracketLevels() {
        QFETCH(LessonRequest, request);
        SeededRandomSource random(5);
        int deepestSeen = 0;
        for (int p = 0; p < 300; ++p) {
            const ProblemData problem = MakeLessonProblem(request, random);
            const std::string text = DrillProblemText(problem);
            int deepest = 0;
            // The engine's count of levels must match the one read from the printed brackets, and
            // the reader must find each term as exactly one number.
            QVERIFY2(BracketsByLevel(text, deepest), text.c_str());
            QVERIFY2(deepest <= 3, text.c_str());
            QCOMPARE(DeepestBracketLevel(problem.tokens), deepest);
            ExpressionReader reader(text);
            double value = 0;
            QVERIFY2(reader.Read(value), text.c_str());
            QCOMPARE(reader.numbers(), request.terms);
            deepestSeen = std::max(deepestSeen, deepest);
        }
        // 300 draws of 7 or more numbers must reach the third level at least once.
        if (request.terms >= 7) QCOMPARE(deepestSeen, 3); // long problems do use the third level
    }

    // No answer and no step on the way larger than the bound.
    void stepsWithinBound_data() {
        QTest::addColumn<LessonRequest>("request");
        // Nine pairs of bound and length, each with whole answers and with any answers: 18 rows.
        for (const int bound : {100, 500, 1000})
            for (const int terms : {3, 7, 11}) {
                QTest::addRow("%d numbers to %d", terms, bound) << Order(terms, true, bound);
                QTest::addRow("%d numbers to %d, any answers", terms, bound) << Order(terms, false, bound);
            }
    }
    void stepsWithinBound() {
        QFETCH(LessonRequest, request);
        SeededRandomSource random(3);
        for (int p = 0; p < 200; ++p) {
            const std::string text = DrillProblemText(MakeLessonProblem(request, random));
            StepReader steps(text);
            Ratio exact;
            QVERIFY2(steps.Read(exact), text.c_str());
            // largestStep is rounded up, so with bound 100 a step of 201/2 counts as 101 and
            // fails.
            QVERIFY2(steps.largestStep() <= request.answerBound, text.c_str());
        }
    }

    // What no draw can make is a sentence, not a hang or a wrong problem.
    void impossibleRequests_data() {
        QTest::addColumn<LessonRequest>("request");
        QTest::addColumn<QString>("sentence");
        // The sentences are compared exactly, so any change of wording in the thrown message fails
        // these rows.
        QTest::newRow("bound too small") << Order(11, true, 1)
                                         << "No order-of-operations problem of 11 numbers kept every step within 1; "
                                            "allow larger answers or choose fewer numbers.";
        LessonRequest backwards = Request(ProblemKind::Integers, LessonOperation::Add, 2, 5);
        backwards.smallest = 6;
        // The smallest number, 6, is above the largest, 5.
        QTest::newRow("smallest above largest")
            << backwards << "The smallest number is at least 0 and at most the largest.";
        // With a largest of 0 the only possible divisor is 0, for integers and for decimals with
        // whole answers alike.
        LessonRequest onlyZero = Request(ProblemKind::Integers, LessonOperation::Divide, 2, 0);
        LessonRequest decimalZero = Request(ProblemKind::Decimals, LessonOperation::Divide, 2, 0);
        decimalZero.wholeAnswers = true;
        QTest::newRow("decimal divisor only 0")
            << decimalZero << "A divisor cannot be 0; choose a largest number of at least 1.";
        LessonRequest nothingLeft = Request(ProblemKind::Integers, LessonOperation::Add, 2, 0);
        nothingLeft.zeroAllowed = false;
        QTest::newRow("only 0, left out")
            << nothingLeft << "No number from 0 to 0 fits the signs asked for with 0 left out.";
        QTest::newRow("divisor only 0") << onlyZero << "A divisor cannot be 0; choose a largest number of at least 1.";
    }
    void impossibleRequests() {
        QFETCH(LessonRequest, request);
        QFETCH(QString, sentence);
        SeededRandomSource random(1);
        // Only a LessonDrawError passes. A problem that is returned reaches QFAIL.
        try {
            MakeLessonProblem(request, random);
            QFAIL("a problem was made");
        } catch (const LessonDrawError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), sentence);
        }
    }

    // Each level of each kind makes problems, and easy order of operations stays within 100.
    void levels_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("level");
        // 12 pairs of kind and operation, each at levels 0, 1 and 2: 36 rows. Kind, operation and
        // level travel as ints and are cast back in levels().
        const std::map<ProblemKind, std::vector<LessonOperation>> operations = {
            {ProblemKind::Integers,
             {LessonOperation::Add, LessonOperation::Mixed, LessonOperation::Multiply, LessonOperation::Divide}},
            {ProblemKind::Decimals,
             {LessonOperation::Subtract, LessonOperation::Multiply, LessonOperation::Divide, LessonOperation::Any}},
            {ProblemKind::Fractions, {LessonOperation::Mixed, LessonOperation::Multiply, LessonOperation::Divide}},
            {ProblemKind::OrderOfOperations, {LessonOperation::Order}}};
        for (const auto &[kind, list] : operations)
            for (const LessonOperation operation : list)
                for (const int level : {0, 1, 2})
                    QTest::addRow("kind %d operation %d level %d", static_cast<int>(kind), static_cast<int>(operation),
                                  level)
                        << static_cast<int>(kind) << static_cast<int>(operation) << level;
    }
    void levels() {
        QFETCH(int, kind);
        QFETCH(int, operation);
        QFETCH(int, level);
        // The level decides the whole request, so wholeAnswers and answerBound are read from it
        // here, not set.
        const LessonRequest request = LessonLevelRequest(
            static_cast<ProblemKind>(kind), static_cast<LessonOperation>(operation), static_cast<LessonLevel>(level));
        SeededRandomSource random(9);
        for (int p = 0; p < 100; ++p) {
            const ProblemData problem = MakeLessonProblem(request, random);
            QVERIFY(problem.answer.known);
            // 10 % denominator is 0 only for denominators 1, 2, 5 and 10, so a whole answer may be
            // exact or in tenths; 1/20 would fail.
            if (request.wholeAnswers) QCOMPARE(10 % static_cast<int>(problem.answer.denominator), 0);
            // An order-of-operations answer must be whole and within the request's own bound.
            if (request.kind == ProblemKind::OrderOfOperations) {
                QCOMPARE(problem.answer.denominator, ExactWhole{1});
                const auto size = static_cast<long long>(problem.answer.numerator);
                QVERIFY(std::llabs(size) <= request.answerBound);
            }
        }
    }

    // Any operation: each problem is one of the four, of two numbers.
    void anyOperation() {
        // Five terms are asked for, yet each problem must have exactly three tokens, number,
        // operator and number, so Any overrides the count.
        LessonRequest request = Request(ProblemKind::Integers, LessonOperation::Any, 5, 10);
        SeededRandomSource random(2);
        std::set<char> operators;
        for (int p = 0; p < 200; ++p) {
            const ProblemData problem = MakeLessonProblem(request, random);
            QCOMPARE(problem.tokens.size(), std::size_t{3});
            operators.insert(problem.tokens[1].symbol);
        }
        // All four operators must appear over the 200 problems.
        QCOMPARE(operators, (std::set<char>{'+', '-', '*', '/'}));
    }

    // A sheet's n-th problem depends on the seed and its place only: a longer sheet starts with a
    // shorter one, and another seed gives other problems.
    void sheetsOfProblems() {
        // MakeLessonProblems takes a count and a seed. Seed 42 must give five problems equal to
        // the first five of twenty.
        const LessonRequest request = Order(5, true);
        const std::vector<ProblemData> five = MakeLessonProblems(request, 5, 42);
        const std::vector<ProblemData> twenty = MakeLessonProblems(request, 20, 42);
        QCOMPARE(five.size(), std::size_t{5});
        QVERIFY(std::equal(five.begin(), five.end(), twenty.begin()));
        // Seed 43 must give a different sheet, and more than 15 of one sheet's 20 texts must
        // differ.
        QVERIFY(MakeLessonProblems(request, 5, 43) != five);
        std::set<std::string> texts;
        for (const ProblemData &problem : twenty) texts.insert(DrillProblemText(problem));
        QVERIFY(texts.size() > 15); // problems differ from one another
    }

    // The engine's request read as a lesson's: the same kind, operation, count and largest number.
    void fromEngineRequest_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("operation"); // -1: none
        QTest::addColumn<int>("termCount");
        QTest::addColumn<int>("largest");
        QTest::addColumn<bool>("wholeQuotients");
        QTest::addColumn<bool>("anyOperation");
        QTest::addColumn<LessonRequest>("expected");

        // One row: the engine's kind, its operation (-1 for none), count, largest number, whole
        // quotients and the any-operation flag, with the lesson request expected from them.
        const auto row = [](const char *name, ProblemKind kind, int operation, int termCount, int largest,
                            bool wholeQuotients, bool anyOperation, LessonRequest expected) {
            QTest::newRow(name) << static_cast<int>(kind) << operation << termCount << largest << wholeQuotients
                                << anyOperation << expected;
        };
        const auto op = [](Operation operation) { return static_cast<int>(operation); };
        row("integers added", ProblemKind::Integers, op(Operation::Add), 3, 10, false, false,
            Request(ProblemKind::Integers, LessonOperation::Add, 3, 10));
        // A largest of 0 takes the lesson's default for the kind, 99 for integers and 20 for
        // decimals. AddOrSubtract becomes Mixed.
        row("drill's largest", ProblemKind::Integers, op(Operation::Subtract), 2, 0, false, false,
            Request(ProblemKind::Integers, LessonOperation::Subtract, 2, 99));
        row("mixed decimals", ProblemKind::Decimals, op(Operation::AddOrSubtract), 4, 0, false, false,
            Request(ProblemKind::Decimals, LessonOperation::Mixed, 4, 20));
        row("fractions multiplied", ProblemKind::Fractions, op(Operation::Multiply), 2, 5, false, false,
            Request(ProblemKind::Fractions, LessonOperation::Multiply, 2, 5));
        LessonRequest wholeQuotients = Request(ProblemKind::Integers, LessonOperation::Divide, 2, 12);
        wholeQuotients.wholeAnswers = true;
        row("whole quotients", ProblemKind::Integers, op(Operation::Divide), 2, 12, true, false, wholeQuotients);
        // The any-operation flag turns Add into Any.
        row("any operation", ProblemKind::Integers, op(Operation::Add), 2, 10, false, true,
            Request(ProblemKind::Integers, LessonOperation::Any, 2, 10));
        // No operation and a count of 0 give Add over 2 numbers. Order of operations with count
        // and largest both 0 gives 3 numbers up to 9, while an explicit 7 and 5 are kept as they
        // are.
        row("no operation named", ProblemKind::Integers, -1, 0, 10, false, false,
            Request(ProblemKind::Integers, LessonOperation::Add, 2, 10));
        row("order, usual count", ProblemKind::OrderOfOperations, -1, 0, 0, false, false,
            Request(ProblemKind::OrderOfOperations, LessonOperation::Order, 3, 9));
        row("order of 7", ProblemKind::OrderOfOperations, -1, 7, 5, false, false,
            Request(ProblemKind::OrderOfOperations, LessonOperation::Order, 7, 5));
    }
    void fromEngineRequest() {
        QFETCH(int, kind);
        QFETCH(int, operation);
        QFETCH(int, termCount);
        QFETCH(int, largest);
        QFETCH(bool, wholeQuotients);
        QFETCH(bool, anyOperation);
        QFETCH(LessonRequest, expected);
        ProblemRequest request;
        request.kind = static_cast<ProblemKind>(kind);
        // -1 becomes no operation at all, not an Operation value.
        request.operation = operation < 0 ? std::nullopt : std::optional(static_cast<Operation>(operation));
        request.termCount = termCount;
        request.limits.largest = largest;
        request.limits.wholeQuotients = wholeQuotients;
        const LessonRequest lesson = LessonRequestOf(request, anyOperation);
        QCOMPARE(lesson.kind, expected.kind);
        QCOMPARE(lesson.operation, expected.operation);
        QCOMPARE(lesson.terms, expected.terms);
        QCOMPARE(lesson.largest, expected.largest);
        QCOMPARE(lesson.wholeAnswers, expected.wholeAnswers);
        // Fields the engine request cannot express must come out at their lesson defaults in every
        // row: smallest 0, 0 allowed, mixed signs.
        QCOMPARE(lesson.smallest, 0);
        QVERIFY(lesson.zeroAllowed);
        QCOMPARE(lesson.signs, LessonSigns::Mixed);
    }

    // The problems and answers of a table of requests and seeds: a change that moves any of them
    // changes its fingerprint, and a printed command would no longer make its sheet again.
    void fingerprints_data() {
        QTest::addColumn<LessonRequest>("request");
        QTest::addColumn<int>("seed");
        QTest::addColumn<QString>("fingerprint");
        // Seeds run from 1 to 12, one per row, so no two rows share a stream of draws.
        LessonRequest wholeQuotients = Request(ProblemKind::Integers, LessonOperation::Divide, 2, 12);
        wholeQuotients.wholeAnswers = true;
        LessonRequest decimals = Request(ProblemKind::Decimals, LessonOperation::Divide, 2, 10);
        decimals.wholeAnswers = true;
        LessonRequest signs = Request(ProblemKind::Integers, LessonOperation::Subtract, 2, 20);
        signs.smallest = 10;
        signs.signs = LessonSigns::Positive;
        signs.zeroAllowed = false;
        QTest::newRow("integers added") << Request(ProblemKind::Integers, LessonOperation::Add, 2, 10) << 1
                                        << "385ea137cfd8ffe2";
        QTest::newRow("integers mixed") << Request(ProblemKind::Integers, LessonOperation::Mixed, 5, 99) << 2
                                        << "340ffd3dd8927db7";
        QTest::newRow("integers any") << Request(ProblemKind::Integers, LessonOperation::Any, 2, 10) << 3
                                      << "3df45faabe1624d";
        QTest::newRow("whole quotients") << wholeQuotients << 4 << "ca60d6e85900c684";
        QTest::newRow("positive 10 to 20") << signs << 5 << "522fff5ade0958aa";
        QTest::newRow("decimals multiplied")
            << Request(ProblemKind::Decimals, LessonOperation::Multiply, 3, 20) << 6 << "5be6a4aa69b6726";
        QTest::newRow("decimal quotients") << decimals << 7 << "b2d924c486e22dea";
        QTest::newRow("fractions mixed") << Request(ProblemKind::Fractions, LessonOperation::Mixed, 4, 9) << 8
                                         << "10589d1dbed38d20";
        QTest::newRow("fractions divided")
            << Request(ProblemKind::Fractions, LessonOperation::Divide, 2, 3) << 9 << "dacc35614cb60222";
        QTest::newRow("order of 5") << Order(5, true) << 10 << "b307fcea65ce9ac5";
        QTest::newRow("order of 11") << Order(11, false) << 11 << "d782ed7108c99c3c";
        QTest::newRow("order easy") << LessonLevelRequest(ProblemKind::OrderOfOperations, LessonOperation::Order,
                                                          LessonLevel::Easy)
                                    << 12 << "23e103e619a39115";
    }
    void fingerprints() {
        QFETCH(LessonRequest, request);
        QFETCH(int, seed);
        QFETCH(QString, fingerprint);
        Fingerprint print;
        // Forty problems per row. Each adds its text, then its exact answer as
        // numerator/denominator, so a change to either one moves the fingerprint.
        for (const ProblemData &problem : MakeLessonProblems(request, 40, static_cast<std::uint64_t>(seed))) {
            print.Add(DrillProblemText(problem));
            print.Add(WholeDigits(problem.answer.numerator) + "/" + WholeDigits(problem.answer.denominator));
        }
        // Any change in the text, answer or order of the 40 problems gives a different value here.
        QCOMPARE(print.hex(), fingerprint);
    }
};

// Builds main without creating a QApplication object.
QTEST_APPLESS_MAIN(TestLessonDraws)
#include "test_lesson_draws.moc"
