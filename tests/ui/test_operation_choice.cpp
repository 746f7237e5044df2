// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Picking an operation adapts the window; typing one does not, but the next problem reads it.

#include "tests/ui/main_window_fixture.h"

#include "ui/operation_choice.h"

#include <QAbstractItemView>
#include <QApplication>

#include <functional>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

void CompareArrangement(MainWindow &window, const QString &prompt, bool termCount, bool threeButtons,
                        bool orderOfOperations) {
    // Visibility is only meaningful once the window is shown, so every caller shows the window
    // before calling this. The prompt label must always be visible. Each flag gives the expected
    // visibility of its control, and the three answer-kind buttons all share one flag.
    const auto visible = [&window](const char *name) { return Control<QWidget>(window, name)->isVisible(); };
    QVERIFY(visible(names::promptLabel));
    QCOMPARE(Control<QLabel>(window, names::promptLabel)->text(), prompt);
    QCOMPARE(visible(names::countChoice), termCount);
    for (const char *name : {names::integerButton, names::decimalButton, names::fractionButton})
        QCOMPARE(visible(name), threeButtons);
    QCOMPARE(visible(names::orderOfOperationsButton), orderOfOperations);
}

// Puts the window in the arrangement of another entry than `entry`, so that picking `entry`
// has something to change.
void ArrangeForAnotherEntry(MainWindow &window, int entry) {
    // Entry 5 starts from the entry at index 4, and every other entry starts from entry 5. In the
    // table those are Division Only and Order of Operations, whose arrangements differ from the
    // picked entry's in at least one flag. The text is read from the box itself, so this relies on
    // the box keeping the table's order.
    PickOperation(window, Control<QComboBox>(window, names::operationChoice)->itemText(entry == 5 ? 4 : 5));
}

void ScriptTwoTerms(ScriptedRandomSource &random) {
    // The first problem uses these four draws in this order. pickingLeavesProblemAndAnswersAlone
    // reads them as the terms 84 and -4.
    for (const float draw : {SignDrawFor(1), DrawFor(84, 100), SignDrawFor(-1), DrawFor(4, 100)}) random.Add(draw);
}

} // namespace

class TestOperationChoice : public QObject {
    Q_OBJECT

private slots:
    // All three `_data` slots that call Table share the same six rows.
    void arrangementOfEachEntry_data() { Table(); }
    void arrangementOfEachEntry();
    void arrangementOfTextOutsideTheList_data();
    void arrangementOfTextOutsideTheList();
    void pickedInOpenList_data() { Table(); }
    void pickedInOpenList();
    void steppedToWithArrowKeys_data() { Table(); }
    void steppedToWithArrowKeys();
    void typedTextChangesNothingOnScreenButSteersNextProblem_data();
    void typedTextChangesNothingOnScreenButSteersNextProblem();
    void typedTextIsNeverCompletedOrListed();
    void pickingLeavesProblemAndAnswersAlone();
    void hiddenTermCountComesBackUnchanged();
    void textOutsideTheListKeepsPrompt();

private:
    void Table();
    // `pick` receives the operation box and the row's entry index. It must leave the box on that
    // entry by user-like input.
    void PickAndCompare(const std::function<void(QComboBox &choice, int entry)> &pick);
    TemporarySettings settings_;
};

// There is one row per list entry, in list order. Each row's tag is the entry's exact text:
// arrangementOfEachEntry passes it to ArrangementFor, and PickAndCompare compares it with the
// box's current text. Renaming a tag therefore breaks both tests.
void TestOperationChoice::Table() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("termCount");
    QTest::addColumn<bool>("threeButtons");
    QTest::addColumn<bool>("orderOfOperations");
    const QString add = QStringLiteral("How many numbers do you want to add?");
    const QString subtract = QStringLiteral("How many numbers do you want to subtract?");
    const QString workWith = QStringLiteral("How many numbers do you want work with?");
    const QString round = QStringLiteral("Round decimal answers to the nearest thousandth.");
    QTest::newRow("Addition Only") << 0 << add << true << true << false;
    QTest::newRow("Subtraction Only") << 1 << subtract << true << true << false;
    QTest::newRow("Add Subtract Combination") << 2 << workWith << true << true << false;
    QTest::newRow("Multiplication Only") << 3 << workWith << true << true << false;
    QTest::newRow("Division Only") << 4 << round << false << true << false;
    QTest::newRow("Order of Operations") << 5 << workWith << true << false << true;
}

