// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The four rules and help windows: their shared frame, how they hide, close and hold the focus,
// and whether every text fits its box in the fonts that are actually installed, as laid out and as
// drawn at the scale of the screen (the test runs at several).

#include "assets/pictures.h"
#include "tests/support/patience.h"
#include "ui/control_names.h"
#include "ui/help_windows.h"
#include "ui/window_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <memory>

using quorvel::CreateHelpWindow;
using quorvel::Described;
using quorvel::HelpWindow;
namespace names = quorvel::names;

Q_DECLARE_METATYPE(quorvel::HelpWindow)

namespace {

struct WindowCase {
    HelpWindow which;
    const char *objectName;
    int clientHeight;
};

constexpr WindowCase kWindows[] = {
    {HelpWindow::AdditionSubtractionRules, names::additionSubtractionRulesWindow, 614},
    {HelpWindow::MultiplicationDivisionRules, names::multiplicationDivisionRulesWindow, 614},
    {HelpWindow::OrderOfOperations, names::orderOfOperationsWindow, 574},
    {HelpWindow::Questions, names::questionsWindow, 602},
};

// Deletes the window at the end of a test unless the window already deleted itself.
struct WindowGuard {
    QPointer<QWidget> window;
    explicit WindowGuard(QWidget *created) : window(created) {}
    ~WindowGuard() { delete window.data(); }
    WindowGuard(const WindowGuard &) = delete;
    WindowGuard &operator=(const WindowGuard &) = delete;
};

QAbstractButton *CloseRules(QWidget *window) {
    return window->findChild<QAbstractButton *>(QString::fromLatin1(names::closeButton));
}

void DeliverDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The rules background painted over white, the way the window should show it.
QImage ExpectedBackground(QSize size) {
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.drawImage(0, 0, quorvel::Picture(QStringLiteral("rules_background"), 1.0));
    return expected;
}

bool UnderAChild(const QWidget &window, QPoint point) {
    const auto children = window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children)
        if (child->geometry().contains(point)) return true;
    return false;
}

// Where the label's text lands, in the label's coordinates, laid out the way the label lays it
// out (and not clipped to the box).
QRect TextRect(const QLabel &label) {
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label.font()).boundingRect(label.contentsRect(), flags, label.text());
}

// The part of the text that the label shows, in the window's coordinates.
QRect VisibleTextRect(const QLabel &label) {
    return TextRect(label).intersected(label.contentsRect()).translated(label.pos());
}

// What `label` draws in a box of `size`, on a transparent image at the screen's scale.
QImage Drawn(QLabel &label, QSize size) {
    const qreal scale = label.devicePixelRatioF();
    label.resize(size);
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// A pixel whose ink covers at least a quarter of it; fainter edges of anti-aliased glyphs are
// not counted.
constexpr int kInkAlpha = 64;

// The first row of device pixels, from `top` down, with ink on it; -1 when there is none.
int FirstInkedRow(const QImage &image, int top) {
    for (int y = std::max(top, 0); y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) >= kInkAlpha) return y;
    }
    return -1;
}

// One row per window: which, its object name and its client height.
void AddWindowRows() {
    QTest::addColumn<HelpWindow>("which");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("clientHeight");
    for (const WindowCase &window : kWindows)
        QTest::newRow(window.objectName) << window.which << QString::fromUtf8(window.objectName) << window.clientHeight;
}

// Shows the window the way the Help menu does and waits until it is the active window.
[[nodiscard]] bool ShowActive(QWidget *window) {
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, kPatienceMs);
}

enum class Press { Mouse, Space, Return, Enter };

} // namespace

Q_DECLARE_METATYPE(Press)

class TestRulesWindows : public QObject {
    Q_OBJECT

private slots:
    void frame_data() { AddWindowRows(); }

    // An independent, modeless top-level window with the shared caption and its own height.
    void frame() {
        QFETCH(HelpWindow, which);
        QFETCH(QString, objectName);
        QFETCH(int, clientHeight);
        WindowGuard guard(CreateHelpWindow(which));
        QWidget *window = guard.window;
        QVERIFY(!window->isVisible());
        QVERIFY(ShowActive(window));

        QCOMPARE(window->objectName(), objectName);
        QCOMPARE(window->windowTitle(), QStringLiteral("Rules"));
        QCOMPARE(window->size(), QSize(883, clientHeight));
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QVERIFY(!window->windowIcon().isNull());
        QAbstractButton *button = CloseRules(window);
        QVERIFY(button);
        QCOMPARE(button->accessibleName(), QStringLiteral("Close Rules"));
        QCOMPARE(button->toolTip(), QStringLiteral("Close Rules"));
        QVERIFY(button->text().isEmpty());
    }

