// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson draws as the program makes them: the drill's text files of a sheet read back, each
// printed problem worked with an exact reader of its own, and the problems and answers of a table
// of sheets kept by their fingerprints, so that a command prints the same problems in every later
// version.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/worksheet_maker/exact_reading.h"
#include "tests/worksheet_maker/program_run.h"

#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using quorvel::testing::ExactReader;
using quorvel::testing::ProgramRun;
using quorvel::testing::Ratio;
using quorvel::testing::RunProgram;

namespace {

// The questions file's problems, as printed, and the answers file's answers, in order.
struct TextSheet {
    QStringList problems, answers;
    QByteArray bytes; // both files, one after the other
    QString error;
};

TextSheet MakeTextSheet(const QStringList &options) {
    TextSheet sheet;
    QTemporaryDir folder;
    const ProgramRun run = RunProgram(QStringLiteral(QUORVEL_WORKSHEET_PROGRAM),
                                      QStringList{QStringLiteral("--format"), QStringLiteral("text")} + options,
                                      folder.path());
    if (run.exitCode != 0) {
        sheet.error = run.err;
        return sheet;
    }
    for (const char *name : {"Quorvel Questions.txt", "Quorvel Answers.txt"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly)) {
            sheet.error = QStringLiteral("no %1").arg(QLatin1String(name));
            return sheet;
        }
        sheet.bytes += file.readAll();
    }
    static const QRegularExpression question(QStringLiteral("^ *\\d+ +(.*)=_+\\r?$"));
    static const QRegularExpression answer(QStringLiteral("^ *\\d+ +(\\S+)\\r?$"));
    for (const QString &line : QString::fromUtf8(sheet.bytes).split(u'\n')) {
        if (const auto m = question.match(line); m.hasMatch())
            sheet.problems << m.captured(1).trimmed();
        else if (const auto a = answer.match(line); a.hasMatch())
            sheet.answers << a.captured(1);
    }
    return sheet;
}

// A key answer as the answers file writes it (" 12", "-.5", "3.25"), exactly.
std::optional<Ratio> ReadAnswer(const QString &text) { return ExactReader(text).Read(); }

// The signed numbers of a printed problem: "(-3)" and " 3" alike.
std::vector<long long> TermsOf(const QString &problem) {
    static const QRegularExpression number(QStringLiteral("\\(-(\\d+)\\)|(\\d+)"));
    std::vector<long long> terms;
    for (auto it = number.globalMatch(problem); it.hasNext();) {
        const auto m = it.next();
        terms.push_back(m.captured(1).isEmpty() ? m.captured(2).toLongLong() : -m.captured(1).toLongLong());
    }
    return terms;
}

// The bracket level of every group: one more than the deepest inside, a group with none inside 1.
// Returns false when a bracket's shape is not its level's, ( ) [ ] { } from the inside out, or a
// level passes 3.
bool BracketsAsTaught(const QString &problem, int &deepest) {
    std::vector<std::pair<QChar, int>> open; // the shape, the deepest level inside
    deepest = 0;
    for (const QChar c : problem) {
        if (QStringLiteral("([{").contains(c)) {
            open.emplace_back(c, 0);
        } else if (QStringLiteral(")]}").contains(c)) {
            if (open.empty()) return false;
            const auto [shape, inside] = open.back();
            open.pop_back();
            const int level = inside + 1;
            deepest = std::max(deepest, level);
            if (level > 3 || shape != QStringLiteral("([{")[level - 1] || c != QStringLiteral(")]}")[level - 1])
                return false;
            if (!open.empty()) open.back().second = std::max(open.back().second, level);
        }
    }
    return open.empty();
}

} // namespace

