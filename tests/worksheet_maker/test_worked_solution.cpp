// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Worked solutions: every line read back from its text by an exact reader of school notation
// equals the answer, the last is the key's answer, each line changes one part of the line before,
// and the order of operations goes as taught; for the real generators' problems of every kind and
// for examples written out by hand.
#include "engine/operation.h"
#include "tests/worksheet_maker/worked_reading.h"
#include "worksheet_maker/lesson_draws.h"
#include "worksheet_maker/sheet_problems.h"
#include "worksheet_maker/worked_solution.h"

#include <QtTest>

#include <cstdlib>
#include <optional>
#include <string_view>

using namespace quorvel;
using namespace quorvel::testing;

// Checks the worked solutions that WorkSolution builds, each through CheckWorkedSolution. A
// solution must exist and open with the problem. Every line up to the last exact one must read
// back to the exact answer, and the solution must end with the key's text, plus its equal decimal
// or its rounding when the key has one. Each line may change only one span of the line before; a
// step that works an operator must work exactly one, which the order check must accept. The
// hand-written rows also fix the full text, the generated and lesson rows run 300 problems each,
// and the remaining slots test the marks, the order check alone and the two cases with no working.
Q_DECLARE_METATYPE(quorvel::ProblemKind)
Q_DECLARE_METATYPE(quorvel::ProblemData)
Q_DECLARE_METATYPE(quorvel::LessonRequest)

