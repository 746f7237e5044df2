// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The PDF worksheet read back with pdftotext -bbox, as a teacher reads it: school notation (the
// minus sign, x and the division sign, no programmer's symbols), every problem and key entry
// there once, the header on every page, twenty two-number problems on one page, and every key
// entry right for the problem as printed, read independently (stacked fractions, raised squares,
// brackets of every shape). The pages for a class: the key's command kept off the students'
// pages, even room under every row, balanced pages, one kind of blank, the Date line, print sizes,
// nothing cut, and the key written in the sheet's blanks.
#include "tests/worksheet_maker/pdf_words.h"
#include "tests/worksheet_maker/sheet_reading.h"
#include "worksheet_maker/piece_setter.h"
#include "worksheet_maker/sheet_language.h"
#include "worksheet_maker/sheet_layout.h"
#include "worksheet_maker/sheet_maker.h"
#include "worksheet_maker/sheet_pdf.h"

#include <QTemporaryDir>
#include <QtTest>

#include <set>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// A key entry "−106 2/3≈−106.667", "1 3/4=1.75", "−12": the exact value, and the rounded one.
double KeyValue(QString text, double *rounded) {
    text.replace(QChar(0x2212), u'-').remove(QChar(0x2009));
    QString exact = text, other;
    // The text before the approximately-equal sign or the equals sign is the exact value, and the
    // text after it is the rounded one. For example, 1 3/4=1.75 gives 1 3/4 and 1.75; a text with
    // neither mark is all exact.
    for (const QChar mark : {QChar(0x2248), QChar(u'=')}) {
        const auto at = text.indexOf(mark);
        if (at >= 0) exact = text.left(at), other = text.mid(at + 1);
    }
    // NaN marks a key entry with no rounded value; readBack checks the rounding only when this is
    // a number.
    if (rounded) *rounded = other.isEmpty() ? qQNaN() : other.toDouble();
    static const QRegularExpression mixed(QStringLiteral("^(-?)(\\d*) (\\d+)/(\\d+)$"));
    // The sign and the whole part go to ReadKeyMixedNumber together, so -106 2/3 is passed as
    // -106, 2 and 3. Anything else is read as a plain decimal.
    if (const auto m = mixed.match(exact); m.hasMatch())
        return ReadKeyMixedNumber((m.captured(1) + m.captured(2)).toStdString(), m.captured(3).toStdString(),
                                  m.captured(4).toStdString());
    return exact.toDouble();
}

// A fixed seed, marked as given, makes each run draw the same problems; keyStaysWithTheTeacher
// looks for --seed 4242 on the key pages.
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

// The rows of problems on a page: the labels' tops, and how far down each row's words reach.
struct PageRows {
    // tops has one entry per row of labels, sorted so that the first is the highest on the page;
    // bottoms matches it index for index. labels counts every label word, so two columns sharing a
    // row count twice.
    std::vector<double> tops, bottoms;
    std::size_t labels = 0;
};

// A label is a word like 12. and joins an existing row when its top lies within 1 pt of that row's
// top. Each row's band runs from 0.6 label heights above its top to 0.6 above the next row's top;
// the last band ends at the page's foot. The row's bottom is the lowest edge of any word whose
// middle falls inside that band.
PageRows RowsOf(const PdfPage &page) {
    static const QRegularExpression number(QStringLiteral("^\\d+\\.$"));
    PageRows rows;
    double size = 0;
    for (const auto &w : page.words) {
        if (!number.match(w.text).hasMatch()) continue;
        ++rows.labels;
        // The height of the last label read stands for all of them. With no labels the size stays
        // 0 and tops stays empty.
        size = w.Height();
        if (std::none_of(rows.tops.begin(), rows.tops.end(), [&](double top) { return std::fabs(top - w.y0) < 1; }))
            rows.tops.push_back(w.y0);
    }
    std::sort(rows.tops.begin(), rows.tops.end());
    const double foot = page.FootTop();
    for (std::size_t r = 0; r < rows.tops.size(); ++r) {
        const double next = r + 1 < rows.tops.size() ? rows.tops[r + 1] - 0.6 * size : foot;
        double bottom = rows.tops[r];
        for (const auto &w : page.words)
            if (w.Middle() >= rows.tops[r] - 0.6 * size && w.Middle() < next) bottom = std::max(bottom, w.y1);
        rows.bottoms.push_back(bottom);
    }
    return rows;
}

// 72 points and 25.4 mm each make an inch, so the 15 mm margin is about 42.5 pt.
double PointsOfMm(double mm) { return mm * 72 / 25.4; }

