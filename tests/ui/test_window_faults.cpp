// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a student can leave behind in the window without meaning harm: the sentence of a failed
// Print to File after the cause is gone, a bad number in the count box that "Division Only" hides,
// a home folder whose name is not valid UTF-8, a paste of megabytes into an answer box. What the
// window meets besides: a worksheet file that another program keeps locked, and the last question
// number.

#include "tests/ui/main_window_fixture.h"

#include "tests/support/lock_holder.h"

#include "ui/operation_choice.h"
#include "ui/worksheet_folder.h"
#include "worksheet/worksheet_files.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace fs = std::filesystem;

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Sets HOME for as long as it lives.
class HomeFolder {
public:
    explicit HomeFolder(const std::string &path) {
        if (const char *earlier = std::getenv("HOME")) earlier_ = earlier;
        setenv("HOME", path.c_str(), 1);
    }
    ~HomeFolder() {
        if (earlier_)
            setenv("HOME", earlier_->c_str(), 1);
        else
            unsetenv("HOME");
    }
    HomeFolder(const HomeFolder &) = delete;
    HomeFolder &operator=(const HomeFolder &) = delete;

private:
    std::optional<std::string> earlier_;
};

QByteArray FileBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}

void WriteFile(const fs::path &path, const QByteArray &bytes) {
    std::ofstream(path, std::ios::binary) << bytes.toStdString();
}

QString Feedback(const MainWindow &window) { return Control<QLabel>(window, names::feedbackLabel)->text(); }

// Makes an integer problem of two terms, `first` and `second`, with the next press of Integer.
void ScriptIntegerProblem(ScriptedRandomSource &random, int first, int second) {
    for (const int term : {first, second}) {
        random.Add(SignDrawFor(term > 0 ? 1 : -1));
        random.Add(DrawFor(std::abs(term), 100));
    }
}

} // namespace

class TestWindowFaults : public QObject {
    Q_OBJECT

private slots:
    void init() { settings_ = std::make_unique<TemporarySettings>(); }

    void successfulPressClearsTheSentenceOfAFailedOne_data();
    void successfulPressClearsTheSentenceOfAFailedOne();
    void hiddenCountBoxNeverBlocksAProblem_data();
    void hiddenCountBoxNeverBlocksAProblem();
    void homeFolderNameNotUtf8();
    void pasteOfMegabytesIntoAnAnswerBox();
    void worksheetLockedByAnotherProgram_data();
    void worksheetLockedByAnotherProgram();
    void lastQuestionNumber();
    void pressBehindAGivenUpPressWaitsItsOwnTime();
    void closingWhilePressesWait_data();
    void closingWhilePressesWait();

private:
    std::unique_ptr<TemporarySettings> settings_;
};

void TestWindowFaults::successfulPressClearsTheSentenceOfAFailedOne_data() {
    QTest::addColumn<QString>("between"); // what the feedback line shows when the press works
    QTest::addColumn<bool>("cleared");
    QTest::newRow("the failed press's sentence") << "" << true;
    QTest::newRow("a verdict given since") << "Correct" << false;
}

void TestWindowFaults::successfulPressClearsTheSentenceOfAFailedOne() {
    QFETCH(QString, between);
    QFETCH(bool, cleared);
    QTemporaryDir dir;
    const fs::path folder = fs::path(dir.path().toStdString()) / "not made yet";
    MainWindow window(PlainHelpWindow, folder, std::make_unique<ScriptedRandomSource>());

    Control<PictureButton>(window, names::printButton)->click();
    const QString failure = Control<QLabel>(window, names::feedbackLabel)->text();
    QVERIFY2(failure.contains(QStringLiteral("press Print to File again")), qPrintable(failure));
    Control<PictureButton>(window, names::printButton)->click(); // the cause is still there: the sentence stays
    QCOMPARE(Control<QLabel>(window, names::feedbackLabel)->text(), failure);

    fs::create_directory(folder);
    if (!between.isEmpty()) window.SetFeedback(between.toStdString());
    Control<PictureButton>(window, names::printButton)->click();

    QVERIFY(fs::exists(folder / kAnswersFileName));
    QCOMPARE(window.State().questionNumber, 2);
    QCOMPARE(Control<QLabel>(window, names::feedbackLabel)->text(), cleared ? QString() : between);
}