class TestLessonSheets : public QObject {
    Q_OBJECT

private slots:
    // Every integer from -10 to 10 as likely as another: none more than 1.5 times the mean of the
    // others over 2,000 terms; 0 among them unless left out.
    void integerTermsEven_data() {
        QTest::addColumn<bool>("noZero");
        QTest::newRow("0 included") << false;
        QTest::newRow("--no-zero") << true;
    }
    void integerTermsEven() {
        QFETCH(bool, noZero);
        QStringList options{"--kind", "integer",    "--operation", "add",    "--largest",
                            "10",     "--problems", "1000",        "--seed", "7"};
        if (noZero) options << QStringLiteral("--no-zero");
        const TextSheet sheet = MakeTextSheet(options);
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        std::map<long long, int> counts;
        int terms = 0;
        for (const QString &problem : sheet.problems)
            for (const long long term : TermsOf(problem)) ++counts[term], ++terms;
        QCOMPARE(terms, 2000);
        QCOMPARE(counts.count(0), noZero ? 0u : 1u);
        QCOMPARE(counts.size(), noZero ? 20u : 21u);
        for (const auto &[value, count] : counts) {
            QVERIFY(value >= -10 && value <= 10);
            const double othersMean = double(terms - count) / double(counts.size() - 1);
            QVERIFY2(count <= 1.5 * othersMean,
                     qPrintable(QStringLiteral("%1 appears %2 times").arg(value).arg(count)));
        }
    }

    // Whole-answer division draws its quotient: over 1,000 problems at any largest number, -1 and 1
    // at most 15 % of the answers, and at least 8 sizes of quotient. --whole-quotients, the old
    // name, makes the same sheet.
    void realQuotients_data() {
        QTest::addColumn<QString>("largest");
        for (const char *largest : {"99", "20", "12", "10"}) QTest::newRow(largest) << QString::fromLatin1(largest);
    }
    void realQuotients() {
        QFETCH(QString, largest);
        const QStringList options{"--kind", "integer",    "--operation", "divide", "--largest",
                                  largest,  "--problems", "1000",        "--seed", "11"};
        const TextSheet sheet = MakeTextSheet(options + QStringList{QStringLiteral("--whole-answers")});
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        QCOMPARE(sheet.answers.size(), 1000);
        int ones = 0;
        std::map<long long, int> sizes;
        for (qsizetype i = 0; i < sheet.answers.size(); ++i) {
            const auto key = ReadAnswer(sheet.answers[i]);
            const auto worked = ExactReader(sheet.problems[i]).Read();
            QVERIFY(key && worked);
            QCOMPARE(*key, *worked);
            QCOMPARE(key->d, 1LL);
            ones += key->n == 1 || key->n == -1;
            ++sizes[std::llabs(key->n)];
        }
        QVERIFY2(ones <= 150, qPrintable(QStringLiteral("%1 answers of 1 or -1").arg(ones)));
        QVERIFY(sizes.size() >= 8);
        QCOMPARE(MakeTextSheet(options + QStringList{QStringLiteral("--whole-quotients")}).bytes, sheet.bytes);
    }

