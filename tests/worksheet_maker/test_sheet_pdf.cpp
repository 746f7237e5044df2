// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The PDF worksheet read back with pdftotext -bbox, as a teacher reads it: school notation (the
// minus sign, x and the division sign, no programmer's symbols), every problem and key entry
// there once, the header on every page, twenty two-number problems on one page, and every key
// entry right for the problem as printed, read independently (stacked fractions, raised squares,
// brackets of every shape).
#include "tests/worksheet_maker/pdf_words.h"
#include "tests/worksheet_maker/sheet_reading.h"
#include "worksheet_maker/sheet_layout.h"
#include "worksheet_maker/sheet_maker.h"
#include "worksheet_maker/sheet_pdf.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// The printed problem in the reader's plain notation: "(−4 7/12) × [2 + 3]" as "(-(04+7/12))*(2+3)".
std::string PlainOf(QString text) {
    text.replace(QChar(0x2212), u'-').replace(QChar(0x00d7), u'*').replace(QChar(0x00f7), u'/');
    text.replace(u'[', u'(').replace(u'{', u'(').replace(u']', u')').replace(u'}', u')');
    static const QRegularExpression mixed(QStringLiteral("(\\d*)\\s*\\x{2009}?\\s(\\d+)/(\\d+)"));
    text.replace(mixed, QStringLiteral("(0\\1+\\2/\\3)"));
    text.remove(QChar(0x2009));
    return text.toStdString();
}

// A key entry "−106 2/3≈−106.667", "1 3/4=1.75", "−12": the exact value, and the rounded one.
double KeyValue(QString text, double *rounded) {
    text.replace(QChar(0x2212), u'-').remove(QChar(0x2009));
    QString exact = text, other;
    for (const QChar mark : {QChar(0x2248), QChar(u'=')}) {
        const auto at = text.indexOf(mark);
        if (at >= 0) exact = text.left(at), other = text.mid(at + 1);
    }
    if (rounded) *rounded = other.isEmpty() ? qQNaN() : other.toDouble();
    static const QRegularExpression mixed(QStringLiteral("^(-?)(\\d*) (\\d+)/(\\d+)$"));
    if (const auto m = mixed.match(exact); m.hasMatch())
        return ReadKeyMixedNumber((m.captured(1) + m.captured(2)).toStdString(), m.captured(3).toStdString(),
                                  m.captured(4).toStdString());
    return exact.toDouble();
}

SheetOptions Options(ProblemKind kind, const QString &operation, int numbers, int problems) {
    SheetOptions options;
    options.kind = kind;
    options.operation = operation;
    options.numbers = numbers;
    options.problems = problems;
    options.seed = 4242;
    options.seedGiven = true;
    options.output = QStringLiteral("sheet.pdf");
    return options;
}

std::vector<PdfPage> WriteAndRead(const SheetContent &content, SheetPart part, QTemporaryDir &folder) {
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(MakePdfSheet(content, part));
    file.close();
    QString error;
    return ReadPdfWords(path, error);
}

} // namespace

Q_DECLARE_METATYPE(quorvel::ProblemKind)

