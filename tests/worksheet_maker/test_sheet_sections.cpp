// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Sheets of several sections as the program makes them: a review of integers, fractions and order
// of operations read back from its PDF, its direction lines where they belong, its problems
// numbered through the sheet and its key worked exactly; dealt in turn with --mix; remade by the
// command it prints; its refusals naming the section.

#include "tests/worksheet_maker/exact_reading.h"
#include "tests/worksheet_maker/pdf_words.h"
#include "tests/worksheet_maker/program_run.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace quorvel::testing;

namespace {

using Run = ProgramRun;

// Runs the worksheet program at the path the build gives in QUORVEL_WORKSHEET_PROGRAM, with folder
// handed to RunProgram. The tests pass bare output names such as review.pdf and then look for
// those files in folder, so they count on the run writing there.
Run RunWorksheet(const QStringList &arguments, const QString &folder) {
    return RunProgram(QStringLiteral(QUORVEL_WORKSHEET_PROGRAM), arguments, folder);
}

// Integers adding, fractions adding and subtracting, order of operations with whole answers.
QStringList Review(int problems) {
    // Builds three sections of the same size. Each section opens with --section, and the options
    // after it belong to that section, as the refusals below expect. With problems at 6 the sheet
    // has 18. The fixed seed 31 makes every run with these arguments deal the same problems, which
    // the remade-sheet check needs.
    const QString count = QString::number(problems);
    // The order section asks for three numbers and whole answers. LooksOf tells its problems apart
    // by those three numbers, and the review check expects their key entries to have denominator
    // 1.
    return {QStringLiteral("--section"),
            QStringLiteral("--kind"),
            QStringLiteral("integer"),
            QStringLiteral("--operation"),
            QStringLiteral("add"),
            QStringLiteral("--problems"),
            count,
            QStringLiteral("--section"),
            QStringLiteral("--kind"),
            QStringLiteral("fraction"),
            QStringLiteral("--operation"),
            QStringLiteral("mixed"),
            QStringLiteral("--problems"),
            count,
            QStringLiteral("--section"),
            QStringLiteral("--kind"),
            QStringLiteral("order"),
            QStringLiteral("--numbers"),
            QStringLiteral("3"),
            QStringLiteral("--whole-answers"),
            QStringLiteral("--problems"),
            count,
            QStringLiteral("--seed"),
            QStringLiteral("31")};
}

// The direction line of each Review section, in section order, so kDirections[s] belongs to
// section s. ReadSheetPdf sets any line equal to one of these apart from the numbered items.
const QStringList kDirections{QStringLiteral("Find each sum."), QStringLiteral("Add or subtract."),
                              QStringLiteral("Find the value of each expression.")};

// A printed problem or key entry in the exact reader's notation: "(−4 7/12) × [2 + 3]" as
// "((-4-7/12))*[2+3]", "−2 26/33" as "(-2-26/33)", "(− 5/7)" as "(-5/7)".
QString ReadableOf(QString text) {
    // The signs become ASCII first, so the mixed-number pattern below, which looks for a hyphen,
    // also sees printed minus signs. Division becomes "/" like a fraction bar.
    text.replace(QChar(0x2212), u'-').replace(QChar(0x00d7), u'*').replace(QChar(0x00f7), u'/');
    text.remove(QChar(0x2009));
    // A mixed number is a whole part, at least one space and a fraction, with an optional minus
    // just before it. Each one is rebuilt in brackets, and the text between matches is copied as
    // it stands.
    static const QRegularExpression mixed(QStringLiteral("(-?)(\\d+) +(\\d+)/(\\d+)"));
    QString readable;
    qsizetype at = 0;
    for (auto it = mixed.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // A minus is the number's sign at the start or after an opening bracket, else a subtraction.
        const QString before = text.left(m.capturedStart()).trimmed();
        // Traced: "-2 26/33" at the start gives "(-2-26/33)". In "4 -2 1/3" the "4" comes before,
        // so the minus is a subtraction and is written back outside the brackets: "4 -(2+1/3)". "1
        // 1/3" with no minus gives "(1+1/3)".
        const bool negative = !m.captured(1).isEmpty() && (before.isEmpty() || before.endsWith(u'('));
        readable += text.mid(at, m.capturedStart() - at) + (m.captured(1).isEmpty() || negative ? "" : "-") +
                    QStringLiteral("(%1%2%3%4/%5)")
                        .arg(negative ? QStringLiteral("-") : QString(), m.captured(2),
                             negative ? QStringLiteral("-") : QStringLiteral("+"), m.captured(3), m.captured(4));
        // The minus was inside the match, so it is only written back by the line above; at moves
        // past the match so the next copy starts after it.
        at = m.capturedEnd();
    }
    // Adds the tail after the last match; when there is no mixed number, the whole converted text
    // comes back.
    return readable + text.mid(at);
}

// What a problem is, by its look: a fraction, three numbers (order of operations) or two integers.
enum class Looks { Integers, Fractions, Order };
// Judges the printed problem, where division still shows as ÷, so only a fraction bar gives "/".
// Otherwise digit runs are counted, less one for each "^2" so an exponent is not taken for a
// number. For example, "(−3) + 4 × 5^2" has four runs, minus one, giving three, so Order; any
// other count is Integers. The enum values 0, 1 and 2 follow Review's section order, and
// reviewReadsBackExactly compares against them.
Looks LooksOf(const QString &problem) {
    if (problem.contains(u'/')) return Looks::Fractions;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    return problem.count(number) - (problem.contains(QLatin1String("^2")) ? problem.count(QLatin1String("^2")) : 0) == 3
               ? Looks::Order
               : Looks::Integers;
}

// Holds what ReadSheetPdf gathers: problem and key texts by their printed number, positions from
// the first page, and the last fault met, which is empty when there is none.
struct ReadSheet {
    std::map<int, QString> problems, key;
    std::map<QString, double> directionTops; // the first page's direction lines, by their top
    std::map<int, double> problemTops;       // of each problem's number, on the first page
    QString error;
};

// Reads the words of every page and sorts them into direction lines, problems and key entries. The
// filtered page's answer-key state decides which map its items go to. When no pages come back, the
// sheet is returned empty with the reader's error.
ReadSheet ReadSheetPdf(const QString &path) {
    ReadSheet sheet;
    const auto pages = ReadPdfWords(path, sheet.error);
    if (pages.empty()) return sheet;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The direction lines apart, the rest read as numbered items.
        PdfPage page;
        // Lines are found by their top alone. A word within half a point of a known line's top
        // joins that line; otherwise it starts a new line at the end. Words therefore join in the
        // order the reader gives them.
        std::vector<std::pair<double, QString>> lines; // by the top of their words
        for (const auto &w : pages[p].words) {
            auto line = std::find_if(lines.begin(), lines.end(),
                                     [&](const auto &l) { return std::fabs(l.first - w.y0) < 0.5; });
            if (line == lines.end()) line = lines.insert(lines.end(), {w.y0, QString()});
            line->second += (line->second.isEmpty() ? "" : " ") + w.text;
        }
        // In this second pass each word finds the same line as in the first, since lines were only
        // appended. Words of a direction line are left out of the page handed to
        // ReadNumberedItems.
        for (const auto &w : pages[p].words) {
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const auto &l) { return std::fabs(l.first - w.y0) < 0.5; });
            if (kDirections.contains(line->second)) {
                // Only the first page's direction tops are kept; the same top is written once for
                // each word of the line.
                if (p == 0) sheet.directionTops[line->second] = line->first;
            } else {
                page.words.push_back(w);
            }
        }
        for (const auto &[n, item] : ReadNumberedItems(page)) {
            auto &into = page.IsAnswerKey() ? sheet.key : sheet.problems;
            // A number met twice in the same map, on this page or an earlier one, is a fault, and
            // the last such number is the one reported.
            if (!into.emplace(n, item.text).second) sheet.error = QStringLiteral("number %1 twice").arg(n);
        }
        // Problem tops come from the first page only, like the direction tops, so the two can be
        // compared. A smaller top is higher on the page, as the checks below use it.
        if (p != 0) continue;
        static const QRegularExpression numberLabel(QStringLiteral("^(\\d+)\\.$"));
        for (const auto &w : page.words)
            if (const auto m = numberLabel.match(w.text); m.hasMatch()) sheet.problemTops[m.captured(1).toInt()] = w.y0;
    }
    return sheet;
}

} // namespace

