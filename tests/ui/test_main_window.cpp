// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the student first sees it, its problem and check events, its answer layouts
// and what an engine error leaves on screen.

#include "tests/ui/main_window_fixture.h"

#include "assets/pictures.h"
#include "ui/operation_choice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Item texts in index order; an empty box gives an empty list.
QStringList Entries(const QComboBox &box) {
    QStringList entries;
    for (int i = 0; i < box.count(); ++i) entries << box.itemText(i);
    return entries;
}

// The part of `drawn` that differs from its top-left pixel: where a label's text is.
QRect Ink(const QImage &drawn) {
    // The corner pixel is taken as the background, so the label must not draw ink at (0, 0).
    const QColor background = drawn.pixelColor(0, 0);
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Uniting 1x1 rectangles gives the bounding box of every differing pixel, e.g. ink in
            // columns 300 to 495 gives left 300 and right 495; with no differing pixel the result
            // stays an empty QRect.
            if (drawn.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Draws for an integer problem of two terms: +57, then -3.
void ScriptFiftySevenMinusThree(ScriptedRandomSource &random) {
    // Each term is a sign draw followed by a magnitude out of 100, so the problem is 57 + (-3)
    // with answer 54, shown as "57 +(-3)".
    for (const float draw : {SignDrawFor(1), DrawFor(57, 100), SignDrawFor(-1), DrawFor(3, 100)}) random.Add(draw);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void controlsAtStart_data();
    void controlsAtStart();
    void stateAtStart();
    void listsOfferTheirEntries();
    void buttonsSayWhatTheyDo();
    void labelTextsEndOnTheRight_data();
    void labelTextsEndOnTheRight();
    void feedbackShowsItsSentenceAsWrittenInRed();
    void fractionBarShowsWithTheFractionBoxes();
    void pasteIsCutAtTheBoxLimit_data();
    void pasteIsCutAtTheBoxLimit();
    void tabOrderSkipsHiddenControls();
    void menus();
    void statusBarPanels();
    void backgroundPictureUnscaledAtTopLeft();
    void problemButtonShowsItsLayout_data();
    void problemButtonShowsItsLayout();
    void hiddenBoxesKeepTheirText();
    void enterInAnswerBoxChecks_data();
    void enterInAnswerBoxChecks();
    void checkButtonChecks();
    void returnPressesAFocusedButton_data();
    void returnPressesAFocusedButton();
    void typedTermCountIsRead();
    void engineErrorChangesOnlyTheFeedback_data();
    void engineErrorChangesOnlyTheFeedback();
    void longFeedbackWraps();
    void printAppendsTheProblemOnScreen();
    void printThatCannotWriteSaysSo();
    void typedOperationActsOnlyWhenPicked_data();
    void typedOperationActsOnlyWhenPicked();
    void everySentenceFitsTheFeedbackLine_data();
    void everySentenceFitsTheFeedbackLine();
    void fixedTextsFitTheirBoxes();

private:
    TemporarySettings settings_;
};

// Each row is tagged with a control's object name; geometry is relative to the central widget, and
// the points column is read only when a family is given.
void TestMainWindow::controlsAtStart_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("family"); // empty: the control shows no text of its own
    QTest::addColumn<double>("points");

    const QString combo = QStringLiteral("QComboBox"), label = QStringLiteral("QLabel"),
                  button = QStringLiteral("QPushButton"), box = QStringLiteral("QLineEdit");
    const QString comic = QStringLiteral("Comic Sans MS"), sans = QStringLiteral("MS Sans Serif");
    QTest::newRow(names::operationChoice) << combo << QRect(16, 8, 329, 31) << true << comic << 12.0;
    QTest::newRow(names::promptLabel) << label << QRect(8, 56, 481, 33) << true << comic << 14.25;
    QTest::newRow(names::countChoice) << combo << QRect(512, 56, 65, 21) << true << sans << 8.25;
    QTest::newRow(names::orderOfOperationsButton) << button << QRect(152, 112, 113, 57) << false << QString() << 0.0;
    QTest::newRow(names::integerButton) << button << QRect(264, 112, 113, 57) << true << QString() << 0.0;
    QTest::newRow(names::decimalButton) << button << QRect(376, 112, 113, 57) << true << QString() << 0.0;
    QTest::newRow(names::fractionButton) << button << QRect(488, 112, 113, 57) << true << QString() << 0.0;
    QTest::newRow(names::numeratorBox) << box << QRect(632, 200, 49, 33) << false << sans << 13.5;
    QTest::newRow(names::wholePartBox) << box << QRect(560, 224, 65, 41) << false << sans << 13.5;
    QTest::newRow(names::problemLabel) << label << QRect(8, 232, 505, 57) << true << sans << 13.5;
    QTest::newRow(names::equalsLabel) << label << QRect(520, 240, 17, 25) << true << sans << 18.0;
    QTest::newRow(names::answerBox) << box << QRect(544, 240, 177, 33) << false << sans << 13.5;
    QTest::newRow(names::fractionBar) << QStringLiteral("QWidget") << QRect(632, 238, 48, 5) << false << QString()
                                      << 0.0;
    QTest::newRow(names::denominatorBox) << box << QRect(632, 248, 57, 33) << false << sans << 13.5;
    QTest::newRow(names::checkButton) << button << QRect(616, 296, 81, 41) << true << QString() << 0.0;
    QTest::newRow(names::printButton) << button << QRect(608, 344, 105, 57) << true << QString() << 0.0;
    QTest::newRow(names::feedbackLabel) << label << QRect(8, 424, 633, 57) << true << sans << 13.5;
}

void TestMainWindow::controlsAtStart() {
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    QFETCH(QString, family);
    QFETCH(double, points);

    ScriptedMainWindow window;
    // The window is shown because isVisible is false for every child of a hidden window, which
    // would make the `shown` column meaningless.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get(), kPatienceMs));
    QWidget *control = Control<QWidget>(*window, QTest::currentDataTag());

    // inherits() matches base classes by name through the meta-object, so the program's own
    // subclasses pass for the Qt class named in the row.
    QVERIFY(control->inherits(kind.toLatin1()));
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->parentWidget(), window->centralWidget()); // positions count from the client area
    QCOMPARE(control->isVisible(), shown);
    if (!family.isEmpty()) {
        QCOMPARE(control->font().pointSizeF(), points);
        // None of these controls is bold, so every text control must carry the normal weight.
        QCOMPARE(control->font().weight(), QFont::Normal);
        // The font names the face itself, or its free stand-in where it is not installed, and is
        // drawn in the face it names, not in a fallback.
        const QString named = control->font().family();
        const QString freeFace = family == QLatin1String("Comic Sans MS") ? QStringLiteral("Comic Neue")
                                                                          : QStringLiteral("Liberation Sans");
        QVERIFY2(named == family || named == freeFace, qPrintable(named));
        // QFontInfo reports the face actually resolved, so a font that names an installed family
        // but is drawn in a fallback fails here.
        QCOMPARE(QFontInfo(control->font()).family(), named);
    }
}

