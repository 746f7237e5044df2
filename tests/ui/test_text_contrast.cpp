// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every window, rendered in a light, a dark and a high-contrast palette, measured on
// the pixels against what is behind it. The figures are printed for the record.

#include "tests/support/contrast.h"
#include "tests/ui/main_window_fixture.h"

#include "tools/colour_schemes.h"
#include "ui/help_windows.h"
#include "ui/problem_label.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace quorvel;
using namespace quorvel::testing;

Q_DECLARE_METATYPE(quorvel::HelpWindow)

namespace {

enum class Scheme { Light, Dark, HighContrast };

// Turns a data row's scheme back into a palette. The light one is the current style's standard
// palette; the other two come from the colour-scheme tools.
QPalette PaletteOf(Scheme scheme) {
    switch (scheme) {
    case Scheme::Light: return QApplication::style()->standardPalette();
    case Scheme::Dark: return DarkPalette();
    case Scheme::HighContrast: return HighContrastPalette();
    }
    // Reached only for a value outside the three enumerators, which gives a default-constructed
    // palette.
    return {};
}

// A text on screen, and how to take it away and put it back.
struct Text {
    QString name;
    QWidget *widget;
    // Called with true to put the text in place and with false to take it away. Between the two
    // calls only the text's own pixels may change, or the measure counts the other changes as ink
    // too.
    std::function<void(bool shown)> show;
    // Check still requires ink for such a text but does not hold it to the 4.5:1 floor.
    bool red = false; // the feedback line: red whatever the scheme
    // Given in the widget's own coordinates; MeasureText maps it into the window and scales it to
    // device pixels.
    QRect area = {};  // where in the widget the text stands; empty for all of it
};

// The wording is captured now, so the label must already show the text to be measured; an empty
// string takes it away.
Text LabelText(QLabel *label, bool red = false) {
    const QString text = label->text();
    return {Described(*label), label, [label, text](bool shown) { label->setText(shown ? text : QString()); }, red};
}

// The wording is passed in and not read from the box, so show(true) also fills a box that was
// empty before.
Text EditText(QLineEdit *box, const QString &name, const QString &text) {
    return {name, box, [box, text](bool shown) { box->setText(shown ? text : QString()); }};
}

// A text that changed no pixel leaves every field at zero.
struct Measure {
    double contrast = 0; // of the text colour against the background pixel nearest to it in luminance
    QRgb text = 0, background = 0;
    int inked = 0; // pixels the text changes
};

// Renders `window` with and without the text and compares the two inside the text's widget: the
// pixel that differs most from what lies behind it has the text's own colour.
Measure MeasureText(QWidget &window, const Text &text) {
    // Grabbing with the text first and then without it, and then putting it back, leaves the
    // window as it was for the next text in the list.
    text.show(true);
    // RGB32 makes each pixel a plain QRgb, so comparing the two grabs is an exact integer
    // comparison.
    const QImage with = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    text.show(false);
    const QImage without = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    text.show(true);

    // Grabs are in device pixels while widget geometry is logical. With a ratio of 2, a widget at
    // (10,20) of size 30x10 becomes (20,40) of size 60x20, clipped to the image.
    const qreal ratio = with.devicePixelRatio();
    const QRect inWidget = text.area.isEmpty() ? text.widget->rect() : text.area;
    const QRect logical(text.widget->mapTo(&window, inWidget.topLeft()), inWidget.size());
    const QRect area =
        QRect(QPointF(logical.topLeft()).toPoint() * ratio, logical.size() * ratio).intersected(with.rect());
    Measure measure;
    double strongest = -1;
    std::vector<double> behind;
    // Every differing pixel counts as ink and keeps the luminance behind it. The pixel that stands
    // out most from its own background is taken as the text colour, because antialiased edges
    // blend towards the background and stand out less.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a == b) continue;
            ++measure.inked;
            behind.push_back(Luminance(b));
            const double c = Contrast(Luminance(a), Luminance(b));
            if (c > strongest) {
                strongest = c;
                measure.text = a;
            }
        }
    }
    // No ink means the text was not drawn here, so contrast stays 0 and Check fails on inked.
    if (behind.empty()) return measure;
    // The background under the text that comes nearest to the text colour decides.
    const double textLuminance = Luminance(measure.text);
    // Starts above any real ratio so that the first background lowers it.
    measure.contrast = 1e9;
    // The worst case wins. If the text colour reaches 7:1 over one pixel behind it and 3:1 over
    // another, 3:1 is reported.
    for (qsizetype i = 0; i < qsizetype(behind.size()); ++i) {
        const double c = Contrast(textLuminance, behind[std::size_t(i)]);
        if (c < measure.contrast) measure.contrast = c;
    }
    // Report the background pixel that decided.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y) &&
                std::abs(Contrast(textLuminance, Luminance(without.pixel(x, y))) - measure.contrast) < 1e-9)
                measure.background = without.pixel(x, y);
    // The reported background is the last pixel, in row order, whose ratio matches the minimum.
    // One always exists, since the minimum came from such a pixel.
    return measure;
}

