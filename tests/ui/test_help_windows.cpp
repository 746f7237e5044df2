// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The Help menu's windows: one of each, independent of the main window, brought to the front,
// re-shown where they were, re-created after being closed, destroyed by the close step.

#include "tests/ui/main_window_fixture.h"

#include <QApplication>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Delivers only the DeferredDelete events queued so far, so a window whose close scheduled its
// deletion is really destroyed before the checks that follow look at it; other posted events stay
// in the queue.
void DeliverDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Counts top-level widgets whose title equals `title` exactly, so a reused help window gives 1 and
// a duplicate created beside it gives 2 or more.
int TopLevelsTitled(const QString &title) {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowTitle() == title) ++count;
    return count;
}

} // namespace

class TestHelpWindows : public QObject {
    Q_OBJECT

private slots:
    void menuItemOpensItsWindow_data();
    void menuItemOpensItsWindow();
    void secondChoiceBringsTheSameWindowToFront();
    void hiddenWindowComesBackWhereItWas();
    void windowClosedFromTitleBarIsCreatedAfresh();
    void mainWindowKeepsWorking();
    void closeStepDestroysEveryHelpWindowNewestFirst();

private:
    TemporarySettings settings_;
};

// Each row is tagged with the menu item's object name, which the test looks up through
// currentDataTag; the column holds the enum's int value, which is also the number in the window's
// title.
void TestHelpWindows::menuItemOpensItsWindow_data() {
    QTest::addColumn<int>("which");
    QTest::newRow(names::questionsItem) << int(HelpWindow::Questions);
    QTest::newRow(names::additionSubtractionRulesItem) << int(HelpWindow::AdditionSubtractionRules);
    QTest::newRow(names::multiplicationDivisionRulesItem) << int(HelpWindow::MultiplicationDivisionRules);
    QTest::newRow(names::orderOfOperationsItem) << int(HelpWindow::OrderOfOperations);
}

void TestHelpWindows::menuItemOpensItsWindow() {
    QFETCH(int, which);
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));

    // The data tag is the QAction's object name, so a renamed action makes findChild return null
    // and the test crash rather than pass.
    window->findChild<QAction *>(QString::fromLatin1(QTest::currentDataTag()))->trigger();

    // Exactly one help window exists after one menu choice: the chosen kind's is non-null and
    // every other kind's is still null, so no window is created ahead of its first use.
    for (const HelpWindow kind : {HelpWindow::Questions, HelpWindow::AdditionSubtractionRules,
                                  HelpWindow::MultiplicationDivisionRules, HelpWindow::OrderOfOperations})
        QCOMPARE(window->HelpWindowOf(kind) != nullptr, int(kind) == which);
    QWidget *help = window->HelpWindowOf(HelpWindow(which));
    // The title is "Rules" followed by the enum's int value, e.g. Questions gives "Rules 0" and
    // MultiplicationDivisionRules "Rules 2", the titles the counting checks below rely on.
    QCOMPARE(help->windowTitle(), QStringLiteral("Rules %1").arg(which));
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    // No parent and no modality keep the help window independent: the main window keeps taking
    // input while it is open, as mainWindowKeepsWorking checks.
    QCOMPARE(help->parentWidget(), nullptr);
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QVERIFY(QTest::qWaitForWindowActive(help, kPatienceMs));
}

void TestHelpWindows::secondChoiceBringsTheSameWindowToFront() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    Control<QAction>(*window, names::questionsItem)->trigger();
    QPointer<QWidget> first = window->HelpWindowOf(HelpWindow::Questions);
    QVERIFY(QTest::qWaitForWindowActive(first, kPatienceMs));

    // The main window is made active again first; otherwise the help window would still be active
    // and the wait below would pass even if the second choice did nothing.
    QVERIFY(ShowAndActivate(*window));
    Control<QAction>(*window, names::questionsItem)->trigger();
    // QPointer would read null had the first window been destroyed and another made, so equality
    // here proves the same object was reused.
    QCOMPARE(window->HelpWindowOf(HelpWindow::Questions), first.data());
    QCOMPARE(TopLevelsTitled(QStringLiteral("Rules 0")), 1);
    QVERIFY(QTest::qWaitForWindowActive(first, kPatienceMs));

    // Even from the task bar.
    first->showMinimized();
    // A minimized window must be restored, not only raised, for the wait below to see it active.
    QVERIFY(ShowAndActivate(*window));
    Control<QAction>(*window, names::questionsItem)->trigger();
    QVERIFY(!first->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(first, kPatienceMs));
    QCOMPARE(TopLevelsTitled(QStringLiteral("Rules 0")), 1);
}

