// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked key read back with pdftotext -bbox, as a student follows it: every line of every
// problem, read independently of the engine, has the problem's exact value (the rounding line its
// value to thousandths), each step works what the taught order works next, a problem continued in
// the next column says so, and nothing is cut or drawn over anything else, down to products of ten
// numbers, sums of five fractions and eleven numbers in the order of operations.
#include "tests/worksheet_maker/pdf_words.h"
#include "tests/worksheet_maker/sheet_reading.h"
#include "tests/worksheet_maker/worked_reading.h"
#include "worksheet_maker/sheet_layout.h"
#include "worksheet_maker/sheet_maker.h"
#include "worksheet_maker/sheet_pdf.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Builds content for a worked key the way the program builds it from options. The seed is fixed at
// 3535 and marked as given, so each row gets the same problems on every run. The key style is set
// on the content after ContentOf.
SheetContent WorkedContent(ProblemKind kind, const QString &operation, int numbers, int problems, int columns,
                           PrintSize printSize) {
    SheetOptions options;
    options.kind = kind;
    options.operation = operation;
    options.numbers = numbers;
    options.problems = problems;
    options.seed = 3535;
    options.seedGiven = true;
    options.output = QStringLiteral("sheet.pdf");
    options.columns = columns;
    options.printSize = printSize;
    SheetContent content = ContentOf(options);
    content.keyStyle = KeyStyle::Worked;
    return content;
}

} // namespace

// Registering both enums lets them be used as QTest columns and as QFETCH targets.
Q_DECLARE_METATYPE(quorvel::ProblemKind)
Q_DECLARE_METATYPE(quorvel::PrintSize)