// Each line is printed before its checks, so the figures appear in the log whether the check
// passes or fails.
void Check(QWidget &window, const QString &scheme, const std::vector<Text> &texts) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kPatienceMs));
    // A blinking caret could be drawn in one grab and not the other, and it would count as ink.
    if (QWidget *focused = QApplication::focusWidget()) focused->clearFocus(); // no blinking cursor
    for (const Text &text : texts) {
        const Measure m = MeasureText(window, text);
        const QString line = QStringLiteral("%1 %2 %3: %4:1, text %5 on %6")
                                 .arg(scheme, window.objectName(), text.name)
                                 .arg(m.contrast, 0, 'f', 2)
                                 .arg(QColor(m.text).name(), QColor(m.background).name());
        qInfo("%s", qPrintable(line));
        // A text whose removal changes nothing cannot be measured and fails here, instead of
        // passing with no figures.
        QVERIFY2(m.inked > 0, qPrintable(line));
        // Every text except the red feedback line must reach 4.5:1.
        if (!text.red) QVERIFY2(m.contrast >= 4.5, qPrintable(line));
    }
}

} // namespace

class TestTextContrast : public QObject {
    Q_OBJECT

private slots:
    // Resets the application palette after each row, so a dark or high-contrast row does not carry
    // over into the next one.
    void cleanup() { QApplication::setPalette(PaletteOf(Scheme::Light)); }

    void mainWindow_data() { AddSchemes(); }
    void mainWindow();
    void helpWindows_data();
    void helpWindows();

private:
    // The scheme is stored as an int and cast back with Scheme(scheme).
    static void AddSchemes() {
        QTest::addColumn<int>("scheme");
        QTest::newRow("light") << int(Scheme::Light);
        QTest::newRow("dark") << int(Scheme::Dark);
        QTest::newRow("high contrast") << int(Scheme::HighContrast);
    }

    TemporarySettings settings_;
};

