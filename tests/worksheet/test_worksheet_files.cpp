// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Print to File: the exact bytes appended to the two worksheet files, appending across runs, and
// presses that fail (no folder, a read-only folder or file, a FIFO, socket or device in place of a
// file, a full disk, a file size limit reached part way through an entry, numbering used up)
// leaving both files as they were, after which the next press writes the entry. A file that an
// earlier fault left ending inside an entry, a second copy of the program appending at the same
// time and a symbolic link to a file not made yet spoil no entry. A file locked by another program
// makes a press busy, writing nothing; a press never waits for its own lock.
#include "engine/drill_error.h"
#include "engine/drill_event.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/lock_holder.h"
#include "worksheet/appended_file.h"
#include "worksheet/worksheet_files.h"

#include <QtTest>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

using quorvel::DrillError;
using quorvel::DrillState;

namespace {

std::optional<QByteArray> ReadBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return QByteArray::fromStdString(bytes);
}

void WriteBytes(const fs::path &path, const QByteArray &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
}

DrillState StateWith(const std::string &problem, double answer, int questionNumber) {
    DrillState state;
    state.problemText = problem;
    state.answer = answer;
    state.questionNumber = static_cast<quorvel::Integer>(questionNumber);
    return state;
}

// An entry as it stands in the files written by an earlier run of the program.
const QByteArray kEarlierQuestions = " 1     [ 4-(-2)] *  5=_______________\r\n\r\n\r\n\r\n";
const QByteArray kEarlierAnswers = " 1       30\r\n\r\n";

const fs::path kQuestions = "Quorvel Questions.txt";
const fs::path kAnswers = "Quorvel Answers.txt";

// The two entries of one press, as the onePress rows show them byte for byte.
QByteArray NumberItem(int number) { return " " + QByteArray::number(number) + " "; }
QByteArray QuestionEntry(int number, const std::string &problem) {
    return NumberItem(number) + "    " + QByteArray::fromStdString(problem) + "=_______________\r\n\r\n\r\n\r\n";
}
QByteArray AnswerEntry(int number, const char *answerText) {
    return NumberItem(number) + "     " + answerText + "\r\n\r\n";
}

// Once what made a press fail is gone, the next press works: it writes the entry under the number
// the failed press would have used, after what each file held (absent counts as empty).
// `answerText` is the answer as written, with the blank that stands for a plus sign.
void ExpectNextPressWrites(DrillState &state, const fs::path &folder, const char *answerText) {
    const int number = state.questionNumber;
    const QByteArray questionsBefore = ReadBytes(folder / kQuestions).value_or(QByteArray());
    const QByteArray answersBefore = ReadBytes(folder / kAnswers).value_or(QByteArray());
    quorvel::PrintToFile(state, folder);
    QCOMPARE(ReadBytes(folder / kQuestions), questionsBefore + QuestionEntry(number, state.problemText));
    QCOMPARE(ReadBytes(folder / kAnswers), answersBefore + AnswerEntry(number, answerText));
    QCOMPARE(int{state.questionNumber}, number + 1);
}

// Whether this process may still write to `target`, a folder or a file, whose write permission was
// taken away. Permission bits stop everyone but a privileged user (root may write anywhere).
bool StillWritable(const fs::path &target) {
    if (!fs::is_directory(target)) return static_cast<bool>(std::ofstream(target, std::ios::app));
    const fs::path probe = target / "probe";
    const bool written = static_cast<bool>(std::ofstream(probe));
    std::error_code ignored;
    fs::remove(probe, ignored);
    return written;
}

// What a press that fails must have done: raised a File error whose one sentence names the file
// and says what went wrong ("opened" or "written"), and left the numbering where it was.
void ExpectFileError(DrillState &state, const fs::path &folder, const fs::path &failingFile, const char *failure) {
    const quorvel::Integer numberBefore = state.questionNumber;
    try {
        quorvel::PrintToFile(state, folder);
        QFAIL("expected DrillError");
    } catch (const DrillError &error) {
        QCOMPARE(error.kind(), DrillError::Kind::File);
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(QString::fromStdString(failingFile.string())), qPrintable(message));
        QVERIFY2(message.contains(failure), qPrintable(message));
        QVERIFY2(message.endsWith('.') && message.count('.') == 1 + message.count(".txt"), qPrintable(message));
    }
    QCOMPARE(state.questionNumber, numberBefore);
}

