// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker's problems are the drill's: the same problems and answer sentences as the
// engine gives for the same draws, each answer right by an independent reading of the problem,
// the same seed giving the same sheet; and its command line.
#include "engine/answer_checker.h"
#include "engine/decimal_problems.h"
#include "engine/drill_event.h"
#include "engine/fraction_problems.h"
#include "engine/integer_problems.h"
#include "engine/new_problem.h"
#include "engine/order_of_operations_problems.h"
#include "engine/random_source.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/qt_strings.h"
#include "tests/worksheet_maker/sheet_reading.h"
#include "worksheet_maker/sheet_options.h"
#include "worksheet_maker/sheet_problems.h"

#include <QtTest>

#include <set>

using namespace quorvel;
using quorvel::testing::FakeDrillView;

// Registers ProblemKind with Qt's meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(quorvel::ProblemKind)

namespace {

// Maps a kind to the engine maker the drill calls for it; Integers breaks out of the switch to the
// final return, so it and any value not listed both get MakeIntegerProblem.
ProblemMaker MakerFor(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::Decimals: return MakeDecimalProblem;
    case ProblemKind::Fractions: return MakeFractionProblem;
    case ProblemKind::OrderOfOperations: return MakeOrderOfOperationsProblem;
    case ProblemKind::Integers: break;
    }
    return MakeIntegerProblem;
}

// Every kind with every operation it goes with, at the counts of the drill's list and beyond.
void AddRequestRows() {
    // sameAsTheDrill fetches operation and count a second time after RequestOfRow, so these column
    // names must stay in step with both places.
    QTest::addColumn<ProblemKind>("kind");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("count");
    // Order of operations is left out here because it goes with just its own operation; it gets
    // its own rows below.
    const std::pair<const char *, ProblemKind> kinds[] = {
        {"integer", ProblemKind::Integers}, {"decimal", ProblemKind::Decimals}, {"fraction", ProblemKind::Fractions}};
    for (const auto &[name, kind] : kinds) {
        for (const char *operation :
             {kAdditionOnly, kSubtractionOnly, kAddSubtractCombination, kMultiplicationOnly, kDivisionOnly}) {
            // Each of the three kinds gets five operations times three counts, 15 rows, 45 in all.
            // An empty count becomes termCount 0 in RequestOfRow but reaches the fake view as an
            // empty string.
            for (const char *count : {"", "3", "10"})
                QTest::addRow("%s, %s, \"%s\"", name, operation, count)
                    << kind << QString::fromLatin1(operation) << count;
        }
    }
    // Four more rows for order of operations bring the total to 49.
    for (const char *count : {"", "5", "11", "40"})
        QTest::addRow("order, \"%s\"", count)
            << ProblemKind::OrderOfOperations << QString::fromLatin1(kOrderOfOperations) << count;
}