void TestTextContrast::mainWindow() {
    QFETCH(int, scheme);
    QApplication::setPalette(PaletteOf(Scheme(scheme)));
    ScriptedMainWindow window;
    // A fixed size gives every scheme the same layout.
    window->resize(898, 600);
    window->SetProblem(" 57 +(-3)  + 97  -(12) ");
    window->SetFeedback("The correct answer is 139  Check the rules again.");
    window->ShowSingleAnswerLayout();
    // Set to the same "10" that the comboText entry below restores, so taking it away and putting
    // it back leave the same box.
    Control<DropDownBox>(*window, names::countChoice)->setEditText(QStringLiteral("10"));
    // An empty edit text takes the combo's shown text away.
    const auto comboText = [](QComboBox *box, const QString &text) {
        return Text{box->objectName(), box, [box, text](bool shown) { box->setEditText(shown ? text : QString()); }};
    };
    auto *choice = Control<DropDownBox>(*window, names::operationChoice);
    std::vector<Text> texts{LabelText(Control<QLabel>(*window, names::promptLabel)),
                            LabelText(Control<ProblemLabel>(*window, names::problemLabel)),
                            LabelText(Control<QLabel>(*window, names::equalsLabel)),
                            LabelText(Control<QLabel>(*window, names::feedbackLabel), true),
                            comboText(choice, choice->currentText()),
                            comboText(Control<DropDownBox>(*window, names::countChoice), QStringLiteral("10")),
                            EditText(Control<AnswerBox>(*window, names::answerBox),
                                     QString::fromLatin1(names::answerBox), QStringLiteral("-139.25"))};
    // Status labels are added in findChildren order.
    for (QLabel *panel : Control<ClockStatusBar>(*window, names::clockStatusBar)->findChildren<QLabel *>())
        texts.push_back(LabelText(panel));
    // The last two labels are named as the time and the date, so the status bar needs at least two
    // labels, with the date before the time.
    texts.back().name = QStringLiteral("status time");
    texts[texts.size() - 2].name = QStringLiteral("status date");
    // A title or an item stands in for its text with blanks that take more room, so what moves
    // aside stays out of the place measured.
    const QString blanks(100, QLatin1Char(' '));
    for (QMenu *menu : {Control<QMenu>(*window, names::fileMenu), Control<QMenu>(*window, names::helpMenu)}) {
        const QString title = menu->title();
        // The area is the title's place in the menu bar, so the neighbouring titles are not
        // measured with it.
        texts.push_back({QStringLiteral("menu ") + menu->objectName(), window->menuBar(),
                         [menu, title, blanks](bool shown) { menu->setTitle(shown ? title : blanks); }, false,
                         window->menuBar()->actionGeometry(menu->menuAction())});
    }
    // The data tag, for example "dark", names the scheme in each printed line.
    Check(*window, QTest::currentDataTag(), texts);

    // The pointer away from the menus, so that no item is highlighted.
    QCursor::setPos(window->mapToGlobal(QPoint(800, 500)));
    // Each menu is opened and grabbed as a window of its own. Each item is measured inside its
    // action geometry and replaced by blanks when it is taken away.
    for (QMenu *menu : {Control<QMenu>(*window, names::fileMenu), Control<QMenu>(*window, names::helpMenu)}) {
        menu->popup(window->mapToGlobal(QPoint(0, 0)));
        std::vector<Text> items;
        for (QAction *action : menu->actions()) {
            const QString wording = action->text();
            items.push_back({action->objectName(), menu,
                             [action, wording, blanks](bool shown) { action->setText(shown ? wording : blanks); },
                             false, menu->actionGeometry(action)});
        }
        Check(*menu, QTest::currentDataTag(), items);
        // Closed before the next menu opens, so only one popup is on screen at a time.
        menu->hide();
    }

    // The lists of the two combo boxes, opened.
    for (QComboBox *box : {static_cast<QComboBox *>(Control<DropDownBox>(*window, names::operationChoice)),
                           static_cast<QComboBox *>(Control<DropDownBox>(*window, names::countChoice))}) {
        // The list's area is a visual rect in viewport coordinates, so the viewport is the text's
        // widget. The grab is of the popup's own window.
        box->showPopup();
        QAbstractItemView *list = box->view();
        std::vector<Text> entries;
        for (int i = 0; i < box->count(); ++i) {
            const QString entry = box->itemText(i);
            entries.push_back({box->objectName() + QStringLiteral(" list ") + entry, list->viewport(),
                               [box, i, entry](bool shown) { box->setItemText(i, shown ? entry : QString()); }, false,
                               list->visualRect(box->model()->index(i, 0))});
        }
        Check(*list->window(), QTest::currentDataTag(), entries);
        // The popup is closed again so that the next combo opens on a clear screen.
        box->hidePopup();
    }

    // The mixed-number boxes and the fraction bar over the picture.
    window->ShowFractionAnswerLayout();
    // The bar is no text, but it is shown and hidden with setVisible and measured like one, over
    // its whole rect.
    auto *line = Control<QWidget>(*window, names::fractionBar);
    Check(*window, QTest::currentDataTag(),
          {EditText(Control<AnswerBox>(*window, names::wholePartBox), QString::fromLatin1(names::wholePartBox),
                    QStringLiteral("-12")),
           EditText(Control<AnswerBox>(*window, names::numeratorBox), QString::fromLatin1(names::numeratorBox),
                    QStringLiteral("11")),
           EditText(Control<AnswerBox>(*window, names::denominatorBox), QString::fromLatin1(names::denominatorBox),
                    QStringLiteral("12")),
           {QString::fromLatin1(names::fractionBar), line, [line](bool shown) { line->setVisible(shown); }}});
}

// One row for each of the three schemes and each of the four help windows, twelve in all, tagged
// "scheme window".
void TestTextContrast::helpWindows_data() {
    QTest::addColumn<int>("scheme");
    QTest::addColumn<HelpWindow>("which");
    const std::pair<Scheme, const char *> schemes[] = {
        {Scheme::Light, "light"}, {Scheme::Dark, "dark"}, {Scheme::HighContrast, "high contrast"}};
    const std::pair<HelpWindow, const char *> windows[] = {
        {HelpWindow::AdditionSubtractionRules, names::additionSubtractionRulesWindow},
        {HelpWindow::MultiplicationDivisionRules, names::multiplicationDivisionRulesWindow},
        {HelpWindow::OrderOfOperations, names::orderOfOperationsWindow},
        {HelpWindow::Questions, names::questionsWindow}};
    for (const auto &[scheme, schemeName] : schemes)
        for (const auto &[which, name] : windows) QTest::addRow("%s %s", schemeName, name) << int(scheme) << which;
}

void TestTextContrast::helpWindows() {
    QFETCH(int, scheme);
    QFETCH(HelpWindow, which);
    QApplication::setPalette(PaletteOf(Scheme(scheme)));
    // The window is owned here and deleted when the row ends.
    const std::unique_ptr<QWidget> window(CreateHelpWindow(which));
    std::vector<Text> texts;
    // Every label in the window is measured and held to 4.5:1, since none of them is red.
    for (QLabel *label : window->findChildren<QLabel *>()) texts.push_back(LabelText(label));
    // section(' ', 0, -2) drops the last word of the tag. "high contrast W" becomes "high
    // contrast", which holds while the window's name is a single word.
    Check(*window, QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, -2), texts);
}

QTEST_MAIN(TestTextContrast)
#include "test_text_contrast.moc"