namespace {

// Swaps a leading ASCII hyphen for kMinus, the sign the worked lines print, so a key's "-0.75"
// compares equal to a line reading "−0.75"; an empty string, or one with no leading hyphen, comes
// back unchanged.
std::string School(const std::string &digits) {
    return !digits.empty() && digits.front() == '-' ? kMinus + digits.substr(1) : digits;
}

// The key's exact answer as its text: "−106 2/3", "3/4", "−0.75".
std::string KeyText(const SheetAnswer &answer) {
    // A decimal, when the key has one, wins over the fraction fields and carries its own sign; the
    // negative flag is read only on the fraction path.
    if (!answer.decimal.empty()) return School(answer.decimal);
    std::string text = answer.negative ? kMinus : "";
    text += answer.whole;
    // With no numerator the text is the whole part alone, such as "24"; with an empty whole part
    // the fraction stands with no space before it, so negative, no whole and 7/4 give "−7/4".
    if (!answer.numerator.empty())
        text += (answer.whole.empty() ? "" : " ") + answer.numerator + "/" + answer.denominator;
    return text;
}

using Tokens = std::vector<WorkedToken>;

// Squares count as operators here because a line may work a square just as it works a sum or a
// product, and both must pass the order check.
bool IsWorkedOperator(const WorkedToken &token) {
    return token.kind == WorkedToken::Kind::Operator || token.kind == WorkedToken::Kind::Square;
}

// The one operator or square in tokens [first, last), or none when there are more or none.
std::optional<std::size_t> OnlyOperator(const Tokens &tokens, std::size_t first, std::size_t last) {
    std::optional<std::size_t> found;
    for (std::size_t i = first; i < last; ++i) {
        if (!IsWorkedOperator(tokens[i])) continue;
        // A second hit returns at once, so two operators in the span fail the caller's check just
        // as none does; an empty range also gives none.
        if (found) return std::nullopt;
        found = i;
    }
    return found;
}

// The line as the order check reads it: its numbers, operators, brackets and squares.
PrintedTokens PrintedOf(const Tokens &tokens) {
    // Open and Close keep only their kind, not their bracket character, so the order check sees (,
    // [ and { alike; numbers go over as the text WorkedNumberText gives them.
    PrintedTokens printed;
    for (const WorkedToken &token : tokens) {
        PrintedToken piece;
        switch (token.kind) {
        case WorkedToken::Kind::Number:
            piece.kind = PrintedToken::Kind::Number;
            piece.text = WorkedNumberText(token.number);
            break;
        case WorkedToken::Kind::Operator:
            piece.kind = PrintedToken::Kind::Operator;
            piece.symbol = token.symbol;
            break;
        case WorkedToken::Kind::Open: piece.kind = PrintedToken::Kind::Open; break;
        case WorkedToken::Kind::Close: piece.kind = PrintedToken::Kind::Close; break;
        case WorkedToken::Kind::Square: piece.kind = PrintedToken::Kind::Square; break;
        }
        printed.push_back(std::move(piece));
    }
    return printed;
}

QString OutOfOrderText(const Tokens &tokens, std::size_t at) {
    // An empty string means the operator or square at index `at` may be worked now; otherwise the
    // text says why not, and the callers print it in the failure message.
    return QString::fromStdString(OutOfOrder(PrintedOf(tokens), at));
}

bool WorksAnOperator(WorkedStep step) {
    // These steps each work one operator of the line before; every other step skips the
    // one-operator and order checks in CheckWorkedSolution.
    switch (step) {
    case WorkedStep::Operation:
    case WorkedStep::QuotientAsFraction:
    case WorkedStep::SubtractNegative:
    case WorkedStep::Reciprocal:
    case WorkedStep::Cancelling:
    case WorkedStep::DecimalPointsMoved: return true;
    default: return false;
    }
}

std::string Joined(const std::vector<std::string> &lines) {
    std::string text;
    // Lines are joined by newlines with none at the end, the form of the expected texts in
    // handWorked_data.
    for (const std::string &line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// Everything a worked solution must be, checked line by line; `where` names the problem.
void CheckWorkedSolution(const ProblemData &problem, const SheetAnswer &key, const QString &where) {
    // QVERIFY2 and QCOMPARE return from this function only, not from the test slot, so each caller
    // checks QTest::currentTestFailed() after the call before going on.
    const std::optional<WorkedSolution> solution = WorkSolution(problem, key);
    QVERIFY2(solution, qPrintable(where + QStringLiteral(": no worked solution")));
    const auto &lines = solution->lines;
    // Every failure prints the problem's name and the whole working, so the broken line can be
    // read in place.
    const QString context = where + u'\n' + QString::fromStdString(Joined(WorkedSolutionText(*solution)));
    // The front check also guarantees that lines is not empty, which the size() - 1 below depends
    // on.
    QVERIFY2(!lines.empty() && lines.front().step == WorkedStep::Problem, qPrintable(context));
    // Every exact line must read back to this value, built from the problem's answer numerator and
    // denominator.
    const Exact answer = Exact::Of(problem.answer.numerator, problem.answer.denominator);

    // lastExact is the index of the last line that must equal the answer exactly; a rounded last
    // line is left out of that.
    std::size_t lastExact = lines.size() - 1;
    // With an approximate key, the last line must be the Rounded step, its text must be the key's
    // approximate text, and its value must lie within half a thousandth of the exact answer.
    if (!key.approximate.empty()) {
        QVERIFY2(lines.back().step == WorkedStep::Rounded, qPrintable(context));
        QCOMPARE(WorkedLineText(lines.back().tokens), School(key.approximate));
        const std::optional<Exact> rounded = ValueOfText(WorkedLineText(lines.back().tokens));
        QVERIFY2(rounded, qPrintable(context));
        // Within half a thousandth of the answer.
        const Exact error = Combine(Combine(*rounded, '-', answer), '*', Exact::Of(2000, 1));
        // Scaling the difference by 2000 turns the half-thousandth bound into a bound of 1: for
        // −106.667 against −106 2/3 the difference is −1/3000, times 2000 is −2/3, which passes,
        // while a rounding off by 0.001 would give 2 and fail.
        QVERIFY2(error.known && error.numerator <= error.denominator && -error.numerator <= error.denominator,
                 qPrintable(context));
        --lastExact;
    }
    // When the key also gives an equal decimal, the exact part ends in two lines, the key's
    // fraction or mixed number and then its decimal, as in "= −1 3/4" followed by "= −1.75".
    if (!key.equalDecimal.empty()) {
        QCOMPARE(WorkedLineText(lines[lastExact].tokens), School(key.equalDecimal));
        QVERIFY2(lastExact > 0, qPrintable(context));
        QCOMPARE(WorkedLineText(lines[lastExact - 1].tokens), KeyText(key));
    } else {
        QCOMPARE(WorkedLineText(lines[lastExact].tokens), KeyText(key));
    }

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const WorkedLine &line = lines[n];
        const QString at = context + QStringLiteral("\nat line %1").arg(n);
        const std::string text = WorkedLineText(line.tokens);
        // A line after lastExact, the rounding, is not checked for value; it is still checked for
        // its single changed span below.
        if (n <= lastExact) {
            const std::optional<Exact> value = ValueOfText(text);
            QVERIFY2(value, qPrintable(at + QStringLiteral(": unreadable")));
            QVERIFY2(*value == answer, qPrintable(at + QStringLiteral(": not the answer's value")));
        }
        // The first line has no line before it to compare with; every later line must be a step,
        // never a second Problem.
        if (n == 0) continue;
        QVERIFY2(line.step != WorkedStep::Problem, qPrintable(at));

        // One part changed, the rest as it was.
        const Tokens &before = lines[n - 1].tokens;
        // The span [replacedFirst, replacedLast) of the line before became [workedFirst,
        // workedLast) in this line; both must start at the same token, the worked span must not be
        // empty, and each end must lie within its own line.
        QVERIFY2(line.workedFirst == line.replacedFirst && line.workedFirst < line.workedLast &&
                     line.workedLast <= line.tokens.size() && line.replacedLast <= before.size(),
                 qPrintable(at));
        // The tails after the two spans must be equally long, since the std::equal below reads as
        // many tokens from this line as the tail of the line before holds; from "13/6 + 1/6" to
        // "14/6" the replaced span is [0, 3), the worked one [0, 1), and both tails are empty.
        QVERIFY2(before.size() - line.replacedLast == line.tokens.size() - line.workedLast, qPrintable(at));
        // Tokens before the span must be unchanged.
        QVERIFY2(std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(line.replacedFirst),
                            line.tokens.begin()),
                 qPrintable(at));
        // Tokens after the span must be unchanged, only moved by the difference in the two spans'
        // lengths.
        QVERIFY2(std::equal(before.begin() + static_cast<std::ptrdiff_t>(line.replacedLast), before.end(),
                            line.tokens.begin() + static_cast<std::ptrdiff_t>(line.workedLast)),
                 qPrintable(at));

        if (!WorksAnOperator(line.step)) continue;
        // The replaced span must hold exactly one operator or square, the one this step works, and
        // its index in the line before goes to the order check.
        const std::optional<std::size_t> worked = OnlyOperator(before, line.replacedFirst, line.replacedLast);
        QVERIFY2(worked, qPrintable(at + QStringLiteral(": not one operator")));
        const QString why = OutOfOrderText(before, *worked);
        QVERIFY2(why.isEmpty(), qPrintable(at + QStringLiteral(": ") + why));
        // Only these two steps must end in a single number token; the other operator steps replace
        // a span with a span of several tokens, such as "3/4 ÷ (−3/2)" becoming "3/4 × (−2/3)",
        // whose value the whole-line check above already covers.
        if (line.step == WorkedStep::Operation || line.step == WorkedStep::QuotientAsFraction) {
            // The part worked is what it replaced.
            const Tokens replaced(before.begin() + static_cast<std::ptrdiff_t>(line.replacedFirst),
                                  before.begin() + static_cast<std::ptrdiff_t>(line.replacedLast));
            const Tokens result(line.tokens.begin() + static_cast<std::ptrdiff_t>(line.workedFirst),
                                line.tokens.begin() + static_cast<std::ptrdiff_t>(line.workedLast));
            // A worked operation must leave exactly one token in place of its span.
            QVERIFY2(result.size() == 1, qPrintable(at));
            const std::optional<Exact> from = ValueOfText(WorkedLineText(replaced));
            const std::optional<Exact> to = ValueOfText(WorkedLineText(result));
            // Both spans are read back through their text, so this check rests on the same reader
            // as the line values above.
            QVERIFY2(from && to && *from == *to, qPrintable(at + QStringLiteral(": the part worked changed value")));
        }
    }
}

SheetAnswer KeyOf(const ProblemData &problem) {
    DrillState state;
    state.problem = problem;
    // The key is built as the drill would build it for this problem alone; fractionMode is true
    // only for Fractions problems.
    state.fractionMode = problem.kind == ProblemKind::Fractions;
    return KeyAnswerOf(state);
}

// Problems written by hand.
ProblemTerm WholeTerm(int value) { return {ProblemTerm::Form::Whole, value < 0, std::abs(value), 0, 0, 1}; }
// The last argument counts hundredths, so DecimalTerm(true, 2, 50) is −2.5 and DecimalTerm(false,
// 0, 15) is 0.15, as the hand rows print them; WholeTerm above splits the sign off, so
// WholeTerm(-7) is stored as negative with 7.
ProblemTerm DecimalTerm(bool negative, int whole, int hundredths) {
    return {ProblemTerm::Form::Decimal, negative, whole, hundredths, 0, 1};
}
// FractionTerm(false, 1, 1, 2) is 1 1/2 and FractionTerm(true, 0, 2, 3) is −2/3; the whole part is
// kept apart from the fraction.
ProblemTerm FractionTerm(bool negative, int whole, int numerator, int denominator) {
    return {ProblemTerm::Form::Fraction, negative, whole, 0, numerator, denominator};
}
// A term token carries its ProblemTerm, operators and brackets carry their character, and a square
// carries neither.
ProblemToken Term(const ProblemTerm &term) { return {ProblemToken::Kind::Term, term, 0}; }
ProblemToken Operator(char symbol) { return {ProblemToken::Kind::Operator, {}, symbol}; }
ProblemToken Open(char symbol) { return {ProblemToken::Kind::Open, {}, symbol}; }
ProblemToken Close(char symbol) { return {ProblemToken::Kind::Close, {}, symbol}; }
ProblemToken Squared() { return {ProblemToken::Kind::Square, {}, 0}; }

ProblemData ProblemOf(ProblemKind kind, std::vector<ProblemToken> tokens) {
    // The answer is worked out from the tokens themselves by ExactValue, and the rounding is to
    // thousandths, which is what the hand rows' ≈ lines show.
    ProblemData problem{kind, std::move(tokens), {}, AnswerRounding::ToThousandths};
    const auto value = ExactValue(problem.tokens);
    problem.answer = value;
    return problem;
}

} // namespace