void TestMainWindow::stateAtStart() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));

    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvel"));
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(Control<DropDownBox>(*window, names::operationChoice)->currentText(), QStringLiteral("Addition Only"));
    // The term count starts with no text even though its list holds 2 to 10.
    QCOMPARE(Control<DropDownBox>(*window, names::countChoice)->currentText(), QString());
    QCOMPARE(Control<QLabel>(*window, names::promptLabel)->text(),
             QStringLiteral("How many numbers do you want to add?"));
    QCOMPARE(Control<QLabel>(*window, names::equalsLabel)->text(), QStringLiteral("="));
    QCOMPARE(Control<ProblemLabel>(*window, names::problemLabel)->text(), QString());
    QCOMPARE(Control<QLabel>(*window, names::feedbackLabel)->text(), QString());
    // Focus starts on the operation choice, which the tab-order and typed-operation tests take as
    // their starting point.
    QCOMPARE(QApplication::focusWidget(), Control<DropDownBox>(*window, names::operationChoice));
    QCOMPARE(window->State(), DrillState{});
    // By the time the window is active its random source has been reseeded exactly once.
    QCOMPARE(window.random->reseeds(), 1);
    for (QLineEdit *box : Controls<QLineEdit>(
             *window, {names::answerBox, names::wholePartBox, names::numeratorBox, names::denominatorBox}))
        QCOMPARE(box->text(), QString());
}

void TestMainWindow::listsOfferTheirEntries() {
    ScriptedMainWindow window;
    // No show is needed: the lists are filled when the window is built.
    QCOMPARE(Entries(*Control<DropDownBox>(*window, names::operationChoice)),
             QStringList({"Addition Only", "Subtraction Only", "Add Subtract Combination", "Multiplication Only",
                          "Division Only", "Order of Operations"}));
    // Nine entries, 2 to 10; typedTermCountIsRead relies on this count staying 9 after a value
    // outside the list is typed.
    QCOMPARE(Entries(*Control<DropDownBox>(*window, names::countChoice)),
             QStringList({"2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

// The buttons show their wording only in their pictures; a screen reader and the tool tip say it.
void TestMainWindow::buttonsSayWhatTheyDo() {
    ScriptedMainWindow window;
    const std::pair<const char *, const char *> buttons[] = {
        {names::integerButton, "Integer"},   {names::decimalButton, "Decimal"},
        {names::fractionButton, "Fraction"}, {names::orderOfOperationsButton, "Order of Operations"},
        {names::checkButton, "Check"},       {names::printButton, "Print to File"}};
    for (const auto &[name, wording] : buttons) {
        // An empty text leaves the picture as the only visible wording, so the accessible name and
        // tool tip are the only places the wording reaches as text.
        auto *button = Control<PictureButton>(*window, name);
        QCOMPARE(button->text(), QString());
        QCOMPARE(button->accessibleName(), QString::fromLatin1(wording));
        QCOMPARE(button->toolTip(), QString::fromLatin1(wording));
    }
}

void TestMainWindow::labelTextsEndOnTheRight_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text"); // empty: the label keeps its own
    // The prompt row passes no text, so the label is measured with the text it shows at start.
    QTest::newRow("prompt") << QString::fromLatin1(names::promptLabel) << QString();
    QTest::newRow("problem") << QString::fromLatin1(names::problemLabel) << QStringLiteral("5 +(-3)");
    QTest::newRow("feedback") << QString::fromLatin1(names::feedbackLabel) << QStringLiteral("Correct");
}

// The prompt, the problem and the feedback end at the right of their boxes, next to the answer
// they are about.
void TestMainWindow::labelTextsEndOnTheRight() {
    QFETCH(QString, label);
    QFETCH(QString, text);
    ScriptedMainWindow window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get(), kPatienceMs));
    // Only the problem and the feedback are given text; the prompt already has its own.
    if (label == QLatin1String(names::problemLabel)) window->SetProblem(text.toStdString());
    if (label == QLatin1String(names::feedbackLabel)) window->SetFeedback(text.toStdString());

    const QImage drawn = Control<QLabel>(*window, label.toLatin1().constData())->grab().toImage();
    const QRect ink = Ink(drawn);
    QVERIFY(!ink.isEmpty());
    // For a 500-pixel-wide grab with ink from column 300 to 495, leftGap is 300 and rightGap 4,
    // which passes; the 8-pixel limit is scaled by the device pixel ratio because the grab is in
    // device pixels.
    const int leftGap = ink.left(), rightGap = drawn.width() - 1 - ink.right();
    QVERIFY2(rightGap < leftGap && rightGap <= 8 * drawn.devicePixelRatio(),
             qPrintable(QStringLiteral("%1 free on the left, %2 on the right").arg(leftGap).arg(rightGap)));
}

// The feedback is red; a sentence that looks like markup, as a folder's name may, is shown as
// written rather than obeyed.
void TestMainWindow::feedbackShowsItsSentenceAsWrittenInRed() {
    ScriptedMainWindow window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get(), kPatienceMs));
    auto *feedback = Control<QLabel>(*window, names::feedbackLabel);

    // Obeyed as markup, "<b></b>" would draw nothing; shown as written, it leaves ink, which the
    // check below requires.
    window->SetFeedback("<b></b>");
    const QImage drawn = feedback->grab().toImage();
    QVERIFY(!Ink(drawn).isEmpty());
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            // A pixel counts as red only when its red channel is above 200 and both others are
            // below 80; anti-aliased edges may miss this, but one clear pixel is enough.
            red += pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
        }
    }
    QVERIFY(red > 0);
}