class TestSheetPdf : public QObject {
    Q_OBJECT

private slots:
    void readBack_data() {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("problems");
        QTest::newRow("fractions, mixed, 5") << ProblemKind::Fractions << "mixed" << 5 << 90;
        QTest::newRow("fractions, division") << ProblemKind::Fractions << "divide" << 2 << 40;
        QTest::newRow("order, 11") << ProblemKind::OrderOfOperations << "order" << 11 << 60;
        QTest::newRow("order, 3") << ProblemKind::OrderOfOperations << "order" << 3 << 30;
        QTest::newRow("decimals, multiplication, 10") << ProblemKind::Decimals << "multiply" << 10 << 40;
        QTest::newRow("decimals, division") << ProblemKind::Decimals << "divide" << 2 << 40;
        QTest::newRow("integers, subtraction, 10") << ProblemKind::Integers << "subtract" << 10 << 40;
        QTest::newRow("integers, multiplication, 10") << ProblemKind::Integers << "multiply" << 10 << 40;
        QTest::newRow("integers, division") << ProblemKind::Integers << "divide" << 2 << 60;
        QTest::newRow("integers, any") << ProblemKind::Integers << "any" << 2 << 60;
        QTest::newRow("integers, one problem") << ProblemKind::Integers << "add" << 2 << 1;
    }
    void readBack() {
        QFETCH(ProblemKind, kind);
        QFETCH(QString, operation);
        QFETCH(int, numbers);
        QFETCH(int, problems);
        const SheetOptions options = Options(kind, operation, numbers, problems);
        QVERIFY(ValidateSheetOptions(options).isEmpty());
        const SheetContent content = ContentOf(options);
        QTemporaryDir folder;
        const auto pages = WriteAndRead(content, SheetPart::Both, folder);
        QVERIFY(!pages.empty());
        QVERIFY(!pages.front().IsAnswerKey());
        QVERIFY(pages.back().IsAnswerKey());
        std::map<int, PdfItem> printed, key;
        bool keyStarted = false;
        int sheetPages = 0;
        for (const auto &page : pages) {
            keyStarted = keyStarted || page.IsAnswerKey();
            QCOMPARE(page.IsAnswerKey(), keyStarted);
            QStringList words;
            for (const auto &w : page.words) words << w.text;
            const QString all = words.join(u' ');
            // The header of every page: the title and the page of how many; Name on the problem pages.
            QVERIFY2(all.contains(content.title.section(u' ', 0, 0)), qPrintable(all.left(200)));
            QVERIFY2(all.contains(QLatin1String("of")), qPrintable(all.left(200)));
            if (!keyStarted) {
                ++sheetPages;
                QVERIFY(words.contains(QLatin1String("Name")));
                QVERIFY(all.contains(QStringLiteral("Page %1 of").arg(sheetPages)));
                // Paper notation only.
                for (const auto &w : page.words) {
                    if (w.text.startsWith(QLatin1String("quorvel")) || w.text.startsWith(QLatin1String("--"))) continue;
                    QVERIFY2(!w.text.contains(u'*') && !w.text.contains(u'^'), qPrintable(w.text));
                }
            }
            for (const auto &[n, item] : ReadNumberedItems(page)) {
                auto &into = page.IsAnswerKey() ? key : printed;
                QVERIFY2(into.emplace(n, item).second, qPrintable(QStringLiteral("number %1 twice").arg(n)));
            }
        }
        QCOMPARE(static_cast<int>(printed.size()), problems);
        QCOMPARE(static_cast<int>(key.size()), problems);
        static const QRegularExpression answerLine(QStringLiteral("=_+$"));
        for (int n = 1; n <= problems; ++n) {
            QString text = printed[n].text;
            QVERIFY2(text.contains(answerLine), qPrintable(text));
            text.remove(answerLine);
            QVERIFY2(!text.contains(u'-'), qPrintable(text)); // the minus sign, never a hyphen
            QVERIFY2(!text.contains(QLatin1String("(.")) && !text.contains(QStringLiteral("\u2212.")),
                     qPrintable(text)); // a leading zero on every decimal
            std::string why;
            const auto reading = ReadProblem(PlainOf(text), why);
            QVERIFY2(reading, qPrintable(QString::fromStdString(why) + " in " + text));
            double rounded = 0;
            const double exact = KeyValue(key[n].text, &rounded);
            const double size = std::max(1.0, std::fabs(*reading));
            QVERIFY2(std::fabs(exact - *reading) <= 1e-9 * size,
                     qPrintable(QStringLiteral("%1 reads %2; the key says %3")
                                    .arg(text)
                                    .arg(*reading, 0, 'g', 17)
                                    .arg(key[n].text)));
            if (!qIsNaN(rounded)) QVERIFY2(std::fabs(rounded - *reading) <= 0.0005 + 1e-9, qPrintable(key[n].text));
        }
    }

