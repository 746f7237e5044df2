// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a finished sheet is written: two outputs that are one file are refused before anything is
// written, whether the file exists yet or not; a chain of links is written where it ends and no
// link is replaced; a replaced file keeps its extended attributes; "-" is the standard output,
// every write to it checked. The program itself: -o - in a pipe, and too little memory.
#include "worksheet_maker/sheet_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QByteArray Bytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.flush());
}

QStringList FilesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Runs WriteFilesWhole with the standard output sent to `standardOutput` (opened for `flags`),
// then puts the standard output back.
QString WriteWithStandardOutput(const std::vector<std::pair<QString, QByteArray>> &files, const char *standardOutput,
                                int flags) {
    // Buffered bytes already in the C stream are flushed first, so that they reach the real
    // standard output and not the file that is about to stand in for it.
    std::fflush(stdout);
    // A copy of descriptor 1 is kept so that the real standard output can be put back once the
    // write is done.
    const int saved = ::dup(STDOUT_FILENO);
    // The mode 0644 is used only when `flags` holds O_CREAT; the rows that open /dev/full or
    // /dev/null never create anything.
    const int replacement = ::open(standardOutput, flags, 0644);
    // A failure here is returned as a sentence, in the same form WriteFilesWhole uses, so the
    // calling test's assertions show it.
    if (saved < 0 || replacement < 0) return QStringLiteral("the standard output could not be replaced");
    ::dup2(replacement, STDOUT_FILENO);
    ::close(replacement);
    // While this runs, descriptor 1 is the replacement, so any "-" among `files` is written there.
    const QString sentence = quorvel::WriteFilesWhole(files);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    // The sentence is returned only after descriptor 1 is restored, so QtTest's later output goes
    // to the real standard output again.
    return sentence;
}

// A status of -1 marks a run that timed out or crashed. The output is kept as raw bytes because it
// can be a whole PDF. Standard error is decoded as UTF-8 text.
struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// The program under `sh -c`, for its limits and redirections, in `folder`.
Run RunShell(const QString &script, const QString &folder) {
    QProcess shell;
    shell.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program's path reaches the script through the PROGRAM variable. The scripts write it as
    // "$PROGRAM", so the path never needs escaping for the shell.
    environment.insert(QStringLiteral("PROGRAM"), QStringLiteral(QUORVEL_WORKSHEET_PROGRAM));
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    // After two minutes the default Run is returned. Its status of -1 fails every status
    // comparison in the tests.
    if (!shell.waitForFinished(120000)) return {};
    // A shell that ends by a signal reports -1, not an exit code.
    return {shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1, shell.readAllStandardOutput(),
            QString::fromUtf8(shell.readAllStandardError())};
}

} // namespace