class TestWorkedSolution : public QObject {
    Q_OBJECT

private slots:
    // Each row is a problem and its working exactly as WorkedSolutionText prints it, one line per
    // step, with a reason in parentheses where the step has one.
    void handWorked_data() {
        QTest::addColumn<ProblemData>("problem");
        QTest::addColumn<QString>("working");
        const auto I = ProblemKind::Integers, D = ProblemKind::Decimals, F = ProblemKind::Fractions,
                   O = ProblemKind::OrderOfOperations;
        QTest::newRow("subtracting a negative")
            << ProblemOf(I, {Term(WholeTerm(-7)), Operator('-'), Term(WholeTerm(-3))})
            << "(−7) − (−3)\n= (−7) + 3    (subtracting a negative is adding its opposite)\n"
               "= −4    (different signs: subtract the sizes, keep the sign of the larger)";
        QTest::newRow("product two at a time")
            << ProblemOf(I,
                         {Term(WholeTerm(-2)), Operator('*'), Term(WholeTerm(3)), Operator('*'), Term(WholeTerm(-4))})
            << "(−2) × 3 × (−4)\n= (−6) × (−4)    (unlike signs: negative)\n= 24    (like signs: positive)";
        QTest::newRow("whole quotient") << ProblemOf(I, {Term(WholeTerm(-24)), Operator('/'), Term(WholeTerm(6))})
                                        << "(−24) ÷ 6\n= −4    (unlike signs: negative)";
        // −640 ÷ 6 goes through the quotient as −640/6, lowest terms −320/3, the mixed number −106
        // 2/3 and the rounding −106.667.
        QTest::newRow("quotient to a fraction, simplified, mixed, rounded")
            << ProblemOf(I, {Term(WholeTerm(-640)), Operator('/'), Term(WholeTerm(6))})
            << "(−640) ÷ 6\n= −640/6    (the quotient as a fraction; unlike signs: negative)\n= −320/3    (lowest "
               "terms)\n"
               "= −106 2/3    (as a mixed number)\n≈ −106.667    (rounded to the nearest thousandth)";
        // 7 ÷ (−4) ends on its equal decimal −1.75 after the mixed number −1 3/4, with no rounding
        // line.
        QTest::newRow("quotient with a decimal equal to it")
            << ProblemOf(I, {Term(WholeTerm(7)), Operator('/'), Term(WholeTerm(-4))})
            << "7 ÷ (−4)\n= −7/4    (the quotient as a fraction; unlike signs: negative)\n= −1 3/4    (as a mixed "
               "number)\n"
               "= −1.75    (as a decimal)";
        QTest::newRow("decimal sum")
            << ProblemOf(D, {Term(DecimalTerm(true, 2, 50)), Operator('+'), Term(DecimalTerm(false, 1, 75))})
            << "(−2.5) + 1.75\n= −0.75    (different signs: subtract the sizes, keep the sign of the larger)";
        QTest::newRow("decimal quotient")
            << ProblemOf(D, {Term(DecimalTerm(true, 4, 50)), Operator('/'), Term(DecimalTerm(false, 1, 25))})
            << "(−4.5) ÷ 1.25\n= (−450) ÷ 125    (both decimal points moved to make whole numbers)\n"
               "= −450/125    (the quotient as a fraction; unlike signs: negative)\n= −18/5    (lowest terms)\n"
               "= −3 3/5    (as a mixed number)\n= −3.6    (as a decimal)";
        // −0.0375 has four decimal places, so the last line rounds it to the nearest thousandth,
        // −0.038.
        QTest::newRow("decimal product rounded")
            << ProblemOf(D, {Term(DecimalTerm(false, 0, 15)), Operator('*'), Term(DecimalTerm(true, 0, 25))})
            << "0.15 × (−0.25)\n= −0.0375    (unlike signs: negative)\n≈ −0.038    (rounded to the nearest thousandth)";
        QTest::newRow("fraction sum")
            << ProblemOf(F, {Term(FractionTerm(false, 1, 1, 2)), Operator('-'), Term(FractionTerm(true, 0, 2, 3)),
                             Operator('+'), Term(FractionTerm(false, 0, 1, 6))})
            << "1 1/2 − (−2/3) + 1/6\n= 3/2 − (−2/3) + 1/6    (mixed numbers to improper fractions)\n"
               "= 9/6 − (−4/6) + 1/6    (least common denominator)\n"
               "= 9/6 + 4/6 + 1/6    (subtracting a negative is adding its opposite)\n= 13/6 + 1/6\n= 14/6\n"
               "= 7/3    (lowest terms)\n= 2 1/3    (as a mixed number)";
        QTest::newRow("fraction product with cancelling")
            << ProblemOf(F, {Term(FractionTerm(true, 2, 1, 4)), Operator('*'), Term(FractionTerm(false, 0, 8, 15))})
            << "(−2 1/4) × 8/15\n= (−9/4) × 8/15    (mixed numbers to improper fractions)\n"
               "= (−3/1) × 2/5    (cancelling common factors)\n= −6/5    (unlike signs: negative)\n= −1 1/5    (as a "
               "mixed number)";
        QTest::newRow("fraction quotient by the reciprocal")
            << ProblemOf(F, {Term(FractionTerm(false, 0, 3, 4)), Operator('/'), Term(FractionTerm(true, 1, 1, 2))})
            << "3/4 ÷ (−1 1/2)\n= 3/4 ÷ (−3/2)    (mixed numbers to improper fractions)\n"
               "= 3/4 × (−2/3)    (dividing is multiplying by the reciprocal)\n"
               "= 1/2 × (−1/1)    (cancelling common factors)\n= −1/2    (unlike signs: negative)";
        // Worked inside out: the inner ( ) first, then the [ ], then the square, the product and
        // the sum, each as the order check allows.
        QTest::newRow("order: groups inside out, squares, products, sums")
            << ProblemOf(O, {Term(WholeTerm(2)), Operator('+'), Term(WholeTerm(3)), Squared(), Operator('*'), Open('['),
                             Term(WholeTerm(4)), Operator('-'), Open('('), Term(WholeTerm(1)), Operator('-'),
                             Term(WholeTerm(-5)), Close(')'), Close(']')})
            << "2 + 3² × [4 − (1 − (−5))]\n= 2 + 3² × [4 − (1 + 5)]    (subtracting a negative is adding its "
               "opposite)\n"
               "= 2 + 3² × [4 − 6]\n= 2 + 3² × (−2)\n= 2 + 9 × (−2)\n= 2 + (−18)    (unlike signs: negative)\n"
               "= −16    (different signs: subtract the sizes, keep the sign of the larger)";
        QTest::newRow("order: a quotient kept exact")
            << ProblemOf(O, {Open('{'), Term(WholeTerm(5)), Operator('+'), Term(WholeTerm(2)), Close('}'),
                             Operator('/'), Term(WholeTerm(-3)), Operator('+'), Term(WholeTerm(1))})
            << "{5 + 2} ÷ (−3) + 1\n= 7 ÷ (−3) + 1\n= (−7/3) + 1    (the quotient as a fraction; unlike signs: "
               "negative)\n"
               "= (−7/3) + 3/3    (least common denominator)\n"
               "= −4/3    (different signs: subtract the sizes, keep the sign of the larger)\n= −1 1/3    (as a mixed "
               "number)\n"
               "≈ −1.333    (rounded to the nearest thousandth)";
    }