// Limits the size of the files this process writes for as long as it lives. Past the limit a
// write fails with EFBIG, as the program has it, instead of the process being ended by SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : earlierHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        if (getrlimit(RLIMIT_FSIZE, &before_) != 0) return;
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        if (set_) setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, earlierHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool IsSet() const { return set_; }

private:
    void (*earlierHandler_)(int);
    rlimit before_{};
    bool set_ = false;
};

} // namespace

class TestWorksheetFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void onePress_data();
    void onePress();
    void twoPresses();
    void appendsToFilesOfAnEarlierRun();
    void recreatesADeletedFile();
    void cannotOpen_data();
    void cannotOpen();
    void readOnly_data();
    void readOnly();
    void noRoom_data();
    void noRoom();
    void numberingFull();
    void failedPressChangesOnlyTheFeedback();
    void fileEndingInsideAnEntry_data();
    void fileEndingInsideAnEntry();
    void putBackAfterAnotherProcessAppended_data();
    void putBackAfterAnotherProcessAppended();
    void secondCopyAppendingWhilePressesFail();
    void linkToAFileNotMadeYet_data();
    void linkToAFileNotMadeYet();
    void lockedByAnotherProgram_data();
    void lockedByAnotherProgram();
    void twoNamesForOneFile_data();
    void twoNamesForOneFile();

private:
    // A fresh empty folder for every test and every row.
    std::optional<QTemporaryDir> dir_;
    fs::path folder_;
};

void TestWorksheetFiles::init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
    folder_ = fs::path(dir_->path().toStdString());
}

void TestWorksheetFiles::cleanup() {
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, ignored); // so that the folder can be removed
    dir_.reset();
}

void TestWorksheetFiles::onePress_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<double>("answer");
    QTest::addColumn<int>("questionNumber");
    QTest::addColumn<QByteArray>("questions");
    QTest::addColumn<QByteArray>("answers");

    QTest::newRow("before any problem") << "" << 0.0 << 1 << QByteArray(" 1     =_______________\r\n\r\n\r\n\r\n")
                                        << QByteArray(" 1       0\r\n\r\n");
    QTest::newRow("order of operations") << "[ 4-(-2)] *  5" << 30.0 << 1 << kEarlierQuestions << kEarlierAnswers;
    QTest::newRow("decimal") << "( 12.07)-(-3.5)-( 7)" << 8.57 << 1
                             << QByteArray(" 1     ( 12.07)-(-3.5)-( 7)=_______________\r\n\r\n\r\n\r\n")
                             << QByteArray(" 1       8.57\r\n\r\n");
    QTest::newRow("negative answer, entry 12")
        << "( 2.9)-( 7)" << -4.1 << 12 << QByteArray(" 12     ( 2.9)-( 7)=_______________\r\n\r\n\r\n\r\n")
        << QByteArray(" 12      -4.1\r\n\r\n");
    QTest::newRow("leading blank of the problem, entry 100")
        << " 3+ 7" << 10.0 << 100 << QByteArray(" 100      3+ 7=_______________\r\n\r\n\r\n\r\n")
        << QByteArray(" 100       10\r\n\r\n");
    QTest::newRow("fraction answer as a decimal")
        << "( 1/3)+( 1/4)" << 7.0 / 12.0 << 1 << QByteArray(" 1     ( 1/3)+( 1/4)=_______________\r\n\r\n\r\n\r\n")
        << QByteArray(" 1       .583333333333333\r\n\r\n");
}

void TestWorksheetFiles::onePress() {
    QFETCH(QString, problem);
    QFETCH(double, answer);
    QFETCH(int, questionNumber);
    QFETCH(QByteArray, questions);
    QFETCH(QByteArray, answers);
    const fs::path folder = folder_;

    DrillState state = StateWith(problem.toStdString(), answer, questionNumber);
    DrillState expected = state;
    quorvel::PrintToFile(state, folder);

    QCOMPARE(ReadBytes(folder / "Quorvel Questions.txt"), questions);
    QCOMPARE(ReadBytes(folder / "Quorvel Answers.txt"), answers);
    expected.questionNumber = static_cast<quorvel::Integer>(questionNumber + 1);
    QVERIFY(state == expected);
}