// Builds real sheets with the program and checks them from the PDF's words, from the command the
// program prints, and from its refusals.
class TestSheetSections : public QObject {
    Q_OBJECT

private slots:
    // Three direction lines, each over its own problems, numbered through; every key entry exact.
    void reviewReadsBackExactly_data() {
        // The same review runs twice: once with the sections one after another and once with
        // --mix.
        QTest::addColumn<bool>("mix");
        QTest::newRow("one section after another") << false;
        QTest::newRow("dealt in turn") << true;
    }
    void reviewReadsBackExactly() {
        QFETCH(bool, mix);
        const int each = 6;
        QTemporaryDir folder;
        QStringList arguments = Review(each) << QStringLiteral("-o") << QStringLiteral("review.pdf");
        if (mix) arguments << QStringLiteral("--mix");
        const Run run = RunWorksheet(arguments, folder.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const ReadSheet sheet = ReadSheetPdf(folder.filePath(QStringLiteral("review.pdf")));
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        // Size 18 with first number 1 and last number 18 leaves no room for a gap, since map keys
        // are distinct, so the problems are numbered 1 to 18 through the whole sheet.
        QCOMPARE(static_cast<int>(sheet.problems.size()), 3 * each);
        QCOMPARE(static_cast<int>(sheet.key.size()), 3 * each);
        QCOMPARE(sheet.problems.begin()->first, 1);
        QCOMPARE(sheet.problems.rbegin()->first, 3 * each);
        // All three direction lines must be on the first page in both rows.
        QCOMPARE(static_cast<int>(sheet.directionTops.size()), 3);

        // Each printed problem must end in "=" and an answer blank of underscores, which is
        // removed before the problem is read.
        static const QRegularExpression blank(QStringLiteral("=_+$"));
        for (const auto &[n, printed] : sheet.problems) {
            QString problem = printed;
            QVERIFY2(problem.contains(blank), qPrintable(problem));
            problem.remove(blank);
            // Dealt in turn the kinds take turns; otherwise they follow one another.
            const int section = mix ? (n - 1) % 3 : (n - 1) / each;
            // With each at 6: dealt, problems 1, 2, 3, 4 go to sections 0, 1, 2, 0; in turn,
            // problems 1 to 6 are section 0, 7 to 12 section 1, and 13 to 18 section 2. The cast
            // works because Looks lists its values in Review's order.
            QCOMPARE(static_cast<int>(LooksOf(problem)), section);
            // Problem and key are each read as exact fractions, and the key must equal the
            // problem's value rather than just come close; a failure shows the value as n/d.
            const auto value = ExactReader(ReadableOf(problem)).Read();
            QVERIFY2(value, qPrintable(problem + QStringLiteral(" reads as ") + ReadableOf(problem)));
            const auto key = ExactReader(ReadableOf(sheet.key.at(n))).Read();
            QVERIFY2(key, qPrintable(sheet.key.at(n)));
            QVERIFY2(*key == *value, qPrintable(QStringLiteral("%1. %2 is %3/%4; the key says %5")
                                                    .arg(n)
                                                    .arg(problem)
                                                    .arg(value->n)
                                                    .arg(value->d)
                                                    .arg(sheet.key.at(n))));
            if (section == 2) QCOMPARE(key->d, 1LL); // whole answers asked for
        }
        // Each direction line stands over its section's first problem and under the one before;
        // dealt problems have the three lines together over the first row.
        for (int s = 0; s < 3; ++s) {
            // Traced with each at 6, unmixed: section 1's line must be above problem 7 and below
            // problem 6. With --mix every line must be above problem 1.
            const double top = sheet.directionTops.at(kDirections[s]);
            const int first = mix ? 1 : s * each + 1;
            QVERIFY2(top < sheet.problemTops.at(first), qPrintable(kDirections[s]));
            if (!mix && s > 0) QVERIFY2(top > sheet.problemTops.at(first - 1), qPrintable(kDirections[s]));
        }
    }

    // Every key style numbers the problems of every version through, as the sheet does.
    void keysFollowTheNumbers_data() {
        QTest::addColumn<QString>("style");
        QTest::newRow("list") << QStringLiteral("list");
        QTest::newRow("in place") << QStringLiteral("in-place");
        QTest::newRow("worked") << QStringLiteral("worked");
    }
    void keysFollowTheNumbers() {
        QFETCH(QString, style);
        // Twelve problems in two versions, checked for each key style.
        const int each = 4;
        QTemporaryDir folder;
        const Run run = RunWorksheet(Review(each)
                                         << QStringLiteral("--key-style") << style << QStringLiteral("--versions")
                                         << QStringLiteral("2") << QStringLiteral("-o") << QStringLiteral("review.pdf"),
                                     folder.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QString error;
        const auto pages = ReadPdfWords(folder.filePath(QStringLiteral("review.pdf")), error);
        QVERIFY2(!pages.empty(), qPrintable(error));
        std::map<int, int> onSheets, onKeys;
        // Each word that is only a number and a dot is counted as a label, under the key or the
        // sheets according to its page; chopped drops the dot.
        for (const auto &page : pages)
            for (const auto &w : page.words)
                if (static const QRegularExpression label(QStringLiteral("^(\\d+)\\.$"));
                    label.match(w.text).hasMatch())
                    ++(page.IsAnswerKey() ? onKeys : onSheets)[w.text.chopped(1).toInt()];
        for (int n = 1; n <= 3 * each; ++n) {
            // Two versions means exactly two labels per number on the sheets, while the keys are
            // only held to at least two.
            QCOMPARE(onSheets[n], 2); // once on each version
            QVERIFY2(onKeys[n] >= 2, qPrintable(QStringLiteral("%1. on the key %2 times").arg(n).arg(onKeys[n])));
        }
        // The loop above has put 1 to 12 into onSheets, so a larger last key means a label past 12
        // was printed on a sheet.
        QCOMPARE(onSheets.rbegin()->first, 3 * each);
    }

    // The command the program prints, run as printed, makes the same bytes.
    void printedCommandRemakesTheSheet_data() {
        QTest::addColumn<QStringList>("extra");
        // The second row adds directions with spaces and an apostrophe, which the printed command
        // has to quote so that sh hands them back as one argument.
        QTest::newRow("sections") << QStringList();
        QTest::newRow("dealt, own directions, two versions")
            << QStringList{QStringLiteral("--mix"),
                           QStringLiteral("--directions"),
                           QStringLiteral("Work out each one's value."),
                           QStringLiteral("--versions"),
                           QStringLiteral("2"),
                           QStringLiteral("--key-style"),
                           QStringLiteral("worked")};
    }
    void printedCommandRemakesTheSheet() {
        QFETCH(QStringList, extra);
        QTemporaryDir folder;
        const Run run = RunWorksheet(Review(3) + extra << QStringLiteral("-o") << QStringLiteral("first.pdf"),
                                     folder.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Without the multiline option, "$" matches at the end of the trimmed output and "." does
        // not cross a line break, so the command must be the output's last line.
        static const QRegularExpression printed(QStringLiteral("run: quorvel-worksheet (.*)$"));
        const auto m = printed.match(run.out.trimmed());
        QVERIFY2(m.hasMatch(), qPrintable(run.out));
        if (!extra.isEmpty()) QVERIFY2(m.captured(1).contains(QLatin1String("--directions")), qPrintable(run.out));
        // The printed arguments are pasted as shell text after "$0", which sh sets to the program
        // path given after the script. Only the output name differs, so the PDF bytes must not
        // depend on it.
        const QString shell = QStringLiteral("\"$0\" ") + m.captured(1) + QStringLiteral(" -o again.pdf");
        const Run again = RunProgram(QStringLiteral("/bin/sh"),
                                     {QStringLiteral("-c"), shell, QStringLiteral(QUORVEL_WORKSHEET_PROGRAM)},
                                     folder.path());
        QVERIFY2(again.exitCode == 0, qPrintable(again.err));
        QFile first(folder.filePath(QStringLiteral("first.pdf"))), second(folder.filePath(QStringLiteral("again.pdf")));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QVERIFY(second.open(QIODevice::ReadOnly));
        // The files must match byte for byte, so the seed and every other choice must come back
        // through the printed command.
        QVERIFY(first.readAll() == second.readAll());
    }

    // A section's fault is refused with the section named, and the sheet's faults once.
    void refusalsNameTheSection_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("refusal");
        // Two sections, integer then fraction. Options put after them belong to section 2, and
        // options given before the first --section are reported as section 1.
        const QStringList two{QStringLiteral("--section"), QStringLiteral("--kind"), QStringLiteral("integer"),
                              QStringLiteral("--section"), QStringLiteral("--kind"), QStringLiteral("fraction")};
        QTest::newRow("numbers out of range") << (two + QStringList{QStringLiteral("--numbers"), QStringLiteral("9")})
                                              << QStringLiteral("--numbers in section 2: fraction problems");
        QTest::newRow("a value that is no number")
            << (two + QStringList{QStringLiteral("--largest"), QStringLiteral("many")})
            << QStringLiteral("--largest in section 2: \"many\" is not accepted");
        QTest::newRow("the first section's") << (QStringList{QStringLiteral("--kind"), QStringLiteral("order"),
                                                             QStringLiteral("--operation"), QStringLiteral("add")} +
                                                 two)
                                             << QStringLiteral("--kind in section 1: order-of-operations problems");
        QTest::newRow("directions with a control character")
            << (two + QStringList{QStringLiteral("--directions"), QStringLiteral("Add\u0007.")})
            << QStringLiteral("--directions in section 2: the character U+0007");
        QTest::newRow("mix without sections")
            << QStringList{QStringLiteral("--kind"), QStringLiteral("integer"), QStringLiteral("--mix")}
            << QStringLiteral("--mix: deals the problems of several sections");
        // Section 1 sets no --problems, so the expected total of 1019 is the 999 given plus 20 for
        // section 1.
        QTest::newRow("too many problems together")
            << (two + QStringList{QStringLiteral("--problems"), QStringLiteral("999")})
            << QStringLiteral("--problems: the sections have 1019 problems together");
        QTest::newRow("text files") << (two + QStringList{QStringLiteral("--format"), QStringLiteral("text")})
                                    << QStringLiteral("--section: goes with a PDF only");
    }
    void refusalsNameTheSection() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, refusal);
        QTemporaryDir folder;
        const Run run = RunWorksheet(arguments << QStringLiteral("-o") << QStringLiteral("x.pdf"), folder.path());
        // A refusal exits with code 2, names the option and section in the error text, and leaves
        // no PDF behind.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(refusal), qPrintable(run.err));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("x.pdf"))));
    }
};

QTEST_MAIN(TestSheetSections)
#include "test_sheet_sections.moc"