    void handWorked() {
        QFETCH(ProblemData, problem);
        QFETCH(QString, working);
        const SheetAnswer key = KeyOf(problem);
        CheckWorkedSolution(problem, key, QString::fromLatin1(QTest::currentDataTag()));
        // The full text is compared only after the structural check passes, so the dereference of
        // WorkSolution's result below never meets an empty optional.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(QString::fromStdString(Joined(WorkedSolutionText(*WorkSolution(problem, key)))), working);
    }

    // The generators' own problems, many of each kind, the longest included.
    void generatedProblems_data() {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("anyOperation");
        // Integers and decimals get each of four operations at 2 and at 10 numbers, division at 2
        // and one row with anyOperation set, 10 rows each; fractions get 9 rows and order of
        // operations 3.
        const std::pair<const char *, ProblemKind> kinds[] = {{"integer", ProblemKind::Integers},
                                                              {"decimal", ProblemKind::Decimals}};
        for (const auto &[name, kind] : kinds) {
            for (const char *operation :
                 {kAdditionOnly, kSubtractionOnly, kAddSubtractCombination, kMultiplicationOnly})
                for (const char *count : {"2", "10"})
                    QTest::addRow("%s, %s, %s", name, operation, count) << kind << operation << count << false;
            QTest::addRow("%s, %s", name, kDivisionOnly) << kind << kDivisionOnly << "2" << false;
            // The any rows still name kAdditionOnly in the operation column; anyOperation is the
            // column that differs.
            QTest::addRow("%s, any", name) << kind << kAdditionOnly << "2" << true;
        }
        for (const char *operation : {kAdditionOnly, kSubtractionOnly, kAddSubtractCombination})
            for (const char *count : {"2", "5"})
                QTest::addRow("fraction, %s, %s", operation, count)
                    << ProblemKind::Fractions << operation << count << false;
        for (const char *operation : {kMultiplicationOnly, kDivisionOnly})
            QTest::addRow("fraction, %s", operation) << ProblemKind::Fractions << operation << "2" << false;
        QTest::addRow("fraction, any") << ProblemKind::Fractions << kAdditionOnly << "2" << true;
        for (const char *count : {"3", "5", "11"})
            QTest::addRow("order, %s", count) << ProblemKind::OrderOfOperations << kOrderOfOperations << count << false;
    }