// The fraction bar shows only with the fraction's boxes, drawn black over the picture.
void TestMainWindow::fractionBarShowsWithTheFractionBoxes() {
    ScriptedMainWindow window;
    // At this size the point (650, 240) lies in the central area, inside the fraction bar's
    // rectangle at x 632 to 679 and y 238 to 242.
    window->resize(898, 600); // large enough to show every control
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get(), kPatienceMs));
    QWidget *area = window->centralWidget();
    const QPoint onTheBar(650, 240);
    const QColor picture = Picture(QStringLiteral("main_background"), 1.0).pixelColor(onTheBar);
    // The picture must not already be black there, or the black check after
    // ShowFractionAnswerLayout would prove nothing.
    QVERIFY(picture != QColor(Qt::black));
    // Before any fraction layout the bar is hidden, so the picture shows through at that point.
    QCOMPARE(area->grab().toImage().pixelColor(onTheBar), picture);

    window->ShowFractionAnswerLayout();
    QCOMPARE(area->grab().toImage().pixelColor(onTheBar), QColor(Qt::black));

    window->ShowSingleAnswerLayout();
    QVERIFY(area->grab().toImage().pixelColor(onTheBar) != QColor(Qt::black));
}

void TestMainWindow::pasteIsCutAtTheBoxLimit_data() {
    QTest::addColumn<QString>("box");
    // One row per answer box, tagged with its object name.
    for (const char *box : {names::answerBox, names::wholePartBox, names::numeratorBox, names::denominatorBox})
        QTest::newRow(box) << QString::fromLatin1(box);
}

// A paste far longer than any answer keeps the first 32767 characters and leaves the window
// answering: Check of the integer problem then says the number is too large.
void TestMainWindow::pasteIsCutAtTheBoxLimit() {
    QFETCH(QString, box);
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    ScriptFiftySevenMinusThree(*window.random);
    Control<PictureButton>(*window, names::integerButton)->click();
    // The fraction boxes are shown first so that they can take focus and receive the paste.
    if (box != QLatin1String(names::answerBox)) window->ShowFractionAnswerLayout();
    auto *pasteInto = Control<AnswerBox>(*window, box.toLatin1().constData());
    pasteInto->setFocus();
    // 20000 ones then 20000 twos: the kept 32767 characters are all the ones and the first 12767
    // twos, so the comparison proves the end was cut, not the start.
    const QString pasted = QString(20000, QLatin1Char('1')) + QString(20000, QLatin1Char('2'));
    QApplication::clipboard()->setText(pasted);

    QTest::keyClick(pasteInto, Qt::Key_V, Qt::ControlModifier);

    // 32767 is QLineEdit's default maxLength, which Ctrl+V obeys.
    QCOMPARE(pasteInto->text().size(), 32767);
    QCOMPARE(pasteInto->text(), pasted.left(32767));
    // The integer problem reads only the single answer box, so the fraction rows end after the
    // length check.
    if (pasteInto != Control<AnswerBox>(*window, names::answerBox)) return; // the problem reads only this box
    Control<PictureButton>(*window, names::checkButton)->click();
    const QString sentence = Control<QLabel>(*window, names::feedbackLabel)->text();
    // A 32767-digit number is far beyond what the check can work with, so the feedback must say so
    // and the window keep running.
    QVERIFY2(sentence.contains(QStringLiteral("too large")), qPrintable(sentence));
}

void TestMainWindow::tabOrderSkipsHiddenControls() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));

    // Starting from the operation choice, seven Tabs must end back on it: seven stops, skipping
    // the hidden answer box and the hidden order-of-operations button.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             QStringList({names::operationChoice, names::printButton, names::checkButton, names::countChoice,
                          names::fractionButton, names::decimalButton, names::integerButton, names::operationChoice}));

    // With the fraction boxes shown, they take their places in the order.
    window->ShowFractionAnswerLayout();
    // Focus is put back on the operation choice because showing the fraction layout moves it to
    // the whole-part box, as hiddenBoxesKeepTheirText checks.
    Control<DropDownBox>(*window, names::operationChoice)->setFocus();
    visited = QStringList{QApplication::focusWidget()->objectName()};
    // Five Tabs reach the check button: the denominator comes before the numerator in this order.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({names::operationChoice, names::printButton, names::wholePartBox,
                                   names::denominatorBox, names::numeratorBox, names::checkButton}));
}