void TestWorksheetFiles::twoPresses() {
    const fs::path folder = folder_;

    DrillState state = StateWith("(-1) / { 3+ 7}- 2^2", -4.1, 1);
    quorvel::PrintToFile(state, folder);
    quorvel::PrintToFile(state, folder);

    QCOMPARE(ReadBytes(folder / "Quorvel Questions.txt"),
             QByteArray(" 1     (-1) / { 3+ 7}- 2^2=_______________\r\n\r\n\r\n\r\n"
                        " 2     (-1) / { 3+ 7}- 2^2=_______________\r\n\r\n\r\n\r\n"));
    QCOMPARE(ReadBytes(folder / "Quorvel Answers.txt"), QByteArray(" 1      -4.1\r\n\r\n"
                                                                   " 2      -4.1\r\n\r\n"));
    QCOMPARE(state.questionNumber, 3);
}

void TestWorksheetFiles::appendsToFilesOfAnEarlierRun() {
    const fs::path folder = folder_;
    WriteBytes(folder / "Quorvel Questions.txt", kEarlierQuestions);
    WriteBytes(folder / "Quorvel Answers.txt", kEarlierAnswers);

    DrillState state = StateWith("{ 5+ 2} / 3", 2.333, 1); // a new run numbers from 1 again
    quorvel::PrintToFile(state, folder);

    QCOMPARE(ReadBytes(folder / "Quorvel Questions.txt"),
             kEarlierQuestions + " 1     { 5+ 2} / 3=_______________\r\n\r\n\r\n\r\n");
    QCOMPARE(ReadBytes(folder / "Quorvel Answers.txt"), kEarlierAnswers + " 1       2.333\r\n\r\n");
}

void TestWorksheetFiles::recreatesADeletedFile() {
    const fs::path folder = folder_;

    DrillState state = StateWith(" 2- 2", 0, 1);
    quorvel::PrintToFile(state, folder);
    QVERIFY(fs::remove(folder / "Quorvel Questions.txt"));
    quorvel::PrintToFile(state, folder);

    QCOMPARE(ReadBytes(folder / "Quorvel Questions.txt"), QByteArray(" 2      2- 2=_______________\r\n\r\n\r\n\r\n"));
    QCOMPARE(ReadBytes(folder / "Quorvel Answers.txt"), QByteArray(" 1       0\r\n\r\n 2       0\r\n\r\n"));
}

void TestWorksheetFiles::cannotOpen_data() {
    QTest::addColumn<QString>("obstacle"); // where something stands that is not a regular file
    QTest::addColumn<QString>("kind");     // what stands there
    QTest::addColumn<bool>("questionsExisted");
    QTest::addColumn<QString>("failing");
    QTest::newRow("missing folder") << "missing folder"
                                    << "" << false << "Quorvel Questions.txt";
    QTest::newRow("folder is a regular file") << "folder is a file"
                                              << "" << false << "Quorvel Questions.txt";
    QTest::newRow("questions file is a folder") << "Quorvel Questions.txt"
                                                << "folder" << false << "Quorvel Questions.txt";
    QTest::newRow("answers file is a folder, questions created") << "Quorvel Answers.txt"
                                                                 << "folder" << false << "Quorvel Answers.txt";
    QTest::newRow("answers file is a folder, questions existed") << "Quorvel Answers.txt"
                                                                 << "folder" << true << "Quorvel Answers.txt";
    // Opening a FIFO for writing waits for a reader: the press must not.
    QTest::newRow("questions file is a FIFO") << "Quorvel Questions.txt"
                                              << "fifo" << false << "Quorvel Questions.txt";
    QTest::newRow("answers file is a FIFO, questions existed") << "Quorvel Answers.txt"
                                                               << "fifo" << true << "Quorvel Answers.txt";
    QTest::newRow("questions file is a socket") << "Quorvel Questions.txt"
                                                << "socket" << true << "Quorvel Questions.txt";
    // A device would swallow the entries, or refuse them only after some were written.
    QTest::newRow("answers file is a link to a device") << "Quorvel Answers.txt"
                                                        << "device" << false << "Quorvel Answers.txt";
}