void TestHelpWindows::hiddenWindowComesBackWhereItWas() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    Control<QAction>(*window, names::additionSubtractionRulesItem)->trigger();
    QWidget *help = window->HelpWindowOf(HelpWindow::AdditionSubtractionRules);
    // The move waits until the window is exposed, so the frame geometry recorded next is the
    // placed one and includes the window manager's frame.
    QVERIFY(QTest::qWaitForWindowExposed(help, kPatienceMs));
    help->move(310, 170);
    const QRect placed = help->frameGeometry();

    help->hide(); // what its "Close Rules" button does
    QVERIFY(!help->isVisible());
    Control<QAction>(*window, names::additionSubtractionRulesItem)->trigger();

    QCOMPARE(window->HelpWindowOf(HelpWindow::AdditionSubtractionRules), help);
    QVERIFY(help->isVisible());
    // Frame geometry covers position and size together, so the window must come back exactly where
    // it was moved, not re-centred.
    QCOMPARE(help->frameGeometry(), placed);
}

void TestHelpWindows::windowClosedFromTitleBarIsCreatedAfresh() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    Control<QAction>(*window, names::multiplicationDivisionRulesItem)->trigger();
    QPointer<QWidget> first = window->HelpWindowOf(HelpWindow::MultiplicationDivisionRules);
    QVERIFY(QTest::qWaitForWindowExposed(first, kPatienceMs));

    // close() returns true when the close is accepted; the window's deletion is then only queued,
    // hence the delivery before the null check.
    QVERIFY(first->close());
    DeliverDeferredDeletes();
    QVERIFY(first.isNull());
    // Once the window is gone, the main window no longer reports it, so the next menu choice has
    // to build a new one.
    QCOMPARE(window->HelpWindowOf(HelpWindow::MultiplicationDivisionRules), nullptr);
    QVERIFY(window->isVisible());

    Control<QAction>(*window, names::multiplicationDivisionRulesItem)->trigger();
    QWidget *second = window->HelpWindowOf(HelpWindow::MultiplicationDivisionRules);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    // Exactly one "Rules 2" window proves the new one replaced the old rather than joining it.
    QCOMPARE(TopLevelsTitled(QStringLiteral("Rules 2")), 1);
}

void TestHelpWindows::mainWindowKeepsWorking() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    Control<QAction>(*window, names::orderOfOperationsItem)->trigger();
    QVERIFY(QTest::qWaitForWindowActive(window->HelpWindowOf(HelpWindow::OrderOfOperations), kPatienceMs));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // Each term takes two draws, a sign draw and then a magnitude out of 100: +10 and +20, so the
    // integer problem's answer is 10 + 20 = 30.
    for (const float draw : {SignDrawFor(1), DrawFor(10, 100), SignDrawFor(1), DrawFor(20, 100)})
        window.random->Add(draw);
    QTest::mouseClick(Control<PictureButton>(*window, names::integerButton), Qt::LeftButton);
    QCOMPARE(window->State().answer, 30.0);
    QVERIFY(window->HelpWindowOf(HelpWindow::OrderOfOperations)->isVisible());
}

void TestHelpWindows::closeStepDestroysEveryHelpWindowNewestFirst() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    QStringList destroyed;
    for (QAction *item : Controls<QAction>(
             *window, {names::orderOfOperationsItem, names::questionsItem, names::additionSubtractionRulesItem}))
        item->trigger();
    const std::pair<HelpWindow, QString> created[] = {{HelpWindow::OrderOfOperations, "order"},
                                                      {HelpWindow::Questions, "questions"},
                                                      {HelpWindow::AdditionSubtractionRules, "add"}};
    QList<QPointer<QWidget>> helps;
    for (const auto &[which, name] : created) {
        QWidget *help = window->HelpWindowOf(which);
        helps << help;
        // The name is copied into the slot, while `destroyed` is captured by reference; it
        // outlives every help window, since all are destroyed inside window->close() below.
        connect(help, &QObject::destroyed, this, [&destroyed, name = name] { destroyed << name; });
    }
    // A hidden help window must still be destroyed by the close step, and in its place in the
    // order.
    helps[1]->hide(); // hidden by "Close Rules", still there

    // No deferred deletes are delivered after this close, so the help windows are destroyed
    // synchronously within it: opened order, questions, add, destroyed add, questions, order.
    QVERIFY(window->close());

    QCOMPARE(destroyed, QStringList({"add", "questions", "order"}));
    for (const auto &help : helps) QVERIFY(help.isNull());
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TestHelpWindows)
#include "test_help_windows.moc"