void TestMainWindow::menus() {
    ScriptedMainWindow window;
    // Exactly two menus, File then Help, each the named QMenu child.
    const QList<QAction *> bar = window->menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
    QCOMPARE(bar[0]->menu(), Control<QMenu>(*window, names::fileMenu));
    QCOMPARE(bar[1]->text(), QStringLiteral("&Help"));
    QCOMPARE(bar[1]->menu(), Control<QMenu>(*window, names::helpMenu));

    // Any item with a shortcut, a check mark or a disabled state gains a "(not plain)" entry after
    // its text, so the expected lists fail if one appears.
    const auto items = [](QMenu *menu) {
        QStringList texts;
        for (QAction *action : menu->actions()) {
            texts << action->text();
            if (!action->shortcut().isEmpty() || action->isCheckable() || !action->isEnabled()) texts << "(not plain)";
        }
        return texts;
    };
    QCOMPARE(items(Control<QMenu>(*window, names::fileMenu)), QStringList({"E&xit"}));
    QCOMPARE(items(Control<QMenu>(*window, names::helpMenu)),
             QStringList({"Questions", "Addition and Subtraction Rules", "Multiplication and Division Rules",
                          "Order of Operations"}));
}

void TestMainWindow::statusBarPanels() {
    // Taken before the window is built, so the clock's first reading lies between this time and
    // `after`.
    const QDateTime before = QDateTime::currentDateTime();
    ScriptedMainWindow window;
    window->resize(898, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get(), kPatienceMs));

    QCOMPARE(window->statusBar(), Control<ClockStatusBar>(*window, names::clockStatusBar));
    auto *text = Control<ClockStatusBar>(*window, names::clockStatusBar)
                     ->findChild<QLabel *>(QString::fromLatin1(names::statusPanel));
    auto *date = Control<ClockStatusBar>(*window, names::clockStatusBar)
                     ->findChild<QLabel *>(QString::fromLatin1(names::datePanel));
    auto *time = Control<ClockStatusBar>(*window, names::clockStatusBar)
                     ->findChild<QLabel *>(QString::fromLatin1(names::timePanel));
    QVERIFY(text && date && time);

    QCOMPARE(text->text(), QStringLiteral("Status"));
    // The clock may have ticked while the window was shown: it reads a time between the two.
    const QDateTime after = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    // Either reading is accepted because the date or the minute may change while the window is
    // being shown.
    QVERIFY(date->text() == locale.toString(before.date(), QLocale::ShortFormat) ||
            date->text() == locale.toString(after.date(), QLocale::ShortFormat));
    QVERIFY(time->text() == locale.toString(before.time(), QLocale::ShortFormat) ||
            time->text() == locale.toString(after.time(), QLocale::ShortFormat));
    for (QLabel *panel : {text, date, time}) {
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
        // Every panel is sunken and at least 96 pixels wide.
        QVERIFY(panel->width() >= 96);
    }
    QVERIFY(text->x() < date->x() && date->x() < time->x());

    // The first panel takes whatever width the window gains; the other two fit their texts.
    const int textWidth = text->width(), dateWidth = date->width(), timeWidth = time->width();
    window->resize(window->width() + 200, window->height());
    // QTRY waits for the resize to be laid out; the status panel must take all 200 added pixels
    // while date and time keep their widths.
    QTRY_COMPARE_WITH_TIMEOUT(text->width(), textWidth + 200, kPatienceMs);
    QCOMPARE(date->width(), dateWidth);
    QCOMPARE(time->width(), timeWidth);
}

void TestMainWindow::backgroundPictureUnscaledAtTopLeft() {
    ScriptedMainWindow window;
    // The window is made larger than the picture in both directions, which the check below
    // confirms, so pixels beyond the picture exist to test.
    window->resize(1100, 900); // larger than the picture
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get(), kPatienceMs));

    QWidget *area = window->centralWidget();
    const QImage shot = area->grab().toImage();
    const QImage picture = Picture(QStringLiteral("main_background"), 1.0);
    QVERIFY(area->width() > picture.width() && area->height() > picture.height());

    // Where no control covers it, and through the labels where they have no text (the prompt's,
    // the problem's and the feedback's left ends), the picture shows pixel for pixel; beyond it,
    // the button face.
    for (const QPoint at : {QPoint(2, 2), QPoint(10, 60), QPoint(10, 240), QPoint(10, 430), QPoint(700, 500),
                            QPoint(picture.width() - 1, 300)})
        QCOMPARE(shot.pixelColor(at), picture.pixelColor(at));
    // Outside the picture the area shows the palette's Button colour, since the picture is drawn
    // once at its own size and not tiled or stretched.
    const QColor face = area->palette().color(QPalette::Button);
    QCOMPARE(shot.pixelColor(picture.width() + 5, 20), face);
    QCOMPARE(shot.pixelColor(20, picture.height() + 5), face);
}

void TestMainWindow::problemButtonShowsItsLayout_data() {
    QTest::addColumn<bool>("fraction");
    // Rows are tagged with each button's object name; only the fraction button brings up the
    // fraction boxes.
    QTest::newRow(names::integerButton) << false;
    QTest::newRow(names::decimalButton) << false;
    QTest::newRow(names::fractionButton) << true;
    QTest::newRow(names::orderOfOperationsButton) << false;
}

void TestMainWindow::problemButtonShowsItsLayout() {
    QFETCH(bool, fraction);
    // Without a scripted source the problem's text is not known in advance, so it is checked only
    // against the window's own state.
    MainWindow window(PlainHelpWindow, std::filesystem::temp_directory_path());
    QVERIFY(ShowAndActivate(window));
    // A new problem must clear feedback left from before.
    window.SetFeedback("left over");

    Control<QPushButton>(window, QTest::currentDataTag())->click();

    QCOMPARE(Control<QLabel>(window, names::feedbackLabel)->text(), QString());
    QVERIFY(!Control<ProblemLabel>(window, names::problemLabel)->text().isEmpty());
    QCOMPARE(Control<ProblemLabel>(window, names::problemLabel)->text(),
             QString::fromStdString(window.State().problemText));
    // A fresh problem starts at attempt 1.
    QCOMPARE(window.State().attempt, Integer{1});
    QCOMPARE(Control<AnswerBox>(window, names::answerBox)->isVisible(), !fraction);
    for (QWidget *part : Controls<QWidget>(
             window, {names::wholePartBox, names::numeratorBox, names::denominatorBox, names::fractionBar}))
        QCOMPARE(part->isVisible(), fraction);
    // Focus goes to the first box the student types in: the whole-part box for fractions, the
    // answer box otherwise.
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>(window, fraction ? names::wholePartBox : names::answerBox));
}

