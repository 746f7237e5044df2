// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teachers' window as a teacher uses it, on the offscreen platform: its controls offer only
// what the command line accepts, a number typed out of range gets the command line's own sentence,
// the saved PDF is byte for byte the file of the command it shows, printing goes through the same
// page painter, and no settings file stops it.
#include "engine/problem_data.h"
#include "tests/support/contrast.h"
#include "tests/support/patience.h"
#include "tests/worksheet_maker/pdf_words.h"
#include "tools/colour_schemes.h"
#include "worksheet_maker/sheet_language.h"
#include "worksheet_maker/sheet_options.h"
#include "worksheet_window/window_settings.h"
#include "worksheet_window/worksheet_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using quorvel::KeyPlacement;
using quorvel::ProblemKind;
using quorvel::WindowSettings;
using quorvel::WorksheetWindow;

namespace {

struct Run {
    int status = -1;
    QString err;
};

Run RunShell(const QString &command, const QString &folder) {
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    if (!shell.waitForFinished(120000)) return {};
    return {shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1,
            QString::fromUtf8(shell.readAllStandardError())};
}

// The program's refusal of `arguments`: its sentences, without the program's name.
QStringList Refusal(const QStringList &arguments, const QString &folder) {
    QProcess program;
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(QUORVEL_WORKSHEET_PROGRAM), arguments);
    if (!program.waitForFinished(120000) || program.exitCode() != 2) return {};
    QStringList sentences;
    for (QString line : QString::fromUtf8(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
        sentences << line.remove(QStringLiteral("quorvel-worksheet: "));
    return sentences;
}

QByteArray Bytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Saves the window's sheet and makes it with the program from `arguments` (after the window's seed and
// paper): an empty string when the two PDFs are the same bytes, else what differs.
QString DiffersFromTheCommandLine(WorksheetWindow &window, const QStringList &arguments) {
    QTemporaryDir folder;
    const QString sheet = folder.filePath(QStringLiteral("window.pdf"));
    const quorvel::OutResult saved = window.SavePdfTo(sheet);
    if (!saved.done) return saved.sentence;
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(QUORVEL_WORKSHEET_PROGRAM),
                  QStringList{"--seed", "424242", "--paper", "a4", "--output", "shell.pdf"} + arguments);
    if (!program.waitForFinished(120000) || program.exitCode() != 0)
        return QStringLiteral("the program failed: ") + QString::fromUtf8(program.readAllStandardError());
    const QByteArray bytes = Bytes(sheet);
    if (!bytes.startsWith("%PDF")) return QStringLiteral("the window's file is no PDF");
    return bytes == Bytes(folder.filePath(QStringLiteral("shell.pdf"))) ? QString()
                                                                        : QStringLiteral("the two PDFs differ");
}

WindowSettings Defaults() {
    WindowSettings settings;
    settings.options.seed = 424242;
    settings.options.seedGiven = true;
    settings.options.paper = QPageSize::A4;
    return settings;
}

// The window's languages besides English, and English, as test rows.
void AddLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const QString &language : quorvel::SheetLanguages()) QTest::newRow(qPrintable(language)) << language;
}

// Installs a language for one test and English again after it, whatever the test's outcome.
struct LanguageForTest {
    explicit LanguageForTest(const QString &language) : installed(quorvel::InstallSheetLanguage(language)) {}
    ~LanguageForTest() { quorvel::InstallSheetLanguage(QStringLiteral("en")); }
    const bool installed;
};

// What a screen reader is told of each named control: its name on the accessibility bus, by the
// control's object name.
QMap<QString, QString> SpokenNames(const QWidget &window) {
    QMap<QString, QString> names;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control))
            names[control->objectName()] = spoken->text(QAccessible::Name);
        // A list's name on the bus is its choice; its own name is what a screen reader says first.
        names[control->objectName() + QStringLiteral(" named")] = control->accessibleName();
    }
    return names;
}

template <typename T>
T *Find(const QWidget &window, const char *name) {
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found) qFatal("no control named %s", name);
    return found;
}

void Choose(QComboBox *box, const QVariant &data) {
    const int index = box->findData(data);
    QVERIFY2(index >= 0, qPrintable(data.toString()));
    box->setCurrentIndex(index);
}

// Types `text` into a control as a teacher would, over what it held.
void Type(QWidget *control, const QString &text) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Delete);
    // Qt Test types Latin-1 alone; other letters arrive as an input method sends them, as one text.
    for (const QChar letter : text) {
        if (letter.unicode() < 0x100) {
            QTest::keyClick(control, letter.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(control, &press);
        }
    }
}

std::vector<QStringList> WordsOf(const QString &pdf) {
    QString error;
    std::vector<QStringList> pages;
    for (const auto &page : quorvel::testing::ReadPdfWords(pdf, error)) {
        pages.emplace_back();
        for (const auto &word : page.words) pages.back() << word.text;
    }
    return pages;
}

// The pages of a PDF as grey pictures at 50 dots an inch (pdftoppm, poppler-utils).
std::vector<QImage> Pictures(const QString &pdf) {
    QTemporaryDir folder;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
                                                pdf, folder.filePath(QStringLiteral("page"))});
    if (!pdftoppm.waitForFinished(120000) || pdftoppm.exitCode() != 0) return {};
    std::vector<QImage> pages;
    for (const QString &name : QDir(folder.path()).entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name))
        pages.emplace_back(folder.filePath(name));
    return pages;
}

// Whether the PDFs' pages are the same pictures. cups-pdf sets the text again in fonts of its own,
// which read back as other letters, and the rasterisers draw the same strokes a little bolder or
// thinner: compared in cells of 4 x 4 pixels (2 mm), at most 1% of the cells differ by more than an
// eighth of the grey scale. A page moved by its margins, or a problem left out, differs in far more.
bool SamePictures(const QString &gotPdf, const QString &wantPdf) {
    const std::vector<QImage> got = Pictures(gotPdf), want = Pictures(wantPdf);
    if (got.size() != want.size() || got.empty()) {
        qWarning("%zu pages against %zu", got.size(), want.size());
        return false;
    }
    for (std::size_t page = 0; page < got.size(); ++page) {
        if (got[page].size() != want[page].size()) return false;
        const QSize cells = got[page].size() / 4;
        const QImage a = got[page].scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b = want[page].scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qsizetype differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 32) ++differing;
        const double share = static_cast<double>(differing) / (a.width() * a.height());
        qInfo("page %zu: %.2f%% of the cells differ", page + 1, share * 100);
        if (share >= 0.01) return false;
    }
    return true;
}

// What a page is in a printed pile: "A" to "Z" for a version's sheet, "key" for a key's page.
QStringList PileOf(const QString &pdf) {
    QString error;
    QStringList pile;
    for (const auto &page : quorvel::testing::ReadPdfWords(pdf, error)) {
        if (page.IsAnswerKey()) {
            pile << QStringLiteral("key");
            continue;
        }
        QString version = QStringLiteral("?");
        for (std::size_t i = 0; i + 1 < page.words.size(); ++i)
            if (page.words[i].text == QLatin1String("Version")) version = page.words[i + 1].text.left(1);
        pile << version;
    }
    return pile;
}

// Whether cups-pdf has written the job `job` into `landing` whole, with its `pages` pages; `file`
// is then its path. cups-pdf writes the file in place: it is whole when pdftotext reads it.
bool Landed(const QDir &landing, const QString &job, int pages, QString &file) {
    const QStringList found = landing.entryList({job + QStringLiteral("*.pdf")}, QDir::Files);
    if (found.isEmpty()) return false;
    file = landing.filePath(found.constFirst());
    return WordsOf(file).size() == static_cast<std::size_t>(pages);
}

// A printer that writes a PDF file.
std::unique_ptr<QPrinter> PrinterTo(const QString &file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

// A window set for a class set: three versions of ten problems, each on one page.
void SetForAClass(WorksheetWindow &window, int copies) {
    Find<QSpinBox>(window, "problemsBox")->setValue(10);
    Find<QSpinBox>(window, "versionsBox")->setValue(3);
    Find<QSpinBox>(window, "copiesBox")->setValue(copies);
    window.UpdatePreviewNow();
}

using quorvel::testing::Contrast;
using quorvel::testing::Luminance;

// The contrast of a text on the pixels: the window rendered with and without it; the pixel that
// differs most from what lies behind it has the text's colour, and the background under the text
// nearest to that colour decides. 0 when the text changes no pixel.
double RenderedContrast(QWidget &window, QWidget *widget, const std::function<void(bool)> &show) {
    show(true);
    const QImage with = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    show(false);
    const QImage without = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    show(true);
    const qreal ratio = with.devicePixelRatio();
    const QRect logical(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    const QRect area = QRect(logical.topLeft() * ratio, logical.size() * ratio).intersected(with.rect());
    double strongest = -1, text = 0;
    std::vector<double> behind;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a == b) continue;
            behind.push_back(Luminance(b));
            if (const double c = Contrast(Luminance(a), Luminance(b)); c > strongest) {
                strongest = c;
                text = Luminance(a);
            }
        }
    double contrast = behind.empty() ? 0 : 1e9;
    for (const double b : behind) contrast = std::min(contrast, Contrast(text, b));
    return contrast;
}

} // namespace

class TestWorksheetWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        settingsFolder_ = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_->path());
    }

    // Whatever the kind and operation, the arrows reach only numbers the command line accepts.
    void controlsOfferOnlyValidValues_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("operation");
        for (const ProblemKind kind :
             {ProblemKind::Integers, ProblemKind::Decimals, ProblemKind::Fractions, ProblemKind::OrderOfOperations})
            for (const QString &operation : quorvel::OperationsAllowed(kind))
                QTest::addRow("%d %s", static_cast<int>(kind), qPrintable(operation))
                    << static_cast<int>(kind) << operation;
    }
    void controlsOfferOnlyValidValues() {
        QFETCH(int, kind);
        QFETCH(QString, operation);
        WorksheetWindow window(Defaults());
        auto *kinds = Find<QComboBox>(window, "kindBox");
        auto *operations = Find<QComboBox>(window, "operationBox");
        Choose(kinds, kind);
        QStringList offered;
        for (int i = 0; i < operations->count(); ++i) offered << operations->itemData(i).toString();
        QCOMPARE(offered, quorvel::OperationsAllowed(static_cast<ProblemKind>(kind)));
        Choose(operations, operation);
        quorvel::SheetOptions asked;
        asked.kind = static_cast<ProblemKind>(kind);
        asked.operation = operation;
        QCOMPARE(Find<QCheckBox>(window, "wholeQuotientsBox")->isEnabled(), quorvel::WholeAnswersFit(asked));
        const quorvel::NumberRange range = quorvel::NumbersAllowed(static_cast<ProblemKind>(kind), operation);
        auto *numbers = Find<QSpinBox>(window, "numbersBox");
        QCOMPARE(numbers->isEnabled(), range.fewest != range.most);
        for (const auto &[name, key, expected] :
             {std::tuple{"numbersBox", Qt::Key_PageUp, range.most},
              std::tuple{"numbersBox", Qt::Key_PageDown, range.fewest},
              std::tuple{"largestBox", Qt::Key_PageUp, quorvel::DrillLargest(static_cast<ProblemKind>(kind))},
              std::tuple{"largestBox", Qt::Key_PageDown, 1}, std::tuple{"problemsBox", Qt::Key_PageDown, 1},
              std::tuple{"versionsBox", Qt::Key_PageUp, 26}, std::tuple{"columnsBox", Qt::Key_PageUp, 4},
              std::tuple{"columnsBox", Qt::Key_PageDown, 1}}) {
            auto *box = Find<QSpinBox>(window, name);
            if (!box->isEnabled()) continue;
            box->setFocus();
            for (int i = 0; i < 120; ++i) QTest::keyClick(box, key);
            QCOMPARE(box->value(), expected);
            window.UpdatePreviewNow();
            QVERIFY2(window.Refusals().empty(), qPrintable(quorvel::SentencesOf(window.Refusals()).join(u'\n')));
        }
        if (Find<QCheckBox>(window, "wholeQuotientsBox")->isEnabled()) {
            Find<QCheckBox>(window, "wholeQuotientsBox")->setChecked(true);
            window.UpdatePreviewNow();
            QVERIFY2(window.Refusals().empty(), qPrintable(quorvel::SentencesOf(window.Refusals()).join(u'\n')));
        }
    }

    // A number typed out of range: the command line's sentence beside the control, and nothing to save.
    void typedValueGetsTheCommandLinesSentence_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("problems") << "integer"
                                  << "add"
                                  << "problemsBox"
                                  << "1500" << QStringList{"--problems", "1500"} << "problemsSentence";
        QTest::newRow("no problems") << "integer"
                                     << "add"
                                     << "problemsBox"
                                     << "0" << QStringList{"--problems", "0"} << "problemsSentence";
        QTest::newRow("versions") << "integer"
                                  << "add"
                                  << "versionsBox"
                                  << "27" << QStringList{"--versions", "27"} << "versionsSentence";
        QTest::newRow("columns") << "decimal"
                                 << "mixed"
                                 << "columnsBox"
                                 << "7" << QStringList{"--columns", "7"} << "columnsSentence";
        QTest::newRow("numbers of fractions")
            << "fraction"
            << "mixed"
            << "numbersBox"
            << "9" << QStringList{"--kind", "fraction", "--operation", "mixed", "--numbers", "9"} << "numbersSentence";
        QTest::newRow("numbers of integers")
            << "integer"
            << "subtract"
            << "numbersBox"
            << "11" << QStringList{"--operation", "subtract", "--numbers", "11"} << "numbersSentence";
        QTest::newRow("one number") << "order"
                                    << "order"
                                    << "numbersBox"
                                    << "1" << QStringList{"--kind", "order", "--numbers", "1"} << "numbersSentence";
        QTest::newRow("largest decimal") << "decimal"
                                         << "add"
                                         << "largestBox"
                                         << "50" << QStringList{"--kind", "decimal", "--largest", "50"}
                                         << "largestSentence";
        QTest::newRow("seed") << "integer"
                              << "add"
                              << "seedEdit"
                              << "99999999999999999999" << QStringList{"--seed", "99999999999999999999"}
                              << "seedSentence";
        const QString longTitle =
            QStringLiteral("Negative numbers on the thermometer and the bank statement ").repeated(4);
        QTest::newRow("title") << "integer"
                               << "add"
                               << "titleEdit" << longTitle << QStringList{"--title", longTitle} << "titleSentence";
        const QString turned = QString::fromUtf8("ab\u202Edees");
        QTest::newRow("title turned right to left")
            << "integer"
            << "add"
            << "titleEdit" << turned << QStringList{"--title", turned} << "titleSentence";
        const QString twoLines = QString::fromUtf8("one\u2028two");
        QTest::newRow("instructions on two lines")
            << "integer"
            << "add"
            << "instructionsEdit" << twoLines << QStringList{"--instructions", twoLines} << "instructionsSentence";
        // Refused while fontconfig knows no Chinese font (fonts-noto-cjk is not one of the program's).
        QProcess fonts;
        fonts.start(QStringLiteral("fc-list"), {QStringLiteral(":lang=zh"), QStringLiteral("family")});
        if (fonts.waitForFinished(120000) && fonts.exitCode() == 0 &&
            fonts.readAllStandardOutput().trimmed().isEmpty()) {
            const QString chinese = QString::fromUtf8("第三周测验");
            QTest::newRow("title in letters no font has")
                << "integer"
                << "add"
                << "titleEdit" << chinese << QStringList{"--title", chinese} << "titleSentence";
        }
    }
    void typedValueGetsTheCommandLinesSentence() {
        QFETCH(QString, kind);
        QFETCH(QString, operation);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QStringList, arguments);
        QFETCH(QString, sentence);
        QTemporaryDir folder;
        const QStringList expected = Refusal(arguments + QStringList{"--paper", "a4"}, folder.path());
        QVERIFY(!expected.isEmpty());

        WorksheetWindow window(Defaults());
        window.show();
        const std::map<QString, ProblemKind> kinds = {{"integer", ProblemKind::Integers},
                                                      {"decimal", ProblemKind::Decimals},
                                                      {"fraction", ProblemKind::Fractions},
                                                      {"order", ProblemKind::OrderOfOperations}};
        Choose(Find<QComboBox>(window, "kindBox"), static_cast<int>(kinds.at(kind)));
        Choose(Find<QComboBox>(window, "operationBox"), operation);
        QWidget *typedInto = Find<QWidget>(window, qPrintable(control));
        Type(typedInto, typed);
        window.UpdatePreviewNow();
        auto *label = Find<QLabel>(window, qPrintable(sentence));
        QVERIFY(label->isVisibleTo(&window));
        QCOMPARE(label->text(), expected.join(u'\n'));
        QCOMPARE(typedInto->accessibleDescription(), expected.join(u' '));
        QVERIFY(!Find<QPushButton>(window, "savePdfButton")->isEnabled());
        QVERIFY(!Find<QPushButton>(window, "printButton")->isEnabled());
        QCOMPARE(window.PreviewPageCount(), 0);
    }

    void previewFollowsTheForm() {
        WorksheetWindow window(Defaults());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // At a zoom of its own, the pictures keep their size whatever the window's.
        Choose(Find<QComboBox>(window, "zoomBox"), 75);
        const QImage first = window.PreviewPicture(false);
        QVERIFY(!first.isNull());
        const int pages = window.PreviewPageCount();
        QVERIFY(pages >= 2);
        QVERIFY(!window.PreviewPicture(true).isNull());

        QSignalSpy updated(&window, &WorksheetWindow::previewUpdated);
        Find<QSpinBox>(window, "problemsBox")->setValue(200);
        QTRY_VERIFY_WITH_TIMEOUT(updated.count() > 0, 60000);
        QVERIFY(window.PreviewPageCount() > pages);

        const QString seed = Find<QLineEdit>(window, "seedEdit")->text();
        const QImage before = window.PreviewPicture(false);
        QTest::mouseClick(Find<QPushButton>(window, "newProblemsButton"), Qt::LeftButton);
        QVERIFY(Find<QLineEdit>(window, "seedEdit")->text() != seed);
        QTRY_VERIFY_WITH_TIMEOUT(window.PreviewPicture(false) != before, 60000);

        // Typing the old seed back brings back the old sheet.
        Find<QSpinBox>(window, "problemsBox")->setValue(20);
        Type(Find<QLineEdit>(window, "seedEdit"), seed);
        window.UpdatePreviewNow();
        QCOMPARE(window.PreviewPicture(false), first);

        Choose(Find<QComboBox>(window, "keyBox"), static_cast<int>(KeyPlacement::None));
        window.UpdatePreviewNow();
        QVERIFY(window.PreviewPicture(true).isNull());
        QCOMPARE(window.PreviewPageCount(), pages - 1);
    }

    // A large set is laid out behind the window: the last good pages stay meanwhile, and a change
    // made during the layout shows the newest sheet, never the one it replaced.
    void aChangeDuringALongLayoutShowsTheNewestSheet_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("one version") << "versions";
        QTest::newRow("new seed") << "seed";
        QTest::newRow("no key") << "key";
        QTest::newRow("one column") << "columns";
    }
    void aChangeDuringALongLayoutShowsTheNewestSheet() {
        QFETCH(QString, change);
        WorksheetWindow window(Defaults());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Choose(Find<QComboBox>(window, "zoomBox"), 75);
        const int smallPages = window.PreviewPageCount();
        const QImage smallPage = window.PreviewPicture(false);
        QVERIFY(smallPages > 0 && !smallPage.isNull());

        std::vector<int> shown; // the page count of every preview shown from here on
        connect(&window, &WorksheetWindow::previewUpdated, this,
                [&shown, &window] { shown.push_back(window.PreviewPageCount()); });
        Find<QSpinBox>(window, "problemsBox")->setValue(400);
        Find<QSpinBox>(window, "versionsBox")->setValue(26);
        auto *progress = Find<QLabel>(window, "layoutProgress");
        QTRY_VERIFY_WITH_TIMEOUT(window.LayingOut() && progress->isVisible(), kPatienceMs);
        QVERIFY(progress->text().startsWith(QLatin1String("Laying out")));
        // The last good pages, until the new ones are ready.
        QCOMPARE(window.PreviewPageCount(), smallPages);
        QCOMPARE(window.PreviewPicture(false), smallPage);
        QVERIFY(shown.empty());

        if (change == QLatin1String("versions")) Find<QSpinBox>(window, "versionsBox")->setValue(1);
        if (change == QLatin1String("seed")) Find<QLineEdit>(window, "seedEdit")->setText(QStringLiteral("777"));
        if (change == QLatin1String("key"))
            Choose(Find<QComboBox>(window, "keyBox"), static_cast<int>(KeyPlacement::None));
        if (change == QLatin1String("columns")) Find<QSpinBox>(window, "columnsBox")->setValue(1);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.empty() && !window.LayingOut(), kPatienceMs);
        QVERIFY(progress->isHidden());
        // Whatever the replaced layout was still doing has ended without a word.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(shown.size(), std::size_t{1});

        // The same options laid out at once, in a window of their own, give the same pages.
        WorksheetWindow newest(window.Settings());
        newest.UpdatePreviewNow();
        Choose(Find<QComboBox>(newest, "zoomBox"), 75);
        QCOMPARE(shown.front(), newest.PreviewPageCount());
        QCOMPARE(window.PreviewPageCount(), newest.PreviewPageCount());
        QCOMPARE(window.PreviewPicture(false), newest.PreviewPicture(false));
        QCOMPARE(window.PreviewPicture(true), newest.PreviewPicture(true));
    }

    // Closed while a layout runs, the window stops it and leaves no thread behind.
    void closingDuringALayoutIsClean() {
        WindowSettings large = Defaults();
        large.options.problems = 1000;
        large.options.versions = 26;
        auto window = std::make_unique<WorksheetWindow>(large);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY_WITH_TIMEOUT(window->LayingOut() && Find<QLabel>(*window, "layoutProgress")->isVisible(),
                                 kPatienceMs);
        QCOMPARE(window->PreviewPageCount(), 0);
        QVERIFY(window->close());
        window.reset();
        // Events still on their way to the window are dropped with it.
        QCoreApplication::processEvents();
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, kPatienceMs);
    }

    // The window's PDF is the file of the command it shows, byte for byte.
    void savedPdfIsTheCommandLinesFile_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("problems");
        QTest::addColumn<int>("versions");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("key");
        QTest::newRow("fraction quiz in two versions")
            << static_cast<int>(ProblemKind::Fractions) << "mixed" << 3 << 12 << 2 << "" << 0;
        QTest::newRow("order of operations, own title, no key")
            << static_cast<int>(ProblemKind::OrderOfOperations) << "order" << 5 << 10 << 1
            << "Tuesday's warm-up: \"brackets\" & $HOME" << static_cast<int>(KeyPlacement::None);
        QTest::newRow("integer division, key of its own") << static_cast<int>(ProblemKind::Integers) << "divide" << 2
                                                          << 20 << 3 << "" << static_cast<int>(KeyPlacement::Separate);
        QTest::newRow("decimals, any operation")
            << static_cast<int>(ProblemKind::Decimals) << "any" << 2 << 30 << 1 << "Décimales négatives" << 0;
    }
    void savedPdfIsTheCommandLinesFile() {
        QFETCH(int, kind);
        QFETCH(QString, operation);
        QFETCH(int, numbers);
        QFETCH(int, problems);
        QFETCH(int, versions);
        QFETCH(QString, title);
        QFETCH(int, key);
        WorksheetWindow window(Defaults());
        Choose(Find<QComboBox>(window, "kindBox"), kind);
        Choose(Find<QComboBox>(window, "operationBox"), operation);
        Find<QSpinBox>(window, "numbersBox")->setValue(numbers);
        Find<QSpinBox>(window, "problemsBox")->setValue(problems);
        Find<QSpinBox>(window, "versionsBox")->setValue(versions);
        Find<QLineEdit>(window, "titleEdit")->setText(title);
        Find<QSpinBox>(window, "columnsBox")->setValue(3);
        Find<QSpinBox>(window, "largestBox")->setValue(7);
        Choose(Find<QComboBox>(window, "paperBox"), static_cast<int>(QPageSize::Letter));
        Choose(Find<QComboBox>(window, "keyBox"), key);
        if (kind == static_cast<int>(ProblemKind::Integers))
            Find<QCheckBox>(window, "wholeQuotientsBox")->setChecked(true);
        window.UpdatePreviewNow();
        QVERIFY2(window.Refusals().empty(), qPrintable(quorvel::SentencesOf(window.Refusals()).join(u'\n')));

        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("window")) &&
                QDir(folder.path()).mkdir(QStringLiteral("shell")));
        const QString sheet = folder.filePath(QStringLiteral("window/quiz.pdf"));
        const QString keyFile = folder.filePath(QStringLiteral("window/quiz key.pdf"));
        const quorvel::OutResult saved = window.SavePdfTo(sheet, keyFile);
        QVERIFY2(saved.done, qPrintable(saved.sentence));
        QCOMPARE(Find<QLabel>(window, "outStatus")->text(), saved.sentence);

        QString command = window.Command(folder.filePath(QStringLiteral("shell/quiz.pdf")));
        QVERIFY(command.startsWith(QStringLiteral("quorvel-worksheet ")));
        command.replace(0, 17, QStringLiteral("'" QUORVEL_WORKSHEET_PROGRAM "'"));
        const Run run = RunShell(command, folder.path());
        QVERIFY2(run.status == 0, qPrintable(command + u'\n' + run.err));
        const QByteArray bytes = Bytes(sheet);
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes == Bytes(folder.filePath(QStringLiteral("shell/quiz.pdf"))));
        QCOMPARE(QFileInfo::exists(keyFile), key == static_cast<int>(KeyPlacement::Separate));
        if (key == static_cast<int>(KeyPlacement::Separate))
            QVERIFY(Bytes(keyFile) == Bytes(folder.filePath(QStringLiteral("shell/quiz key.pdf"))));
    }

    // Each lesson control makes the sheet the command line makes with its option.
    void lessonControlMakesTheCommandLinesSheet_data() {
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("level") << QStringList{"levelBox"} << QVariantList{static_cast<int>(quorvel::LessonLevel::Hard)}
                               << QStringList{"--level", "hard"};
        QTest::newRow("level, numbers changed after it")
            << QStringList{"kindBox", "levelBox", "largestBox"}
            << QVariantList{static_cast<int>(ProblemKind::Integers), static_cast<int>(quorvel::LessonLevel::Easy), 17}
            << QStringList{"--level", "easy", "--largest", "17"};
        QTest::newRow("range") << QStringList{"smallestBox", "largestBox"} << QVariantList{5, 20}
                               << QStringList{"--smallest", "5", "--largest", "20"};
        QTest::newRow("signs") << QStringList{"signsBox"}
                               << QVariantList{static_cast<int>(quorvel::LessonSigns::Negative)}
                               << QStringList{"--signs", "negative"};
        QTest::newRow("no zero") << QStringList{"noZeroBox", "largestBox"} << QVariantList{true, 3}
                                 << QStringList{"--no-zero", "--largest", "3"};
        QTest::newRow("whole answers") << QStringList{"operationBox", "wholeQuotientsBox"}
                                       << QVariantList{QStringLiteral("divide"), true}
                                       << QStringList{"--operation", "divide", "--whole-answers"};
        QTest::newRow("drill draws") << QStringList{"drawsBox"} << QVariantList{true}
                                     << QStringList{"--draws", "drill"};
    }
    void lessonControlMakesTheCommandLinesSheet() {
        QFETCH(QStringList, controls);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, arguments);
        WorksheetWindow window(Defaults());
        const QString before = window.Command();
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QWidget *control = Find<QWidget>(window, qPrintable(controls[i]));
            QVERIFY2(control->isEnabled(), qPrintable(controls[i]));
            if (auto *box = qobject_cast<QComboBox *>(control))
                Choose(box, values[i]);
            else if (auto *number = qobject_cast<QSpinBox *>(control))
                number->setValue(values[i].toInt());
            else if (auto *check = qobject_cast<QCheckBox *>(control))
                check->setChecked(values[i].toBool());
        }
        window.UpdatePreviewNow();
        QVERIFY2(window.Refusals().empty(), qPrintable(quorvel::SentencesOf(window.Refusals()).join(u'\n')));
        QVERIFY(window.PreviewPageCount() > 0);
        QVERIFY(window.Command() != before);
        QCOMPARE(Find<QLineEdit>(window, "commandLine")->text(), window.Command());

        const QString differs = DiffersFromTheCommandLine(window, arguments);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // A review sheet made section by section in the window is the command line's sheet of the same
    // sections, byte for byte; each section keeps its own options while another is shown, and moving
    // or removing one changes the sheet as it says.
    void sectionsMakeTheCommandLinesReviewSheet() {
        WorksheetWindow window(Defaults());
        auto *sections = Find<QComboBox>(window, "sectionBox");
        auto *kind = Find<QComboBox>(window, "kindBox");
        auto *operation = Find<QComboBox>(window, "operationBox");
        auto *problems = Find<QSpinBox>(window, "problemsBox");
        auto *remove = Find<QToolButton>(window, "removeSectionButton");
        QVERIFY(!remove->isEnabled());
        QVERIFY(!Find<QCheckBox>(window, "mixBox")->isVisibleTo(&window));
        problems->setValue(4);
        Find<QToolButton>(window, "addSectionButton")->click();
        Choose(kind, static_cast<int>(quorvel::ProblemKind::Fractions));
        Choose(operation, QStringLiteral("mixed"));
        Find<QLineEdit>(window, "directionsEdit")->setText(QStringLiteral("Add or subtract the fractions."));
        Find<QToolButton>(window, "addSectionButton")->click();
        Choose(kind, static_cast<int>(quorvel::ProblemKind::OrderOfOperations));
        problems->setValue(3);
        QCOMPARE(sections->count(), 3);
        QCOMPARE(sections->currentIndex(), 2);
        QVERIFY(remove->isEnabled());
        QVERIFY(Find<QCheckBox>(window, "mixBox")->isVisibleTo(&window));

        // The first section again: its own options come back into the form.
        sections->setCurrentIndex(0);
        emit sections->activated(0);
        QCOMPARE(kind->currentData().toInt(), static_cast<int>(quorvel::ProblemKind::Integers));
        QCOMPARE(problems->value(), 4);
        QVERIFY(Find<QLineEdit>(window, "directionsEdit")->text().isEmpty());
        QCOMPARE(Find<QLineEdit>(window, "directionsEdit")->placeholderText(), QStringLiteral("Find each sum."));
        Find<QCheckBox>(window, "mixBox")->setChecked(true);

        window.UpdatePreviewNow();
        QVERIFY2(window.Refusals().empty(), qPrintable(quorvel::SentencesOf(window.Refusals()).join(u'\n')));
        QCOMPARE(window.Options().laterSections.size(), std::size_t{2});
        QCOMPARE(Find<QLineEdit>(window, "commandLine")->text(), window.Command());
        const QString differs = DiffersFromTheCommandLine(
            window, {"--mix",     "--section",  "--kind", "integer",      "--problems",
                     "4",         "--section",  "--kind", "fraction",     "--operation",
                     "mixed",     "--problems", "4",      "--directions", "Add or subtract the fractions.",
                     "--section", "--kind",     "order",  "--problems",   "3"});
        QVERIFY2(differs.isEmpty(), qPrintable(differs));

        // The order of operations to the front, then the fractions removed.
        sections->setCurrentIndex(2);
        emit sections->activated(2);
        Find<QToolButton>(window, "sectionUpButton")->click();
        Find<QToolButton>(window, "sectionUpButton")->click();
        QCOMPARE(sections->currentIndex(), 0);
        QVERIFY(!Find<QToolButton>(window, "sectionUpButton")->isEnabled());
        QCOMPARE(window.Options().kind, quorvel::ProblemKind::OrderOfOperations);
        sections->setCurrentIndex(2);
        emit sections->activated(2);
        QCOMPARE(kind->currentData().toInt(), static_cast<int>(quorvel::ProblemKind::Fractions));
        remove->click();
        QCOMPARE(sections->count(), 2);
        const quorvel::SheetOptions left = window.Options();
        QCOMPARE(left.kind, quorvel::ProblemKind::OrderOfOperations);
        QCOMPARE(left.laterSections.size(), std::size_t{1});
        QCOMPARE(left.laterSections.front().kind, quorvel::ProblemKind::Integers);
        QCOMPARE(kind->currentData().toInt(), static_cast<int>(quorvel::ProblemKind::Integers));
    }

    // A command of several sections opens with every section in the window, and the window's
    // command is that command again.
    void aReviewCommandOpensWithItsSections() {
        WindowSettings start = Defaults();
        start.options.problems = 5;
        quorvel::SheetOptions fractions;
        fractions.kind = quorvel::ProblemKind::Fractions;
        fractions.problems = 6;
        fractions.directions = QStringLiteral("Simplify each answer.");
        start.options.laterSections.push_back(fractions);
        WorksheetWindow window(start);
        auto *sections = Find<QComboBox>(window, "sectionBox");
        QCOMPARE(sections->count(), 2);
        QCOMPARE(sections->itemText(1), QStringLiteral("2. Adding fractions"));
        QCOMPARE(window.Command(), quorvel::CommandOf(start.options));
        sections->setCurrentIndex(1);
        emit sections->activated(1);
        QCOMPARE(Find<QLineEdit>(window, "directionsEdit")->text(), fractions.directions);
        QCOMPARE(Find<QSpinBox>(window, "problemsBox")->value(), 6);
    }

    // A smallest number above the largest: the command line's sentence beside the range.
    void lessonRefusalStandsBesideItsControl() {
        WorksheetWindow window(Defaults());
        Find<QSpinBox>(window, "largestBox")->setValue(10);
        Find<QSpinBox>(window, "smallestBox")->setValue(15);
        window.UpdatePreviewNow();
        QTemporaryDir folder;
        const QStringList expected = Refusal({"--seed", "424242", "--smallest", "15", "--largest", "10"},
                                             folder.path());
        QVERIFY(!expected.isEmpty());
        auto *label = Find<QLabel>(window, "smallestSentence");
        QVERIFY(label->isVisibleTo(&window));
        QCOMPARE(label->text(), expected.join(u'\n'));
        QCOMPARE(Find<QSpinBox>(window, "smallestBox")->accessibleDescription(), expected.join(u' '));
        QCOMPARE(window.PreviewPageCount(), 0);
    }

    // The lesson's choices are kept across a restart, and the drill's draws turn them off.
    void lessonSettingsComeBack() {
        WorksheetWindow first(Defaults());
        Choose(Find<QComboBox>(first, "levelBox"), static_cast<int>(quorvel::LessonLevel::Medium));
        Find<QSpinBox>(first, "smallestBox")->setValue(2);
        Choose(Find<QComboBox>(first, "signsBox"), static_cast<int>(quorvel::LessonSigns::Positive));
        Find<QCheckBox>(first, "noZeroBox")->setChecked(true);
        first.UpdatePreviewNow();
        QVERIFY2(first.Refusals().empty(), qPrintable(quorvel::SentencesOf(first.Refusals()).join(u'\n')));
        QCOMPARE(quorvel::WriteWindowSettings(first.Settings()), QString());
        WorksheetWindow again(quorvel::ReadWindowSettings(Defaults()));
        QCOMPARE(again.Command(), first.Command());
        for (const char *word : {"--level medium", "--smallest 2", "--signs positive", "--no-zero"})
            QVERIFY2(again.Command().contains(QLatin1String(word)), word);
        QCOMPARE(Find<QSpinBox>(again, "smallestBox")->value(), 2);
        QVERIFY(Find<QCheckBox>(again, "noZeroBox")->isChecked());

        Choose(Find<QComboBox>(again, "drawsBox"), true);
        for (const char *name : {"levelBox", "smallestBox", "signsBox", "noZeroBox"})
            QVERIFY2(!Find<QWidget>(again, name)->isEnabled(), name);
        QCOMPARE(quorvel::WriteWindowSettings(again.Settings()), QString());
        WorksheetWindow drill(quorvel::ReadWindowSettings(Defaults()));
        QVERIFY(drill.Command().contains(QLatin1String("--draws drill")));
        QVERIFY(!drill.Command().contains(QLatin1String("--level")));
        QVERIFY(drill.Refusals().empty());
    }

    void failedSaveSaysSoAndKeepsTheOldFile() {
        WorksheetWindow window(Defaults());
        QTemporaryDir folder;
        const QString sheet = folder.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sheet.pdf")));
        const quorvel::OutResult result = window.SavePdfTo(sheet);
        QVERIFY(!result.done);
        QVERIFY2(result.sentence.contains(QStringLiteral("a folder")), qPrintable(result.sentence));
        QCOMPARE(Find<QLabel>(window, "outStatus")->text(), result.sentence);
        QVERIFY(QFileInfo(sheet).isDir());

        // The drill's text files are kept unless replacing them was asked for.
        QFile questions(folder.filePath(QStringLiteral("Quorvel Questions.txt")));
        QVERIFY(questions.open(QIODevice::WriteOnly) && questions.write("kept\n") == 5);
        questions.close();
        QVERIFY(!window.SaveTextFilesTo(folder.path(), false).done);
        QCOMPARE(Bytes(questions.fileName()), QByteArray("kept\n"));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("Quorvel Answers.txt"))));
        QVERIFY(window.SaveTextFilesTo(folder.path(), true).done);
        QVERIFY(Bytes(questions.fileName()).startsWith(" 1 "));
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("Quorvel Answers.txt"))));
    }

    // A sheet saved while the window's settings cannot be kept says both, and a screen reader is
    // told the whole line, the note on the settings included.
    void settingsNotKeptIsSpokenToo() {
        const QString path = quorvel::WindowSettingsFile();
        QVERIFY(QDir().mkpath(path)); // a folder where the settings file belongs
        WorksheetWindow window(Defaults());
        QTemporaryDir folder;
        QVERIFY(window.SavePdfTo(folder.filePath(QStringLiteral("sheet.pdf"))).done);
        const auto *status = Find<QLabel>(window, "outStatus");
        QVERIFY2(status->text().contains(QStringLiteral("settings were not kept")), qPrintable(status->text()));
        QCOMPARE(status->accessibleDescription(), status->text());
    }

    // Printing to a file goes through QPrinter and the same page painter: the same words on the
    // same pages as the saved PDF, and only the pages asked for.
    void printingGoesThroughThePagePainter() {
        WorksheetWindow window(Defaults());
        Choose(Find<QComboBox>(window, "kindBox"), static_cast<int>(ProblemKind::Fractions));
        Find<QSpinBox>(window, "problemsBox")->setValue(24);
        window.UpdatePreviewNow();
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
        QVERIFY(window.SavePdfTo(saved).done);

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        const quorvel::OutResult printed = window.PrintTo(printer);
        QVERIFY2(printed.done, qPrintable(printed.sentence));
        const std::vector<QStringList> want = WordsOf(saved), got = WordsOf(printer.outputFileName());
        QCOMPARE(static_cast<int>(got.size()), window.PreviewPageCount());
        QCOMPARE(got, want);
        QVERIFY(got.front().contains(QStringLiteral("1.")));
        QVERIFY(std::any_of(got.begin(), got.end(),
                            [](const QStringList &page) { return page.contains(QStringLiteral("24.")); }));

        QPrinter some(QPrinter::HighResolution);
        some.setOutputFormat(QPrinter::PdfFormat);
        some.setOutputFileName(folder.filePath(QStringLiteral("last.pdf")));
        some.setPrintRange(QPrinter::PageRange);
        some.setFromTo(window.PreviewPageCount(), window.PreviewPageCount());
        QVERIFY(window.PrintTo(some).done);
        const std::vector<QStringList> last = WordsOf(some.outputFileName());
        QCOMPARE(last.size(), std::size_t{1});
        QCOMPARE(last.front(), want.back());

        QPrinter nowhere(QPrinter::HighResolution);
        nowhere.setOutputFormat(QPrinter::PdfFormat);
        nowhere.setOutputFileName(folder.filePath(QStringLiteral("no/such/folder/printed.pdf")));
        const quorvel::OutResult failed = window.PrintTo(nowhere);
        QVERIFY(!failed.done);
        QCOMPARE(Find<QLabel>(window, "outStatus")->text(), failed.sentence);
    }

    // A real print queue: CUPS with its PDF printer, started by print_through_cups.sh, which names
    // the queue and the folder the printed PDF lands in. Skipped when run without them.
    void printsToACupsQueue() {
        const QString queue = qEnvironmentVariable("QUORVEL_CUPS_QUEUE");
        const QDir landing(qEnvironmentVariable("QUORVEL_CUPS_OUTPUT"));
        if (queue.isEmpty()) QSKIP("no CUPS queue named (print_through_cups.sh starts one)");
        WorksheetWindow window(Defaults());
        Choose(Find<QComboBox>(window, "kindBox"), static_cast<int>(ProblemKind::Decimals));
        window.UpdatePreviewNow();
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
        QVERIFY(window.SavePdfTo(saved).done);

        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(queue);
        QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        QVERIFY2(printer.isValid(), qPrintable(queue));
        const QString job = QStringLiteral("quorvel-print-%1").arg(QCoreApplication::applicationPid());
        printer.setDocName(job);
        const quorvel::OutResult printed = window.PrintTo(printer);
        QVERIFY2(printed.done, qPrintable(printed.sentence));
        QVERIFY2(printed.sentence.contains(queue), qPrintable(printed.sentence));

        QString file;
        QTRY_VERIFY_WITH_TIMEOUT(Landed(landing, job, window.PreviewPageCount(), file), kPatienceMs);
        // The pages are compared as pictures: cups-pdf's text reads back as other letters.
        const bool same = SamePictures(file, saved);
        QFile::remove(file);
        QVERIFY(same);
    }

    // A class set through the same queue: three versions, two copies of each, in turn, and no key.
    // The printed pages are pictures of the pages the window prints to a file, whose words tell
    // their versions.
    void printsAClassSetToACupsQueue() {
        const QString queue = qEnvironmentVariable("QUORVEL_CUPS_QUEUE");
        const QDir landing(qEnvironmentVariable("QUORVEL_CUPS_OUTPUT"));
        if (queue.isEmpty()) QSKIP("no CUPS queue named (print_through_cups.sh starts one)");
        WorksheetWindow window(Defaults());
        SetForAClass(window, 2);
        QVERIFY(!Find<QCheckBox>(window, "printKeysBox")->isChecked());
        QTemporaryDir folder;
        const QString reference = folder.filePath(QStringLiteral("class set.pdf"));
        QVERIFY(window.PrintTo(*PrinterTo(reference)).done);
        QCOMPARE(PileOf(reference), QStringList({"A", "B", "C", "A", "B", "C"}));

        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(queue);
        const QString job = QStringLiteral("quorvel-class-set-%1").arg(QCoreApplication::applicationPid());
        printer.setDocName(job);
        const quorvel::OutResult printed = window.PrintTo(printer);
        QVERIFY2(printed.done, qPrintable(printed.sentence));
        QCOMPARE(printed.sentence, QStringLiteral("Sent 6 pages: 6 sheets, no keys, to \"%1\".").arg(queue));
        QString file;
        QTRY_VERIFY_WITH_TIMEOUT(Landed(landing, job, 6, file), kPatienceMs);
        const bool same = SamePictures(file, reference);
        QFile::remove(file);
        QVERIFY(same);
    }

    // A class set printed to a file: the versions in turn, as many times as asked; the keys once,
    // after them, or not at all. "Print the keys" is off for more than one copy until the teacher
    // sets it, and then stays as set.
    void printsAClassSetInTurn() {
        WorksheetWindow window(Defaults());
        auto *keys = Find<QCheckBox>(window, "printKeysBox");
        QVERIFY(keys->isChecked());
        SetForAClass(window, 3);
        QVERIFY(!keys->isChecked());
        QCOMPARE(window.PrintedPageCount(), 9);
        QTemporaryDir folder;
        const QString pile = folder.filePath(QStringLiteral("pile.pdf"));
        quorvel::OutResult printed = window.PrintTo(*PrinterTo(pile));
        QVERIFY2(printed.done, qPrintable(printed.sentence));
        QCOMPARE(PileOf(pile), QStringList({"A", "B", "C", "A", "B", "C", "A", "B", "C"}));
        QVERIFY(printed.sentence.startsWith(QStringLiteral("Printed 9 pages: 9 sheets, no keys, to ")));
        QCOMPARE(Find<QLabel>(window, "outStatus")->text(), printed.sentence);

        keys->click();
        QVERIFY(keys->isChecked());
        Find<QSpinBox>(window, "copiesBox")->setValue(2);
        QVERIFY(keys->isChecked());
        printed = window.PrintTo(*PrinterTo(pile));
        QVERIFY2(printed.done, qPrintable(printed.sentence));
        QCOMPARE(PileOf(pile), QStringList({"A", "B", "C", "A", "B", "C", "key"}));
        QVERIFY(printed.sentence.startsWith(QStringLiteral("Printed 7 pages: 6 sheets, 1 page of keys, to ")));

        // A page range is a range of the pile.
        const auto some = PrinterTo(pile);
        some->setPrintRange(QPrinter::PageRange);
        some->setFromTo(3, 5);
        printed = window.PrintTo(*some);
        QCOMPARE(PileOf(pile), QStringList({"C", "A", "B"}));
        QVERIFY(printed.sentence.startsWith(QStringLiteral("Printed 3 pages: 3 sheets, no keys, to ")));

        // With the key left out there are no keys to print.
        Choose(Find<QComboBox>(window, "keyBox"), static_cast<int>(KeyPlacement::None));
        window.UpdatePreviewNow();
        QVERIFY(!keys->isEnabled());
        QVERIFY(window.PrintTo(*PrinterTo(pile)).done);
        QCOMPARE(PileOf(pile), QStringList({"A", "B", "C", "A", "B", "C"}));
    }

    // Each way out proposes the folder it last wrote to, after a restart too, and the command
    // names only files the teacher chose.
    void eachWayOutKeepsItsFolder() {
        QTemporaryDir root;
        for (const char *name : {"pdf", "text", "printed"}) QVERIFY(QDir(root.path()).mkdir(QLatin1String(name)));
        {
            WorksheetWindow window(Defaults());
            Choose(Find<QComboBox>(window, "keyBox"), static_cast<int>(KeyPlacement::Separate));
            window.UpdatePreviewNow();
            const QString before = Find<QLineEdit>(window, "commandLine")->text();
            QVERIFY2(!before.contains(QLatin1String(".pdf")) && !before.contains(QLatin1String(" -o ")) &&
                         !before.contains(QLatin1String("--key")),
                     qPrintable(before));
            QVERIFY(window
                        .SavePdfTo(root.filePath(QStringLiteral("pdf/quiz.pdf")),
                                   root.filePath(QStringLiteral("pdf/quiz key.pdf")))
                        .done);
            const QString after = Find<QLineEdit>(window, "commandLine")->text();
            QVERIFY2(after.contains(QLatin1String("quiz.pdf")) && after.contains(QLatin1String("quiz key.pdf'")),
                     qPrintable(after));
            QVERIFY(window.SaveTextFilesTo(root.filePath(QStringLiteral("text")), false).done);
            QVERIFY(window.PrintTo(*PrinterTo(root.filePath(QStringLiteral("printed/quiz.pdf")))).done);
            window.close();
        }
        const WindowSettings read = quorvel::ReadWindowSettings(Defaults());
        QCOMPARE(read.pdfFolder, root.filePath(QStringLiteral("pdf")));
        QCOMPARE(read.textFolder, root.filePath(QStringLiteral("text")));
        QCOMPARE(read.printFolder, root.filePath(QStringLiteral("printed")));
        WorksheetWindow again(read);
        QCOMPARE(again.Settings().pdfFolder, read.pdfFolder);
        QCOMPARE(again.Settings().printFolder, read.printFolder);
    }

    // Print's own dialog proposes, for a print to a file, the folder the last one went to.
    void printToFileProposesItsFolder() {
        QTemporaryDir root;
        WorksheetWindow window(Defaults());
        QVERIFY(window.PrintTo(*PrinterTo(root.filePath(QStringLiteral("earlier.pdf")))).done);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kPatienceMs));
        QString proposed;
        bool opened = false;
        QTimer::singleShot(0, &window, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() != nullptr, kPatienceMs);
            QWidget *dialog = QApplication::activeModalWidget();
            opened = dialog->objectName() == QLatin1String("printDialog");
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"))) proposed = name->text();
            dialog->close();
        });
        for (QAction *menu : window.menuBar()->actions())
            for (QAction *item : menu->menu()->actions())
                if (item->text().startsWith(QLatin1String("&Print"))) item->trigger();
        QVERIFY(opened);
        QVERIFY2(QFileInfo(proposed).absolutePath() == root.path(), qPrintable(proposed));
    }

    // A main window, which assistive technology announces as a window (a frame on the bus), with
    // its icon compiled in and a menu bar that holds the ways out and the zoom.
    void isAMainWindowWithMenusAndIcon() {
        WorksheetWindow window(Defaults());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kPatienceMs));
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&window);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Window);
        const QIcon icon = window.windowIcon();
        for (const int size : {16, 32, 48, 64, 128, 256})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QCOMPARE(icon.pixmap(QSize(48, 48)).toImage().pixelColor(24, 24).alpha() > 0, true);

        QMap<QString, QStringList> menus;
        QMap<QString, QAction *> actions;
        for (QAction *menu : window.menuBar()->actions())
            for (QAction *item : menu->menu()->actions())
                if (!item->isSeparator()) {
                    const QString text = QString(item->text()).remove(u'&').remove(QChar(0x2026));
                    menus[QString(menu->text()).remove(u'&')] << text;
                    actions[text] = item;
                }
        QCOMPARE(menus.keys(), QStringList({"File", "View"}));
        QCOMPARE(menus[QStringLiteral("File")], QStringList({"Save PDF", "Save text files", "Print", "Quit"}));
        QVERIFY(menus[QStringLiteral("View")].contains(QStringLiteral("Zoom in")));
        QVERIFY(menus[QStringLiteral("View")].contains(QStringLiteral("Whole page")));
        QCOMPARE(actions[QStringLiteral("Save PDF")]->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(actions[QStringLiteral("Print")]->shortcut(), QKeySequence(QKeySequence::Print));

        // The menu's zoom and the box beside the preview are one choice.
        auto *zoom = Find<QComboBox>(window, "zoomBox");
        actions[QStringLiteral("150%")]->trigger();
        QCOMPARE(zoom->currentData().toInt(), 150);
        Choose(zoom, 75);
        QVERIFY(actions[QStringLiteral("75%")]->isChecked());
        actions[QStringLiteral("Zoom in")]->trigger();
        QCOMPARE(zoom->currentData().toInt(), 100);

        // The ways out are enabled as their buttons are.
        QVERIFY(actions[QStringLiteral("Print")]->isEnabled());
        Find<QSpinBox>(window, "problemsBox")->setValue(0);
        window.UpdatePreviewNow();
        QVERIFY(!Find<QPushButton>(window, "printButton")->isEnabled());
        for (const char *way : {"Save PDF", "Save text files", "Print"})
            QVERIFY2(!actions[QLatin1String(way)]->isEnabled(), way);
        QVERIFY(actions[QStringLiteral("Quit")]->isEnabled());
    }

    void settingsComeBack() {
        WindowSettings settings = Defaults();
        settings.options.kind = ProblemKind::Fractions;
        settings.options.operation = QStringLiteral("mixed");
        settings.options.numbers = 4;
        settings.options.problems = 35;
        settings.options.versions = 3;
        settings.options.title = QStringLiteral("Fractions = [brackets]; % and \"quotes\"");
        settings.options.columns = 1;
        settings.options.space = quorvel::WorkSpace::Large;
        settings.options.paper = QPageSize::Letter;
        settings.options.seed = 18446744073709551615ULL;
        settings.key = KeyPlacement::Separate;
        settings.zoom = 150;
        QCOMPARE(quorvel::WriteWindowSettings(settings), QString());
        const WindowSettings read = quorvel::ReadWindowSettings(Defaults());
        WorksheetWindow window(read);
        QCOMPARE(window.Settings().options.title, settings.options.title);
        QCOMPARE(quorvel::CommandOf(window.Options()), quorvel::CommandOf(settings.options));
        QCOMPARE(window.Key(), KeyPlacement::Separate);
        QCOMPARE(window.Settings().zoom, 150);
    }

    // Whatever stands in the settings file's place, the window opens with usable options.
    void damagedSettingsNeverStopTheWindow_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("binary") << "file" << QByteArray("\x00\xff\xfe[Sheet\x01\n=\x80\x81", 13);
        QTest::newRow("values out of range")
            << "file"
            << QByteArray("[Sheet]\nKind=complex\nOperation=power\nNumbers=99\nProblems=5000\nVersions=-1\nColumns=9\n"
                          "Largest=1e9\nSeed=-4\nZoom=100000\nPaper=legal\nSpace=vast\nKey=maybe\n");
        QTest::newRow("numbers that do not fit the kind")
            << "file" << QByteArray("[Sheet]\nKind=order\nOperation=divide\nNumbers=2\nWholeQuotients=true\n");
        QTest::newRow("huge") << "file"
                              << QByteArray("[Sheet]\nProblems=7\nTitle=") + QByteArray(70 * 1024, 'x') + "\n";
        QTest::newRow("a folder") << "folder" << QByteArray();
        QTest::newRow("a FIFO") << "fifo" << QByteArray();
        QTest::newRow("locked") << "locked" << QByteArray("[Sheet]\nProblems=12\n");
        QTest::newRow("unreadable") << "unreadable" << QByteArray("[Sheet]\nProblems=12\n");
    }
    void damagedSettingsNeverStopTheWindow() {
        QFETCH(QString, damage);
        QFETCH(QByteArray, contents);
        const QString path = quorvel::WindowSettingsFile();
        QVERIFY(path.startsWith(settingsFolder_->path()));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        std::unique_ptr<QLockFile> lock;
        int held = -1;
        if (damage == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (damage == QLatin1String("fifo")) {
#ifdef Q_OS_UNIX
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#else
            QSKIP("FIFOs are a Unix matter");
#endif
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(contents), contents.size());
            file.close();
            if (damage == QLatin1String("locked")) {
                // Held by "another" writer: QSettings' own lock file, and a lock on the file itself.
                lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
                QVERIFY(lock->tryLock(0));
#ifdef Q_OS_UNIX
                held = ::open(QFile::encodeName(path).constData(), O_RDWR);
                QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
#endif
            }
            if (damage == QLatin1String("unreadable")) QVERIFY(file.setPermissions(QFileDevice::Permissions()));
        }
        const WindowSettings read = quorvel::ReadWindowSettings(Defaults());
        WorksheetWindow window(read);
        QVERIFY2(window.Refusals().empty(), qPrintable(quorvel::SentencesOf(window.Refusals()).join(u'\n')));
        QVERIFY(window.PreviewPageCount() > 0);
        if (damage == QLatin1String("huge")) QCOMPARE(window.Options().problems, Defaults().options.problems);
        if (damage == QLatin1String("locked")) QCOMPARE(window.Options().problems, 12);
        // Writing never waits either; it replaces only a regular file.
        const QString written = quorvel::WriteWindowSettings(window.Settings());
        if (damage == QLatin1String("folder")) QVERIFY(QFileInfo(path).isDir());
        if (damage == QLatin1String("fifo")) QVERIFY(!written.isEmpty() && !QFileInfo(path).isFile());
        if (damage == QLatin1String("locked") || damage == QLatin1String("binary"))
            QVERIFY2(written.isEmpty() && quorvel::ReadWindowSettings(Defaults()).options.seed == 424242,
                     qPrintable(written));
#ifdef Q_OS_UNIX
        if (held >= 0) ::close(held);
#endif
    }

    // Every control can be reached with Tab and has a name a screen reader speaks.
    void everyControlIsNamedAndReachable() {
        WorksheetWindow window(Defaults());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window) || true);
        QSet<QWidget *> reached;
        QWidget *start = window.nextInFocusChain();
        QWidget *at = start;
        do {
            if (at->isVisibleTo(&window) && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus)) reached << at;
            at = at->nextInFocusChain();
        } while (at != start);
        // In the order they stand: down the form, then the preview, the command, and the ways out
        // under them.
        const QStringList order = {
            "kindBox",     "operationBox",      "levelBox",     "numbersBox",       "smallestBox",     "largestBox",
            "signsBox",    "wholeQuotientsBox", "noZeroBox",    "drawsBox",         "problemsBox",     "versionsBox",
            "seedEdit",    "newProblemsButton", "titleEdit",    "instructionsEdit", "columnsBox",      "spaceBox",
            "paperBox",    "print-sizeBox",     "keyBox",       "key-styleBox",     "zoomBox",         "pageBox",
            "keyPageBox",  "previewArea",       "commandLine",  "copyButton",       "savePdfButton",   "saveTextButton",
            "printButton", "copiesBox",         "printKeysBox", "sectionBox",       "addSectionButton"};
        QStringList expected;
        for (const QString &name : order) {
            auto *control = Find<QWidget>(window, qPrintable(name));
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
            if (control->isEnabled()) {
                QVERIFY2(reached.contains(control), qPrintable(name));
                expected << name;
            }
        }
        // Qt's own buttons too: the clear buttons inside the title and the instructions, which show
        // when they hold a text.
        Find<QLineEdit>(window, "titleEdit")->setText(QStringLiteral("Week 3"));
        Find<QLineEdit>(window, "instructionsEdit")->setText(QStringLiteral("Show your work."));
        int clearButtons = 0;
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(&window)) continue;
            if (button->parentWidget()->inherits("QLineEdit")) ++clearButtons;
            QVERIFY2(!button->accessibleName().isEmpty() || !QString(button->text()).remove(u'&').isEmpty(),
                     qPrintable(button->objectName() + u' ' + button->metaObject()->className()));
        }
        QCOMPARE(clearButtons, 2);
        QStringList met;
        QWidget *first = Find<QWidget>(window, "kindBox");
        at = first;
        do {
            if (reached.contains(at) && order.contains(at->objectName())) met << at->objectName();
            at = at->nextInFocusChain();
        } while (at != first);
        QCOMPARE(met, expected);
    }

    // On a 1366 x 768 screen less a 32-pixel panel, at the size the program opens at there, the
    // whole form shows without scrolling, every word of a label or button is drawn whole, and a
    // larger window gives its extra room to the preview. Run at scale 1.5 and 2 too (CMakeLists.txt).
    void fitsASmallScreen_data() { AddLanguageRows(); }
    void fitsASmallScreen() {
        QFETCH(QString, language);
        const LanguageForTest speaking(language);
        QVERIFY(speaking.installed);
        WorksheetWindow window(Defaults());
        const QSize small = quorvel::StartSize(QSize(1366, 768 - 32));
        QVERIFY2(window.minimumSizeHint().width() <= small.width() &&
                     window.minimumSizeHint().height() <= small.height(),
                 qPrintable(QStringLiteral("%1 x %2")
                                .arg(window.minimumSizeHint().width())
                                .arg(window.minimumSizeHint().height())));
        window.resize(small);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kPatienceMs));
        QTRY_COMPARE_WITH_TIMEOUT(window.size(), small, kPatienceMs);
        const QRect inside = window.rect();
        for (QWidget *control : window.findChildren<QWidget *>()) {
            if (!control->isVisible() || control->objectName().isEmpty()) continue;
            if (control->objectName().startsWith(QLatin1String("qt_"))) continue; // Qt's own parts
            // Inside the window, and inside every parent, so no scroll area's edge hides a part.
            const QRect box(control->mapTo(&window, QPoint(0, 0)), control->size());
            QVERIFY2(inside.contains(box), qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5 in %6 x %7")
                                                          .arg(control->objectName())
                                                          .arg(box.x())
                                                          .arg(box.y())
                                                          .arg(box.width())
                                                          .arg(box.height())
                                                          .arg(inside.width())
                                                          .arg(inside.height())));
            for (QWidget *parent = control->parentWidget(); parent != &window; parent = parent->parentWidget())
                QVERIFY2(
                    QRect(parent->mapTo(&window, QPoint(0, 0)), parent->size()).contains(box),
                    qPrintable(control->objectName() + QStringLiteral(" in ") + parent->metaObject()->className()));
        }
        const auto fits = [](const QWidget *widget, const QString &text, int room) {
            const QString shown = QString(text).remove(u'&');
            return widget->fontMetrics().horizontalAdvance(shown) <= room;
        };
        for (const QLabel *label : window.findChildren<QLabel *>())
            if (label->isVisible() && !label->wordWrap() && label->pixmap().isNull() && !label->text().isEmpty())
                QVERIFY2(fits(label, label->text(), label->contentsRect().width()), qPrintable(label->text()));
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                QVERIFY2(fits(button, button->text(), button->width()), qPrintable(button->text()));

        auto *form = Find<QWidget>(window, "formArea");
        auto *preview = Find<QWidget>(window, "previewArea");
        const int formWidth = form->width(), previewWidth = preview->width();
        QVERIFY(previewWidth > formWidth);
        window.resize(small + QSize(300, 200));
        QTRY_COMPARE_WITH_TIMEOUT(preview->width(), previewWidth + 300, kPatienceMs);
        QCOMPARE(form->width(), formWidth);
    }

    // Alt and a letter goes to one control only: with two on one letter, Qt would only cycle
    // between them, and a teacher would land in a control other than the one its label names.
    void everyAccessKeyIsItsOwn_data() { AddLanguageRows(); }
    void everyAccessKeyIsItsOwn() {
        QFETCH(QString, language);
        const LanguageForTest speaking(language);
        QVERIFY(speaking.installed);
        WorksheetWindow window(Defaults());
        QStringList texts;
        for (const QLabel *label : window.findChildren<QLabel *>())
            if (label->buddy()) texts << label->text();
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) texts << button->text();
        // Alt and a letter opens a menu of the menu bar before it reaches the form.
        for (const QAction *menu : window.menuBar()->actions()) texts << menu->text();
        QMap<QChar, QStringList> owners;
        for (const QString &text : std::as_const(texts)) {
            const qsizetype at = QString(text).replace(QLatin1String("&&"), QLatin1String("__")).indexOf(u'&');
            if (at >= 0 && at + 1 < text.size()) owners[text[at + 1].toLower()] << text;
        }
        QVERIFY(!owners.isEmpty());
        for (auto owner = owners.cbegin(); owner != owners.cend(); ++owner)
            QVERIFY2(owner->size() == 1, qPrintable(owner->join(QStringLiteral(" | "))));
    }

    // A screen reader names each control of the form by the words its label shows, in every
    // language: the row's label, its access key's target and the control's name agree.
    void formControlsAreNamedByTheirLabels_data() { AddLanguageRows(); }
    void formControlsAreNamedByTheirLabels() {
        QFETCH(QString, language);
        const LanguageForTest speaking(language);
        QVERIFY(speaking.installed);
        WorksheetWindow window(Defaults());
        const auto spoken = [](QString text) {
            text.remove(u'&');
            if (text.endsWith(u':')) text.chop(1);
            return text.trimmed();
        };
        auto *form = Find<QWidget>(window, "formArea");
        int labelled = 0;
        for (const QLabel *label : form->findChildren<QLabel *>()) {
            if (!label->buddy()) continue;
            ++labelled;
            QCOMPARE(label->buddy()->accessibleName(), spoken(label->text()));
        }
        QVERIFY2(labelled >= 18, qPrintable(QString::number(labelled)));
        for (const QCheckBox *box : form->findChildren<QCheckBox *>())
            QCOMPARE(box->accessibleName(), spoken(box->text()));
        // The second box of the range has no label of its own: its name is the option's.
        QCOMPARE(Find<QWidget>(window, "largestBox")->accessibleName(),
                 spoken(QCoreApplication::translate("SheetOption", "Largest whole number:")));
    }

    // The form's words, the sentence of a wrong value, the page count and the command, measured on
    // the rendered pixels in a light, a dark and a high-contrast palette.
    void textIsReadableInEveryPalette_data() {
        QTest::addColumn<int>("scheme");
        QTest::newRow("light") << 0;
        QTest::newRow("dark") << 1;
        QTest::newRow("high contrast") << 2;
    }
    void textIsReadableInEveryPalette() {
        QFETCH(int, scheme);
        const QPalette light = QApplication::palette();
        QApplication::setPalette(scheme == 0   ? QApplication::style()->standardPalette()
                                 : scheme == 1 ? quorvel::DarkPalette()
                                               : quorvel::HighContrastPalette());
        {
            WorksheetWindow window(Defaults());
            window.resize(1240, 700);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window, kPatienceMs));
            std::vector<std::pair<QString, QLabel *>> labels;
            for (QLabel *label : window.findChildren<QLabel *>())
                if (!label->text().isEmpty() && label->isVisible() && label->pixmap().isNull())
                    labels.emplace_back(label->text(), label);
            QVERIFY(labels.size() >= 15);
            Type(Find<QSpinBox>(window, "problemsBox"), QStringLiteral("5000"));
            window.UpdatePreviewNow();
            auto *sentence = Find<QLabel>(window, "problemsSentence");
            labels.emplace_back(sentence->text(), sentence);
            if (QWidget *focused = QApplication::focusWidget()) focused->clearFocus(); // no blinking cursor
            for (const auto &[text, label] : labels) {
                if (!label->isVisible()) continue;
                const double contrast = RenderedContrast(window, label, [label = label, text = text](bool shown) {
                    label->setText(shown ? text : QString());
                });
                QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(text).arg(contrast)));
            }
            auto *title = Find<QLineEdit>(window, "titleEdit");
            title->setPlaceholderText(QString());
            const double typed = RenderedContrast(
                window, title, [title](bool shown) { title->setText(shown ? QStringLiteral("Week 3") : QString()); });
            QVERIFY2(typed >= 4.5, qPrintable(QString::number(typed)));
        }
        QApplication::setPalette(light);
    }

    // Started in German, the window names every control in German: each name on the accessibility
    // bus differs from the English window's, but for the few words the two languages share; the
    // choices, the groups and the menus are German too.
    void speaksGermanForEveryControl() {
        QMap<QString, QString> english, german;
        QStringList englishTexts, germanTexts;
        const auto texts = [](const WorksheetWindow &window) {
            QStringList all;
            for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) all << button->text();
            for (const QGroupBox *group : window.findChildren<QGroupBox *>()) all << group->title();
            for (const QAction *menu : window.menuBar()->actions()) all << menu->text();
            for (const QLabel *label : window.findChildren<QLabel *>())
                if (label->buddy()) all << label->text();
            all << Find<QComboBox>(window, "kindBox")->itemText(0) << Find<QComboBox>(window, "keyBox")->itemText(0);
            all.removeAll(QString());
            return all;
        };
        {
            WorksheetWindow window(Defaults());
            english = SpokenNames(window);
            englishTexts = texts(window);
        }
        {
            const LanguageForTest speaking(QStringLiteral("de"));
            QVERIFY(speaking.installed);
            WorksheetWindow window(Defaults());
            german = SpokenNames(window);
            germanTexts = texts(window);
            QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel-Arbeitsblätter"));
            QCOMPARE(german.value(QStringLiteral("kindBox named")), QStringLiteral("Aufgabentyp"));
            QCOMPARE(Find<QComboBox>(window, "kindBox")->itemText(0), QStringLiteral("Ganze Zahlen"));
            QVERIFY(window.Command().contains(QLatin1String("--language de")));
        }
        QCOMPARE(german.keys(), english.keys());
        // Words German shares with English, and what is no word (numbers, a language's own name).
        const QStringList shared{QStringLiteral("Zoom"),   QStringLiteral("Zoom:"),          QStringLiteral("A4"),
                                 QStringLiteral("Normal"), QStringLiteral("Normal (12 pt)"), QStringLiteral("+"),
                                 QStringLiteral("\u2212")};
        int named = 0;
        for (auto name = english.cbegin(); name != english.cend(); ++name) {
            if (name.value().isEmpty() || shared.contains(name.value())) continue;
            ++named;
            QVERIFY2(german.value(name.key()) != name.value(),
                     qPrintable(name.key() + QStringLiteral(": ") + name.value()));
        }
        QVERIFY2(named >= 20, qPrintable(QString::number(named)));
        QCOMPARE(germanTexts.size(), englishTexts.size());
        for (qsizetype i = 0; i < englishTexts.size(); ++i)
            if (!shared.contains(englishTexts[i]))
                QVERIFY2(germanTexts[i] != englishTexts[i], qPrintable(englishTexts[i]));
    }

    // Choosing another language builds the window again in it, in its place, with the same
    // options; the sheets follow (the command says --language), and the choice is remembered.
    void choosingALanguageRebuildsTheWindowInIt() {
        const LanguageForTest speaking(QStringLiteral("en"));
        WindowSettings start = Defaults();
        start.options.problems = 17;
        quorvel::WorksheetWindowInPlace shown(start, QSize(1240, 700));
        WorksheetWindow *english = shown.Window();
        QVERIFY(QTest::qWaitForWindowExposed(english, kPatienceMs));
        QVERIFY(!english->Command().contains(QLatin1String("--language")));
        const QPointer<WorksheetWindow> old(english);
        Choose(Find<QComboBox>(*english, "languageBox"), QStringLiteral("fr"));
        QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), kPatienceMs);
        WorksheetWindow *french = shown.Window();
        QCOMPARE(quorvel::InstalledSheetLanguage(), QStringLiteral("fr"));
        QVERIFY(french->isVisible());
        QCOMPARE(french->size(), QSize(1240, 700));
        QCOMPARE(Find<QComboBox>(*french, "languageBox")->currentData().toString(), QStringLiteral("fr"));
        QCOMPARE(Find<QPushButton>(*french, "printButton")->text(), QStringLiteral("Imprimer…"));
        QCOMPARE(french->Options().problems, 17);
        QCOMPARE(french->Options().language, QStringLiteral("fr"));
        QVERIFY(french->Command().contains(QLatin1String("--language fr")));
        QCOMPARE(quorvel::ReadWindowSettings(Defaults()).language, QStringLiteral("fr"));
    }

private:
    std::unique_ptr<QTemporaryDir> settingsFolder_;
};

int main(int argc, char *argv[]) {
    // As the program's start does: a seeded sheet is then the same bytes in every run.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("TZ", "UTC");
    QApplication application(argc, argv);
    TestWorksheetWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_worksheet_window.moc"