    void generatedProblems() {
        QFETCH(ProblemKind, kind);
        QFETCH(QString, operation);
        QFETCH(QString, count);
        QFETCH(bool, anyOperation);
        // Each row asks for 300 problems at the fixed seed 35 and stops at the first problem that
        // fails, its problem text naming it.
        SheetRequest request;
        request.kind = kind;
        request.operation = OperationNamedBy(operation.toStdString());
        request.termCount = count.toInt();
        request.anyOperation = anyOperation;
        request.problems = 300;
        request.seed = 35;
        for (const SheetProblem &problem : MakeSheetProblems(request)) {
            CheckWorkedSolution(problem.state.problem, problem.answer,
                                QString::fromStdString(problem.state.problemText));
            if (QTest::currentTestFailed()) return;
        }
    }

    // The lesson draws' problems, at every level of every kind and operation.
    void lessonProblems_data() {
        QTest::addColumn<LessonRequest>("request");
        const std::pair<const char *, ProblemKind> kinds[] = {{"integer", ProblemKind::Integers},
                                                              {"decimal", ProblemKind::Decimals},
                                                              {"fraction", ProblemKind::Fractions}};
        const std::pair<const char *, LessonOperation> operations[] = {
            {"add", LessonOperation::Add},       {"subtract", LessonOperation::Subtract},
            {"mixed", LessonOperation::Mixed},   {"multiply", LessonOperation::Multiply},
            {"divide", LessonOperation::Divide}, {"any", LessonOperation::Any}};
        const std::pair<const char *, LessonLevel> levels[] = {
            {"easy", LessonLevel::Easy}, {"medium", LessonLevel::Medium}, {"hard", LessonLevel::Hard}};
        // Three levels, each with three kinds times six operations plus one order row, give 57
        // rows; one more follows below.
        for (const auto &[levelName, level] : levels) {
            for (const auto &[kindName, kind] : kinds)
                for (const auto &[operationName, operation] : operations)
                    QTest::addRow("%s, %s, %s", kindName, operationName, levelName)
                        << LessonLevelRequest(kind, operation, level);
            QTest::addRow("order, %s", levelName)
                << LessonLevelRequest(ProblemKind::OrderOfOperations, LessonOperation::Order, level);
        }
        // The hard order row once more, with wholeAnswers turned off.
        LessonRequest fractionAnswers = LessonLevelRequest(ProblemKind::OrderOfOperations, LessonOperation::Order,
                                                           LessonLevel::Hard);
        fractionAnswers.wholeAnswers = false;
        QTest::newRow("order, hard, fraction answers") << fractionAnswers;
    }