void TestMainWindow::hiddenBoxesKeepTheirText() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));

    // Showing the fraction layout puts focus on the whole-part box; the typed 1, 2 and 3 are
    // checked below.
    window->ShowFractionAnswerLayout();
    QCOMPARE(QApplication::focusWidget(), Control<AnswerBox>(*window, names::wholePartBox));
    QTest::keyClicks(Control<AnswerBox>(*window, names::wholePartBox), "1");
    QTest::keyClicks(Control<AnswerBox>(*window, names::numeratorBox), "2");
    QTest::keyClicks(Control<AnswerBox>(*window, names::denominatorBox), "3");

    ScriptFiftySevenMinusThree(*window.random);
    Control<PictureButton>(*window, names::integerButton)->click();
    QVERIFY(Control<AnswerBox>(*window, names::answerBox)->isVisible());
    QVERIFY(!Control<AnswerBox>(*window, names::wholePartBox)->isVisible());
    QVERIFY(!Control<QWidget>(*window, names::fractionBar)->isVisible());
    QCOMPARE(QApplication::focusWidget(), Control<AnswerBox>(*window, names::answerBox));
    // The integer problem hid the fraction boxes without emptying them.
    QCOMPARE(Control<AnswerBox>(*window, names::wholePartBox)->text(), QStringLiteral("1"));
    QCOMPARE(Control<AnswerBox>(*window, names::numeratorBox)->text(), QStringLiteral("2"));
    QCOMPARE(Control<AnswerBox>(*window, names::denominatorBox)->text(), QStringLiteral("3"));

    QTest::keyClicks(Control<AnswerBox>(*window, names::answerBox), "54");
    // Showing the fraction layout again empties the boxes it brings back, while the hidden answer
    // box keeps its 54.
    window->ShowFractionAnswerLayout();
    QVERIFY(!Control<AnswerBox>(*window, names::answerBox)->isVisible());
    QCOMPARE(Control<AnswerBox>(*window, names::answerBox)->text(), QStringLiteral("54"));
    QCOMPARE(Control<AnswerBox>(*window, names::wholePartBox)->text(), QString());
    QCOMPARE(Control<AnswerBox>(*window, names::numeratorBox)->text(), QString());
    QCOMPARE(Control<AnswerBox>(*window, names::denominatorBox)->text(), QString());

    ScriptFiftySevenMinusThree(*window.random);
    Control<PictureButton>(*window, names::integerButton)->click();
    // A new integer problem empties the answer box it shows.
    QCOMPARE(Control<AnswerBox>(*window, names::answerBox)->text(), QString());
}

void TestMainWindow::enterInAnswerBoxChecks_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    for (const char *box : {names::answerBox, names::wholePartBox, names::numeratorBox, names::denominatorBox}) {
        // Rows named through printf formatting: Return and keypad Enter for each of the four
        // boxes.
        QTest::addRow("%s Return", box) << QString::fromLatin1(box) << int(Qt::Key_Return);
        QTest::addRow("%s keypad Enter", box) << QString::fromLatin1(box) << int(Qt::Key_Enter);
    }
}

void TestMainWindow::enterInAnswerBoxChecks() {
    QFETCH(QString, box);
    QFETCH(int, key);
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    ScriptFiftySevenMinusThree(*window.random);
    Control<PictureButton>(*window, names::integerButton)->click();
    // The scripted problem is 57 + (-3) = 54, so the 53 typed next is a miss.
    QCOMPARE(window->State().answer, 54.0);
    QTest::keyClicks(Control<AnswerBox>(*window, names::answerBox), "53");
    // For the fraction rows the 53 stays in the now hidden answer box; Enter in a fraction box
    // still checks the integer problem, so every row expects "Try Again!".
    if (box != QLatin1String(names::answerBox)) window->ShowFractionAnswerLayout();

    auto *answerBox = window->findChild<QLineEdit *>(box);
    // Counts returnPressed from the box that got the key: exactly one emission, and exactly one
    // check.
    QSignalSpy boxHandledEnter(answerBox, &QLineEdit::returnPressed);
    QTest::keyClick(answerBox, Qt::Key(key));

    // Checked against the integer problem on screen: a first miss.
    QCOMPARE(Control<QLabel>(*window, names::feedbackLabel)->text(), QStringLiteral("Try Again!"));
    // The first miss moves the attempt from 1 to 2.
    QCOMPARE(window->State().attempt, Integer{2});
    QCOMPARE(boxHandledEnter.count(), 1);
}

void TestMainWindow::returnPressesAFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char *button : {names::integerButton, names::decimalButton, names::fractionButton,
                               names::orderOfOperationsButton, names::checkButton, names::printButton}) {
        // Keypad Enter carries KeypadModifier, as a key on a real keypad would.
        QTest::addRow("%s Return", button) << QString::fromLatin1(button) << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::addRow("%s keypad Enter", button)
            << QString::fromLatin1(button) << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::addRow("%s Space", button) << QString::fromLatin1(button) << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
}