// Every word inside the margins, none over another, and none across the line between two columns
// of its rows.
void CheckNothingCut(const std::vector<PdfPage> &pages, QPageSize::PageSizeId paper) {
    // The checks assume 15 mm side margins and 12 mm top and bottom margins, with 1 pt of slack
    // for the boxes read back.
    const QSizeF size = QPageSize(paper).size(QPageSize::Millimeter);
    const double left = PointsOfMm(15), right = PointsOfMm(size.width() - 15);
    static const QRegularExpression number(QStringLiteral("^\\d+\\.$"));
    for (const auto &page : pages) {
        for (const auto &w : page.words) {
            QVERIFY2(w.x0 >= left - 1 && w.x1 <= right + 1, qPrintable(w.text));
            QVERIFY2(w.y0 >= PointsOfMm(12) - 1 && w.y1 <= PointsOfMm(size.height() - 12) + 1, qPrintable(w.text));
        }
        // The key in place writes each answer on its blank. Asked once a page: a worked key's page
        // has hundreds of words, and the pairs below are their square.
        static const QRegularExpression blank(QStringLiteral("^=?_+$"));
        // Only key pages excuse their blanks, which may start with the equals sign; on a student's
        // page, nothing may overlap a blank.
        const bool answerKey = page.IsAnswerKey();
        std::vector<bool> isBlank;
        for (const auto &w : page.words) isBlank.push_back(answerKey && blank.match(w.text).hasMatch());
        for (std::size_t i = 0; i < page.words.size(); ++i)
            for (std::size_t j = i + 1; j < page.words.size(); ++j) {
                const PdfWord &a = page.words[i], &b = page.words[j];
                if (isBlank[i] || isBlank[j]) continue;
                // across and down are how far the two boxes overlap along each axis. Two words
                // collide only when both overlaps exceed 0.5 pt, so words that meet edge to edge,
                // or share a line without overlapping, pass.
                const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                const double down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                QVERIFY2(across <= 0.5 || down <= 0.5, qPrintable(a.text + QStringLiteral(" over ") + b.text));
            }
        // Label right edges more than 8 pt apart count the columns. firstRow lies one label height
        // above the highest label, so the header above the problems is left out of the column
        // check.
        std::vector<double> labelLefts;
        double firstRow = 1e9;
        for (const auto &w : page.words)
            if (number.match(w.text).hasMatch()) {
                firstRow = std::min(firstRow, w.y0 - w.Height());
                if (std::none_of(labelLefts.begin(), labelLefts.end(),
                                 [&](double x) { return std::fabs(x - w.x1) < 8; }))
                    labelLefts.push_back(w.x1);
            }
        // A page with no labels counts as one column, and no dividing line is checked. The lines
        // split the width between the margins evenly: on A4 that width runs from 42.5 to 552.8 pt,
        // so two columns part at about 297.6 pt.
        const double columns = std::max<double>(1, static_cast<double>(labelLefts.size()));
        const double foot = page.FootTop();
        for (double k = 1; k < columns; ++k) {
            const double line = left + (right - left) * k / columns;
            // A word between the first row and the foot must lie wholly on one side of each line,
            // within 0.5 pt.
            for (const auto &w : page.words)
                if (w.y0 > firstRow && w.y1 < foot)
                    QVERIFY2(w.x1 <= line + 0.5 || w.x0 >= line - 0.5,
                             qPrintable(w.text + QStringLiteral(" across a column")));
        }
    }
}

// Always writes the same file name in the given folder, so a second call with the same folder
// replaces the first PDF. A file that cannot be opened gives no pages, which the callers' page
// checks then fail on; the reader's error text is not looked at.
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

// Registers the enums used as data columns so that QFETCH can read them.
Q_DECLARE_METATYPE(quorvel::ProblemKind)
Q_DECLARE_METATYPE(quorvel::PrintSize)
Q_DECLARE_METATYPE(quorvel::WorkSpace)

class TestSheetPdf : public QObject {
    Q_OBJECT

private slots:
    // Each test that installs a language leaves English behind it.
    void cleanup() { QVERIFY(InstallSheetLanguage(QStringLiteral("en"))); }