void TestWorksheetFiles::cannotOpen() {
    QFETCH(QString, obstacle);
    QFETCH(QString, kind);
    QFETCH(bool, questionsExisted);
    QFETCH(QString, failing);
    fs::path folder = folder_;
    const fs::path blocked = folder / obstacle.toStdString();
    if (obstacle == "missing folder") {
        folder /= "missing";
    } else if (obstacle == "folder is a file") {
        WriteBytes(folder / "plain", "not a folder");
        folder /= "plain";
    } else if (kind == "folder") {
        fs::create_directory(blocked);
    } else if (kind == "fifo") {
        QVERIFY(mkfifo(blocked.c_str(), 0600) == 0);
    } else if (kind == "socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (blocked.string().size() >= sizeof address.sun_path) QSKIP("the folder's path is too long for a socket");
        blocked.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(listening >= 0);
        QVERIFY(bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
        close(listening);
    } else if (kind == "device") {
        if (!fs::exists("/dev/null")) QSKIP("this system has no /dev/null");
        std::error_code error;
        fs::create_symlink("/dev/null", blocked, error);
        if (error) QSKIP("symbolic links cannot be made here");
    }
    if (questionsExisted) WriteBytes(folder / "Quorvel Questions.txt", kEarlierQuestions);

    DrillState state = StateWith("[ 4-(-2)] *  5", 30, 1);
    ExpectFileError(state, folder, folder / failing.toStdString(), "opened");

    for (const char *name : {"Quorvel Questions.txt", "Quorvel Answers.txt"}) {
        if (obstacle == name) continue;
        const auto bytes = ReadBytes(folder / name);
        if (questionsExisted && std::string(name) == "Quorvel Questions.txt")
            QCOMPARE(bytes, kEarlierQuestions);
        else
            QVERIFY2(!bytes && !fs::exists(folder / name), name);
    }

    if (obstacle == "missing folder") fs::create_directory(folder);
    if (obstacle == "folder is a file") {
        fs::remove(folder);
        fs::create_directory(folder);
    }
    if (obstacle.endsWith(".txt")) {
        QVERIFY2(fs::symlink_status(blocked).type() != fs::file_type::regular, "the obstacle was replaced");
        fs::remove(blocked);
    }
    ExpectNextPressWrites(state, folder, " 30");
}

void TestWorksheetFiles::readOnly_data() {
    QTest::addColumn<QString>("readOnly"); // "folder" or the name of a file
    QTest::addColumn<bool>("questionsExisted");
    QTest::addColumn<bool>("answersExisted");
    QTest::addColumn<QString>("failing");
    QTest::newRow("folder, no files yet") << "folder" << false << false << "Quorvel Questions.txt";
    QTest::newRow("folder, answers existed") << "folder" << false << true << "Quorvel Questions.txt";
    // The questions file itself can be written, but the answers file cannot be made beside it.
    QTest::newRow("folder, questions existed") << "folder" << true << false << "Quorvel Answers.txt";
    QTest::newRow("questions file") << "Quorvel Questions.txt" << true << true << "Quorvel Questions.txt";
    QTest::newRow("answers file, questions created") << "Quorvel Answers.txt" << false << true << "Quorvel Answers.txt";
    QTest::newRow("answers file, questions existed") << "Quorvel Answers.txt" << true << true << "Quorvel Answers.txt";
}

void TestWorksheetFiles::readOnly() {
    QFETCH(QString, readOnly);
    QFETCH(bool, questionsExisted);
    QFETCH(bool, answersExisted);
    QFETCH(QString, failing);
    const fs::path folder = folder_;
    if (questionsExisted) WriteBytes(folder / kQuestions, kEarlierQuestions);
    if (answersExisted) WriteBytes(folder / kAnswers, kEarlierAnswers);
    const fs::path target = readOnly == "folder" ? folder : folder / readOnly.toStdString();
    const fs::perms writable = fs::status(target).permissions();
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
                                (readOnly == "folder" ? fs::perms::owner_exec : fs::perms::none));
    if (StillWritable(target))
        QSKIP("permission bits do not stop this user; CTest runs this test again without that privilege");

    DrillState state = StateWith("[ 4-(-2)] *  5", 30, 4);
    ExpectFileError(state, folder, folder / failing.toStdString(), "opened");
    QCOMPARE(ReadBytes(folder / kQuestions), questionsExisted ? std::optional(kEarlierQuestions) : std::nullopt);
    QCOMPARE(ReadBytes(folder / kAnswers), answersExisted ? std::optional(kEarlierAnswers) : std::nullopt);

    fs::permissions(target, writable);
    ExpectNextPressWrites(state, folder, " 30");
}