    void lessonProblems() {
        QFETCH(LessonRequest, request);
        // 300 problems at seed 35 per row; the key comes from KeyOf, as for the hand rows.
        for (const ProblemData &problem : MakeLessonProblems(request, 300, 35)) {
            CheckWorkedSolution(problem, KeyOf(problem), QString::fromStdString(DrillProblemText(problem)));
            if (QTest::currentTestFailed()) return;
        }
    }

    void marksThePartWorked() {
        // With AroundWorked, the worked part of a line sits in ‹ ›: (1 + 3) becomes ‹4›, then ‹4›²
        // becomes ‹16›, and the last line, −14, carries no marks in the expected text.
        const ProblemData problem = ProblemOf(ProblemKind::OrderOfOperations,
                                              {Term(WholeTerm(2)), Operator('-'), Open('('), Term(WholeTerm(1)),
                                               Operator('+'), Term(WholeTerm(3)), Close(')'), Squared()});
        const std::optional<WorkedSolution> solution = WorkSolution(problem, KeyOf(problem));
        QVERIFY(solution);
        QCOMPARE(QString::fromStdString(Joined(WorkedSolutionText(*solution, WorkedMarks::AroundWorked))),
                 QStringLiteral("2 − (1 + 3)²\n= 2 − ‹4›²\n= 2 − ‹16›\n= −14"));
    }