class TestWorkedKey : public QObject {
    Q_OBJECT

private slots:
    // The order check of the printed lines itself, on steps written out by hand.
    void stepOrder_data() {
        // Each row pairs a printed line with the next one and says whether that step follows the
        // taught order: innermost group first, squares before products, and quotients and products
        // from the left.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("inOrder");
        QTest::newRow("the product first") << "2 + 3 × 4"
                                           << "2 + 12" << true;
        QTest::newRow("a sum before a product") << "2 + 3 × 4"
                                                << "5 × 4" << false;
        QTest::newRow("the quotient on the left") << "12 ÷ 2 × 3"
                                                  << "6 × 3" << true;
        QTest::newRow("a product right of a quotient") << "12 ÷ 2 × 3"
                                                       << "12 ÷ 6" << false;
        QTest::newRow("the square first") << "2 × 3²"
                                          << "2 × 9" << true;
        QTest::newRow("a product before a square") << "2 × 3²"
                                                   << "6²" << false;
        QTest::newRow("the innermost group") << "[1 + (2 − 5)] × 3"
                                             << "[1 + (−3)] × 3" << true;
        QTest::newRow("an outer group before an inner one") << "[1 + (2 − 5)] × 3"
                                                            << "(3 − 5) × 3" << false;
        QTest::newRow("outside before the groups") << "2 × 3 + (4 − 1)"
                                                   << "6 + (4 − 1)" << false;
        QTest::newRow("a group's brackets go with its last number") << "4 × [3 − (−2)²]"
                                                                    << "4 × [3 − 4]" << true;
        // Rewriting the first subtraction of a negative as adding its opposite is accepted;
        // rewriting a later one first, as the next row does, is not.
        QTest::newRow("subtracting a negative, the first") << "(−7) − (−3) − 2"
                                                           << "(−7) + 3 − 2" << true;
        QTest::newRow("subtracting a negative, not the first") << "(−7) − 2 − (−3)"
                                                               << "(−7) − 2 + 3" << false;
        // Multiplying −8 by 1 leaves −8, so the step drops a factor without writing any new number
        // and is still accepted.
        QTest::newRow("the same numbers twice") << "(−8) × 1 × 44"
                                                << "(−8) × 44" << true;
        // 1 1/3 is 4/3, which over the common denominator 6 is 8/6, and 1/2 is 3/6.
        QTest::newRow("a common denominator") << "1/2 + 1 1/3"
                                              << "3/6 + 8/6" << true;
        // 9 and 15 share 3, and 4 and 8 share 4, leaving (−3/1) × 2/5.
        QTest::newRow("cancelling") << "(−9/4) × 8/15"
                                    << "(−3/1) × 2/5" << true;
        QTest::newRow("dividing by the reciprocal") << "3/4 ÷ (−3/2)"
                                                    << "3/4 × (−2/3)" << true;
        // The last three rows are refused: two operations worked at once, no change at all, and a
        // number changed with no operation worked.
        QTest::newRow("two operations in one step") << "1 + 2 + 3"
                                                    << "6" << false;
        QTest::newRow("nothing worked") << "1 + 2"
                                        << "1 + 2" << false;
        QTest::newRow("a number changed alone") << "1 + 2"
                                                << "1 + 3" << false;
    }
    void stepOrder() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, inOrder);
        // Both lines are turned into printed tokens. StepOutOfOrder returns an empty string for an
        // allowed step and otherwise a reason, which is shown when the row fails.
        const auto from = PrintedTokensOf(before.toStdString()), to = PrintedTokensOf(after.toStdString());
        QVERIFY(from && to);
        const std::string why = StepOutOfOrder(*from, *to);
        QVERIFY2(why.empty() == inOrder, why.c_str());
    }

    void everyLineEqualsTheAnswer_data() {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("problems");
        // The students' sheet of ten numbers needs the page's width; the key takes the columns it has room for.
        QTest::addColumn<int>("columns");
        QTest::addColumn<PrintSize>("printSize");
        QTest::newRow("integers, mixed, 4") << ProblemKind::Integers << "mixed" << 4 << 300 << 2 << PrintSize::Normal;
        QTest::newRow("integers, products of 10")
            << ProblemKind::Integers << "multiply" << 10 << 300 << 1 << PrintSize::Normal;
        QTest::newRow("integers, quotients") << ProblemKind::Integers << "divide" << 2 << 300 << 2 << PrintSize::Normal;
        QTest::newRow("decimals, mixed, 3") << ProblemKind::Decimals << "mixed" << 3 << 300 << 2 << PrintSize::Normal;
        QTest::newRow("decimals, products of 10")
            << ProblemKind::Decimals << "multiply" << 10 << 300 << 1 << PrintSize::Normal;
        QTest::newRow("fractions, mixed, 3") << ProblemKind::Fractions << "mixed" << 3 << 300 << 2 << PrintSize::Normal;
        // Every operation, quotients and products of fractions and decimals among them.
        QTest::newRow("decimals, any") << ProblemKind::Decimals << "any" << 2 << 300 << 2 << PrintSize::Normal;
        QTest::newRow("fractions, any") << ProblemKind::Fractions << "any" << 2 << 300 << 2 << PrintSize::Normal;
        QTest::newRow("fractions, sums of 5") << ProblemKind::Fractions << "add" << 5 << 300 << 1 << PrintSize::Normal;
        QTest::newRow("order, 11") << ProblemKind::OrderOfOperations << "order" << 11 << 300 << 1 << PrintSize::Normal;
        QTest::newRow("order, 5, 2 columns")
            << ProblemKind::OrderOfOperations << "order" << 5 << 300 << 2 << PrintSize::Normal;
        // Problems taller than a column, carried on in the next column and on the next page.
        QTest::newRow("order, 11, extra-large print")
            << ProblemKind::OrderOfOperations << "order" << 11 << 40 << 2 << PrintSize::ExtraLarge;
        QTest::newRow("decimals, products of 4, 2 columns")
            << ProblemKind::Decimals << "multiply" << 4 << 300 << 2 << PrintSize::Normal;
    }
    void everyLineEqualsTheAnswer() {
        QFETCH(ProblemKind, kind);
        QFETCH(QString, operation);
        QFETCH(int, numbers);
        QFETCH(int, problems);
        QFETCH(int, columns);
        QFETCH(PrintSize, printSize);
        const SheetContent content = WorkedContent(kind, operation, numbers, problems, columns, printSize);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("key.pdf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Only the key part is written, and the file is closed before it is read back.
            file.write(MakePdfSheet(content, SheetPart::Key));
            file.close();
        }
        QString error;
        const auto pages = ReadPdfWords(path, error);
        QVERIFY2(!pages.empty(), qPrintable(error));
        // Each problem put together again from its pieces: a piece after the first, in the next
        // column or on the next page, begins "(continued)".
        std::map<int, QString> worked;
        static const QRegularExpression label(QStringLiteral("^(\\d+)\\.$"));
        static const QString continued = QStringLiteral("(continued)");
        for (const auto &page : pages) {
            QVERIFY(page.IsAnswerKey());
            // Label counts are kept per page, so a problem split between two columns of one page
            // has two labels there.
            std::map<int, int> labels;
            for (const auto &w : page.words)
                if (const auto m = label.match(w.text); m.hasMatch()) ++labels[m.captured(1).toInt()];
            // As the checks require, a number's item on a page holds all of its pieces there. A
            // first piece must not begin with "(continued)" and a later one must. The marker
            // appears once per label on the page, less one on the page where the problem starts.
            // Traced: a problem starting low in column 2 of page 1 and ending in column 1 of page
            // 2 has 0 markers on page 1 and 1 on page 2.
            for (const auto &[n, item] : ReadNumberedItems(page)) {
                const bool first = !worked.contains(n);
                const QString where = QStringLiteral("number %1: %2").arg(n).arg(item.text);
                QVERIFY2(first != item.text.startsWith(continued), qPrintable(where));
                QVERIFY2(item.text.count(continued) == labels[n] - (first ? 1 : 0), qPrintable(where));
                // Pieces are joined in page order with the markers taken out, leaving the problem
                // and its lines as one text.
                worked[n] += QString(item.text).remove(continued);
            }
        }
        // Every problem must have been found.
        QCOMPARE(static_cast<int>(worked.size()), problems);
        // Lines are split on "=" and "≈". marks starts with a placeholder for the problem itself,
        // so marks[i] belongs to parts[i].
        static const QRegularExpression steps(QStringLiteral("([=\\x{2248}])"));
        for (const auto &[n, text] : worked) {
            // The problem, then its "=" and "≈" lines.
            QStringList parts;
            QList<QChar> marks{u'='};
            qsizetype from = 0;
            for (auto m = steps.globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                parts << text.mid(from, match.capturedStart() - from);
                marks << match.captured(1).front();
                from = match.capturedEnd();
            }
            parts << text.mid(from);
            // There must be the problem and at least one worked line.
            QVERIFY2(parts.size() >= 2, qPrintable(text));
            std::string why;
            const auto problem = ReadProblem(PlainLine(parts.front()), why);
            QVERIFY2(problem, qPrintable(QString::fromStdString(why) + " in " + text));
            const std::optional<Exact> exact = ValueOfText(SchoolLine(parts.front()));
            QVERIFY2(exact, qPrintable(QStringLiteral("no exact reading of ") + text));
            // The tolerance grows with the answer: 1e-9 for values up to 1, and 2.5e-6 for 2500.
            // The problem is read three ways: as a double, as an exact value, and as tokens for
            // the order check.
            const double size = std::max(1.0, std::fabs(*problem));
            std::optional<PrintedTokens> before = PrintedTokensOf(SchoolLine(parts.front()));
            QVERIFY2(before, qPrintable(text));
            for (qsizetype i = 1; i < parts.size(); ++i) {
                const QString where = parts[i] + QStringLiteral(" of ") + text;
                const auto line = ReadProblem(PlainLine(parts[i]), why);
                QVERIFY2(line, qPrintable(QString::fromStdString(why) + " in " + where));
                const bool rounded = marks[i] == QChar(0x2248);
                // A line after "≈" only has to fit the answer as a key entry would; every other
                // line must match the double value within that tolerance.
                QVERIFY2(rounded ? KeyFits(*line, *problem, false) : std::fabs(*line - *problem) <= 1e-9 * size,
                         qPrintable(QStringLiteral("%1 is not %2 in %3").arg(parts[i], parts.front(), text)));
                // Only the last line rounds.
                if (rounded) {
                    QCOMPARE(i, parts.size() - 1);
                    continue;
                }
                // Exactly the problem's value, one step the taught order allows from the line before.
                QVERIFY2(ValueOfText(SchoolLine(parts[i])) == exact, qPrintable(QStringLiteral("not exact: ") + where));
                const std::optional<PrintedTokens> after = PrintedTokensOf(SchoolLine(parts[i]));
                QVERIFY2(after, qPrintable(where));
                const std::string order = StepOutOfOrder(*before, *after);
                QVERIFY2(order.empty(), qPrintable(QString::fromStdString(order) + ": " + where));
                before = after;
            }
        }
        // Every word inside the margins and none over another.
        const QSizeF paper = QPageSize(content.paper).size(QPageSize::Millimeter);
        const auto points = [](double mm) { return mm * 72 / 25.4; };
        for (const auto &page : pages) {
            for (const auto &w : page.words) {
                QVERIFY2(w.x0 >= points(15) - 1 && w.x1 <= points(paper.width() - 15) + 1, qPrintable(w.text));
                QVERIFY2(w.y0 >= points(12) - 1 && w.y1 <= points(paper.height() - 12) + 1, qPrintable(w.text));
            }
            // Two words clash only when they overlap by more than half a point both across and
            // down; words that touch or nearly touch pass.
            for (std::size_t i = 0; i < page.words.size(); ++i)
                for (std::size_t j = i + 1; j < page.words.size(); ++j) {
                    const PdfWord &a = page.words[i], &b = page.words[j];
                    const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                    const double down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                    QVERIFY2(across <= 0.5 || down <= 0.5, qPrintable(a.text + QStringLiteral(" over ") + b.text));
                }
        }
    }
};

QTEST_MAIN(TestWorkedKey)
#include "test_worked_key.moc"