void TestWorksheetFiles::noRoom_data() {
    // A file size limit stands for a disk that is full: at the full file's size it lets nothing of
    // the entry through; a few bytes above, the write stops part way through the entry.
    QTest::addColumn<bool>("partWay");
    QTest::addColumn<QString>("full");      // the file whose entry finds no room
    QTest::addColumn<bool>("otherExisted"); // whether the other file held entries of an earlier run
    for (const bool partWay : {false, true}) {
        for (const char *full : {"Quorvel Answers.txt", "Quorvel Questions.txt"}) {
            for (const bool otherExisted : {true, false}) {
                QTest::addRow("%s, %s full, other %s", partWay ? "part way" : "nothing through", full,
                              otherExisted ? "existed" : "created")
                    << partWay << QString::fromLatin1(full) << otherExisted;
            }
        }
    }
}

void TestWorksheetFiles::noRoom() {
    QFETCH(bool, partWay);
    QFETCH(QString, full);
    QFETCH(bool, otherExisted);
    const fs::path folder = folder_;
    const fs::path fullFile = folder / full.toStdString();
    const fs::path other = folder / (fullFile.filename() == kAnswers ? kQuestions : kAnswers);
    // The full file is the longer one: the other file's entry gets through whole.
    const QByteArray longEarlier = QByteArray(" 1     a long earlier entry\r\n").repeated(20);
    WriteBytes(fullFile, longEarlier);
    const QByteArray earlier = "from an earlier run\r\n";
    if (otherExisted) WriteBytes(other, earlier);

    DrillState state = StateWith("[ 4-(-2)] *  5", 30, 5);
    {
        const FileSizeLimit limit(static_cast<rlim_t>(longEarlier.size()) + (partWay ? 5 : 0));
        QVERIFY(limit.IsSet());
        ExpectFileError(state, folder, fullFile, "written");
    }

    // No part of the entry is left in either file.
    if (otherExisted)
        QCOMPARE(ReadBytes(other), std::optional(earlier));
    else
        QVERIFY(!fs::exists(other));
    QCOMPARE(ReadBytes(fullFile), std::optional(longEarlier));

    ExpectNextPressWrites(state, folder, " 30");
}

void TestWorksheetFiles::numberingFull() {
    const fs::path folder = folder_;

    DrillState state = StateWith(" 3+ 7", 10, 32766);
    quorvel::PrintToFile(state, folder);
    QCOMPARE(state.questionNumber, 32767);

    // The last number is written to both files like any other; only then are the numbers used up.
    try {
        quorvel::PrintToFile(state, folder);
        QFAIL("expected DrillError");
    } catch (const DrillError &error) {
        QCOMPARE(error.kind(), DrillError::Kind::Overflow);
        QCOMPARE(QString(error.what()), QString::fromStdString(quorvel::NumbersUsedUpSentence()));
    }
    QCOMPARE(state.questionNumber, 32767);
    QCOMPARE(ReadBytes(folder / "Quorvel Questions.txt"),
             QuestionEntry(32766, " 3+ 7") + QuestionEntry(32767, " 3+ 7"));
    QCOMPARE(ReadBytes(folder / "Quorvel Answers.txt"), QByteArray(" 32766       10\r\n\r\n 32767       10\r\n\r\n"));
}

void TestWorksheetFiles::failedPressChangesOnlyTheFeedback() {
    const fs::path folder = folder_ / "missing";
    DrillState state = StateWith("[ 4-(-2)] *  5", 30, 3);
    const DrillState before = state;
    quorvel::testing::FakeDrillView view;
    view.problem = state.problemText;
    view.solution = "30";

    const bool completed = quorvel::RunDrillEvent(
        state, view, [&folder](DrillState &s, quorvel::DrillView &) { quorvel::PrintToFile(s, folder); });

    QVERIFY(!completed);
    QVERIFY(state == before);
    QVERIFY(QString::fromStdString(view.feedback)
                .contains(QString::fromStdString((folder / "Quorvel Questions.txt").string())));
    QCOMPARE(QString::fromStdString(view.solution), QString("30"));
    QCOMPARE(QString::fromStdString(view.problem), QString("[ 4-(-2)] *  5"));
}