void TestWindowFaults::hiddenCountBoxNeverBlocksAProblem_data() {
    QTest::addColumn<QString>("count"); // left in the count box before "Division Only" hid it
    QTest::addColumn<QString>("button");
    for (const char *count : {"1e9", "32768", "99999999999", "-7", "12"}) {
        for (const char *button : {names::integerButton, names::decimalButton, names::fractionButton})
            QTest::addRow("%s, %s", count, button) << count << button;
    }
}

void TestWindowFaults::hiddenCountBoxNeverBlocksAProblem() {
    QFETCH(QString, count);
    QFETCH(QString, button);
    MainWindow window(PlainHelpWindow, fs::temp_directory_path());
    QVERIFY(ShowAndActivate(window));
    Control<DropDownBox>(window, names::countChoice)->setEditText(count);
    PickOperation(window, QLatin1String(kDivisionOnly));
    QVERIFY(Control<DropDownBox>(window, names::countChoice)->isHidden());

    window.findChild<QAbstractButton *>(button)->click();

    QCOMPARE(Control<QLabel>(window, names::feedbackLabel)->text(), QString());
    QVERIFY(!Control<ProblemLabel>(window, names::problemLabel)->text().isEmpty());
    QCOMPARE(window.State().termCount, 2);
}

void TestWindowFaults::homeFolderNameNotUtf8() {
    QTemporaryDir dir;
    const fs::path home = fs::path(dir.path().toStdString()) / "caf\xe9 \xff"; // Latin-1 bytes
    QVERIFY(fs::create_directory(home));
    const HomeFolder homeFolder(home.string());
    QCOMPARE(WorksheetFolder().string(), home.string());

    MainWindow window(PlainHelpWindow, WorksheetFolder(), std::make_unique<ScriptedRandomSource>());
    Control<PictureButton>(window, names::printButton)->click();
    QCOMPARE(Control<QLabel>(window, names::feedbackLabel)->text(), QString());
    QVERIFY(fs::is_regular_file(home / kQuestionsFileName));
    QVERIFY(fs::is_regular_file(home / kAnswersFileName));
}

void TestWindowFaults::pasteOfMegabytesIntoAnAnswerBox() {
    MainWindow window(PlainHelpWindow, fs::temp_directory_path(), std::make_unique<ScriptedRandomSource>());
    QVERIFY(ShowAndActivate(window));
    window.ShowSingleAnswerLayout();
    const QString pasted = QStringLiteral("-4.1") + QString(10'000'000, QLatin1Char('7'));
    QGuiApplication::clipboard()->setText(pasted);
    if (QGuiApplication::clipboard()->text() != pasted) QSKIP("this platform has no clipboard to paste from");

    Control<AnswerBox>(window, names::answerBox)->paste();

    QCOMPARE(Control<AnswerBox>(window, names::answerBox)->text(), pasted.left(kAnswerBoxMaxLength));
}

void TestWindowFaults::worksheetLockedByAnotherProgram_data() {
    QTest::addColumn<QString>("locked");
    QTest::addColumn<bool>("letGo"); // whether the other program lets go while the press waits
    for (const char *file : {kQuestionsFileName, kAnswersFileName}) {
        QTest::addRow("%s, let go while waiting", file) << QString::fromLatin1(file) << true;
        QTest::addRow("%s, held for good", file) << QString::fromLatin1(file) << false;
    }
}