// Must be called from inside a data-driven test function, because QFETCH reads the columns of the
// row being run; the problem count and seed come from the caller.
SheetRequest RequestOfRow(int problems, std::uint64_t seed) {
    QFETCH(ProblemKind, kind);
    QFETCH(QString, operation);
    QFETCH(QString, count);
    SheetRequest request;
    request.kind = kind;
    request.operation = OperationNamedBy(operation.toStdString());
    // QString::toInt gives 0 for an empty or non-numeric string, so the "" rows ask for termCount
    // 0, while "-3" and "40000" keep their values for the refusal rows.
    request.termCount = count.toInt();
    request.problems = problems;
    request.seed = seed;
    return request;
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the rows that QTest runs its
// namesake with.
class TestSheetProblems : public QObject {
    Q_OBJECT

private slots:
    // Pressing the drill's button again and again with the same seeded draws, and giving up on
    // each problem after two misses, shows the same problems and sentences; a press the drill
    // refuses is passed over by both.
    void sameAsTheDrill_data() { AddRequestRows(); }
    // Sixty problems with seed 1234 per row, so one row can cover many presses and any refusals in
    // between.
    void sameAsTheDrill() {
        const SheetRequest request = RequestOfRow(60, 1234);
        const auto sheet = MakeSheetProblems(request);
        QCOMPARE(static_cast<int>(sheet.size()), request.problems);

        QFETCH(QString, operation);
        QFETCH(QString, count);
        // A fresh source on the request's seed lets the drill draw from the start of the same
        // sequence the sheet maker used.
        SeededRandomSource random(request.seed);
        FakeDrillView view;
        view.operationChoice = operation.toStdString();
        view.termCount = count.toStdString();
        DrillState state;
        const ProblemMaker make = MakerFor(request.kind);
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            // The lambda adapts the three-argument maker to the event's callback by capturing the
            // shared random source. The loop has no body and repeats until RunDrillEvent reports
            // an accepted press, so each sheet entry is compared with the next accepted drill
            // problem.
            while (!RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) { make(s, v, random); })) {
            }
            QCOMPARE(sheet[i].state.problemText, view.problem);
            QCOMPARE(sheet[i].state.answer, state.answer);
            // Question numbers count from 1, so zero-based sheet entry i must be question i + 1.
            QCOMPARE(sheet[i].state.questionNumber, static_cast<Integer>(i + 1));

            // Beyond the printed text and the double answer, the structured problem must match
            // too, and its exact answer must be marked known.
            QCOMPARE(sheet[i].state.problem, state.problem);
            QVERIFY(state.problem.answer.known);
        }
    }

    // Every key answer is what the problem, read as printed, comes to.
    void answersFitTheProblems_data() { AddRequestRows(); }
    // Uses 300 problems on seed 99 per row. ReadProblem parses the printed text apart from the
    // engine and, on failure, leaves its reason in why for the message.
    void answersFitTheProblems() {
        const auto sheet = MakeSheetProblems(RequestOfRow(300, 99));
        for (const auto &problem : sheet) {
            std::string why;
            const auto reading = quorvel::testing::ReadProblem(problem.state.problemText, why);
            QVERIFY2(reading, why.c_str());
            const SheetAnswer &a = problem.answer;
            const bool fraction = problem.state.fractionMode;
            // Takes the key's decimal entry when there is one. Otherwise it rebuilds a mixed
            // number from sign, whole part, numerator and denominator, with a leading "-" when
            // negative.
            const double key = !a.decimal.empty() ? quorvel::testing::ReadKeyNumber(a.decimal)
                                                  : quorvel::testing::ReadKeyMixedNumber(
                                                        (a.negative ? "-" : "") + a.whole, a.numerator, a.denominator);
            // A rounded entry lies within half a thousandth of the exact one.
            if (!a.approximate.empty())
                QVERIFY(std::fabs(quorvel::testing::ReadKeyNumber(a.approximate) - key) <= 0.0005 + 1e-9);
            // Fraction mode goes to KeyFits along with the two numbers. On failure the message
            // gives the problem, the reading to 17 significant digits, enough to show a double
            // exactly, and the key's parts run together.
            QVERIFY2(quorvel::testing::KeyFits(key, *reading, fraction),
                     qPrintable(QStringLiteral("%1 = %2, but the key says %3")
                                    .arg(QString::fromStdString(problem.state.problemText))
                                    .arg(*reading, 0, 'g', 17)
                                    .arg(QString::fromStdString(a.decimal + a.whole + " " + a.numerator + "/" +
                                                                a.denominator))));
        }
    }

    // A teacher's limits: no whole number above --largest on the sheet, whole quotients, and under
    // --operation any every one of the four operations.
    void limits_data() {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("largest");
        QTest::addColumn<bool>("wholeQuotients");
        QTest::newRow("integers up to 10")
            << ProblemKind::Integers << QString::fromLatin1(kAddSubtractCombination) << 10 << false;
        // A largest of 0 means no limit was given, so the check falls back to the drill's own
        // largest for the kind.
        QTest::newRow("whole quotients") << ProblemKind::Integers << QString::fromLatin1(kDivisionOnly) << 0 << true;
        QTest::newRow("whole quotients up to 12")
            << ProblemKind::Integers << QString::fromLatin1(kDivisionOnly) << 12 << true;
        QTest::newRow("decimals up to 3")
            << ProblemKind::Decimals << QString::fromLatin1(kMultiplicationOnly) << 3 << false;
        QTest::newRow("fractions up to 1")
            << ProblemKind::Fractions << QString::fromLatin1(kSubtractionOnly) << 1 << false;
        QTest::newRow("order up to 2") << ProblemKind::OrderOfOperations << QString::fromLatin1(kOrderOfOperations) << 2
                                       << false;
        // An empty operation string sets anyOperation in limits, and it is the only row that does.
        QTest::newRow("any operation") << ProblemKind::Integers << QString() << 0 << false;
    }
    void limits() {
        QFETCH(ProblemKind, kind);
        QFETCH(QString, operation);
        QFETCH(int, largest);
        QFETCH(bool, wholeQuotients);
        SheetRequest request;
        request.kind = kind;
        request.operation = OperationNamedBy(operation.toStdString());
        request.anyOperation = operation.isEmpty();
        // Two terms for the plain kinds and six for order of operations; 400 problems give enough
        // draws for the largest allowed number to turn up, which the check below requires.
        request.termCount = kind == ProblemKind::OrderOfOperations ? 6 : 2;
        request.problems = 400;
        request.seed = 11;
        request.limits = {largest, wholeQuotients};
        // For example, "integers up to 10" bounds terms by 10, and "whole quotients" is bounded by
        // DrillLargest(Integers).
        const int most = largest > 0 ? largest : DrillLargest(kind);
        std::set<char> operators;
        int sawLargest = 0;
        for (const auto &problem : MakeSheetProblems(request)) {
            for (const auto &token : problem.state.problem.tokens) {
                // Operators are gathered across the whole sheet; only Term tokens are checked
                // against the bound, and only by their whole part.
                if (token.kind == ProblemToken::Kind::Operator) operators.insert(token.symbol);
                if (token.kind != ProblemToken::Kind::Term) continue;
                QVERIFY2(token.term.whole <= most, problem.state.problemText.c_str());
                // Counts terms equal to the bound. The test then needs at least one, so the limit
                // has to be reached and not just kept.
                sawLargest += token.term.whole == most;
            }
            if (wholeQuotients) {
                // A whole quotient shows both in the exact answer, with denominator 1, and in the
                // double answer, which has no fractional part.
                QCOMPARE(problem.state.problem.answer.denominator, ExactWhole{1});
                QVERIFY2(std::fabs(problem.state.answer - std::round(problem.state.answer)) == 0,
                         problem.state.problemText.c_str());
            }
        }
        QVERIFY(sawLargest > 0);
        // Under any operation the set of symbols over all 400 problems must be exactly these four:
        // none missing and no other.
        if (request.anyOperation) QCOMPARE(operators, (std::set<char>{'+', '-', '*', '/'}));
    }

    // Building the same request twice must give equal sheets. Moving the seed by one must change
    // all but at most four of the 200 problem texts, so a seed that was ignored would fail.
    void sameSeedSameSheet() {
        SheetRequest request;
        request.kind = ProblemKind::Fractions;
        request.operation = Operation::AddOrSubtract;
        request.termCount = 5;
        request.problems = 200;
        request.seed = 77;
        const auto first = MakeSheetProblems(request);
        const auto again = MakeSheetProblems(request);
        ++request.seed;
        const auto other = MakeSheetProblems(request);
        int same = 0;
        for (std::size_t i = 0; i < first.size(); ++i) {
            // Comparing whole states covers text, answers and question numbers in one check;
            // approximate answers are checked apart from the state.
            QCOMPARE(again[i].state, first[i].state);
            QCOMPARE(again[i].answer.approximate, first[i].answer.approximate);
            same += other[i].state.problemText == first[i].state.problemText;
        }
        QVERIFY(same < 5);
    }

    // Counts the drill cannot work with are refused with the drill's own sentence.
    void refusedCounts_data() {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("count");
        QTest::newRow("negative") << ProblemKind::Integers << QString::fromLatin1(kAdditionOnly) << "-3";
        QTest::newRow("past 32767") << ProblemKind::Decimals << QString::fromLatin1(kAdditionOnly) << "40000";
        QTest::newRow("product too large")
            << ProblemKind::Decimals << QString::fromLatin1(kMultiplicationOnly) << "400";
    }
    // Every row must make MakeSheetProblems throw SheetError; only the exception type is checked
    // here, not its text.
    void refusedCounts() { QVERIFY_THROWS_EXCEPTION(SheetError, MakeSheetProblems(RequestOfRow(3, 5))); }

    // What each command line asks for; a refusal is one line that names the option.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        // Holds text the refusal must contain: usually the option's name, but for some rows a
        // phrase of the sentence, such as "from 2 to 5". For refused rows the later columns are
        // only placeholders.
        QTest::addColumn<QString>("refusedOption"); // empty: accepted
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("count");
        const int integers = static_cast<int>(ProblemKind::Integers);
        const int fractions = static_cast<int>(ProblemKind::Fractions);
        const int order = static_cast<int>(ProblemKind::OrderOfOperations);
        const QString add = QStringLiteral("add");
        QTest::newRow("defaults") << QStringList{} << "" << integers << add << 0;
        // The name=value form and an entry in mixed case are both accepted and stored under the
        // short name "divide".
        QTest::newRow("entry in any case")
            << QStringList{"--operation=division ONLY"} << "" << integers << "divide" << 0;
        QTest::newRow("short name") << QStringList{"--operation", "Mixed", "--kind", "FRACTION"} << "" << fractions
                                    << "mixed" << 0;
        QTest::newRow("order by kind") << QStringList{"--kind", "order"} << "" << order << "order" << 0;
        QTest::newRow("order by operation")
            << QStringList{"--operation", "order of operations"} << "" << order << "order" << 0;
        QTest::newRow("count") << QStringList{"--numbers", "7"} << "" << integers << add << 7;
        QTest::newRow("any") << QStringList{"--operation", "any"} << "" << integers << "any" << 0;
        QTest::newRow("count not whole") << QStringList{"--numbers", "2.6"} << "numbers" << 0 << "" << 0;
        QTest::newRow("one number") << QStringList{"--numbers", "1"} << "numbers" << 0 << "" << 0;
        // Nine numbers are refused for fractions, and five for division, each with a sentence
        // giving the allowed count.
        QTest::newRow("nine fractions") << QStringList{"--kind", "fraction", "--numbers", "9"} << "from 2 to 5" << 0
                                        << "" << 0;
        QTest::newRow("five to divide") << QStringList{"--operation", "divide", "--numbers", "5"} << "always have 2"
                                        << 0 << "" << 0;
        // Decimals with --largest 21 are refused by a sentence giving the range 1 to 20.
        QTest::newRow("largest") << QStringList{"--kind", "decimal", "--largest", "21"} << "from 1 to 20" << 0 << ""
                                 << 0;
        QTest::newRow("whole quotients of fractions")
            << QStringList{"--kind", "fraction", "--whole-quotients"} << "whole-answers" << 0 << "" << 0;
        QTest::newRow("versions") << QStringList{"--versions", "27"} << "versions" << 0 << "" << 0;
        QTest::newRow("columns") << QStringList{"--columns", "5"} << "columns" << 0 << "" << 0;
        // Asking for a key file and for no key at once is refused, naming no-key.
        QTest::newRow("key and no key") << QStringList{"--key", "k.pdf", "--no-key"} << "no-key" << 0 << "" << 0;
        QTest::newRow("long title") << QStringList{"--title", QString(300, u'x')} << "title" << 0 << "" << 0;
        QTest::newRow("order with add") << QStringList{"--kind", "order", "--operation", "add"} << "kind" << 0 << ""
                                        << 0;
        QTest::newRow("fraction with order")
            << QStringList{"--kind", "fraction", "--operation", "order"} << "kind" << 0 << "" << 0;
        QTest::newRow("unknown kind") << QStringList{"--kind", "roman"} << "kind" << 0 << "" << 0;
        QTest::newRow("unknown operation") << QStringList{"--operation", "plus"} << "operation" << 0 << "" << 0;
        QTest::newRow("count not a number") << QStringList{"--numbers", "three"} << "numbers" << 0 << "" << 0;
        QTest::newRow("no problems") << QStringList{"--problems", "0"} << "problems" << 0 << "" << 0;
        QTest::newRow("too many problems") << QStringList{"--problems", "1001"} << "problems" << 0 << "" << 0;
        QTest::newRow("negative seed") << QStringList{"--seed", "-1"} << "seed" << 0 << "" << 0;
        QTest::newRow("paper") << QStringList{"--paper", "A3"} << "paper" << 0 << "" << 0;
        QTest::newRow("format") << QStringList{"--format", "html"} << "format" << 0 << "" << 0;
        QTest::newRow("answers of a PDF") << QStringList{"--answers", "a.txt"} << "answers" << 0 << "" << 0;
        // "same.txt" and "./same.txt" differ as strings, yet the answers file is refused, so the
        // two spellings must be taken as one file.
        QTest::newRow("answers over questions")
            << QStringList{"--format", "text", "-o", "same.txt", "--answers", "./same.txt"} << "answers" << 0 << ""
            << 0;
        QTest::newRow("unknown option") << QStringList{"--colour", "red"} << "colour" << 0 << "" << 0;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, refusedOption);
        // The program name comes first, as in a real argument list, so options start at the second
        // element.
        const ParsedCommandLine parsed = ParseCommandLine(QStringList{"quorvel-worksheet"} + arguments);
        if (!refusedOption.isEmpty()) {
            QCOMPARE(parsed.outcome, ParsedCommandLine::Outcome::Refuse);
            // On refusal only the sentence is checked; the failure message prints the whole
            // sentence.
            QVERIFY2(parsed.text.contains(refusedOption), qPrintable(parsed.text));

            return;
        }
        QCOMPARE(parsed.outcome, ParsedCommandLine::Outcome::Make);
        // QTEST compares with the named column of the current row; kind is cast to int to match
        // the int column.
        QTEST(static_cast<int>(parsed.options.kind), "kind");
        QTEST(parsed.options.operation, "operation");
        // An unset count reads as 0, the same as the rows that give no --numbers.
        QTEST(parsed.options.numbers.value_or(0), "count");
    }

    void seedAndFiles() {
        // The largest 64-bit value must parse as a seed without overflow, and an upper-case TEXT
        // format is accepted.
        const auto parsed = ParseCommandLine(
            {"quorvel-worksheet", "--seed", "18446744073709551615", "--format", "TEXT"});
        QCOMPARE(parsed.outcome, ParsedCommandLine::Outcome::Make);
        QVERIFY(parsed.options.seedGiven);
        QCOMPARE(parsed.options.seed, std::numeric_limits<std::uint64_t>::max());
        // With text format, both default file names end in .txt, and the default problem count is
        // 20.
        QCOMPARE(parsed.options.output, QStringLiteral("Quorvel Questions.txt"));
        QCOMPARE(parsed.options.answers, QStringLiteral("Quorvel Answers.txt"));
        QCOMPARE(parsed.options.problems, 20);

        const auto fresh = ParseCommandLine({"quorvel-worksheet"});
        const auto fresher = ParseCommandLine({"quorvel-worksheet"});
        QVERIFY(!fresh.options.seedGiven);
        // With no seed given, each parse picks its own, so two parses in a row are expected to
        // differ.
        QVERIFY(fresh.options.seed != fresher.options.seed);
        QCOMPARE(fresh.options.output, QStringLiteral("worksheet.pdf"));
    }
};

// Expands to a main that runs every private slot of the class; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSheetProblems)
#include "test_sheet_problems.moc"