    // The order check itself: which operator a line may work next.
    void orderCheck_data() {
        // The index counts tokens of the solution's first line, which for these problems line up
        // with the tokens listed here: in 2 + 3 × 4, index 1 is + and index 3 is ×.
        QTest::addColumn<ProblemData>("problem");
        QTest::addColumn<int>("worked"); // the token of the operator or square worked
        QTest::addColumn<bool>("inOrder");
        const auto O = ProblemKind::OrderOfOperations;
        const ProblemData sum = ProblemOf(
            O, {Term(WholeTerm(2)), Operator('+'), Term(WholeTerm(3)), Operator('*'), Term(WholeTerm(4))});
        QTest::newRow("a sum before a product") << sum << 1 << false;
        QTest::newRow("the product first") << sum << 3 << true;
        const ProblemData quotient = ProblemOf(
            O, {Term(WholeTerm(12)), Operator('/'), Term(WholeTerm(2)), Operator('*'), Term(WholeTerm(3))});
        // A product to the right of a quotient must wait: the quotient, at index 1, goes first.
        QTest::newRow("a product right of a quotient") << quotient << 3 << false;
        QTest::newRow("the quotient on the left") << quotient << 1 << true;
        const ProblemData squared = ProblemOf(O, {Term(WholeTerm(2)), Operator('*'), Term(WholeTerm(3)), Squared()});
        // In 2 × 3², the square at index 3 goes before the product at index 1.
        QTest::newRow("a product before a square") << squared << 1 << false;
        QTest::newRow("the square first") << squared << 3 << true;
        // In [1 + (2 − 5)] × 3, index 2 is the + in the outer group, 5 the − in the inner one and
        // 9 the × outside both; only the inner − may go first.
        const ProblemData grouped = ProblemOf(O, {Open('['), Term(WholeTerm(1)), Operator('+'), Open('('),
                                                  Term(WholeTerm(2)), Operator('-'), Term(WholeTerm(5)), Close(')'),
                                                  Close(']'), Operator('*'), Term(WholeTerm(3))});
        QTest::newRow("an outer group before an inner one") << grouped << 2 << false;
        QTest::newRow("outside before the groups") << grouped << 9 << false;
        QTest::newRow("the innermost group") << grouped << 5 << true;
    }