void TestWindowFaults::worksheetLockedByAnotherProgram() {
    // The press returns at once, saying the worksheet is busy, and the window goes on answering
    // the student while it waits; the presses are written in order once the lock is let go, or
    // refused with nothing written when it is not.
    QFETCH(QString, locked);
    QFETCH(bool, letGo);
    QTemporaryDir dir;
    const fs::path folder(dir.path().toStdString());
    const QByteArray questionsBefore = " 1     ( 2)=_______________\r\n\r\n\r\n\r\n";
    const QByteArray answersBefore = " 1       2\r\n\r\n";
    WriteFile(folder / kQuestionsFileName, questionsBefore);
    WriteFile(folder / kAnswersFileName, answersBefore);
    const fs::path lockedPath = folder / locked.toStdString();

    auto source = std::make_unique<ScriptedRandomSource>();
    ScriptedRandomSource *random = source.get();
    MainWindow window(PlainHelpWindow, folder, std::move(source));
    QVERIFY(ShowAndActivate(window));
    ScriptIntegerProblem(*random, 57, -3);
    Control<PictureButton>(window, names::integerButton)->click();
    QCOMPARE(window.State().answer, 54.0);
    const std::string firstProblem = window.State().problemText;

    LockHolder holder(lockedPath);
    QVERIFY(holder.IsHeld());
    Control<PictureButton>(window, names::printButton)->click();
    const QString busy = QString::fromStdString(BusySentence(lockedPath.string()));
    QCOMPARE(Feedback(window), busy);
    QCOMPARE(window.State().questionNumber, 1);
    // A second press waits behind the first, for the same problem.
    Control<PictureButton>(window, names::printButton)->click();

    // The student goes on: a new problem while the presses wait.
    ScriptIntegerProblem(*random, 12, -5);
    Control<PictureButton>(window, names::integerButton)->click();
    QVERIFY(window.State().problemText != firstProblem);
    QCOMPARE(FileBytes(folder / kQuestionsFileName), questionsBefore);
    QCOMPARE(FileBytes(folder / kAnswersFileName), answersBefore);

    if (letGo) {
        holder.Release();
        QTRY_COMPARE_WITH_TIMEOUT(window.State().questionNumber, 3, kPatienceMs);
        const QByteArray problem = QByteArray::fromStdString(firstProblem);
        QCOMPARE(FileBytes(folder / kQuestionsFileName), questionsBefore + " 1     " + problem +
                                                             "=_______________\r\n\r\n\r\n\r\n" + " 2     " + problem +
                                                             "=_______________\r\n\r\n\r\n\r\n");
        QCOMPARE(FileBytes(folder / kAnswersFileName), answersBefore + " 1       54\r\n\r\n 2       54\r\n\r\n");
        QCOMPARE(Feedback(window), QString());
        return;
    }
    const QString refused = QString::fromStdString(StayedBusySentence(lockedPath.string()));
    QTRY_COMPARE_WITH_TIMEOUT(Feedback(window), refused, kPatienceMs);
    // Each press waits its own time: the second gives up after the first.
    QTRY_COMPARE_WITH_TIMEOUT(window.WaitingPrintCount(), 0, kPatienceMs);
    QCOMPARE(Feedback(window), refused);
    QCOMPARE(window.State().questionNumber, 1);
    QCOMPARE(FileBytes(folder / kQuestionsFileName), questionsBefore);
    QCOMPARE(FileBytes(folder / kAnswersFileName), answersBefore);

    // Nothing is left waiting: once the lock is let go, a new press writes its own entry at once.
    holder.Release();
    Control<PictureButton>(window, names::printButton)->click();
    QCOMPARE(window.State().questionNumber, 2);
    QCOMPARE(FileBytes(folder / kAnswersFileName), answersBefore + " 1       7\r\n\r\n");
    QCOMPARE(Feedback(window), QString());
}

void TestWindowFaults::lastQuestionNumber() {
    // Every number up to 32767 is written, in both files; then the numbers are used up.
    QTemporaryDir dir;
    const fs::path folder(dir.path().toStdString());
    MainWindow window(PlainHelpWindow, folder, std::make_unique<ScriptedRandomSource>());
    auto *print = Control<PictureButton>(window, names::printButton);
    while (window.State().questionNumber < 32767 && Feedback(window).isEmpty()) print->click();
    QCOMPARE(Feedback(window), QString());
    QCOMPARE(window.State().questionNumber, 32767);
    const QByteArray questionsBefore = FileBytes(folder / kQuestionsFileName);
    const QByteArray answersBefore = FileBytes(folder / kAnswersFileName);
    QVERIFY(answersBefore.endsWith(" 32766       0\r\n\r\n"));

    print->click();
    const QString usedUp = QString::fromStdString(NumbersUsedUpSentence());
    QCOMPARE(Feedback(window), usedUp);
    QCOMPARE(FileBytes(folder / kQuestionsFileName), questionsBefore + " 32767     =_______________\r\n\r\n\r\n\r\n");
    QCOMPARE(FileBytes(folder / kAnswersFileName), answersBefore + " 32767       0\r\n\r\n");

    // No number is written twice.
    window.ClearFeedback();
    print->click();
    QCOMPARE(Feedback(window), usedUp);
    QCOMPARE(FileBytes(folder / kAnswersFileName), answersBefore + " 32767       0\r\n\r\n");
    QCOMPARE(window.State().questionNumber, 32767);
}