    // Twenty two-number integer problems fit one page, A4 and letter.
    void twentyOnOnePage_data() {
        QTest::addColumn<int>("paper");
        QTest::newRow("A4") << static_cast<int>(QPageSize::A4);
        QTest::newRow("letter") << static_cast<int>(QPageSize::Letter);
    }
    void twentyOnOnePage() {
        QFETCH(int, paper);
        for (const char *operation : {"add", "divide", "mixed"}) {
            SheetOptions options = Options(ProblemKind::Integers, QLatin1String(operation), 2, 20);
            options.paper = static_cast<QPageSize::PageSizeId>(paper);
            options.instructions = QStringLiteral("Show your work.");
            QTemporaryDir folder;
            const auto pages = WriteAndRead(ContentOf(options), SheetPart::Problems, folder);
            QCOMPARE(static_cast<int>(pages.size()), 1);
        }
    }

    // Nothing is drawn outside the paper's margins or over the foot.
    void nothingCut() {
        SheetOptions options = Options(ProblemKind::OrderOfOperations, QStringLiteral("order"), 11, 100);
        options.columns = 3;
        options.versions = 2;
        QTemporaryDir folder;
        const auto pages = WriteAndRead(ContentOf(options), SheetPart::Both, folder);
        QVERIFY(pages.size() > 4);
        for (const auto &page : pages) {
            for (const auto &w : page.words) {
                QVERIFY2(w.x0 >= 15 * 72 / 25.4 - 1 && w.x1 <= (210 - 15) * 72 / 25.4 + 1, qPrintable(w.text));
                QVERIFY2(w.y0 >= 12 * 72 / 25.4 - 1 && w.y1 <= (297 - 12) * 72 / 25.4 + 1, qPrintable(w.text));
            }
            // No two words overlap (a hair of the glyph boxes aside).
            for (std::size_t i = 0; i < page.words.size(); ++i)
                for (std::size_t j = i + 1; j < page.words.size(); ++j) {
                    const PdfWord &a = page.words[i], &b = page.words[j];
                    const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                    const double down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                    QVERIFY2(across <= 0.5 || down <= 0.5, qPrintable(a.text + QStringLiteral(" over ") + b.text));
                }
        }
    }

    // Brackets by depth, the operators of school, squares raised.
    void notation() {
        ProblemData problem;
        problem.kind = ProblemKind::OrderOfOperations;
        const auto term = [](int n) {
            ProblemTerm t;
            t.negative = n < 0;
            t.whole = std::abs(n);
            return ProblemToken{ProblemToken::Kind::Term, t, 0};
        };
        const auto op = [](char c) { return ProblemToken{ProblemToken::Kind::Operator, {}, c}; };
        const auto open = [](char c) { return ProblemToken{ProblemToken::Kind::Open, {}, c}; };
        const auto close = [](char c) { return ProblemToken{ProblemToken::Kind::Close, {}, c}; };
        // 2 - {[(3 * 4)]} / (-5)^2 with the drill's brackets: {({3 * 4})}
        problem.tokens = {
            term(2), op('-'),    open('{'),  open('('),  open('{'), term(3),  op('*'),
            term(4), close('}'), close(')'), close('}'), op('/'),   term(-5), {ProblemToken::Kind::Square, {}, 0}};
        QString plain;
        int raised = 0;
        for (const auto &piece : ProblemPieces(problem)) {
            if (piece.kind == SetPiece::Kind::Exponent)
                ++raised;
            else
                plain += piece.text;
        }
        QCOMPARE(plain, QStringLiteral("2 \u2212 {[(3 \u00d7 4)]} \u00f7 (\u22125)"));
        QCOMPARE(raised, 1);
    }
};

QTEST_MAIN(TestSheetPdf)
#include "test_sheet_pdf.moc"