void TestMainWindow::returnPressesAFocusedButton() {
    // Return and Enter press a focused button as Space does: down with the key, clicked once as the
    // key comes up.
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ScriptedMainWindow scripted;
    MainWindow &window = *scripted;
    QVERIFY(ShowAndActivate(window));
    auto *pressed = Control<PictureButton>(window, qPrintable(button));
    pressed->show(); // the order-of-operations button is shown only for its operation
    pressed->setFocus();
    QCOMPARE(QApplication::focusWidget(), pressed);
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    // Made problems would need draws; only the click is counted.
    pressed->disconnect(&window);

    // Press and release are sent separately so the down state can be seen between them and the
    // single click only on release.
    QTest::keyPress(pressed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(pressed->isDown());
    QCOMPARE(clicks.count(), 0);
    QTest::keyRelease(pressed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!pressed->isDown());
    QCOMPARE(QApplication::focusWidget(), pressed);
}

void TestMainWindow::checkButtonChecks() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    ScriptFiftySevenMinusThree(*window.random);
    Control<PictureButton>(*window, names::integerButton)->click();

    // 54 matches 57 + (-3), so the first check says "Correct".
    QTest::keyClicks(Control<AnswerBox>(*window, names::answerBox), "54");
    QTest::mouseClick(Control<PictureButton>(*window, names::checkButton), Qt::LeftButton);
    QCOMPARE(Control<QLabel>(*window, names::feedbackLabel)->text(), QStringLiteral("Correct"));

    // setText replaces the whole text, where keyClicks would add to the 54.
    Control<AnswerBox>(*window, names::answerBox)->setText("1");
    Control<PictureButton>(*window, names::checkButton)->click();
    QCOMPARE(Control<QLabel>(*window, names::feedbackLabel)->text(), QStringLiteral("Try Again!"));
    // A second miss shows the correct answer in the feedback and puts the attempt back to 1.
    Control<PictureButton>(*window, names::checkButton)->click();
    QVERIFY(Control<QLabel>(*window, names::feedbackLabel)->text().contains(QStringLiteral(" 54")));
    QCOMPARE(window->State().attempt, Integer{1});
}

void TestMainWindow::typedTermCountIsRead() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    Control<DropDownBox>(*window, names::countChoice)->setFocus();
    // 12 is outside the list's 2 to 10, so it can only be typed.
    QTest::keyClicks(Control<DropDownBox>(*window, names::countChoice), "12");
    QTest::keyClick(Control<DropDownBox>(*window, names::countChoice), Qt::Key_Return);
    QCOMPARE(Control<DropDownBox>(*window, names::countChoice)->currentText(), QStringLiteral("12"));
    // Return kept the typed value as the current text without adding it to the list: still 9
    // entries.
    QCOMPARE(Control<DropDownBox>(*window, names::countChoice)->count(), 9);

    // Twelve terms, each a sign draw for +1 and a magnitude of term + 1: the terms 1 to 12.
    for (int term = 0; term < 12; ++term) {
        window.random->Add(SignDrawFor(1));
        window.random->Add(DrawFor(term + 1, 100));
    }
    Control<PictureButton>(*window, names::integerButton)->click();
    // No draws left means exactly 24 were used, two for each of the 12 terms.
    QCOMPARE(window.random->left(), std::size_t{0});
    QCOMPARE(window->State().termCount, Integer{12});
    QCOMPARE(window->State().answer, 78.0); // 1 + 2 + ... + 12
    QCOMPARE(Control<DropDownBox>(*window, names::countChoice)->currentText(), QStringLiteral("12"));
}

void TestMainWindow::engineErrorChangesOnlyTheFeedback_data() {
    QTest::addColumn<QString>("termCount");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("button");
    // Count texts too large, negative, or beyond a double's range (1E400 exceeds the largest
    // double); the last row leaves the count empty and checks an answer beyond that range instead.
    QTest::newRow("count too large") << "40000"
                                     << "17" << names::integerButton;
    QTest::newRow("negative count") << "-3"
                                    << "17" << names::integerButton;
    QTest::newRow("count beyond a Double") << "1E400"
                                           << "17" << names::integerButton;
    QTest::newRow("answer beyond a Double") << ""
                                            << "1E400" << names::checkButton;
}

void TestMainWindow::engineErrorChangesOnlyTheFeedback() {
    QFETCH(QString, termCount);
    QFETCH(QString, answer);
    QFETCH(QString, button);
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    ScriptFiftySevenMinusThree(*window.random);
    Control<PictureButton>(*window, names::integerButton)->click();
    Control<AnswerBox>(*window, names::answerBox)->setText(answer);
    Control<DropDownBox>(*window, names::countChoice)->setEditText(termCount);
    // Snapshots taken before the button: the state and the problem on screen must not change.
    const DrillState before = window->State();
    const QString problem = Control<ProblemLabel>(*window, names::problemLabel)->text();

    Control<QPushButton>(*window, button.toLatin1())->click();

    const QString sentence = Control<QLabel>(*window, names::feedbackLabel)->text();
    // A sentence longer than 20 characters ending in a period, not a bare word; "inf" and "nan"
    // are what an overflowed double would print.
    QVERIFY2(sentence.size() > 20 && sentence.endsWith(QLatin1Char('.')), qPrintable(sentence));
    QVERIFY(!sentence.contains(QStringLiteral("inf")) && !sentence.contains(QStringLiteral("nan")));
    QCOMPARE(window->State(), before);
    QCOMPARE(Control<ProblemLabel>(*window, names::problemLabel)->text(), problem);
    QVERIFY(Control<AnswerBox>(*window, names::answerBox)->isVisible());
    QCOMPARE(Control<AnswerBox>(*window, names::answerBox)->text(), answer);
    // The typed answer and count stay as entered so the student can correct them.
    QCOMPARE(Control<DropDownBox>(*window, names::countChoice)->currentText(), termCount);
}

