// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The PDF worksheet read back with pdftotext: every problem on the sheet is the drill's problem
// text, every answer in the key is the drill's answer sentence's, and the answer fits an
// independent reading of the problem as printed (stacked fractions, raised squares, brackets).
#include "pdf_words.h"
#include "sheet_pdf.h"
#include "sheet_problems.h"
#include "sheet_reading.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::testing;

Q_DECLARE_METATYPE(quorvel::ProblemKind)

namespace {

QString WithoutBlanks(QString text) { return text.remove(u' '); }

} // namespace

class TestSheetPdf : public QObject {
    Q_OBJECT

private slots:
    void readBack_data() {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("problems");
        QTest::newRow("fractions, mixed, 5")
            << ProblemKind::Fractions << QString::fromLatin1(kAddSubtractCombination) << "5" << 90;
        QTest::newRow("fractions, division")
            << ProblemKind::Fractions << QString::fromLatin1(kDivisionOnly) << "" << 40;
        QTest::newRow("order, 11") << ProblemKind::OrderOfOperations << QString::fromLatin1(kOrderOfOperations) << "11"
                                   << 60;
        QTest::newRow("order, 3") << ProblemKind::OrderOfOperations << QString::fromLatin1(kOrderOfOperations) << ""
                                  << 30;
        QTest::newRow("decimals, multiplication, 10")
            << ProblemKind::Decimals << QString::fromLatin1(kMultiplicationOnly) << "10" << 40;
        QTest::newRow("decimals, division") << ProblemKind::Decimals << QString::fromLatin1(kDivisionOnly) << "" << 40;
        QTest::newRow("integers, subtraction, 10")
            << ProblemKind::Integers << QString::fromLatin1(kSubtractionOnly) << "10" << 40;
        QTest::newRow("integers, one problem")
            << ProblemKind::Integers << QString::fromLatin1(kAdditionOnly) << "2" << 1;
    }
    void readBack() {
        QFETCH(ProblemKind, kind);
        QFETCH(QString, operation);
        QFETCH(QString, count);
        QFETCH(int, problems);
        SheetRequest request;
        request.kind = kind;
        request.operationChoice = operation.toStdString();
        request.termCountText = count.toStdString();
        request.problems = problems;
        request.seed = 4242;
        const auto sheet = MakeSheetProblems(request);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(MakePdfSheet(sheet, {QStringLiteral("A sheet"), QPageSize::A4, request.seed}));
        file.close();

        QString error;
        const auto pages = ReadPdfWords(path, error);
        QVERIFY2(!pages.empty(), qPrintable(error));
        QVERIFY(!pages.front().IsAnswerKey());
        QVERIFY(pages.back().IsAnswerKey());
        std::map<int, PdfItem> printed, key;
        bool keyStarted = false;
        for (const auto &page : pages) {
            // The key has pages of its own, after every problem.
            keyStarted = keyStarted || page.IsAnswerKey();
            QCOMPARE(page.IsAnswerKey(), keyStarted);
            for (const auto &[n, item] : ReadNumberedItems(page)) {
                auto &into = page.IsAnswerKey() ? key : printed;
                QVERIFY2(into.emplace(n, item).second, qPrintable(QStringLiteral("number %1 twice").arg(n)));
            }
        }
        QCOMPARE(static_cast<int>(printed.size()), problems);
        QCOMPARE(static_cast<int>(key.size()), problems);

        static const QRegularExpression answerLine(QStringLiteral("=_+$"));
        static const QRegularExpression mixed(QStringLiteral("^(.*) (\\d+)/(\\d+)$"));
        for (const auto &problem : sheet) {
            const int n = problem.state.QuestionNumber;
            QVERIFY2(printed.count(n) && key.count(n), qPrintable(QString::number(n)));
            QString text = printed[n].text;
            QVERIFY2(text.contains(answerLine), qPrintable(text));
            text.remove(answerLine);
            const QString drillText = QString::fromStdString(problem.state.ProblemString);
            QCOMPARE(WithoutBlanks(text), WithoutBlanks(drillText));

            // The answer as the key prints it: the drill's answer, and right for the printed problem.
            const QString answer = key[n].text;
            QCOMPARE(WithoutBlanks(answer), WithoutBlanks(QString::fromStdString(problem.answer.text)));
            std::string why;
            const auto reading = ReadProblem(text.toStdString(), why);
            QVERIFY2(reading, why.c_str());
            double value = 0;
            if (const auto m = mixed.match(answer); m.hasMatch())
                value = ReadKeyMixedNumber(m.captured(1).toStdString(), m.captured(2).toStdString(),
                                           m.captured(3).toStdString());
            else
                value = ReadKeyNumber(answer.toStdString());
            QVERIFY2(
                KeyFits(value, *reading, problem.state.FractionMode),
                qPrintable(
                    QStringLiteral("%1 reads %2; the key says %3").arg(text).arg(*reading, 0, 'g', 17).arg(answer)));
        }
    }

    // Squares are raised and fractions stacked, not printed as the drill's "^2" and "n/ d".
    void setAsPrinted() {
        const auto order = SetPieces(QStringLiteral("{(-3)+ 4^2} /(-2)"), false);
        QCOMPARE(std::count_if(order.begin(), order.end(),
                               [](const SetPiece &p) { return p.kind == SetPiece::Kind::Exponent; }),
                 1);
        for (const auto &piece : order) QVERIFY(!piece.text.contains(u'^'));
        const auto fractions = SetPieces(QStringLiteral("( 3  2/ 3)+(-  1/ 4)*(  5/ 12)"), true);
        QStringList stacked;
        QString plain;
        for (const auto &piece : fractions) {
            if (piece.kind == SetPiece::Kind::Fraction)
                stacked << piece.numerator + u'/' + piece.denominator;
            else
                plain += piece.text;
        }
        QCOMPARE(stacked, (QStringList{"2/3", "1/4", "5/12"}));
        QCOMPARE(plain, QStringLiteral("( 3)+(-)*()"));
    }
};

QTEST_MAIN(TestSheetPdf)
#include "test_sheet_pdf.moc"