    void background_data() { AddWindowRows(); }

    // The background picture sits unscaled at the top-left whatever the window's size, and white
    // shows beyond it.
    void background() {
        QFETCH(HelpWindow, which);
        WindowGuard guard(CreateHelpWindow(which));
        QWidget *window = guard.window;
        QVERIFY(ShowActive(window));

        for (const QSize size : {window->size(), QSize(1100, 720)}) {
            window->resize(size);
            QCOMPARE(window->size(), size);
            const QImage shown = window->grab().toImage();
            const QImage expected = ExpectedBackground(size);
            for (int y = 0; y < size.height(); y += 7) {
                for (int x = 0; x < size.width(); x += 7) {
                    if (UnderAChild(*window, {x, y})) continue;
                    QVERIFY2(shown.pixel(x, y) == expected.pixel(x, y),
                             qPrintable(QStringLiteral("pixel %1,%2 at size %3x%4")
                                            .arg(x)
                                            .arg(y)
                                            .arg(size.width())
                                            .arg(size.height())));
                }
            }
        }
    }

    void closeRulesOnlyHides_data() {
        QTest::addColumn<HelpWindow>("which");
        QTest::addColumn<Press>("press");
        const std::pair<const char *, Press> presses[] = {
            {"mouse", Press::Mouse}, {"Space", Press::Space}, {"Return", Press::Return}, {"Enter", Press::Enter}};
        for (const WindowCase &window : kWindows)
            for (const auto &[name, press] : presses)
                QTest::addRow("%s %s", window.objectName, name) << window.which << press;
    }

    // "Close Rules" hides the window and keeps it, so showing it again brings back the same window
    // where the student had put it, with the focus on its button again.
    void closeRulesOnlyHides() {
        QFETCH(HelpWindow, which);
        QFETCH(Press, press);
        // The student goes back to the main window between hiding and showing the help window.
        QWidget mainWindow;
        QVERIFY(ShowActive(&mainWindow));
        WindowGuard guard(CreateHelpWindow(which));
        QWidget *window = guard.window;
        QVERIFY(ShowActive(window));
        const QPoint place(321, 123);
        window->move(place);
        QCOMPARE(window->pos(), place);

        QAbstractButton *button = CloseRules(window);
        QCOMPARE(QApplication::focusWidget(), button);
        QWindow *handle = window->windowHandle();
        switch (press) {
        case Press::Mouse: QTest::mouseClick(handle, Qt::LeftButton, {}, button->geometry().center()); break;
        case Press::Space: QTest::keyClick(handle, Qt::Key_Space); break;
        case Press::Return: QTest::keyClick(handle, Qt::Key_Return); break;
        case Press::Enter: QTest::keyClick(handle, Qt::Key_Enter, Qt::KeypadModifier); break;
        }
        QVERIFY(!window->isVisible());
        DeliverDeferredDeletes();
        QVERIFY(guard.window);

        QVERIFY(ShowActive(&mainWindow));
        QVERIFY(ShowActive(window));
        QCOMPARE(window->pos(), place);
        QCOMPARE(QApplication::focusWidget(), CloseRules(window));
    }

    void closeBoxDestroys_data() {
        QTest::addColumn<HelpWindow>("which");
        QTest::addColumn<bool>("hiddenFirst");
        for (const WindowCase &window : kWindows) {
            QTest::addRow("%s shown", window.objectName) << window.which << false;
            QTest::addRow("%s hidden by Close Rules", window.objectName) << window.which << true;
        }
    }

    // Closing the window accepts at once, without a question, and destroys it, whether it is on
    // screen or was hidden by its button.
    void closeBoxDestroys() {
        QFETCH(HelpWindow, which);
        QFETCH(bool, hiddenFirst);
        WindowGuard guard(CreateHelpWindow(which));
        QVERIFY(ShowActive(guard.window));
        if (hiddenFirst) {
            CloseRules(guard.window)->click();
            QVERIFY(guard.window->isHidden());
        }

        QVERIFY(guard.window->close());
        DeliverDeferredDeletes();
        QVERIFY(guard.window.isNull());
    }

    void onlyCloseRulesTakesFocus_data() { AddWindowRows(); }