void TestMainWindow::longFeedbackWraps() {
    ScriptedMainWindow window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get(), kPatienceMs));
    const std::string sentence = "The correct answer is  9.04382075008804E+19  Check the rules again, and then try "
                                 "another problem of the same kind.";
    window->SetFeedback(sentence);
    QLabel *feedback = Control<QLabel>(*window, names::feedbackLabel);
    QCOMPARE(feedback->text(), QString::fromStdString(sentence));
    // The sentence is wider than the label, and its height at that width exceeds one line, so it
    // wraps.
    QVERIFY(feedback->fontMetrics().horizontalAdvance(feedback->text()) > feedback->width());
    QVERIFY(feedback->heightForWidth(feedback->width()) > feedback->fontMetrics().height());
    // Wrapping happens inside the label's fixed geometry, which matches the feedback row of
    // controlsAtStart.
    QCOMPARE(feedback->geometry(), QRect(8, 424, 633, 57));
}

// Print to File writes into the worksheet folder the window was given, numbering from 1.
void TestMainWindow::printAppendsTheProblemOnScreen() {
    // The folder and the worksheets written into it are removed when the test ends.
    QTemporaryDir folder;
    auto source = std::make_unique<ScriptedRandomSource>();
    ScriptFiftySevenMinusThree(*source);
    MainWindow window(PlainHelpWindow, folder.path().toStdString(), std::move(source));
    QVERIFY(ShowAndActivate(window));
    // A count of 2 matches the two scripted terms, so one problem uses all four draws.
    Control<DropDownBox>(window, names::countChoice)->setEditText(QStringLiteral("2"));
    Control<PictureButton>(window, names::integerButton)->click();

    Control<PictureButton>(window, names::printButton)->click();
    // Two prints of the same problem append two entries and move the question number from 1 to 3.
    Control<PictureButton>(window, names::printButton)->click();

    QCOMPARE(Control<QLabel>(window, names::feedbackLabel)->text(), QString());
    QCOMPARE(window.State().questionNumber, Integer{3});
    const auto contents = [&](const char *name) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        // A missing file reads as "missing", so the comparison fails on the marker rather than on
        // an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    };
    // Lines end in CR LF; each question is followed by three blank lines, each answer by one.
    QCOMPARE(contents("Quorvel Questions.txt"), QByteArray(" 1      57 +(-3) =_______________\r\n\r\n\r\n\r\n"
                                                           " 2      57 +(-3) =_______________\r\n\r\n\r\n\r\n"));
    QCOMPARE(contents("Quorvel Answers.txt"), QByteArray(" 1       54\r\n\r\n 2       54\r\n\r\n"));
}

void TestMainWindow::printThatCannotWriteSaysSo() {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("gone"));
    // The folder named "gone" is never created, so opening the worksheet fails.
    MainWindow window(PlainHelpWindow, missing.toStdString());
    QVERIFY(ShowAndActivate(window));

    Control<PictureButton>(window, names::printButton)->click();

    QVERIFY2(Control<QLabel>(window, names::feedbackLabel)->text().contains(missing),
             qPrintable(Control<QLabel>(window, names::feedbackLabel)->text()));
    // A failed print leaves the question number at 1.
    QCOMPARE(window.State().questionNumber, Integer{1});
    // Nothing appears in the parent folder: the window does not create the missing folder or a
    // file elsewhere.
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestMainWindow::typedOperationActsOnlyWhenPicked_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leaveTo"); // the control clicked, or "Tab"
    // Two typed texts are exact entry names and one differs only in case; each is left by Tab, by
    // a click on the count choice, or by a click on the integer button.
    for (const char *typed : {kDivisionOnly, kOrderOfOperations, "division only"}) {
        for (const char *leave : {"Tab", names::countChoice, names::integerButton})
            QTest::addRow("%s, then %s", typed, leave) << QString::fromLatin1(typed) << QString::fromLatin1(leave);
    }
}

// Typing an operation's name, then leaving the box by the keyboard or the mouse, changes neither
// the prompt nor the buttons: only an entry picked from the list does.
void TestMainWindow::typedOperationActsOnlyWhenPicked() {
    QFETCH(QString, typed);
    QFETCH(QString, leaveTo);
    // A seeded source supplies draws for any problem a click on the integer button makes, so no
    // draws need scripting.
    MainWindow window(PlainHelpWindow, std::filesystem::temp_directory_path(), std::make_unique<SeededRandomSource>(3));
    window.resize(898, 600); // large enough to show every control
    QVERIFY(ShowAndActivate(window));
    Control<DropDownBox>(window, names::countChoice)->setEditText(QStringLiteral("3"));
    DropDownBox *box = Control<DropDownBox>(window, names::operationChoice);
    // activated is emitted only when an entry is picked from the list, so a count of 0 proves none
    // was.
    QSignalSpy picked(box, &QComboBox::activated);
    QCOMPARE(QApplication::focusWidget(), box);
    // Selecting everything first makes the typed text replace "Addition Only" rather than follow
    // it.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), typed);

    if (leaveTo == QLatin1String("Tab")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else {
        QWidget *target = Control<QWidget>(window, leaveTo.toLatin1().constData());
        // The click is sent to the top-level window at the target's centre, so Qt routes it as a
        // real click, moving focus out of the box.
        QTest::mouseClick(target->window()->windowHandle(), Qt::LeftButton, {},
                          target->mapTo(target->window(), target->rect().center()));
    }
    // Focus leaves the box asynchronously, so the check waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != box && QApplication::focusWidget() != box->lineEdit(),
                             kPatienceMs);

    QCOMPARE(picked.count(), 0);
    QCOMPARE(box->currentText(), typed);
    // The box shows the typed text while its index stays 0, and the prompt stays the addition
    // prompt.
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(Control<QLabel>(window, names::promptLabel)->text(), QString::fromLatin1(kPromptAdd));
    QVERIFY(Control<DropDownBox>(window, names::countChoice)->isVisible());
    QVERIFY(Control<PictureButton>(window, names::integerButton)->isVisible());
    // Even "Order of Operations" typed in leaves its button hidden.
    QVERIFY(!Control<PictureButton>(window, names::orderOfOperationsButton)->isVisible());
}