// The table alone, without a window: each entry's text gives the row's arrangement.
void TestOperationChoice::arrangementOfEachEntry() {
    QFETCH(QString, prompt);
    QFETCH(bool, termCount);
    QFETCH(bool, threeButtons);
    QFETCH(bool, orderOfOperations);
    const OperationArrangement arrangement = ArrangementFor(QTest::currentDataTag());
    // A null prompt marks text outside the list, so it is ruled out before the text is compared.
    QVERIFY(arrangement.prompt);
    QCOMPARE(QString::fromLatin1(arrangement.prompt), prompt);
    QCOMPARE(arrangement.termCount, termCount);
    QCOMPARE(arrangement.threeButtons, threeButtons);
    QCOMPARE(arrangement.orderOfOperations, orderOfOperations);
}

void TestOperationChoice::arrangementOfTextOutsideTheList_data() {
    // Matching is exact. A case difference, a trailing space, unrelated text and empty text all
    // fall outside the list.
    QTest::addColumn<QString>("text");
    QTest::newRow("entry in other case") << QStringLiteral("division only");
    QTest::newRow("entry with a trailing space") << QStringLiteral("Order of Operations ");
    QTest::newRow("no entry") << QStringLiteral("Fractions please");
    QTest::newRow("empty") << QString();
}

// Text that is no entry keeps the prompt and offers the term count and the three buttons.
void TestOperationChoice::arrangementOfTextOutsideTheList() {
    QFETCH(QString, text);
    const OperationArrangement arrangement = ArrangementFor(text.toStdString());
    // The prompt is null rather than empty, which means the window keeps whatever prompt it
    // already shows. textOutsideTheListKeepsPrompt checks this on screen.
    QCOMPARE(arrangement.prompt, nullptr);
    QVERIFY(arrangement.termCount);
    QVERIFY(arrangement.threeButtons);
    QVERIFY(!arrangement.orderOfOperations);
}

// Picks the row's entry the way `pick` does, from the arrangement of another entry, and compares
// the window with the row.
void TestOperationChoice::PickAndCompare(const std::function<void(QComboBox &choice, int entry)> &pick) {
    QFETCH(int, entry);
    QFETCH(QString, prompt);
    QFETCH(bool, termCount);
    QFETCH(bool, threeButtons);
    QFETCH(bool, orderOfOperations);
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    // The window starts from another entry's arrangement so that the pick has to change what is
    // shown. Otherwise a pick that did nothing could still pass.
    ArrangeForAnotherEntry(*window, entry);

    pick(*Control<DropDownBox>(*window, names::operationChoice), entry);

    // The box must show the row's entry before the arrangement is judged. This proves the pick
    // landed where it was meant to.
    QCOMPARE(Control<DropDownBox>(*window, names::operationChoice)->currentText(),
             QString::fromLatin1(QTest::currentDataTag()));
    CompareArrangement(*window, prompt, termCount, threeButtons, orderOfOperations);
}