    // The button holds the focus: Tab and Shift+Tab come back to it, and clicking anywhere else
    // in the window leaves it there.
    void onlyCloseRulesTakesFocus() {
        QFETCH(HelpWindow, which);
        WindowGuard guard(CreateHelpWindow(which));
        QWidget *window = guard.window;
        QVERIFY(ShowActive(window));
        QAbstractButton *button = CloseRules(window);
        QCOMPARE(QApplication::focusWidget(), button);

        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
            QTest::keyClick(window->windowHandle(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(QApplication::focusWidget(), button);
        }

        const auto children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(children.size() > 10);
        for (QWidget *child : children) {
            const QPoint centre = child->geometry().center();
            if (button->geometry().contains(centre)) continue;
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
            QVERIFY2(QApplication::focusWidget() == button, qPrintable(Described(*child)));
        }
        QVERIFY(window->isVisible());
    }

    void textsFitTheirBoxes_data() {
        QTest::addColumn<HelpWindow>("which");
        QTest::addColumn<qsizetype>("label"); // which of the window's labels, in the order it made them
        for (const WindowCase &window : kWindows) {
            const std::unique_ptr<QWidget> made(CreateHelpWindow(window.which));
            const auto labels = made->findChildren<QLabel *>();
            QVERIFY(!labels.isEmpty());
            for (qsizetype i = 0; i < labels.size(); ++i)
                QTest::addRow("%s %lld %s", window.objectName, static_cast<long long>(i),
                              qPrintable(Described(*labels[i])))
                    << window.which << i;
        }
    }

    // Each text, wrapped the way its label wraps it and in its label's font, needs no more room
    // than its box: nothing is cut off at the right or the bottom.
    void textsFitTheirBoxes() {
        QFETCH(HelpWindow, which);
        QFETCH(qsizetype, label);
        const std::unique_ptr<QWidget> window(CreateHelpWindow(which));
        const QLabel *shown = window->findChildren<QLabel *>().value(label);
        QVERIFY(shown);
        const QRect box = shown->contentsRect();
        const QRect needed = TextRect(*shown);
        QVERIFY2(box.contains(needed), qPrintable(QStringLiteral("\"%1\" in %2 %3pt needs %4x%5 at %6,%7, box %8x%9")
                                                      .arg(shown->text(), QFontInfo(shown->font()).family())
                                                      .arg(shown->font().pointSizeF())
                                                      .arg(needed.width())
                                                      .arg(needed.height())
                                                      .arg(needed.x())
                                                      .arg(needed.y())
                                                      .arg(box.width())
                                                      .arg(box.height())));
    }

    void drawnTextsFitTheirBoxes_data() { textsFitTheirBoxes_data(); }

    // The text as drawn on screen, in a box as wide as its own but taller, has no ink below its
    // own box: no descender and no line is cut off at the bottom.
    void drawnTextsFitTheirBoxes() {
        QFETCH(HelpWindow, which);
        QFETCH(qsizetype, label);
        const std::unique_ptr<QWidget> window(CreateHelpWindow(which));
        auto *shown = window->findChildren<QLabel *>().value(label);
        QVERIFY(shown);
        const QSize box = shown->size();
        const QImage inBox = Drawn(*shown, box);
        QVERIFY2(FirstInkedRow(inBox, 0) >= 0, "nothing drawn");
        const QImage taller = Drawn(*shown, box + QSize(0, box.height() + 100));
        const int boxBottom = qCeil(box.height() * shown->devicePixelRatioF());
        const int below = FirstInkedRow(taller, boxBottom);
        QVERIFY2(below < 0,
                 qPrintable(QStringLiteral("\"%1\" in %2 %3pt at scale %4: ink at device row %5, box ends at %6")
                                .arg(shown->text(), QFontInfo(shown->font()).family())
                                .arg(shown->font().pointSizeF())
                                .arg(shown->devicePixelRatioF())
                                .arg(below)
                                .arg(boxBottom)));
    }

    void textsStayApart_data() { AddWindowRows(); }

    // No text runs into another, not even where two boxes overlap (the first two lines of advice
    // under "For Decimal Questions:").
    void textsStayApart() {
        QFETCH(HelpWindow, which);
        const std::unique_ptr<QWidget> window(CreateHelpWindow(which));
        const auto labels = window->findChildren<QLabel *>();
        for (qsizetype i = 0; i < labels.size(); ++i) {
            for (qsizetype j = i + 1; j < labels.size(); ++j) {
                QVERIFY2(!VisibleTextRect(*labels[i]).intersects(VisibleTextRect(*labels[j])),
                         qPrintable(Described(*labels[i]) + QStringLiteral(" and ") + Described(*labels[j])));
            }
        }
    }
};

QTEST_MAIN(TestRulesWindows)
#include "test_rules_windows.moc"