void TestWorksheetFiles::fileEndingInsideAnEntry_data() {
    // What a kill or a full disk in the middle of an entry leaves: the next entry starts on a
    // line of its own, after what is there; nothing is cut away.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("tail");    // the end of the file
    QTest::addColumn<QByteArray>("lineEnd"); // what the press writes before its entry
    for (const char *file : {"Quorvel Questions.txt", "Quorvel Answers.txt"}) {
        QTest::addRow("%s cut inside a line", file) << file << QByteArray(" 7     [ 4-(-2") << QByteArray("\r\n");
        QTest::addRow("%s cut between CR and LF", file) << file << QByteArray(" 7       30\r") << QByteArray("\n");
        QTest::addRow("%s cut after a whole line", file) << file << QByteArray(" 7       30\r\n") << QByteArray();
        QTest::addRow("%s lines ended by LF alone", file) << file << QByteArray("edited\n") << QByteArray();
    }
}

void TestWorksheetFiles::fileEndingInsideAnEntry() {
    QFETCH(QString, file);
    QFETCH(QByteArray, tail);
    QFETCH(QByteArray, lineEnd);
    const bool questions = file == QString::fromStdString(kQuestions.string());
    const QByteArray broken = (questions ? kEarlierQuestions : kEarlierAnswers) + tail;
    WriteBytes(folder_ / kQuestions, questions ? broken : kEarlierQuestions);
    WriteBytes(folder_ / kAnswers, questions ? kEarlierAnswers : broken);

    DrillState state = StateWith("( 2.9)-( 7)", -4.1, 8);
    quorvel::PrintToFile(state, folder_);

    QCOMPARE(ReadBytes(folder_ / kQuestions),
             (questions ? broken + lineEnd : kEarlierQuestions) + QuestionEntry(8, "( 2.9)-( 7)"));
    QCOMPARE(ReadBytes(folder_ / kAnswers), (questions ? kEarlierAnswers : broken + lineEnd) + AnswerEntry(8, "-4.1"));
}