void TestWindowFaults::pressBehindAGivenUpPressWaitsItsOwnTime() {
    // Two presses while another program holds the file: the first gives up after its time; the
    // second, which waited behind it, waits as long again in its turn, and is written when the
    // file comes free then.
    QTemporaryDir dir;
    const fs::path folder(dir.path().toStdString());
    WriteFile(folder / kQuestionsFileName, {});
    WriteFile(folder / kAnswersFileName, {});
    MainWindow window(PlainHelpWindow, folder, std::make_unique<ScriptedRandomSource>());
    LockHolder holder(folder / kQuestionsFileName);
    QVERIFY(holder.IsHeld());
    auto *print = Control<PictureButton>(window, names::printButton);
    print->click();
    print->click();
    QCOMPARE(window.WaitingPrintCount(), 2);

    const QString refused = QString::fromStdString(StayedBusySentence((folder / kQuestionsFileName).string()));
    QTRY_COMPARE_WITH_TIMEOUT(Feedback(window), refused, kPatienceMs);
    QCOMPARE(window.WaitingPrintCount(), 1);
    holder.Release();

    QTRY_COMPARE_WITH_TIMEOUT(window.State().questionNumber, 2, kPatienceMs);
    QCOMPARE(window.WaitingPrintCount(), 0);
    QCOMPARE(FileBytes(folder / kAnswersFileName), QByteArray(" 1       0\r\n\r\n"));
    // The lost press is still told of, until the student presses again.
    QCOMPARE(Feedback(window), refused);
}

void TestWindowFaults::closingWhilePressesWait_data() {
    QTest::addColumn<QString>("answer"); // what happens while the question is shown
    QTest::newRow("close without writing") << "close";
    QTest::newRow("keep waiting") << "keep";
    QTest::newRow("the file comes free meanwhile") << "free";
}

void TestWindowFaults::closingWhilePressesWait() {
    // Closing the window while presses wait for a busy worksheet asks first, naming how many.
    QFETCH(QString, answer);
    QTemporaryDir dir;
    const fs::path folder(dir.path().toStdString());
    WriteFile(folder / kQuestionsFileName, {});
    WriteFile(folder / kAnswersFileName, {});
    MainWindow window(PlainHelpWindow, folder, std::make_unique<ScriptedRandomSource>());
    QVERIFY(ShowAndActivate(window));
    LockHolder holder(folder / kAnswersFileName);
    QVERIFY(holder.IsHeld());
    auto *print = Control<PictureButton>(window, names::printButton);
    print->click();
    print->click();
    print->click();

    window.findChild<QAction *>(QString::fromLatin1(names::exitItem))->trigger();
    const QPointer<QMessageBox> question = window.findChild<QMessageBox *>(
        QString::fromLatin1(names::closeWithoutWritingQuestion));
    QVERIFY(question);
    QTRY_VERIFY_WITH_TIMEOUT(question->isVisible(), kPatienceMs);
    QVERIFY2(question->text().startsWith(QStringLiteral("3 presses of Print to File are still waiting")),
             qPrintable(question->text()));
    QVERIFY(window.isVisible());

    if (answer == "close") {
        Control<QPushButton>(*question, names::closeWithoutWritingButton)->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.WaitingPrintCount(), 0);
        holder.Release();
        QCOMPARE(FileBytes(folder / kQuestionsFileName), QByteArray());
        QCOMPARE(FileBytes(folder / kAnswersFileName), QByteArray());
        return;
    }
    if (answer == "keep") {
        Control<QPushButton>(*question, names::keepWaitingButton)->click();
        QVERIFY(window.isVisible());
        holder.Release();
        QTRY_COMPARE_WITH_TIMEOUT(window.WaitingPrintCount(), 0, kPatienceMs);
        QVERIFY(window.isVisible());
        QVERIFY(question.isNull());
        // All three, unless a machine slow enough kept the first past its own wait.
        QVERIFY(window.State().questionNumber >= 3);
        return;
    }
    // Nothing is left to lose once they are written: the window closes as it was asked to.
    holder.Release();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kPatienceMs);
    QVERIFY(window.State().questionNumber >= 3);
}

QTEST_MAIN(TestWindowFaults)
#include "test_window_faults.moc"