void TestMainWindow::everySentenceFitsTheFeedbackLine_data() {
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("fullSize");
    // The folder the worksheets go to is the home folder: a long name of an ordinary length.
    const QString worksheet = QStringLiteral("/home/christopher.montgomery-whitfield/Quorvel Questions.txt");
    const std::pair<const char *, QString> sentences[] = {
        {"correct", QStringLiteral("Correct")},
        {"try again", QStringLiteral("Try Again!")},
        {"answer", QStringLiteral("The correct answer is -1.79769313486232E+308  Check the rules again.")},
        {"fraction answer", QStringLiteral("The correct answer is   -32767  32766/32767  Check the rules again.")},
        {"count out of range", QStringLiteral("That number of numbers is out of range; pick a number from the list.")},
        {"negative count", QStringLiteral("The number of numbers cannot be negative; pick a number from the list.")},
        {"whole number", QStringLiteral("A whole number went past 32767; use smaller numbers.")},
        {"too large", QStringLiteral("That number is too large to work with; use a smaller number.")},
        {"no result", QStringLiteral("A calculation had no defined result; try again.")},
        {"denominators",
         QStringLiteral("The common denominator of these fractions went past 32767; choose fewer numbers.")},
        {"answer too large", QStringLiteral("That answer is too large a number; type a smaller one.")},
        {"denominator too large", QStringLiteral("That denominator is too large; type a smaller whole number.")},
        {"denominator 0", QStringLiteral("That denominator rounds to 0; type a whole number other than 0.")},
        {"grew too large", QStringLiteral("The answer grew too large to work with; choose fewer numbers.")},
        {"numbers used up", QStringLiteral("The worksheet question numbers are used up; restart the program to number "
                                           "the questions from 1 again.")},
        {"cannot open",
         QStringLiteral("The worksheet file \"%1\" could not be opened; check that its folder exists and "
                        "can be written to, then press Print to File again.")
             .arg(worksheet)},
        {"cannot write", QStringLiteral("The worksheet file \"%1\" could not be written; make room on the disk or "
                                        "check the file, then press Print to File again.")
                             .arg(worksheet)},
    };
    // Only the two worksheet sentences, which carry a path, may be shrunk; every other sentence
    // must fit at full size.
    for (const auto &[name, sentence] : sentences)
        QTest::newRow(name) << sentence << !sentence.startsWith(QLatin1String("The worksheet file"));
}

// Each sentence, wrapped as the feedback line wraps it, lies inside the line's box: in the line's
// own size where it fits, else in a smaller, still readable one.
void TestMainWindow::everySentenceFitsTheFeedbackLine() {
    QFETCH(QString, sentence);
    QFETCH(bool, fullSize);
    ScriptedMainWindow window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get(), kPatienceMs));
    window->SetFeedback(sentence.toStdString());

    const QLabel *feedback = Control<QLabel>(*window, names::feedbackLabel);
    QCOMPARE(feedback->text(), sentence);
    // contentsRect excludes the frame and margins; the bounding rect is worked out with the
    // label's own alignment plus word wrap, as the label lays the text out, in whatever size
    // SetFeedback chose.
    const QRect box = feedback->contentsRect();
    const int flags = int(feedback->alignment()) | Qt::TextWordWrap;
    const QRect needed = QFontMetrics(feedback->font()).boundingRect(box, flags, sentence);
    QVERIFY2(box.contains(needed), qPrintable(QStringLiteral("needs %1x%2 in %3 pt")
                                                  .arg(needed.width())
                                                  .arg(needed.height())
                                                  .arg(feedback->font().pointSizeF())));
    // A shrunk sentence may not go below ProblemLabel::kSmallestPoints.
    QVERIFY(feedback->font().pointSizeF() >= ProblemLabel::kSmallestPoints);
    if (fullSize) QCOMPARE(feedback->font().pointSizeF(), 13.5);

    // A short sentence after a long one is back in the line's own size.
    window->SetFeedback("Correct");
    // 13.5 points is the feedback's own size, as in the feedbackLabel row of controlsAtStart.
    QCOMPARE(feedback->font().pointSizeF(), 13.5);
}

// The prompts fit the prompt's box on one line, the operations the edit field of their box.
void TestMainWindow::fixedTextsFitTheirBoxes() {
    ScriptedMainWindow window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get(), kPatienceMs));
    const QLabel *prompt = Control<QLabel>(*window, names::promptLabel);
    // Without a word-wrap flag each prompt is measured on one line.
    for (const char *text : {kPromptAdd, kPromptSubtract, kPromptWorkWith, kPromptRoundDivision}) {
        const QRect needed = QFontMetrics(prompt->font())
                                 .boundingRect(prompt->contentsRect(), int(prompt->alignment()),
                                               QString::fromLatin1(text));
        QVERIFY2(prompt->contentsRect().contains(needed), text);
    }
    const QLineEdit *field = Control<DropDownBox>(*window, names::operationChoice)->lineEdit();
    for (int i = 0; i < Control<DropDownBox>(*window, names::operationChoice)->count(); ++i) {
        const QString text = Control<DropDownBox>(*window, names::operationChoice)->itemText(i);
        // Each entry must fit the edit field's contents with 4 pixels to spare.
        QVERIFY2(field->fontMetrics().horizontalAdvance(text) <= field->contentsRect().width() - 4, qPrintable(text));
    }
    const QLineEdit *count = Control<DropDownBox>(*window, names::countChoice)->lineEdit();
    // "10" is the widest entry of the count list.
    QVERIFY(count->fontMetrics().horizontalAdvance(QStringLiteral("10")) <= count->contentsRect().width() - 4);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