    // With --whole-answers every key entry is whole (a decimal quotient ends within three places),
    // and is the exact value of the problem as printed; no group nests a fourth bracket level.
    void wholeAnswersExact_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("places");
        for (const char *numbers : {"3", "5", "7", "9", "11"})
            QTest::addRow("order of %s", numbers) << QStringList{"--kind", "order", "--numbers", numbers} << 0;
        QTest::newRow("order, medium level") << QStringList{"--kind", "order", "--level", "medium"} << 0;
        QTest::newRow("integer division") << QStringList{"--kind", "integer", "--operation", "divide"} << 0;
        QTest::newRow("integer division, 10 to 20")
            << QStringList{"--kind", "integer", "--operation", "divide", "--smallest", "10", "--largest", "20"} << 0;
        QTest::newRow("decimal division") << QStringList{"--kind", "decimal", "--operation", "divide"} << 3;
        QTest::newRow("decimal division, negative")
            << QStringList{"--kind", "decimal", "--operation", "divide", "--signs", "negative"} << 3;
    }
    void wholeAnswersExact() {
        QFETCH(QStringList, options);
        QFETCH(int, places);
        const TextSheet sheet = MakeTextSheet(options +
                                              QStringList{"--whole-answers", "--problems", "300", "--seed", "21"});
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        QCOMPARE(sheet.problems.size(), 300);
        QCOMPARE(sheet.answers.size(), 300);
        long long tenPower = 1;
        for (int k = 0; k < places; ++k) tenPower *= 10;
        for (qsizetype i = 0; i < sheet.problems.size(); ++i) {
            const QString &problem = sheet.problems[i];
            const auto worked = ExactReader(problem).Read();
            const auto key = ReadAnswer(sheet.answers[i]);
            QVERIFY2(worked && key, qPrintable(problem));
            QVERIFY2(*worked == *key, qPrintable(problem + QStringLiteral(" = ") + sheet.answers[i]));
            QVERIFY2(tenPower % key->d == 0, qPrintable(problem + QStringLiteral(" = ") + sheet.answers[i]));
            int deepest = 0;
            QVERIFY2(BracketsAsTaught(problem, deepest), qPrintable(problem));
        }
    }

    // However many numbers, at most three levels, ( ) inside [ ] inside { }.
    void neverAFourthBracketLevel_data() {
        QTest::addColumn<QString>("numbers");
        for (const char *numbers : {"5", "8", "11"}) QTest::newRow(numbers) << QString::fromLatin1(numbers);
    }
    void neverAFourthBracketLevel() {
        QFETCH(QString, numbers);
        const TextSheet sheet = MakeTextSheet(
            {"--kind", "order", "--numbers", numbers, "--largest", "5", "--problems", "300", "--seed", "9"});
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        int deepestOfAll = 0;
        for (const QString &problem : sheet.problems) {
            int deepest = 0;
            QVERIFY2(BracketsAsTaught(problem, deepest), qPrintable(problem));
            deepestOfAll = std::max(deepestOfAll, deepest);
        }
        QCOMPARE(deepestOfAll, 3); // the third level is used, not avoided
    }

    // The problems and answers of each command stay what they are in every later version.
    void sameProblemsAsRecorded_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("sha256");
        const auto row = [](const char *name, QStringList options, const char *sha256) {
            QTest::newRow(name) << options << QByteArray(sha256);
        };
        row("integers", {"--kind", "integer", "--operation", "mixed", "--numbers", "3", "--seed", "1"},
            "ef3bef96e3e3c85ea58f0fcb4851c477f449114a787f59e187f915fdf753c8e2");
        row("integers, no zero, 10 to 20",
            {"--kind", "integer", "--operation", "add", "--no-zero", "--smallest", "10", "--largest", "20", "--seed",
             "2"},
            "5d8b20317e32bd43f340ce7b829c140357b69b50fab49c13842cbeb4aa1340c2");
        row("positive terms, subtracting",
            {"--kind", "integer", "--operation", "subtract", "--signs", "positive", "--largest", "12", "--seed", "3"},
            "b9a36507b50efbf671820fd465b6d38b530f1da75ec714b95f1296dbdc7db8f0");
        row("whole quotients", {"--kind", "integer", "--operation", "divide", "--whole-answers", "--seed", "4"},
            "0aa7ec384dafc4139290c0d4a9af889c5ec93f1c52fa379b289dacb01881dd17");
        row("any operation", {"--kind", "integer", "--operation", "any", "--seed", "5"},
            "39b4d9d2586f92763c2bf75d6ad9a44c53e1722eb8b8621201b1fe80f7048a85");
        row("decimals, medium", {"--kind", "decimal", "--operation", "mixed", "--level", "medium", "--seed", "6"},
            "2eca3e6312ebddf8bfd51a178b6eddbe71c42f82574f9f23f25a7014def838ec");
        row("decimal division, whole answers",
            {"--kind", "decimal", "--operation", "divide", "--whole-answers", "--seed", "7"},
            "7c6329305fc1a87b53c502a1c5a061dea392125ceb60bd085de3cabb3d377a1c");
        row("fractions, easy", {"--kind", "fraction", "--operation", "add", "--level", "easy", "--seed", "8"},
            "a168a4e22e04c05a98bc13b1abaef396ab2279d347127176cd1d582e4e9d44df");
        row("fraction products", {"--kind", "fraction", "--operation", "multiply", "--seed", "9"},
            "a4be26f3b9e5dee6af849183d20cb3527b793bb3a793a0d81ce834d499cf997f");
        row("order, hard", {"--kind", "order", "--level", "hard", "--seed", "10"},
            "aa214b83c7ca6561dc6e18164c827011597ed5504fe056aad907ff258931e2c2");
        row("order of eleven", {"--kind", "order", "--numbers", "11", "--largest", "5", "--seed", "11"},
            "e738044650555fbf1d1f6ad221d6293ab413c15ebb3be3dfaf8e022075aecd6c");
    }
    void sameProblemsAsRecorded() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, sha256);
        const TextSheet sheet = MakeTextSheet(options);
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        const QByteArray made = QCryptographicHash::hash(sheet.bytes, QCryptographicHash::Sha256).toHex();
        QVERIFY2(made == sha256, made.constData());
    }
};

QTEST_MAIN(TestLessonSheets)
#include "test_lesson_sheets.moc"