    // Rows give the kind, the operation, the numbers in each problem, the number of problems and
    // the columns; the last row, with a single problem, is the smallest sheet.
    void readBack_data() {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("problems");
        QTest::addColumn<int>("columns");
        QTest::newRow("fractions, mixed, 5") << ProblemKind::Fractions << "mixed" << 5 << 90 << 2;
        QTest::newRow("fractions, division") << ProblemKind::Fractions << "divide" << 2 << 40 << 2;
        QTest::newRow("order, 11") << ProblemKind::OrderOfOperations << "order" << 11 << 60 << 2;
        QTest::newRow("order, 3") << ProblemKind::OrderOfOperations << "order" << 3 << 30 << 2;
        QTest::newRow("decimals, multiplication, 10") << ProblemKind::Decimals << "multiply" << 10 << 40 << 1;
        QTest::newRow("decimals, division") << ProblemKind::Decimals << "divide" << 2 << 40 << 2;
        QTest::newRow("integers, subtraction, 10") << ProblemKind::Integers << "subtract" << 10 << 40 << 2;
        QTest::newRow("integers, multiplication, 10") << ProblemKind::Integers << "multiply" << 10 << 40 << 2;
        QTest::newRow("integers, division") << ProblemKind::Integers << "divide" << 2 << 60 << 2;
        QTest::newRow("integers, any") << ProblemKind::Integers << "any" << 2 << 60 << 2;
        QTest::newRow("integers, one problem") << ProblemKind::Integers << "add" << 2 << 1 << 2;
    }
    // Each row validates its options and writes the problems and the key into one PDF. It then
    // works out every printed problem independently and checks the key's answer against that
    // value.
    void readBack() {
        QFETCH(ProblemKind, kind);
        QFETCH(QString, operation);
        QFETCH(int, numbers);
        QFETCH(int, problems);
        QFETCH(int, columns);
        SheetOptions options = Options(kind, operation, numbers, problems);
        options.columns = columns;
        QVERIFY(ValidateSheetOptions(options).isEmpty());
        const SheetContent content = ContentOf(options);
        QTemporaryDir folder;
        // Both parts go into one file: the problem pages first, then the key.
        const auto pages = WriteAndRead(content, SheetPart::Both, folder);
        QVERIFY(!pages.empty());
        QVERIFY(!pages.front().IsAnswerKey());
        QVERIFY(pages.back().IsAnswerKey());
        std::map<int, PdfItem> printed, key;
        bool keyStarted = false;
        int sheetPages = 0;
        for (const auto &page : pages) {
            // keyStarted stays true from the first key page on, so a problem page that follows the
            // key fails the comparison.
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
                // The page numbers count the problem pages alone, starting at 1.
                QVERIFY(all.contains(QStringLiteral("Page %1 of").arg(sheetPages)));
                // Paper notation only.
                for (const auto &w : page.words) {
                    // Words starting with the program's name or with two dashes are skipped here;
                    // keyStaysWithTheTeacher checks separately that none appear on these pages.
                    if (w.text.startsWith(QLatin1String("quorvel")) || w.text.startsWith(QLatin1String("--"))) continue;
                    QVERIFY2(!w.text.contains(u'*') && !w.text.contains(u'^'), qPrintable(w.text));
                }
            }
            // Items are numbered problems; a number met twice on the same side, problems or key,
            // fails.
            for (const auto &[n, item] : ReadNumberedItems(page)) {
                auto &into = page.IsAnswerKey() ? key : printed;
                QVERIFY2(into.emplace(n, item).second, qPrintable(QStringLiteral("number %1 twice").arg(n)));
            }
        }
        // Each side must hold exactly as many numbered items as problems were asked for.
        QCOMPARE(static_cast<int>(printed.size()), problems);
        QCOMPARE(static_cast<int>(key.size()), problems);
        static const QRegularExpression answerLine(QStringLiteral("=_+$"));
        for (int n = 1; n <= problems; ++n) {
            // operator[] gives an empty item for a missing number, and its empty text then fails
            // the answer-line check.
            QString text = printed[n].text;
            QVERIFY2(text.contains(answerLine), qPrintable(text));
            text.remove(answerLine);
            // Once the blank is removed, any hyphen left means an ASCII minus reached the page.
            QVERIFY2(!text.contains(u'-'), qPrintable(text)); // the minus sign, never a hyphen
            // An opening bracket or a minus sign directly before a point means a decimal was
            // printed without its leading zero.
            QVERIFY2(!text.contains(QLatin1String("(.")) && !text.contains(QStringLiteral("\u2212.")),
                     qPrintable(text)); // a leading zero on every decimal
            std::string why;
            // ReadProblem works out the value of the problem exactly as printed, apart from the
            // program's own answer, and fills why when it cannot.
            const auto reading = ReadProblem(PlainLine(text), why);
            QVERIFY2(reading, qPrintable(QString::fromStdString(why) + " in " + text));
            double rounded = 0;
            const double exact = KeyValue(key[n].text, &rounded);
            // The exact key value must agree to a tolerance of 1e-9 times the value's size, never
            // less than 1e-9 itself; for a reading of about 106.67, the tolerance is about
            // 1.07e-7.
            const double size = std::max(1.0, std::fabs(*reading));
            QVERIFY2(std::fabs(exact - *reading) <= 1e-9 * size,
                     qPrintable(QStringLiteral("%1 reads %2; the key says %3")
                                    .arg(text)
                                    .arg(*reading, 0, 'g', 17)
                                    .arg(key[n].text)));
            // The rounded value may be off by half a thousandth: -106.667 against -106.6667
            // differs by about 0.00033.
            if (!qIsNaN(rounded)) QVERIFY2(std::fabs(rounded - *reading) <= 0.0005 + 1e-9, qPrintable(key[n].text));
        }
    }

    // Twenty two-number integer problems fit one page, A4 and letter.
    void twentyOnOnePage_data() {
        QTest::addColumn<int>("paper");
        QTest::newRow("A4") << static_cast<int>(QPageSize::A4);
        QTest::newRow("letter") << static_cast<int>(QPageSize::Letter);
    }
    // Add, divide and mixed each make a sheet of twenty problems, with instructions taking room in
    // the header. Only the problem part is written, and it must be a single page.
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

    // Nothing is drawn outside the paper's margins, over the foot, over another word or across a
    // column, at every print size, paper and number of columns.
    void nothingCut_data() {
        // One fixed case comes first. The loops then add 3 print sizes by 2 papers by 4 column
        // counts by 2 kinds, which is 48 rows, and afterwards three rows for each language other
        // than English.
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("columns");
        QTest::addColumn<PrintSize>("size");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("language");
        QTest::newRow("order, 11, 2 columns") << ProblemKind::OrderOfOperations << "order" << 11 << 2
                                              << PrintSize::Normal << static_cast<int>(QPageSize::A4) << "en";
        const std::pair<const char *, PrintSize> sizes[] = {
            {"normal", PrintSize::Normal}, {"large", PrintSize::Large}, {"extra large", PrintSize::ExtraLarge}};
        const std::pair<const char *, QPageSize::PageSizeId> papers[] = {{"A4", QPageSize::A4},
                                                                         {"letter", QPageSize::Letter}};
        for (const auto &[sizeName, size] : sizes)
            for (const auto &[paperName, paper] : papers)
                for (int columns = 1; columns <= 4; ++columns) {
                    // Seven numbers need more than three lines in a fourth of the page.
                    const int numbers = columns == 4 ? 5 : 7;
                    QTest::addRow("order, %d, %s, %s, %d columns", numbers, sizeName, paperName, columns)
                        << ProblemKind::OrderOfOperations << "order" << numbers << columns << size
                        << static_cast<int>(paper) << "en";
                    QTest::addRow("fractions, 3, %s, %s, %d columns", sizeName, paperName, columns)
                        << ProblemKind::Fractions << "mixed" << 3 << columns << size << static_cast<int>(paper) << "en";
                }
        // The longer words of the other languages: in the header beside the score box and the page
        // corner, at the largest print on the narrower paper, and the key's words and numbers.
        for (const QString &language : SheetLanguages()) {
            if (language == QLatin1String("en")) continue;
            const QByteArray code = language.toLatin1();
            QTest::addRow("%s, decimals, extra large, letter, 2 columns", code.constData())
                << ProblemKind::Decimals << "any" << 2 << 2 << PrintSize::ExtraLarge
                << static_cast<int>(QPageSize::Letter) << language;
            QTest::addRow("%s, fractions, 3, large, A4, 3 columns", code.constData())
                << ProblemKind::Fractions << "mixed" << 3 << 3 << PrintSize::Large << static_cast<int>(QPageSize::A4)
                << language;
            QTest::addRow("%s, order, 11, normal, letter, 2 columns", code.constData())
                << ProblemKind::OrderOfOperations << "order" << 11 << 2 << PrintSize::Normal
                << static_cast<int>(QPageSize::Letter) << language;
        }
    }
    // Two versions of 40 problems, with both parts, must give at least three pages. printSize is
    // set on the content after ContentOf, so the print size reaches the PDF through the content.
    void nothingCut() {
        QFETCH(ProblemKind, kind);
        QFETCH(QString, operation);
        QFETCH(int, numbers);
        QFETCH(int, columns);
        QFETCH(PrintSize, size);
        QFETCH(int, paper);
        QFETCH(QString, language);
        QVERIFY(InstallSheetLanguage(language));
        SheetOptions options = Options(kind, operation, numbers, 40);
        options.columns = columns;
        options.versions = 2;
        options.paper = static_cast<QPageSize::PageSizeId>(paper);
        SheetContent content = ContentOf(options);
        content.printSize = size;
        for (const KeyStyle style : {KeyStyle::List, KeyStyle::InPlace, KeyStyle::Worked}) {
            // The worked key is read in the other languages, where its corner's title is longer;
            // the drill's longest order-of-operations problems make it too long to read here.
            if (style == KeyStyle::Worked &&
                (language == QLatin1String("en") || kind == ProblemKind::OrderOfOperations))
                continue;
            content.keyStyle = style;
            QTemporaryDir folder;
            const auto pages = WriteAndRead(content, SheetPart::Both, folder);
            QVERIFY(pages.size() >= 3);
            CheckNothingCut(pages, options.paper);
            // A QVERIFY inside CheckNothingCut returns only from that helper, so the test stops
            // here at its first failure instead of going on to write the next key style.
            if (QTest::currentTestFailed()) return;
        }
    }

    // Every default title, in every language, fits its two lines at the largest print on the
    // narrower paper: a teacher who gives no title is never refused one.
    void defaultTitlesFit_data() {
        QTest::addColumn<QString>("language");
        for (const QString &language : SheetLanguages()) QTest::newRow(qPrintable(language)) << language;
    }
    void defaultTitlesFit() {
        QFETCH(QString, language);
        QVERIFY(InstallSheetLanguage(language));
        for (const ProblemKind kind :
             {ProblemKind::Integers, ProblemKind::Decimals, ProblemKind::Fractions, ProblemKind::OrderOfOperations})
            for (const QString &operation : OperationsAllowed(kind)) {
                // Every kind, with each operation it allows, gets a default title made at the
                // largest print on letter paper.
                SheetOptions options = Options(kind, operation, 2, 20);
                // The count of numbers is left unset, so the default title is made without one,
                // and the options must still validate.
                options.numbers.reset();
                options.printSize = PrintSize::ExtraLarge;
                options.paper = QPageSize::Letter;
                const QString title = DefaultTitle(options);
                QVERIFY2(!title.isEmpty(), qPrintable(operation));
                // TitleLines counts the lines the title takes at that paper and print size.
                QCOMPARE(TitleLines(title, options.paper, options.printSize) <= 2, true);
                QVERIFY2(ValidateSheetOptions(options).isEmpty(),
                         qPrintable(ValidateSheetOptions(options).join(u'\n')));
            }
    }

    // No student's page gives the way to the key: no command, no seed, no program's name; each has
    // the sheet code, and each key page the same code and the command.
    void keyStaysWithTheTeacher() {
        // Three versions of fifty problems, written once with the list key and once with the
        // in-place key.
        SheetOptions options = Options(ProblemKind::Fractions, QStringLiteral("mixed"), 3, 50);
        options.versions = 3;
        const SheetContent content = ContentOf(options);
        // The sheet code depends on the command alone: the same command gives the same code, and
        // appending one character changes it.
        const QString code = SheetCodeOf(content.command);
        QCOMPARE(code, SheetCodeOf(content.command));
        QVERIFY(code != SheetCodeOf(content.command + QStringLiteral("1")));
        QTemporaryDir folder;
        for (const KeyStyle style : {KeyStyle::List, KeyStyle::InPlace}) {
            SheetContent styled = content;
            styled.keyStyle = style;
            int keyPages = 0;
            for (const auto &page : WriteAndRead(styled, SheetPart::Both, folder)) {
                const QString text = page.Text();
                // Every page, whether a student's or a key page, carries the words Sheet code
                // followed by the code.
                QVERIFY2(text.contains(QStringLiteral("Sheet code ") + code), qPrintable(text.right(200)));
                if (page.IsAnswerKey()) {
                    ++keyPages;
                    // The seed is the fixed 4242 set in Options.
                    QVERIFY2(text.contains(QLatin1String("--seed 4242")), qPrintable(text.right(300)));
                    QVERIFY(text.contains(QLatin1String("quorvel-worksheet")));
                } else {
                    // On a student's page, neither the seed, the program's name nor any
                    // double-dashed option may appear.
                    QVERIFY2(!text.contains(QLatin1String("seed")) && !text.contains(QLatin1String("quorvel")) &&
                                 !text.contains(QLatin1String("--")),
                             qPrintable(text.right(300)));
                    QVERIFY(text.contains(QLatin1String("Name")));
                }
            }
            QVERIFY(keyPages >= 1);
        }
    }

    // Every row has the same room under it, the last of a page included, and the pages of a
    // version hold numbers of rows that differ by one at most.
    void evenRoom_data() {
        // A largest of 0 leaves that option unset; each row's seed fixes the sheet it is checked
        // on.
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("problems");
        QTest::addColumn<int>("columns");
        QTest::addColumn<WorkSpace>("space");
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("seed");
        QTest::newRow("products of ten, one column")
            << ProblemKind::Integers << "multiply" << 10 << 30 << 1 << WorkSpace::Normal << 9 << 105;
        QTest::newRow("order, large room")
            << ProblemKind::OrderOfOperations << "order" << 5 << 10 << 1 << WorkSpace::Large << 0 << 119;
        QTest::newRow("fractions, two columns")
            << ProblemKind::Fractions << "mixed" << 3 << 90 << 2 << WorkSpace::Normal << 0 << 7;
        QTest::newRow("decimals, three columns, small room")
            << ProblemKind::Decimals << "add" << 4 << 150 << 3 << WorkSpace::Small << 0 << 8;
    }
    // RowsOf splits each page into rows; the gaps between rows are then compared with the room
    // left at the foot.
    void evenRoom() {
        QFETCH(ProblemKind, kind);
        QFETCH(QString, operation);
        QFETCH(int, numbers);
        QFETCH(int, problems);
        QFETCH(int, columns);
        QFETCH(WorkSpace, space);
        QFETCH(int, largest);
        QFETCH(int, seed);
        SheetOptions options = Options(kind, operation, numbers, problems);
        options.columns = columns;
        options.space = space;
        options.seed = static_cast<std::uint64_t>(seed);
        if (largest > 0) options.largest = largest;
        QVERIFY(ValidateSheetOptions(options).isEmpty());
        QTemporaryDir folder;
        const auto pages = WriteAndRead(ContentOf(options), SheetPart::Problems, folder);
        QVERIFY(!pages.empty());
        // between holds the gap from each row's bottom to the next row's top, under the gap from
        // each page's last row to its foot, and rows the number of rows on each page.
        std::vector<double> between, under;
        std::vector<std::size_t> rows;
        for (const auto &page : pages) {
            const PageRows placed = RowsOf(page);
            QVERIFY(!placed.tops.empty());
            for (std::size_t r = 0; r + 1 < placed.tops.size(); ++r)
                between.push_back(placed.tops[r + 1] - placed.bottoms[r]);
            under.push_back(page.FootTop() - placed.bottoms.back());
            rows.push_back(placed.tops.size());
        }
        QVERIFY(!between.empty());
        std::sort(between.begin(), between.end());
        // The median gap is the middle of the sorted list: with seven gaps, the fourth. The room
        // under each page's last row must be at least 90% of it.
        const double usual = between[between.size() / 2];
        for (const double room : under)
            QVERIFY2(room >= 0.9 * usual,
                     qPrintable(QStringLiteral("%1 pt under the last row, %2 between rows").arg(room).arg(usual)));
        // Pages of one sheet hold row counts that differ by at most one, such as 5 and 6, but not
        // 4 and 6.
        const auto [fewest, most] = std::minmax_element(rows.begin(), rows.end());
        QVERIFY2(*most - *fewest <= 1, qPrintable(QStringLiteral("%1 to %2 rows").arg(*fewest).arg(*most)));
    }

    // The pages' rows: the fewest pages, then as even as they go.
    void balancedRows_data() {
        // Columns give each row's height, the room on the first page and on later pages, and the
        // expected number of rows on each page.
        QTest::addColumn<std::vector<double>>("heights");
        QTest::addColumn<double>("firstRoom");
        QTest::addColumn<double>("otherRoom");
        QTest::addColumn<std::vector<std::size_t>>("counts");
        // Eight rows of 10 fit into 80, so ten rows need two pages, split 5 and 5 rather than 8
        // and 2.
        QTest::newRow("ten rows for eight a page")
            << std::vector<double>(10, 10.0) << 80.0 << 80.0 << std::vector<std::size_t>{5, 5};
        QTest::newRow("all on one page") << std::vector<double>(4, 10.0) << 80.0 << 80.0 << std::vector<std::size_t>{4};
        // The first page holds 5 rows and every later page 8, so seventeen rows need three pages;
        // 5, 6 and 6 keep the later pages even within the first page's limit.
        QTest::newRow("a smaller first page")
            << std::vector<double>(17, 10.0) << 55.0 << 80.0 << std::vector<std::size_t>{5, 6, 6};
        QTest::newRow("one row") << std::vector<double>{30.0} << 80.0 << 80.0 << std::vector<std::size_t>{1};
        // The 60-high row fills a page together with two others: 3 and 3 give heights of 30 and
        // 80, the second page full exactly.
        QTest::newRow("a tall row late") << std::vector<double>{10, 10, 10, 10, 10, 60} << 80.0 << 80.0
                                         << std::vector<std::size_t>{3, 3};
    }
    void balancedRows() {
        QFETCH(std::vector<double>, heights);
        QFETCH(double, firstRoom);
        QFETCH(double, otherRoom);
        QFETCH(std::vector<std::size_t>, counts);
        QCOMPARE(BalancedRowCounts(heights, firstRoom, otherRoom), counts);
    }

    // The keys of the versions of a quiz share their pages when they fit.
    void keysSharePages() {
        // Three versions of twenty problems; the key part alone must fit one page and name all
        // three versions.
        SheetOptions options = Options(ProblemKind::Fractions, QStringLiteral("mixed"), 3, 20);
        options.versions = 3;
        QTemporaryDir folder;
        const auto pages = WriteAndRead(ContentOf(options), SheetPart::Key, folder);
        QCOMPARE(static_cast<int>(pages.size()), 1);
        const QString text = pages.front().Text();
        for (const char *version : {"Version A", "Version B", "Version C"})
            QVERIFY(text.contains(QLatin1String(version)));
    }

    // A problem that would need more than three lines in its column is refused, with a way out; at
    // larger print the sheet takes fewer columns instead.
    void tooManyLinesForTheColumns() {
        // Eleven numbers in four columns at normal print must throw a SheetError whose message
        // mentions fewer columns; QFAIL catches a sheet that gets set without the error.
        SheetOptions options = Options(ProblemKind::OrderOfOperations, QStringLiteral("order"), 11, 40);
        options.columns = 4;
        SheetContent content = ContentOf(options);
        try {
            MakePdfSheet(content, SheetPart::Problems);
            QFAIL("an eleven-number problem in four columns was set");
        } catch (const SheetError &error) {
            QVERIFY2(QString::fromStdString(error.what()).contains(QLatin1String("fewer columns")), error.what());
        }
        // The same content at large print is then written and checked for cut words.
        content.printSize = PrintSize::Large;
        QTemporaryDir folder;
        const auto pages = WriteAndRead(content, SheetPart::Problems, folder);
        QVERIFY(!pages.empty());
        CheckNothingCut(pages, options.paper);
    }

    // Long whole numbers in groups of three; four digits stay together.
    void groupedNumbers_data() {
        // GroupedNumber keeps the ASCII hyphen and the point, unlike WrittenNumber, which the
        // notation tests expect to swap in the minus sign and the row's decimal mark. It groups
        // with thin spaces from five whole digits on.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("four digits") << "1234"
                                     << "1234";
        QTest::newRow("five digits") << "12345"
                                     << "12\u2009345";
        QTest::newRow("negative") << "-549683662315788000"
                                  << "-549\u2009683\u2009662\u2009315\u2009788\u2009000";
        QTest::newRow("decimal") << "12345.678"
                                 << "12\u2009345.678";
        QTest::newRow("small decimal") << "-0.125"
                                       << "-0.125";
        QTest::newRow("six digits") << "100000"
                                    << "100\u2009000";
    }
    void groupedNumbers() {
        QFETCH(QString, number);
        QFETCH(QString, grouped);
        QCOMPARE(GroupedNumber(number), grouped);
    }

    // A raised square keeps clear of the bracket after it.
    void squareClearOfWhatFollows() {
        // An 8 pt exponent is set beside 12 pt text, measured on an image. The square's width must
        // reach past the ink of the 2 by at least 5% of setter.metrics().height().
        QImage image(400, 100, QImage::Format_RGB32);
        const QFont font(QStringLiteral("Liberation Sans"), 12);
        PieceSetter setter(font, font, QFont(QStringLiteral("Liberation Sans"), 8), &image, 4);
        const SetPiece square{SetPiece::Kind::Exponent, QStringLiteral("2"), {}, {}, false, false};
        const QFontMetricsF exponent(QFont(QStringLiteral("Liberation Sans"), 8), &image);
        QVERIFY(setter.Width(square) >=
                exponent.boundingRect(QStringLiteral("2")).right() + 0.05 * setter.metrics().height());
    }

    // One length and one place for every blank of a sheet, on the last line of every problem or
    // under every one.
    void oneKindOfBlank_data() {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("columns");
        QTest::newRow("order, 5, 4 columns") << ProblemKind::OrderOfOperations << "order" << 5 << 4;
        QTest::newRow("integers, 2, 3 columns") << ProblemKind::Integers << "add" << 2 << 3;
        QTest::newRow("fractions, 3, 2 columns") << ProblemKind::Fractions << "mixed" << 3 << 2;
        QTest::newRow("decimals, 6, 3 columns") << ProblemKind::Decimals << "multiply" << 6 << 3;
    }
    void oneKindOfBlank() {
        QFETCH(ProblemKind, kind);
        QFETCH(QString, operation);
        QFETCH(int, numbers);
        QFETCH(int, columns);
        SheetOptions options = Options(kind, operation, numbers, 60);
        options.columns = columns;
        QTemporaryDir folder;
        const auto pages = WriteAndRead(ContentOf(options), SheetPart::Problems, folder);
        // blanks collects the run of underscores ending each blank word, and inLine records
        // whether each blank has problem words before it on its line. Each set must end up with
        // exactly one member.
        std::set<QString> blanks;
        std::set<bool> inLine;
        static const QRegularExpression blank(QStringLiteral("_+$")), number(QStringLiteral("^\\d+\\.$"));
        // The column pitch is taken from a 210 mm wide page, less its two 15 mm margins, divided
        // by the number of columns.
        const double margin = PointsOfMm(15), pitch = PointsOfMm(210 - 30) / columns;
        for (const auto &page : pages)
            for (const auto &b : page.words) {
                if (!b.text.contains(u'_')) continue;
                blanks.insert(blank.match(b.text).captured());
                // Problem words before the blank on its line, in its column (the column to its left
                // may have a longer problem whose line ends just before it).
                const double columnLeft = margin + std::floor((b.x0 - margin) / pitch) * pitch;
                // A word counts when its middle lies within 0.3 blank heights of the blank's
                // middle, it ends before the blank and it starts inside the blank's column. The
                // equals sign and the label are left out, so a blank under a problem, with only =
                // or a number before it, counts as not in line.
                inLine.insert(std::any_of(page.words.begin(), page.words.end(), [&](const PdfWord &w) {
                    return std::fabs(w.Middle() - b.Middle()) < 0.3 * b.Height() && w.x1 <= b.x0 + 0.5 &&
                           w.x0 >= columnLeft - 0.5 && w.text != QLatin1String("=") && !number.match(w.text).hasMatch();
                }));
            }
        QCOMPARE(static_cast<int>(inLine.size()), 1);
        QCOMPARE(static_cast<int>(blanks.size()), 1);
        // There is one blank string, and it is at least eight underscores long.
        QVERIFY(blanks.begin()->size() >= 8);
    }

    // Name, Class and Date on the first page; the teacher's instructions as given.
    void header_data() {
        // Each language lists its words for name, class, date and score, all expected on the first
        // page together with the instructions.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words"); // Name, Class, Date, Score
        QTest::newRow("en") << "en" << QStringList{"Name", "Class", "Date", "Score"};
        QTest::newRow("de") << "de" << QStringList{"Name", "Klasse", "Datum", "Punkte"};
        QTest::newRow("fr") << "fr" << QStringList{"Nom", "Classe", "Date", "Note"};
        QTest::newRow("es") << "es" << QStringList{"Nombre", "Curso", "Fecha", "Nota"};
        QTest::newRow("pt_BR") << "pt_BR" << QStringList{"Nome", "Turma", "Data", "Nota"};
    }
    void header() {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        QVERIFY(InstallSheetLanguage(language));
        // Sixty problems give at least two pages, so the second page's header is read as well.
        SheetOptions options = Options(ProblemKind::Integers, QStringLiteral("add"), 2, 60);
        SheetContent content = ContentOf(options);
        content.instructions = QStringLiteral("Work in pencil.");
        QTemporaryDir folder;
        const auto pages = WriteAndRead(content, SheetPart::Problems, folder);
        QVERIFY(pages.size() >= 2);
        const QString first = pages.front().Text();
        for (const QString &word : words + QStringList{"Work in pencil."})
            QVERIFY2(first.contains(word), qPrintable(word));
        // Later pages carry the name field but not the date, which only the first page has.
        QVERIFY(pages[1].Text().contains(words[0]));
        QVERIFY(!pages[1].Text().contains(words[2]));
    }

    // Larger print sets the problems at least 1.4 and 1.8 times as high.
    void printSizes() {
        // The height of the label 1. on the first page measures the print size: large must be at
        // least 1.4 times normal, and extra large at least 1.8 times.
        SheetOptions options = Options(ProblemKind::Integers, QStringLiteral("subtract"), 3, 30);
        SheetContent content = ContentOf(options);
        std::vector<double> heights;
        for (const PrintSize size : {PrintSize::Normal, PrintSize::Large, PrintSize::ExtraLarge}) {
            content.printSize = size;
            QTemporaryDir folder;
            const auto pages = WriteAndRead(content, SheetPart::Problems, folder);
            QVERIFY(!pages.empty());
            // The first label is found by its text; a first page without it fails.
            const auto label = std::find_if(pages.front().words.begin(), pages.front().words.end(),
                                            [](const PdfWord &w) { return w.text == QLatin1String("1."); });
            QVERIFY(label != pages.front().words.end());
            heights.push_back(label->Height());
        }
        QVERIFY2(heights[1] >= 1.4 * heights[0], qPrintable(QString::number(heights[1] / heights[0])));
        QVERIFY2(heights[2] >= 1.8 * heights[0], qPrintable(QString::number(heights[2] / heights[0])));
    }

    // The key in place is the sheet again, page for page, with every answer written in.
    void keyInPlace() {
        // Two versions, so the in-place key has to follow the sheet across both of them.
        SheetOptions options = Options(ProblemKind::Integers, QStringLiteral("multiply"), 3, 50);
        options.versions = 2;
        SheetContent content = ContentOf(options);
        content.keyStyle = KeyStyle::InPlace;
        QTemporaryDir folder;
        const auto sheets = WriteAndRead(content, SheetPart::Problems, folder);
        const auto keys = WriteAndRead(content, SheetPart::Key, folder);
        // The key must have exactly as many pages as the problem part.
        QCOMPARE(keys.size(), sheets.size());
        std::size_t page = 0;
        for (const auto &version : content.versions)
            for (const auto &problem : version.problems) {
                QString answer;
                // The expected answer is built from the same pieces the PDF sets, with thin spaces
                // and spaces removed. The page text also loses its underscores, so an answer
                // written over a blank still matches.
                for (const auto &piece : AnswerPieces(problem.answer, content.notation)) answer += piece.text;
                answer.remove(QChar(0x2009)).remove(u' ');
                // page only moves forward, so the answers must be found in the order of the
                // versions and their problems; an answer found nowhere from the current page on
                // fails.
                while (page < keys.size()) {
                    QString text = keys[page].Text();
                    text.remove(QChar(0x2009)).remove(u'_').remove(u' ');
                    if (text.contains(answer)) break;
                    ++page;
                }
                QVERIFY2(page < keys.size(), qPrintable(QStringLiteral("%1 not in the key").arg(answer)));
            }
    }

    // Brackets by depth, the operators of school in the language's notation, squares raised.
    void notation_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("written");
        QTest::newRow("en") << "en"
                            << "2 \u2212 {[(3 \u00d7 4)]} \u00f7 (\u22125)";
        QTest::newRow("de") << "de"
                            << "2 \u2212 {[(3 \u00b7 4)]} : (\u22125)";
        QTest::newRow("fr") << "fr"
                            << "2 \u2212 {[(3 \u00d7 4)]} : (\u22125)";
        QTest::newRow("es") << "es"
                            << "2 \u2212 {[(3 \u00b7 4)]} : (\u22125)";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "2 \u2212 {[(3 \u00d7 4)]} \u00f7 (\u22125)";
    }
    void notation() {
        QFETCH(QString, language);
        QFETCH(QString, written);
        // The problem is built by hand from tokens, so the expected text does not depend on a
        // seed.
        ProblemData problem;
        problem.kind = ProblemKind::OrderOfOperations;
        // term builds a whole-number term, with its sign kept apart from the digits.
        const auto term = [](int n) {
            ProblemTerm t;
            t.negative = n < 0;
            t.whole = std::abs(n);
            return ProblemToken{ProblemToken::Kind::Term, t, 0};
        };
        // Operators and brackets carry their ASCII character as the token's third field; terms and
        // the square leave it 0.
        const auto op = [](char c) { return ProblemToken{ProblemToken::Kind::Operator, {}, c}; };
        const auto open = [](char c) { return ProblemToken{ProblemToken::Kind::Open, {}, c}; };
        const auto close = [](char c) { return ProblemToken{ProblemToken::Kind::Close, {}, c}; };
        // 2 - {[(3 * 4)]} / (-5)^2 with the drill's brackets: {({3 * 4})}
        problem.tokens = {
            term(2), op('-'),    open('{'),  open('('),  open('{'), term(3),  op('*'),
            term(4), close('}'), close(')'), close('}'), op('/'),   term(-5), {ProblemToken::Kind::Square, {}, 0}};
        // Raised pieces are counted rather than added to the text. The expected text shows the
        // brackets rewritten by depth, whatever the tokens used: ( innermost, then [, then {. The
        // negative term is bracketed, and the row's signs for times and divide are used.
        QString plain;
        int raised = 0;
        for (const auto &piece : ProblemPieces(problem, NotationForLanguage(language))) {
            if (piece.kind == SetPiece::Kind::Exponent)
                ++raised;
            else
                plain += piece.text;
        }
        QCOMPARE(plain, written);
        QCOMPARE(raised, 1);
    }
};

// A GUI application is created, since these tests measure fonts and draw on images.
QTEST_MAIN(TestSheetPdf)
#include "test_sheet_pdf.moc"
