// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a student can leave behind in the window without meaning harm: the sentence of a failed
// Print to File after the cause is gone, a bad number in the count box that "Division Only" hides,
// a home folder whose name is not valid UTF-8, a paste of megabytes into an answer box.

#include "main_window_fixture.h"

#include "operation_choice.h"
#include "worksheet_files.h"
#include "worksheet_folder.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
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
    frmMain window(PlainHelpWindow, folder, std::make_unique<ScriptedRandomSource>());

    Control<PictureButton>(window, "cmdPrint")->click();
    const QString failure = Control<QLabel>(window, "lblfeedback")->text();
    QVERIFY2(failure.contains(QStringLiteral("press Print to File again")), qPrintable(failure));
    Control<PictureButton>(window, "cmdPrint")->click(); // the cause is still there: the sentence stays
    QCOMPARE(Control<QLabel>(window, "lblfeedback")->text(), failure);

    fs::create_directory(folder);
    if (!between.isEmpty()) window.SetFeedback(between.toStdString());
    Control<PictureButton>(window, "cmdPrint")->click();

    QVERIFY(fs::exists(folder / kAnswersFileName));
    QCOMPARE(window.State().QuestionNumber, 2);
    QCOMPARE(Control<QLabel>(window, "lblfeedback")->text(), cleared ? QString() : between);
}

void TestWindowFaults::hiddenCountBoxNeverBlocksAProblem_data() {
    QTest::addColumn<QString>("count"); // left in the count box before "Division Only" hid it
    QTest::addColumn<QString>("button");
    for (const char *count : {"1e9", "32768", "99999999999", "-7", "12"}) {
        for (const char *button : {"cmdWhole", "cmdMedium", "cmdHard"})
            QTest::addRow("%s, %s", count, button) << count << button;
    }
}

void TestWindowFaults::hiddenCountBoxNeverBlocksAProblem() {
    QFETCH(QString, count);
    QFETCH(QString, button);
    frmMain window(PlainHelpWindow, fs::temp_directory_path());
    QVERIFY(ShowAndActivate(window));
    Control<DropDownBox>(window, "ComboNumber")->setEditText(count);
    PickOperation(window, QLatin1String(kDivisionOnly));
    QVERIFY(Control<DropDownBox>(window, "ComboNumber")->isHidden());

    window.findChild<QAbstractButton *>(button)->click();

    QCOMPARE(Control<QLabel>(window, "lblfeedback")->text(), QString());
    QVERIFY(!Control<ProblemLabel>(window, "lblProblem")->text().isEmpty());
    QCOMPARE(window.State().TermCount, 2);
}

void TestWindowFaults::homeFolderNameNotUtf8() {
    QTemporaryDir dir;
    const fs::path home = fs::path(dir.path().toStdString()) / "caf\xe9 \xff"; // Latin-1 bytes
    QVERIFY(fs::create_directory(home));
    const HomeFolder homeFolder(home.string());
    QCOMPARE(WorksheetFolder().string(), home.string());

    frmMain window(PlainHelpWindow, WorksheetFolder(), std::make_unique<ScriptedRandomSource>());
    Control<PictureButton>(window, "cmdPrint")->click();
    QCOMPARE(Control<QLabel>(window, "lblfeedback")->text(), QString());
    QVERIFY(fs::is_regular_file(home / kQuestionsFileName));
    QVERIFY(fs::is_regular_file(home / kAnswersFileName));
}

void TestWindowFaults::pasteOfMegabytesIntoAnAnswerBox() {
    frmMain window(PlainHelpWindow, fs::temp_directory_path(), std::make_unique<ScriptedRandomSource>());
    QVERIFY(ShowAndActivate(window));
    window.ShowSingleAnswerLayout();
    const QString pasted = QStringLiteral("-4.1") + QString(10'000'000, QLatin1Char('7'));
    QGuiApplication::clipboard()->setText(pasted);
    if (QGuiApplication::clipboard()->text() != pasted) QSKIP("this platform has no clipboard to paste from");

    Control<AnswerBox>(window, "txtSolution")->paste();

    QCOMPARE(Control<AnswerBox>(window, "txtSolution")->text(), pasted.left(kAnswerBoxMaxLength));
}

QTEST_MAIN(TestWindowFaults)
#include "test_window_faults.moc"