void TestOperationChoice::pickedInOpenList() {
    PickAndCompare([](QComboBox &choice, int entry) {
        choice.showPopup();
        QAbstractItemView *list = choice.view();
        // The list opens in its own popup window. The test waits for it to be exposed so that the
        // item rectangles are laid out before the click.
        QVERIFY(QTest::qWaitForWindowExposed(list->window(), kPatienceMs));
        // The rectangle is in viewport coordinates, so clicking its centre hits that row.
        const QRect item = list->visualRect(list->model()->index(entry, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    });
}

void TestOperationChoice::steppedToWithArrowKeys() {
    PickAndCompare([](QComboBox &choice, int entry) {
        // Stand on a neighbour of the entry without picking it, then step onto the entry.
        const bool fromBelow = entry == 0;
        // For example, entry 0 starts on entry 1 and steps Up, while entry 4 starts on entry 3 and
        // steps Down.
        choice.setCurrentIndex(fromBelow ? entry + 1 : entry - 1);
        choice.setFocus();
        QTest::keyClick(&choice, fromBelow ? Qt::Key_Up : Qt::Key_Down);
    });
}

void TestOperationChoice::typedTextChangesNothingOnScreenButSteersNextProblem_data() {
    QTest::addColumn<QString>("typed");
    // Only whether `symbol` is "/" is read below. Any other value takes the branch where no
    // operation gets set.
    QTest::addColumn<QString>("symbol");
    // clang-format off
    QTest::newRow("exact entry text") << "Division Only" << "/";
    QTest::newRow("entry text in other case") << "division only" << "+";
    // clang-format on
}

void TestOperationChoice::typedTextChangesNothingOnScreenButSteersNextProblem() {
    QFETCH(QString, typed);
    QFETCH(QString, symbol);
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    // A count of 5 gives the case-different row five terms. The division row ignores it and makes
    // two.
    Control<DropDownBox>(*window, names::countChoice)->setEditText(QStringLiteral("5"));
    QComboBox *choice = Control<DropDownBox>(*window, names::operationChoice);
    choice->setFocus();
    // Selecting everything first makes the typed text replace the entry's text instead of being
    // appended to it.
    choice->lineEdit()->selectAll();

    QTest::keyClicks(choice, typed);
    // Both Return keys are pressed: the main one and the keypad one. Neither may add the text as
    // an item, so the count stays at 6, and neither may adapt the window.
    QTest::keyClick(choice, Qt::Key_Return);
    QTest::keyClick(choice, Qt::Key_Enter);

    QCOMPARE(choice->currentText(), typed);
    QCOMPARE(choice->count(), 6);
    // The window keeps the arrangement of Addition Only, the first entry, and no feedback appears.
    CompareArrangement(*window, QStringLiteral("How many numbers do you want to add?"), true, true, false);
    QCOMPARE(Control<QLabel>(*window, names::feedbackLabel)->text(), QString());

    // Division makes two terms whatever the count says; text that is no operation leaves the
    // operation as it was, which before any problem is none, so the terms are only listed.
    const int terms = symbol == QLatin1String("/") ? 2 : 5;
    // Each term takes one sign draw and one value draw. When `left()` is zero, the problem used
    // exactly 2 × terms draws: 4 for division and 10 otherwise.
    for (int term = 0; term < terms; ++term) {
        window.random->Add(SignDrawFor(1));
        window.random->Add(DrawFor(6 + term, 100));
    }
    Control<PictureButton>(*window, names::integerButton)->click();
    QCOMPARE(window.random->left(), std::size_t{0});
    QCOMPARE(window->State().termCount, Integer(terms));
    if (symbol == QLatin1String("/")) {
        QCOMPARE(window->State().currentOperation, std::optional<Operation>(Operation::Divide));
        QVERIFY(Control<ProblemLabel>(*window, names::problemLabel)->text().contains(QStringLiteral("/")));
    } else {
        QVERIFY(!window->State().currentOperation);
    }
}

void TestOperationChoice::typedTextIsNeverCompletedOrListed() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    // Both editable boxes are checked. Neither may complete the text "D1" nor insert it as an item
    // when Return is pressed.
    for (QComboBox *box : {static_cast<QComboBox *>(Control<DropDownBox>(*window, names::operationChoice)),
                           static_cast<QComboBox *>(Control<DropDownBox>(*window, names::countChoice))}) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, "D1");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->currentText(), QStringLiteral("D1"));
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, "1"); // "10" is an entry of the number list; "1" stays "1"
        QCOMPARE(box->currentText(), QStringLiteral("1"));
        QCOMPARE(box->findText(QStringLiteral("D1")), -1);
    }
}