namespace {

// Appends `bytes` to `path` from a process of its own, as a second copy of the program would.
bool AppendFromAnotherProcess(const fs::path &path, const QByteArray &bytes) {
    const pid_t child = fork();
    if (child == 0) {
        const int file = open(path.c_str(), O_WRONLY | O_APPEND);
        const bool written = file >= 0 &&
                             write(file, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
        _exit(written ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

void TestWorksheetFiles::putBackAfterAnotherProcessAppended_data() {
    QTest::addColumn<bool>("existed");
    QTest::addColumn<bool>("otherAppends");
    QTest::newRow("file existed, nothing else written") << true << false;
    QTest::newRow("file existed, another process appended") << true << true;
    QTest::newRow("file created, nothing else written") << false << false;
    QTest::newRow("file created, another process appended") << false << true;
}

void TestWorksheetFiles::putBackAfterAnotherProcessAppended() {
    QFETCH(bool, existed);
    QFETCH(bool, otherAppends);
    const fs::path path = folder_ / kQuestions;
    if (existed) WriteBytes(path, kEarlierQuestions);
    const QByteArray before = existed ? kEarlierQuestions : QByteArray();
    const QByteArray ours = QuestionEntry(2, " 3+ 7");
    const QByteArray theirs = QuestionEntry(1, "(-1)*( 2)");

    quorvel::AppendedFile file(path);
    QVERIFY(file.IsOpen());
    QVERIFY(file.Append(ours.toStdString()));
    if (otherAppends) QVERIFY(AppendFromAnotherProcess(path, theirs));

    QCOMPARE(file.PutBack(), !otherAppends);
    if (otherAppends)
        QCOMPARE(ReadBytes(path), std::optional(before + ours + theirs)); // the other entry is kept
    else if (existed)
        QCOMPARE(ReadBytes(path), std::optional(before));
    else
        QVERIFY(!fs::exists(path));
}

void TestWorksheetFiles::secondCopyAppendingWhilePressesFail() {
    // A second copy of the program appends lines to the questions file all the while this one
    // presses Print to File again and again with no room for the answer. Every line of the other
    // copy must survive; an entry of this process is left behind only where its sentence said so.
    const QByteArray answersBefore = QByteArray(" 1       30\r\n\r\n").repeated(1 << 16);
    WriteBytes(folder_ / kAnswers, answersBefore);
    WriteBytes(folder_ / kQuestions, kEarlierQuestions);
    const QByteArray line = "line of the other copy\r\n";
    constexpr int kLines = 40000;

    int ready[2];
    QVERIFY(pipe(ready) == 0);
    const pid_t other = fork();
    QVERIFY(other >= 0);
    if (other == 0) {
        close(ready[0]);
        const int file = open((folder_ / kQuestions).c_str(), O_WRONLY | O_APPEND);
        if (write(ready[1], "x", 1) != 1) _exit(1);
        // Each line under the lock a second copy of the program takes for its press.
        for (int i = 0; i < kLines; ++i) {
            if (flock(file, LOCK_EX) != 0) _exit(1);
            if (write(file, line.constData(), static_cast<std::size_t>(line.size())) != line.size()) _exit(1);
            flock(file, LOCK_UN);
        }
        _exit(0);
    }
    close(ready[1]);
    char started = 0;
    QVERIFY(read(ready[0], &started, 1) == 1);
    close(ready[0]);

    DrillState state = StateWith(" 3+ 7", 10, 2);
    const QByteArray ours = QuestionEntry(2, " 3+ 7");
    const QString questionsLeft = "\"" + QString::fromStdString((folder_ / kQuestions).string()) +
                                  "\" was left as it is";
    int presses = 0, leftBehind = 0;
    int status = 0;
    {
        const FileSizeLimit limit(static_cast<rlim_t>(answersBefore.size()));
        QVERIFY(limit.IsSet());
        do {
            try {
                // The other copy holds its lock for a line at a time: a busy press is tried again.
                if (quorvel::TryPrintToFile(state, folder_).outcome == quorvel::PressOutcome::Busy) continue;
                QFAIL("the answer found room");
            } catch (const DrillError &error) {
                const QString message = QString::fromUtf8(error.what());
                QVERIFY2(message.contains("could not be written"), qPrintable(message));
                if (message.contains(questionsLeft)) ++leftBehind;
            }
            ++presses;
        } while (waitpid(other, &status, WNOHANG) == 0);
    }
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const QByteArray questions = ReadBytes(folder_ / kQuestions).value_or(QByteArray());
    QVERIFY(questions.startsWith(kEarlierQuestions));
    QCOMPARE(int(questions.count(line)), kLines);
    QCOMPARE(int(questions.count(ours)), leftBehind);
    QCOMPARE(ReadBytes(folder_ / kAnswers), std::optional(answersBefore));
    qInfo("%d presses failed, %d left their question behind", presses, leftBehind);
}

void TestWorksheetFiles::linkToAFileNotMadeYet_data() {
    QTest::addColumn<bool>("answersFull"); // else the answers file cannot be opened
    QTest::newRow("answers file cannot be opened") << false;
    QTest::newRow("no room for the answer") << true;
}

void TestWorksheetFiles::linkToAFileNotMadeYet() {
    // The student's questions file is a symbolic link to a file in another folder that the first
    // press makes. A press that fails takes back the file it made, never the link.
    QFETCH(bool, answersFull);
    const fs::path link = folder_ / kQuestions;
    const fs::path target = folder_ / "elsewhere" / "worksheet.txt";
    fs::create_directory(target.parent_path());
    std::error_code error;
    fs::create_symlink(target, link, error);
    if (error) QSKIP("symbolic links cannot be made here");
    const QByteArray answersBefore = QByteArray(" 1       30\r\n\r\n").repeated(64);
    if (answersFull)
        WriteBytes(folder_ / kAnswers, answersBefore);
    else
        fs::create_directory(folder_ / kAnswers);

    DrillState state = StateWith("[ 4-(-2)] *  5", 30, 1);
    if (answersFull) {
        const FileSizeLimit limit(static_cast<rlim_t>(answersBefore.size()));
        QVERIFY(limit.IsSet());
        ExpectFileError(state, folder_, folder_ / kAnswers, "written");
    } else {
        ExpectFileError(state, folder_, folder_ / kAnswers, "opened");
    }
    QVERIFY(fs::is_symlink(link));
    QVERIFY(!fs::exists(target));

    if (!answersFull) fs::remove(folder_ / kAnswers);
    ExpectNextPressWrites(state, folder_, " 30");
    QVERIFY(fs::is_symlink(link));
    QCOMPARE(ReadBytes(target), std::optional(QuestionEntry(1, "[ 4-(-2)] *  5")));
}

void TestWorksheetFiles::lockedByAnotherProgram_data() {
    QTest::addColumn<QString>("locked");      // the file whose lock another program holds
    QTest::addColumn<bool>("questionsExist"); // else the press would create the questions file
    QTest::newRow("questions file") << QString::fromStdString(kQuestions.string()) << true;
    QTest::newRow("answers file") << QString::fromStdString(kAnswers.string()) << true;
    QTest::newRow("answers file, questions file not made yet") << QString::fromStdString(kAnswers.string()) << false;
}

void TestWorksheetFiles::lockedByAnotherProgram() {
    QFETCH(QString, locked);
    QFETCH(bool, questionsExist);
    if (questionsExist) WriteBytes(folder_ / kQuestions, kEarlierQuestions);
    WriteBytes(folder_ / kAnswers, kEarlierAnswers);
    const fs::path lockedPath = folder_ / locked.toStdString();
    DrillState state = StateWith("( 2.9)-( 7)", -4.1, 5);
    {
        quorvel::testing::LockHolder holder(lockedPath);
        QVERIFY(holder.IsHeld());

        // Busy, again and again while the lock is held: nothing written, nothing made.
        for (int press = 0; press < 3; ++press) {
            const quorvel::PressResult result = quorvel::TryPrintToFile(state, folder_);
            QCOMPARE(result.outcome, quorvel::PressOutcome::Busy);
            QCOMPARE(QString::fromStdString(result.busyFile), QString::fromStdString(lockedPath.string()));
            QCOMPARE(int{state.questionNumber}, 5);
            QCOMPARE(ReadBytes(folder_ / kQuestions), questionsExist ? std::optional(kEarlierQuestions) : std::nullopt);
            QCOMPARE(ReadBytes(folder_ / kAnswers), std::optional(kEarlierAnswers));
        }
        try {
            quorvel::PrintToFile(state, folder_);
            QFAIL("expected DrillError");
        } catch (const DrillError &error) {
            QCOMPARE(error.kind(), DrillError::Kind::File);
            QCOMPARE(QString(error.what()), QString::fromStdString(quorvel::StayedBusySentence(lockedPath.string())));
        }
        QCOMPARE(ReadBytes(folder_ / kAnswers), std::optional(kEarlierAnswers));
    }

    // Once the other program lets go, the press writes.
    ExpectNextPressWrites(state, folder_, "-4.1");
}

void TestWorksheetFiles::twoNamesForOneFile_data() {
    QTest::addColumn<bool>("symbolic"); // else a hard link
    QTest::newRow("answers file a symbolic link to the questions file") << true;
    QTest::newRow("answers file a hard link to the questions file") << false;
}

void TestWorksheetFiles::twoNamesForOneFile() {
    // The press holds the lock of the questions file when it opens the answers file: a lock taken
    // again under the second name would wait for the press itself.
    QFETCH(bool, symbolic);
    WriteBytes(folder_ / kQuestions, kEarlierQuestions);
    std::error_code error;
    if (symbolic)
        fs::create_symlink(kQuestions, folder_ / kAnswers, error);
    else
        fs::create_hard_link(folder_ / kQuestions, folder_ / kAnswers, error);
    if (error) QSKIP("links cannot be made here");

    DrillState state = StateWith(" 3+ 7", 10, 4);
    QCOMPARE(quorvel::TryPrintToFile(state, folder_).outcome, quorvel::PressOutcome::Written);
    QCOMPARE(int{state.questionNumber}, 5);
    QCOMPARE(ReadBytes(folder_ / kQuestions), kEarlierQuestions + QuestionEntry(4, " 3+ 7") + AnswerEntry(4, " 10"));
    QCOMPARE(fs::is_symlink(folder_ / kAnswers), symbolic);

    // A press that fails part way puts back both entries, the answer from behind the question.
    const QByteArray before = ReadBytes(folder_ / kQuestions).value_or(QByteArray());
    {
        // Room for the question and three bytes of the answer.
        const FileSizeLimit limit(static_cast<rlim_t>(before.size() + QuestionEntry(5, " 3+ 7").size() + 3));
        QVERIFY(limit.IsSet());
        ExpectFileError(state, folder_, folder_ / kAnswers, "written");
    }
    QCOMPARE(ReadBytes(folder_ / kQuestions), std::optional(before));
}

QTEST_APPLESS_MAIN(TestWorksheetFiles)
#include "test_worksheet_files.moc"