// Each slot makes its own QTemporaryDir, so no two tests share files. Each folder is removed when
// its slot returns.
class TestSheetFiles : public QObject {
    Q_OBJECT

private slots:
    // Each row names two outputs that are one file, made before the write from `setup`.
    void oneFileTwiceIsRefused_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("exists");
        QTest::newRow("new, through a linked folder") << "real/new.pdf"
                                                      << "alias/new.pdf" << false;
        QTest::newRow("existing, through a linked folder") << "real/old.pdf"
                                                           << "alias/old.pdf" << true;
        QTest::newRow("new, the same name spelled twice") << "real/new.pdf"
                                                          << "real/../real/./new.pdf" << false;
        // dangling.pdf is a link to real/new.pdf, which does not exist yet. The two outputs can
        // therefore be matched only by following a link whose target is missing.
        QTest::newRow("new, through a link to the file") << "real/new.pdf"
                                                         << "dangling.pdf" << false;
        // hard.pdf is a second name for the same file on disk. No resolving of names makes the two
        // paths equal.
        QTest::newRow("existing, through a hard link") << "real/old.pdf"
                                                       << "hard.pdf" << true;
        // This row uses text files, which shows that the refusal is not tied to PDF names.
        QTest::newRow("text files, through a linked folder") << "real/questions.txt"
                                                             << "alias/questions.txt" << false;
    }
    void oneFileTwiceIsRefused() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, exists);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("real")));
        // alias is a symbolic link to the real folder, given by its absolute path.
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("real")), folder.filePath(QStringLiteral("alias"))));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("real/new.pdf")),
                            folder.filePath(QStringLiteral("dangling.pdf"))));
        Put(folder.filePath(QStringLiteral("real/old.pdf")), "old");
        QVERIFY(::link(QFile::encodeName(folder.filePath(QStringLiteral("real/old.pdf"))).constData(),
                       QFile::encodeName(folder.filePath(QStringLiteral("hard.pdf"))).constData()) == 0);
        // Taken after the setup, this listing lets the test prove that the refused write left
        // nothing in real, temporary files included.
        const QStringList before = FilesIn(folder.filePath(QStringLiteral("real")));

        const QString sentence = quorvel::WriteFilesWhole(
            {{folder.filePath(first), "sheet"}, {folder.filePath(second), "key"}});
        QVERIFY2(sentence.contains(QLatin1String("are the same file")), qPrintable(sentence));
        QCOMPARE(FilesIn(folder.filePath(QStringLiteral("real"))), before);
        // For rows where the file already existed, its old contents must survive. For new files,
        // the listing comparison above already proves that nothing was made.
        if (exists) QCOMPARE(Bytes(folder.filePath(first)), QByteArray("old"));
    }

    // Two files in one folder reached by two paths are still two files.
    void twoFilesInALinkedFolderAreWritten() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("real")));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("real")), folder.filePath(QStringLiteral("alias"))));
        // The key goes in through alias, so it must land in real beside the sheet, under its own
        // name.
        const QString sentence = quorvel::WriteFilesWhole({{folder.filePath(QStringLiteral("real/sheet.pdf")), "sheet"},
                                                           {folder.filePath(QStringLiteral("alias/key.pdf")), "key"}});
        QVERIFY2(sentence.isEmpty(), qPrintable(sentence));
        QCOMPARE(Bytes(folder.filePath(QStringLiteral("real/sheet.pdf"))), QByteArray("sheet"));
        QCOMPARE(Bytes(folder.filePath(QStringLiteral("real/key.pdf"))), QByteArray("key"));
    }

    void aChainOfLinksIsWrittenWhereItEnds_data() {
        QTest::addColumn<bool>("endExists");
        QTest::addColumn<bool>("relative");
        QTest::newRow("to an old file, absolute links") << true << false;
        QTest::newRow("to an old file, relative links") << true << true;
        // A chain that ends at no file is tried with relative links only.
        QTest::newRow("to no file yet") << false << true;
    }
    void aChainOfLinksIsWrittenWhereItEnds() {
        QFETCH(bool, endExists);
        QFETCH(bool, relative);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("deep")));
        const QString end = folder.filePath(QStringLiteral("deep/end.pdf"));
        if (endExists) Put(end, "old");
        const QString mid = folder.filePath(QStringLiteral("deep/mid.pdf"));
        const QString top = folder.filePath(QStringLiteral("top.pdf"));
        // Relative targets are read from the link's own folder. mid's "end.pdf" therefore means
        // deep/end.pdf, and top's "deep/mid.pdf" is read from the temporary folder.
        QVERIFY(QFile::link(relative ? QStringLiteral("end.pdf") : end, mid));
        QVERIFY(QFile::link(relative ? QStringLiteral("deep/mid.pdf") : mid, top));

        const QString sentence = quorvel::WriteFilesWhole({{top, "new"}});
        QVERIFY2(sentence.isEmpty(), qPrintable(sentence));
        QCOMPARE(Bytes(end), QByteArray("new"));
        // Both links must still be links. Writing the sheet over top.pdf or mid.pdf would have
        // turned that link into a plain file.
        QVERIFY(QFileInfo(mid).isSymLink());
        QVERIFY(QFileInfo(top).isSymLink());
        // Only the two names are in deep: no temporary file is left, and when end.pdf did not
        // exist it was made under its own name.
        QCOMPARE(FilesIn(folder.filePath(QStringLiteral("deep"))), QStringList({"end.pdf", "mid.pdf"}));
    }

    void aCircleOfLinksIsRefused() {
        QTemporaryDir folder;
        const QString one = folder.filePath(QStringLiteral("one.pdf"));
        const QString two = folder.filePath(QStringLiteral("two.pdf"));
        // one.pdf points to two.pdf and two.pdf points back to one.pdf, so following the links
        // never reaches a file.
        QVERIFY(QFile::link(two, one));
        QVERIFY(QFile::link(one, two));
        const QString sentence = quorvel::WriteFilesWhole({{one, "new"}});
        QVERIFY2(sentence.contains(QLatin1String("circle")), qPrintable(sentence));
        QVERIFY(QFileInfo(one).isSymLink());
        QVERIFY(QFileInfo(two).isSymLink());
        // Only the two links remain: nothing was made beside them.
        QCOMPARE(FilesIn(folder.path()).size(), 2);
    }

    void extendedAttributesAreKept() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        Put(path, "old");
        const QByteArray name = QFile::encodeName(path);
        // The size 8 is the length of "class 7b" without its terminating zero. A file system that
        // refuses the user namespace skips this test.
        if (::setxattr(name.constData(), "user.origin", "class 7b", 8, 0) != 0)
            QSKIP("This file system keeps no extended attributes of users");
        const QString sentence = quorvel::WriteFilesWhole({{path, "new"}});
        QVERIFY2(sentence.isEmpty(), qPrintable(sentence));
        QCOMPARE(Bytes(path), QByteArray("new"));
        char value[32] = {};
        // getxattr returns -1 on failure. That value is clamped to 0 below, so the comparison
        // fails on an empty value rather than building an array of negative size.
        const ssize_t size = ::getxattr(name.constData(), "user.origin", value, sizeof value);
        QCOMPARE(QByteArray(value, static_cast<int>(std::max<ssize_t>(size, 0))), QByteArray("class 7b"));
    }

    void standardOutputTakesTheSheet() {
        QTemporaryDir folder;
        const QString received = folder.filePath(QStringLiteral("received"));
        const QString key = folder.filePath(QStringLiteral("key.pdf"));
        const QString sentence = WriteWithStandardOutput({{QStringLiteral("-"), "sheet"}, {key, "key"}},
                                                         QFile::encodeName(received), O_WRONLY | O_CREAT | O_TRUNC);
        QVERIFY2(sentence.isEmpty(), qPrintable(sentence));
        QCOMPARE(Bytes(received), QByteArray("sheet"));
        QCOMPARE(Bytes(key), QByteArray("key"));
        // "-" must never become a file of that name in the working folder.
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("-"))));
    }

    // A standard output that cannot take the sheet is a sentence, and no file is written beside it.
    void aStandardOutputThatFailsIsASentence_data() {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("reason");
        // Writes to /dev/full always fail with a full disk, although opening it succeeds.
        QTest::newRow("full") << QByteArray("/dev/full") << int(O_WRONLY) << "the disk is full";
        // A standard output the program found closed holds /dev/null, opened for reading only.
        QTest::newRow("closed") << QByteArray("/dev/null") << int(O_RDONLY) << "it is closed";
    }
    void aStandardOutputThatFailsIsASentence() {
        QFETCH(QByteArray, device);
        QFETCH(int, flags);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString key = folder.filePath(QStringLiteral("key.pdf"));
        const QString sentence = WriteWithStandardOutput({{QStringLiteral("-"), "sheet"}, {key, "key"}},
                                                         device.constData(), flags);
        QVERIFY2(sentence.contains(QLatin1String("standard output")) && sentence.contains(reason),
                 qPrintable(sentence));
        // Even the key, whose own path could be written, must not be left in the folder.
        QVERIFY(FilesIn(folder.path()).isEmpty());
    }

    void standardOutputTwiceIsRefused() {
        // No standard output is replaced here: the refusal is expected before anything is written.
        const QString sentence = quorvel::WriteFilesWhole(
            {{QStringLiteral("-"), "sheet"}, {QStringLiteral("-"), "key"}});
        QVERIFY2(sentence.contains(QLatin1String("are the same file")), qPrintable(sentence));
    }

    // quorvel-worksheet -o - | lp: the PDF whole in the pipe, the seed's line on standard error.
    void theProgramWritesThePdfToAPipe() {
        QTemporaryDir folder;
        // Piping through cat makes the program's standard output a pipe. The shell's status is
        // then cat's, so the program's success shows in the PDF arriving whole.
        const Run run = RunShell(QStringLiteral("\"$PROGRAM\" -o - | cat"), folder.path());
        QCOMPARE(run.status, 0);
        // trimmed() allows a line end after %%EOF. Only the first 200 bytes are shown when the
        // check fails.
        QVERIFY2(run.out.startsWith("%PDF-") && run.out.trimmed().endsWith("%%EOF"), run.out.left(200).constData());
        QVERIFY2(run.err.contains(QLatin1String("--seed")), qPrintable(run.err));
        // The program must not make a file named "-" or any other file in the working folder.
        QVERIFY(FilesIn(folder.path()).isEmpty());
    }

    void theProgramSaysWhenItsOutputFails_data() {
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full") << ">/dev/full"
                              << "the disk is full";
        // ">&-" makes the shell start the program with descriptor 1 closed.
        QTest::newRow("closed") << ">&-"
                                << "it is closed";
    }
    void theProgramSaysWhenItsOutputFails() {
        QFETCH(QString, redirection);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const Run run = RunShell(QStringLiteral("\"$PROGRAM\" --seed 4 -o - ") + redirection, folder.path());
        // With no pipe, this status is the program's own.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QLatin1String("standard output")) && run.err.contains(reason), qPrintable(run.err));
    }

    // Too little memory for a large sheet: a sentence and exit status 1, the old file as it was.
    void tooLittleMemoryIsASentence_data() {
        QTest::addColumn<int>("kilobytes");
        for (const int megabytes : {100, 130, 160, 200})
            QTest::newRow(qPrintable(QStringLiteral("%1 MB").arg(megabytes))) << megabytes * 1024;
    }
    void tooLittleMemoryIsASentence() {
        QFETCH(int, kilobytes);
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("A limit on the address space stops AddressSanitizer's own shadow memory before the program runs");
#endif
        QTemporaryDir folder;
        Put(folder.filePath(QStringLiteral("sheet.pdf")), "old");
        // The limit holds for the shell and for the program it starts. "&&" runs the program only
        // if the limit was set.
        const Run run = RunShell(QStringLiteral("ulimit -v %1 && \"$PROGRAM\" --seed 1 --versions 26 --problems 1000 "
                                                "-o sheet.pdf")
                                     .arg(kilobytes),
                                 folder.path());
        // A limit may or may not be enough for 26 versions of 1000 problems, so both 0 and 1 pass.
        // A crash gives -1 and fails.
        QVERIFY2(run.status == 0 || run.status == 1,
                 qPrintable(QStringLiteral("exit %1: %2").arg(run.status).arg(run.err)));
        if (run.status == 1) {
            QVERIFY2(run.err.contains(QLatin1String("memory")), qPrintable(run.err));
            // A run that failed for lack of memory must leave the old sheet exactly as it was.
            QCOMPARE(Bytes(folder.filePath(QStringLiteral("sheet.pdf"))), QByteArray("old"));
        }
        // Whether or not the run succeeded, no temporary or partial file may remain beside
        // sheet.pdf.
        QCOMPARE(FilesIn(folder.path()), QStringList{"sheet.pdf"});
    }
};

// The tests run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSheetFiles)
#include "test_sheet_files.moc"