    void orderCheck() {
        QFETCH(ProblemData, problem);
        QFETCH(int, worked);
        QFETCH(bool, inOrder);
        const std::optional<WorkedSolution> solution = WorkSolution(problem, KeyOf(problem));
        QVERIFY(solution);
        // An empty reason means in order, so isEmpty() is compared with the expected flag.
        QCOMPARE(OutOfOrderText(solution->lines.front().tokens, static_cast<std::size_t>(worked)).isEmpty(), inOrder);
    }

    void unknownAnswerHasNoWorking() {
        ProblemData problem = ProblemOf(ProblemKind::Integers, {Term(WholeTerm(2)), Operator('*'), Term(WholeTerm(3))});
        // An answer marked unknown must give no working, even with an empty key.
        problem.answer.known = false;
        QVERIFY(!WorkSolution(problem, {}));
    }

    void productBeyondTheRangeHasNoWorking() {
        // Each factor fits; their product does not.
        std::vector<ProblemToken> tokens{Term(DecimalTerm(false, 19, 99))};
        // One positive factor and forty negative ones, each of size 19.99.
        for (int k = 0; k < 40; ++k) tokens.insert(tokens.end(), {Operator('*'), Term(DecimalTerm(true, 19, 99))});
        ProblemData problem = ProblemOf(ProblemKind::Decimals, tokens);
        // The answer is forced to a known 1, so a missing working must come from the product
        // itself and not from an unknown answer.
        problem.answer = ExactRatio::Of(1, 1); // as if it were known
        // The key is taken from an unrelated problem, the integer 1; only the absence of a working
        // is checked.
        QVERIFY(!WorkSolution(problem, KeyOf(ProblemOf(ProblemKind::Integers, {Term(WholeTerm(1))}))));
    }
};

// Runs the slots with a console application object and no GUI.
QTEST_GUILESS_MAIN(TestWorkedSolution)
#include "test_worked_solution.moc"