void TestOperationChoice::pickingLeavesProblemAndAnswersAlone() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    ScriptTwoTerms(*window.random);
    Control<PictureButton>(*window, names::integerButton)->click();
    // 79 is wrong for 84 + (-4), so the first check leaves "Try Again!" on screen.
    QTest::keyClicks(Control<AnswerBox>(*window, names::answerBox), "79");
    Control<PictureButton>(*window, names::checkButton)->click();
    QCOMPARE(Control<QLabel>(*window, names::feedbackLabel)->text(), QStringLiteral("Try Again!"));
    // The whole-part box gets text even though it may be hidden, so a later reset of it would show
    // up.
    Control<AnswerBox>(*window, names::wholePartBox)->setText(QStringLiteral("kept"));
    const DrillState before = window->State();
    const QString problem = Control<ProblemLabel>(*window, names::problemLabel)->text();

    QComboBox *choice = Control<DropDownBox>(*window, names::operationChoice);
    choice->setFocus();
    // Five steps down from the first entry reach index 5. That pick changes the arrangement, so
    // the tests below show what it leaves alone.
    for (int step = 0; step < 5; ++step) QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentText(), QStringLiteral("Order of Operations"));

    // The whole drill state is compared at once, so any field the pick touched would fail here.
    QCOMPARE(window->State(), before);
    QCOMPARE(Control<ProblemLabel>(*window, names::problemLabel)->text(), problem);
    QCOMPARE(Control<QLabel>(*window, names::feedbackLabel)->text(), QStringLiteral("Try Again!"));
    QVERIFY(Control<AnswerBox>(*window, names::answerBox)->isVisible());
    QCOMPARE(Control<AnswerBox>(*window, names::answerBox)->text(), QStringLiteral("79"));
    QCOMPARE(Control<AnswerBox>(*window, names::wholePartBox)->text(), QStringLiteral("kept"));

    // The next check still judges the problem on screen: 84 + (-4) is 80.
    Control<AnswerBox>(*window, names::answerBox)->setText(QStringLiteral("80"));
    Control<PictureButton>(*window, names::checkButton)->click();
    QCOMPARE(Control<QLabel>(*window, names::feedbackLabel)->text(), QStringLiteral("Correct"));
}

void TestOperationChoice::hiddenTermCountComesBackUnchanged() {
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    // The count is set before it is hidden, to show that hiding and showing it keep its text.
    Control<DropDownBox>(*window, names::countChoice)->setEditText(QStringLiteral("7"));
    QComboBox *choice = Control<DropDownBox>(*window, names::operationChoice);
    choice->setFocus();
    // Four steps down from Addition Only reach Division Only, whose arrangement hides the term
    // count.
    for (int step = 0; step < 4; ++step) QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentText(), QStringLiteral("Division Only"));
    QVERIFY(!Control<DropDownBox>(*window, names::countChoice)->isVisible());
    QCOMPARE(Control<DropDownBox>(*window, names::countChoice)->currentText(), QStringLiteral("7"));

    QTest::keyClick(choice, Qt::Key_Home); // the edit field's own key: picks nothing
    QVERIFY(!Control<DropDownBox>(*window, names::countChoice)->isVisible());
    // Four steps up return to index 0, where the term count is shown again.
    for (int step = 0; step < 4; ++step) QTest::keyClick(choice, Qt::Key_Up);
    QCOMPARE(choice->currentText(), QStringLiteral("Addition Only"));
    QVERIFY(Control<DropDownBox>(*window, names::countChoice)->isVisible());
    QCOMPARE(Control<DropDownBox>(*window, names::countChoice)->currentText(), QStringLiteral("7"));
}

void TestOperationChoice::textOutsideTheListKeepsPrompt() {
    ScriptedMainWindow window;
    // The window is shown without being activated. Visibility checks need a shown window, and no
    // key input follows.
    window->show();
    ArrangeForAnotherEntry(*window, 0); // Order of Operations
    PickOperation(*window, QStringLiteral("Fractions please"));
    // Order of Operations' prompt stays on screen. The term count and the three buttons come back,
    // and the Order of Operations button is hidden, as ArrangementFor gives for text outside the
    // list.
    CompareArrangement(*window, QStringLiteral("How many numbers do you want work with?"), true, true, false);
}

// The test class is declared in this file with Q_OBJECT, so its moc output is included here.
// QTEST_MAIN runs each private slot in turn.
QTEST_MAIN(TestOperationChoice)
#include "test_operation_choice.moc"
