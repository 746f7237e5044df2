// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed program as a teacher runs it: exit status 0, 1 or 2, a one-line refusal, nothing
// written after a refusal or a failure, the same seed giving the same bytes, the text files made
// whole (not appended to), and the fresh seed it prints making the same sheet again.
#include "ui/build_info.h"
#include "worksheet_maker/sheet_problems.h"
#include "worksheet_maker/sheet_text.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Starts the installed worksheet program as a child process in a temporary folder and checks what
// a teacher would see. That covers its exit status (0 for a sheet, 2 for a refusal, 1 for a file
// or output that could not be written), a single line on the standard error, an empty folder or
// old files kept byte for byte after a failure, and the same bytes for the same seed. RunProgram
// is the common path: it sets the working folder, where the standard output goes and the locale,
// and returns status, output and error together in a Run. Bytes and FilesIn read back what was
// left behind, and pdftotext reads the sheet's text. Tests that need /dev/full, a tmpfs mount,
// root, fc-list or pdftotext skip themselves where these are not available.
struct Run {
    // −1 stays when the program does not finish within the time limit or does not exit normally,
    // so a hang or a crash fails every status comparison.
    int status = -1;
    QString out, err;
};

// Where the program's standard output goes: to the test, to a full disk, or nowhere (closed).
enum class Output { Read, Full, Closed };

// `locale`: the LANG the program is started with (LC_ALL and LANGUAGE unset), or the test's own.
Run RunProgram(const QStringList &arguments, const QString &folder, Output output = Output::Read,
               const QString &locale = {}) {
    // The arguments reach the program as they are, with no shell in between, so quotes and dashes
    // in them arrive untouched.
    QProcess program;
    program.setWorkingDirectory(folder);
    // Writes to /dev/full fail as on a full disk, so the program's printing fails while its files
    // may still be written.
    if (output == Output::Full) program.setStandardOutputFile(QStringLiteral("/dev/full"));
    // The child closes its standard output after the fork and before the program starts, so the
    // program's first write there has no descriptor behind it.
    if (output == Output::Closed) program.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    // As from cron or ssh: no desktop session, so Qt finds no runtime folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!locale.isEmpty()) {
        // LC_ALL and LC_MESSAGES would override LANG, and LANGUAGE would set the message language
        // on its own, so all three are removed when a locale is given.
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), locale);
    }
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEL_WORKSHEET_PROGRAM), arguments);
    // At most two minutes; a program that has not finished by then yields the default Run.
    if (!program.waitForFinished(120000)) return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

// A file that is missing or cannot be opened reads as an empty array; where that matters, a test
// also checks that the bytes begin with %PDF-.
QByteArray Bytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The PDF's text, page by page, as pdftotext reads it.
QStringList PdfPages(const QString &path) {
    // Given - as its output file, pdftotext writes the text to its standard output and ends each
    // page with a form feed.
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!reader.waitForFinished(120000)) return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    // The split leaves an empty piece after the last form feed; it is dropped so that the list
    // holds one entry per page.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QStringList FilesIn(const QString &folder) {
    // Hidden entries are listed too, so a leftover dot-file counts as something written; . and ..
    // do not.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

// Lets the Output enum travel in a data column to standardOutputFails.
Q_DECLARE_METATYPE(Output)

class TestWorksheetProgram : public QObject {
    Q_OBJECT

private slots:
    // Each row is a set of arguments the program must refuse with status 2, and a word its message
    // must contain: usually the option as typed, and for an unknown option the bare word.
    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown option") << QStringList{"--color"} << "color";
        QTest::newRow("unknown kind") << QStringList{"--kind", "complex"} << "--kind";
        QTest::newRow("unknown operation") << QStringList{"--operation", "power"} << "--operation";
        QTest::newRow("problems") << QStringList{"--problems", "5000"} << "--problems";
        QTest::newRow("negative count") << QStringList{"--numbers", "-2"} << "--numbers";
        QTest::newRow("count too large") << QStringList{"--numbers", "99999"} << "--numbers";
        // 2000 numbers, and a decimal product of 400 numbers, must both be refused under
        // --numbers.
        QTest::newRow("problem longer than a page") << QStringList{"--numbers", "2000"} << "--numbers";
        QTest::newRow("product too large")
            << QStringList{"--kind", "decimal", "--operation", "multiply", "--numbers", "400"} << "--numbers";
        QTest::newRow("paper") << QStringList{"--paper", "legal"} << "--paper";
        QTest::newRow("print size") << QStringList{"--print-size", "huge"} << "--print-size";
        QTest::newRow("key style") << QStringList{"--key-style", "pencil"} << "--key-style";
        // Large print is refused for text files, and a long title for extra-large print, each
        // named by the option the row expects.
        QTest::newRow("large print of text files")
            << QStringList{"--format", "text", "--print-size", "large"} << "--print-size";
        QTest::newRow("title too long for extra-large print")
            << QStringList{"--print-size", "extra-large", "--title",
                           "Adding integers, for the class of Tuesday the fourth"}
            << "--title";
        // Here the message must contain "--columns: " with its colon and space, not the word
        // alone.
        QTest::newRow("problem needing more than three lines")
            << QStringList{"--kind", "decimal", "--operation", "subtract", "--numbers", "10", "--columns", "3"}
            << "--columns: ";
        QTest::newRow("language not shipped") << QStringList{"--language", "tlh"} << "--language";
        QTest::newRow("decimal mark") << QStringList{"--decimal-mark", "apostrophe"} << "--decimal-mark";
        QTest::newRow("multiplication sign") << QStringList{"--multiplication-sign", "star"} << "--multiplication-sign";
        QTest::newRow("division sign") << QStringList{"--division-sign", "slash"} << "--division-sign";
        QTest::newRow("fractions") << QStringList{"--fractions", "decimal"} << "--fractions";
        // The same file for the questions and the answers is refused and named by --answers.
        QTest::newRow("text answers over questions")
            << QStringList{"--format", "text", "-o", "one.txt", "--answers", "one.txt"} << "--answers";
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        // A fresh temporary folder is the working directory, so any file the program wrote shows
        // up in FilesIn.
        QTemporaryDir folder;
        const Run run = RunProgram(arguments, folder.path());
        // A refusal is status 2 and one line on the standard error beginning with the program's
        // name; it must leave the folder empty.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral("quorvel-worksheet: ")) && run.err.count(u'\n') == 1,
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(named), qPrintable(run.err));
        QCOMPARE(FilesIn(folder.path()), QStringList());
    }

    void helpAndVersion() {
        QTemporaryDir folder;
        const Run version = RunProgram({"--version"}, folder.path());
        QCOMPARE(version.status, 0);
        // The version output is the program's name and QUORVEL_VERSION from build_info.h, on one
        // line and nothing else.
        QCOMPARE(version.out, QStringLiteral("quorvel-worksheet " QUORVEL_VERSION "\n"));
        const Run help = RunProgram({"--help"}, folder.path());
        QCOMPARE(help.status, 0);
        // The help must list each of these options by its own word, and neither run may write a
        // file.
        for (const char *option : {"--kind", "--operation", "--numbers", "--problems", "--seed", "--title", "--paper",
                                   "--format", "--output", "--answers", "--print-size", "--key-style"})
            QVERIFY2(help.out.contains(QLatin1String(option)), option);
        QCOMPARE(FilesIn(folder.path()), QStringList());
    }

    // What the program prints is its result: cut off by a full disk, or with nowhere to go, it is
    // a failure, said in a sentence, not exit status 0.
    void standardOutputFails_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Output>("output");
        // Each case runs under both a full disk and a closed output, six rows in all.
        for (const auto &[name, output] : {std::pair{"full disk", Output::Full}, std::pair{"closed", Output::Closed}}) {
            QTest::addRow("help, %s", name) << QStringList{"--help"} << output;
            QTest::addRow("version, %s", name) << QStringList{"--version"} << output;
            // Without --seed the program prints the seed it drew, so a sheet run also depends on
            // its standard output.
            QTest::addRow("the fresh seed of a sheet, %s", name) << QStringList{"-o", "sheet.pdf"} << output;
        }
    }
    void standardOutputFails() {
        QFETCH(QStringList, arguments);
        QFETCH(Output, output);
        // Where /dev/full is not writable the full-disk rows skip; the closed rows still run.
        if (output == Output::Full && !QFileInfo(QStringLiteral("/dev/full")).isWritable())
            QSKIP("this system has no /dev/full");
        QTemporaryDir folder;
        const Run run = RunProgram(arguments, folder.path(), output);
        // Whatever was asked, the run must exit 1 with one line saying the standard output could
        // not be written.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("quorvel-worksheet: could not write to the standard output: ")) &&
                     run.err.count(u'\n') == 1,
                 qPrintable(run.err));
    }

    // A sheet that cannot be written leaves nothing behind: not the PDF, nor the questions file of
    // a text sheet whose answers file cannot be written.
    void cannotWrite_data() {
        QTest::addColumn<QStringList>("arguments");
        // A missing folder and a folder in the file's place for the PDF, and a missing folder for
        // the answers file of a text sheet.
        QTest::newRow("PDF into a missing folder") << QStringList{"-o", "missing/sheet.pdf"};
        QTest::newRow("PDF onto a folder") << QStringList{"-o", "."};
        QTest::newRow("answers into a missing folder")
            << QStringList{"--format", "text", "-o", "questions.txt", "--answers", "missing/answers.txt"};
    }
    void cannotWrite() {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        // With --seed 1 every row makes the same sheet.
        const Run run = RunProgram(arguments + QStringList{"--seed", "1"}, folder.path());
        QCOMPARE(run.status, 1);
        // The failure must say "Nothing was written" on one line, and the folder must stay as
        // empty as it started.
        QVERIFY2(run.err.contains(QStringLiteral("Nothing was written")) && run.err.count(u'\n') == 1,
                 qPrintable(run.err));
        QCOMPARE(FilesIn(folder.path()), QStringList());
    }

    void sameSeedSameBytes_data() {
        QTest::addColumn<QStringList>("arguments");
        // A fraction sheet of 300 problems and an order sheet on letter paper with a title.
        QTest::newRow("fractions") << QStringList{"--kind",    "fraction", "--operation", "mixed",
                                                  "--numbers", "4",        "--problems",  "300"};
        QTest::newRow("order, letter") << QStringList{"--kind", "order", "--paper", "letter", "--title", "Friday"};
    }
    void sameSeedSameBytes() {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        // Seeds 31, 31 and 32 into three files: the two 31s must match byte for byte and the 32
        // must differ, and a must begin with %PDF- so that two empty reads cannot pass as equal.
        QCOMPARE(RunProgram(arguments + QStringList{"--seed", "31", "-o", "a.pdf"}, folder.path()).status, 0);
        QCOMPARE(RunProgram(arguments + QStringList{"--seed", "31", "-o", "b.pdf"}, folder.path()).status, 0);
        QCOMPARE(RunProgram(arguments + QStringList{"--seed", "32", "-o", "c.pdf"}, folder.path()).status, 0);
        const QByteArray a = Bytes(folder.filePath(QStringLiteral("a.pdf")));
        QVERIFY(a.startsWith("%PDF-"));
        QVERIFY(a == Bytes(folder.filePath(QStringLiteral("b.pdf"))));
        QVERIFY(a != Bytes(folder.filePath(QStringLiteral("c.pdf"))));
    }

    // Without --seed the program prints the one it drew; giving it back makes the same sheet.
    void freshSeedMakesTheSheetAgain() {
        QTemporaryDir folder;
        // Without --seed the program draws one and prints it in the command that makes the sheet
        // again.
        const Run first = RunProgram({"--kind", "decimal", "-o", "first.pdf"}, folder.path());
        QCOMPARE(first.status, 0);
        // The capture is the digits after "--seed ", so "--seed 7" yields 7.
        static const QRegularExpression seed(QStringLiteral("--seed (\\d+)"));
        const auto m = seed.match(first.out);
        QVERIFY2(m.hasMatch(), qPrintable(first.out));
        // Giving that seed back must make the same PDF bytes and print a command that starts with
        // the options given and ends with the seed.
        const Run again = RunProgram({"--kind", "decimal", "-o", "again.pdf", "--seed", m.captured(1)}, folder.path());
        QCOMPARE(again.status, 0);
        // The command that makes it again, the seed given back at its end.
        QVERIFY2(
            again.out.startsWith(QStringLiteral("To make this sheet again, run: quorvel-worksheet --kind decimal ")),
            qPrintable(again.out));
        QVERIFY2(again.out.endsWith(QStringLiteral(" --seed %1\n").arg(m.captured(1))), qPrintable(again.out));
        QVERIFY(Bytes(folder.filePath(QStringLiteral("first.pdf"))) ==
                Bytes(folder.filePath(QStringLiteral("again.pdf"))));
    }

    // Each write fault: the old files keep every byte, the program says so and exits 1.
    void writeFaults_data() {
        // Seven faults, each set up in writeFaults before a single run.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("sentence");
        for (const char *fault : {"fifo", "symlinked answers", "hard-linked key", "read-only", "text without force",
                                  "size limit", "folder"})
            QTest::newRow(fault) << QString::fromLatin1(fault) << "";
    }
    void writeFaults() {
        QFETCH(QString, fault);
        QTemporaryDir folder;
        // path() names a file inside this test's own folder.
        const auto path = [&](const char *name) { return folder.filePath(QLatin1String(name)); };
        // The old content ends in CRLF and is the same in all three files, so a change to any one
        // of them shows in the byte comparison at the end.
        const QByteArray old = "an earlier sheet\r\n";
        // old.pdf, q.txt and a.txt stand for an earlier sheet; each fault aims the run at one or
        // more of them, or at a new name.
        for (const char *name : {"old.pdf", "q.txt", "a.txt"}) {
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        QStringList arguments{"--seed", "3"};
        QString program = QStringLiteral(QUORVEL_WORKSHEET_PROGRAM);
        // A named pipe as the output: the run must fail, and the pipe must not have become a
        // regular file afterwards.
        if (fault == QLatin1String("fifo")) {
            QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path("pipe")}), 0);
            arguments << "-o"
                      << "pipe";
        } else if (fault == QLatin1String("symlinked answers")) {
            // link.txt is a symbolic link to q.txt, so the answers would land in the questions
            // file; --force allows replacing files, so the link itself must stop the run.
            QVERIFY(QFile::link(path("q.txt"), path("link.txt")));
            arguments << "--format"
                      << "text"
                      << "--force"
                      << "-o"
                      << "q.txt"
                      << "--answers"
                      << "link.txt";
        } else if (fault == QLatin1String("hard-linked key")) {
            // ln makes key.pdf a hard link to old.pdf, so the sheet and the key would be one file
            // under two names.
            QCOMPARE(QProcess::execute(QStringLiteral("ln"), {path("old.pdf"), path("key.pdf")}), 0);
            arguments << "-o"
                      << "old.pdf"
                      << "--key"
                      << "key.pdf";
        } else if (fault == QLatin1String("read-only")) {
            // old.pdf keeps read permission for owner and group and loses every write permission.
            QVERIFY(QFile::setPermissions(path("old.pdf"), QFile::ReadOwner | QFile::ReadGroup));
            arguments << "-o"
                      << "old.pdf";
        } else if (fault == QLatin1String("text without force")) {
            // q.txt and a.txt already exist and --force is not given.
            arguments << "--format"
                      << "text"
                      << "-o"
                      << "q.txt"
                      << "--answers"
                      << "a.txt";
        } else if (fault == QLatin1String("size limit")) {
            // A limit of 4 KiB: the PDF is larger, so the write fails part way, as on a full disk.
            arguments = QStringList{"-c", "ulimit -f 8 && exec \"$0\" \"$@\"", program} + arguments +
                        QStringList{"--problems", "400", "-o", "old.pdf"};
            // The shell is started in the program's place: with -c, the program's path becomes $0
            // and the run's arguments $@, and exec replaces the shell with the program, which
            // keeps the file size limit; 400 problems make the PDF larger than that limit.
            program = QStringLiteral("sh");
        } else if (fault == QLatin1String("folder")) {
            // A folder named sub stands where the PDF is to go.
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
            arguments << "-o"
                      << "sub";
        }
        QProcess run;
        run.setWorkingDirectory(folder.path());
        run.start(program, arguments);
        // Every fault must end in a normal exit with code 1 and one line containing "Nothing was
        // written".
        QVERIFY(run.waitForFinished(120000));
        const QString err = QString::fromUtf8(run.readAllStandardError());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() == 1, qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("Nothing was written")) && err.count(u'\n') == 1, qPrintable(err));
        // The three old files keep every byte, whichever one the fault aimed at.
        for (const char *name : {"old.pdf", "q.txt", "a.txt"}) QCOMPARE(Bytes(path(name)), old);
        // No name beginning with .quorvel may be left in the folder after the failure.
        for (const QString &name : FilesIn(folder.path()))
            QVERIFY2(!name.startsWith(QLatin1String(".quorvel")), qPrintable(name));
        // The pipe must still be there and still not be a regular file.
        if (fault == QLatin1String("fifo")) QVERIFY(QFileInfo(path("pipe")).isFile() == false);
    }

    // A full disk (a small tmpfs, where the test may mount one): exit 1, the old file whole.
    void fullDisk() {
        QTemporaryDir folder;
        const QString disk = folder.filePath(QStringLiteral("disk"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("disk")));
        // Mounting needs privileges the test may not have; without them the test skips.
        if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", disk}) != 0)
            QSKIP("a tmpfs cannot be mounted here");
        // The guard unmounts the tmpfs when the test leaves this scope, whether it passed or
        // failed.
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {disk}); });
        // Three old files of 20000 bytes each take 60000 bytes of the 64k, leaving little room.
        const QByteArray old(20000, 'x');
        for (const char *name : {"sheet.pdf", "q.txt", "a.txt"}) {
            QFile file(disk + u'/' + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        // A 300-problem PDF must fail with the disk-full sentence and exit 1.
        const Run pdf = RunProgram({"--seed", "2", "--problems", "300", "-o", "sheet.pdf"}, disk);
        QCOMPARE(pdf.status, 1);
        QVERIFY2(pdf.err.contains(QStringLiteral("the disk is full")), qPrintable(pdf.err));
        // A 1000-problem text sheet with 10 numbers each, given --force, must fail too.
        const Run text = RunProgram({"--seed", "2", "--problems", "1000", "--numbers", "10", "--format", "text",
                                     "--force", "-o", "q.txt", "--answers", "a.txt"},
                                    disk);
        QCOMPARE(text.status, 1);
        for (const char *name : {"sheet.pdf", "q.txt", "a.txt"})
            QCOMPARE(Bytes(disk + u'/' + QLatin1String(name)), old);
        // The disk must hold only the three old files, each still whole, listed by name in QDir's
        // default order.
        QCOMPARE(FilesIn(disk), (QStringList{"a.txt", "q.txt", "sheet.pdf"}));
    }

    // With no font to set the sheet in, a sentence naming the packages, and nothing written (Qt
    // would otherwise draw every letter as an empty box).
    void noFont() {
        QTemporaryDir folder;
        // A fontconfig file whose only font folder, none under the temporary folder, does not
        // exist, and whose cache goes into the temporary folder.
        const QString config = folder.filePath(QStringLiteral("fonts.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + QFile::encodeName(folder.path()) +
                   "/none</dir><cachedir>" + QFile::encodeName(folder.path()) + "/cache</cachedir></fontconfig>\n");
        file.close();
        QProcess program;
        program.setWorkingDirectory(folder.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // FONTCONFIG_FILE points fontconfig at that file in place of the system's own.
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
        program.setProcessEnvironment(environment);
        // Started directly, not through RunProgram, so the environment is the test's own plus the
        // font setting.
        program.start(QStringLiteral(QUORVEL_WORKSHEET_PROGRAM), {"--seed", "1", "-o", "sheet.pdf"});
        QVERIFY(program.waitForFinished(120000));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // The message must name the fonts-liberation2 package, and no sheet.pdf may appear.
        QVERIFY2(err.contains(QStringLiteral("fonts-liberation2")), qPrintable(err));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("sheet.pdf"))));
    }

    // Replaced by root, another user's file keeps its owner and group.
    void replacedFileKeepsItsOwner() {
        // Only root can give a file to another user with chown, so any other user skips.
        if (::geteuid() != 0) QSKIP("only root can make another user's file to replace");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The empty file is given uid and gid 65534 before root's run replaces it.
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        QCOMPARE(RunProgram({"--seed", "1", "-o", "sheet.pdf"}, folder.path()).status, 0);
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
        // After the run as root the file must still belong to 65534 for both owner and group, and
        // must hold a PDF.
        QCOMPARE(after.st_uid, uid_t{65534});
        QCOMPARE(after.st_gid, gid_t{65534});
        QVERIFY(Bytes(path).startsWith("%PDF-"));
    }

    // A replaced file keeps its mode.
    void replacedFileKeepsItsMode() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Read and write for the owner, read for others, nothing for the group.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QCOMPARE(RunProgram({"--seed", "1", "-o", "sheet.pdf"}, folder.path()).status, 0);
        // The expected set adds ReadUser and WriteUser to the mode set above, since the test's
        // process made and owns the file; both sides go through the same mask with ExeUser
        // cleared.
        QCOMPARE(QFile::permissions(path) & 0x0fff & ~QFile::ExeUser,
                 (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadUser | QFile::WriteUser) &
                     0x0fff & ~QFile::ExeUser);
        QVERIFY(Bytes(path).startsWith("%PDF-"));
    }

    // The two text files hold exactly the drill's entries for the sheet, replacing what was there.
    void textFilesAreMadeWhole() {
        QTemporaryDir folder;
        // Both files start with an earlier sheet's line, which must be gone afterwards rather than
        // kept before the new text.
        for (const char *name : {"q.txt", "a.txt"}) {
            QFile old(folder.filePath(QLatin1String(name)));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier sheet\r\n");
        }
        // The operation is given by its drill name, "Subtraction Only"; with --draws drill the two
        // files must match what MakeSheetProblems and MakeTextSheet make below, and --force lets
        // the run replace them.
        const QStringList arguments{"--format",  "text",  "--operation", "Subtraction Only",
                                    "--numbers", "3",     "--problems",  "12",
                                    "--seed",    "8",     "-o",          "q.txt",
                                    "--answers", "a.txt", "--force",     "--draws",
                                    "drill"};
        QCOMPARE(RunProgram(arguments, folder.path()).status, 0);

        // The same sheet built in this process: subtraction, 3 numbers, 12 problems, seed 8;
        // request.kind is left at its default, which must agree with the program's default kind.
        quorvel::SheetRequest request;
        request.operation = quorvel::Operation::Subtract;
        request.termCount = 3;
        request.problems = 12;
        request.seed = 8;
        const auto sheet = quorvel::MakeSheetProblems(request);
        const quorvel::TextSheet text = quorvel::MakeTextSheet(sheet);
        const QByteArray questions = Bytes(folder.filePath(QStringLiteral("q.txt")));
        QCOMPARE(questions, QByteArray::fromStdString(text.questions));
        QCOMPARE(Bytes(folder.filePath(QStringLiteral("a.txt"))), QByteArray::fromStdString(text.answers));
        // The first and last entries as the drill's Print to File writes them.
        QVERIFY(questions.startsWith(" 1     " + QByteArray::fromStdString(sheet.front().state.problemText) +
                                     "=_______________\r\n\r\n\r\n\r\n"));
        // Both ends share one layout: a space, the problem's number, five spaces, its text, the
        // answer blank and four CRLF line ends; the number is not padded, so 12 takes one
        // character more than 1.
        QVERIFY(questions.endsWith(" 12     " + QByteArray::fromStdString(sheet.back().state.problemText) +
                                   "=_______________\r\n\r\n\r\n\r\n"));
        // Exactly 12 answer blanks, one per problem, and none left over from the old text.
        QCOMPARE(questions.count("=_______________"), 12);
        // Nothing but the two files remains in the folder.
        QCOMPARE(FilesIn(folder.path()), (QStringList{"a.txt", "q.txt"}));
    }

    // Qt is given the program's name alone: its own options are ordinary words here, refused like
    // any unknown option or taken as values, and nothing aborts.
    void qtNeverReadsTheArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        // Qt's own options, with one dash, are unknown options here and are refused with status 2,
        // naming the word.
        QTest::newRow("-platform") << QStringList{"-platform", "bogus"} << 2 << "platform";
        QTest::newRow("-platform joined") << QStringList{"-platform=xcb"} << 2 << "platform";
        QTest::newRow("-reverse") << QStringList{"-reverse", "--seed", "3"} << 2 << "reverse";
        QTest::newRow("-display") << QStringList{"-display", ":98"} << 2 << "display";
        // Joined with =, words that look like options are taken as text, and the sheet is made.
        QTest::newRow("a title that reads as --window") << QStringList{"--title=--window", "--seed", "3"} << 0 << "";
        QTest::newRow("instructions that read as -platform")
            << QStringList{"--instructions=-platform", "--seed", "3"} << 0 << "";
        // --title followed by --window as a separate word is refused, and the message must contain
        // "--title=".
        QTest::newRow("an option where its value belongs") << QStringList{"--title", "--window"} << 2 << "--title=";
        // --kind followed by -o is refused, naming --kind, and out.pdf is not written.
        QTest::newRow("kind without its value") << QStringList{"--kind", "-o", "out.pdf"} << 2 << "--kind";
    }
    void qtNeverReadsTheArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const Run run = RunProgram(arguments, folder.path());
        // A refusal leaves the folder empty; a sheet made, with no -o in these rows, leaves
        // something in it.
        QVERIFY2(run.status == status, qPrintable(run.err));
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QCOMPARE(FilesIn(folder.path()).isEmpty(), status != 0);
    }

    // A title or instructions are text: a character that changes how text is read or laid out is
    // refused, named, with its place, and nothing is written.
    void controlsInTextsAreRefused_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        // Each row puts one control or layout character into a title or instructions and gives the
        // code point the message must name.
        QTest::newRow("right-to-left override") << "--title" << QString::fromUtf8("ab\u202E11 dees") << "U+202E";
        QTest::newRow("isolate") << "--instructions" << QString::fromUtf8("x\u2066y") << "U+2066";
        QTest::newRow("line separator") << "--title" << QString::fromUtf8("one\u2028two") << "U+2028";
        QTest::newRow("paragraph separator") << "--instructions" << QString::fromUtf8("a\u2029b") << "U+2029";
        QTest::newRow("carriage return") << "--title"
                                         << "one\rtwo"
                                         << "U+000D";
        QTest::newRow("tab") << "--title"
                             << "a\tb"
                             << "U+0009";
        QTest::newRow("escape") << "--instructions"
                                << "x\x1b[31m"
                                << "U+001B";
        QTest::newRow("C1 control") << "--title" << QString::fromUtf8("a\u0085b") << "U+0085";
        QTest::newRow("mark of direction") << "--title" << QString::fromUtf8("a\u200Fb") << "U+200F";
    }
    void controlsInTextsAreRefused() {
        QFETCH(QString, option);
        QFETCH(QString, text);
        QFETCH(QString, named);
        QTemporaryDir folder;
        // With --seed 4 the run would make a sheet if the text were accepted, so status 2 shows
        // the refusal.
        const Run run = RunProgram({option, text, "--seed", "4"}, folder.path());
        QCOMPARE(run.status, 2);
        // The message must pair the option with the character's code point, as in "--title: the
        // character U+0009" for the tab row, and say where the character stands.
        QVERIFY2(run.err.contains(option + QStringLiteral(": the character ") + named), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("at position ")), qPrintable(run.err));
        QCOMPARE(FilesIn(folder.path()), QStringList());
    }

    // Letters that no installed font has would print as empty boxes: they are refused with the
    // Debian package that has them, and nothing is written. With such a font installed (as
    // fontconfig says) the sheet is made, and its text reads back.
    void lettersNoFontHasAreRefused_data() {
        // Each row gives text in one script, fontconfig's language code for it, and the package
        // the refusal must name.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language"); // fontconfig's name, for a font that has the letters
        QTest::addColumn<QString>("package");
        QTest::newRow("Chinese title") << "--title" << QString::fromUtf8("第三周测验") << "zh"
                                       << "fonts-noto-cjk";
        QTest::newRow("Korean instructions") << "--instructions" << QString::fromUtf8("답을 쓰세요") << "ko"
                                             << "fonts-noto-cjk";
        // DejaVu, which the package depends on, has Armenian: the usual case of a script drawn.
        QTest::newRow("Armenian title") << "--title" << QString::fromUtf8("Հայերեն թեստ") << "hy"
                                        << "fonts-noto-core";
    }
    void lettersNoFontHasAreRefused() {
        QFETCH(QString, option);
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(QString, package);
        // fc-list decides which branch applies, so without it the test cannot know what to expect.
        if (QStandardPaths::findExecutable(QStringLiteral("fc-list")).isEmpty()) QSKIP("fc-list is not installed");
        QProcess fonts;
        // fc-list with ":lang=" and a code lists the families that cover that language; any output
        // means such a font is installed.
        fonts.start(QStringLiteral("fc-list"), {QStringLiteral(":lang=") + language, QStringLiteral("family")});
        QVERIFY(fonts.waitForFinished(120000));
        const bool installed = !fonts.readAllStandardOutput().trimmed().isEmpty();
        QTemporaryDir folder;
        const Run run = RunProgram({option, text, "--seed", "4", "-o", "sheet.pdf"}, folder.path());
        // With no such font: status 2, the letters quoted, a sudo apt install line naming the
        // package, and an empty folder.
        if (!installed) {
            QCOMPARE(run.status, 2);
            QVERIFY2(run.err.contains(option + QStringLiteral(": no installed font has the letters \"")),
                     qPrintable(run.err));
            QVERIFY2(run.err.contains(QStringLiteral("sudo apt install ") + package), qPrintable(run.err));
            QCOMPARE(FilesIn(folder.path()), QStringList());
            return;
        }
        // With such a font the sheet must be made, and its text must read back from the PDF.
        QVERIFY2(run.status == 0, qPrintable(run.err));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {folder.filePath(QStringLiteral("sheet.pdf")), QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(120000));
        const QString read = QString::fromUtf8(reader.readAllStandardOutput());
        // simplified() collapses the line breaks and spacing pdftotext adds, so the text is found
        // even when it is set across a line.
        QVERIFY2(read.simplified().contains(text), qPrintable(read));
    }

    // The teacher's instructions take the place of the rule of the answers, which they would repeat.
    void instructionsReplaceTheRule() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
        QTemporaryDir folder;
        // Four mixed fraction problems at seed 30, once with the default rule and once with the
        // teacher's own instructions.
        const QStringList fractions{"--kind", "fraction", "--operation", "mixed", "--problems", "4", "--seed", "30"};
        QCOMPARE(RunProgram(fractions + QStringList{"-o", "rule.pdf"}, folder.path()).status, 0);
        QCOMPARE(
            RunProgram(fractions + QStringList{"--instructions", "Show your work.", "-o", "own.pdf"}, folder.path())
                .status,
            0);
        // Reads a PDF's text through pdftotext, or gives an empty string if it does not finish
        // within two minutes.
        const auto text = [&folder](const char *file) {
            QProcess reader;
            reader.start(QStringLiteral("pdftotext"), {folder.filePath(QLatin1String(file)), QStringLiteral("-")});
            return reader.waitForFinished(120000) ? QString::fromUtf8(reader.readAllStandardOutput()) : QString();
        };
        const QString rule = QStringLiteral("Write fraction answers as mixed numbers in lowest terms.");
        QVERIFY2(text("rule.pdf").contains(rule), qPrintable(text("rule.pdf")));
        const QString own = text("own.pdf");
        // The sheet with its own instructions must show them and must lack the rule sentence.
        QVERIFY2(own.contains(QStringLiteral("Show your work.")) && !own.contains(rule), qPrintable(own));
    }

    // The command a sheet prints, pasted into a shell as it reads in the PDF, makes the same bytes:
    // values that begin with a dash, quotes and the shell's own signs included.
    void printedCommandMakesTheSheetAgain_data() {
        QTest::addColumn<QStringList>("arguments");
        // A title beginning with a dash, with an apostrophe and $(HOME): the printed command must
        // carry them through sh unchanged, or the second sheet's bytes would differ.
        QTest::newRow("a title with a dash and quotes")
            << QStringList{"--title=-5 it's $(HOME)", "--problems", "4", "--seed", "21"};
        QTest::newRow("instructions with a dash")
            << QStringList{"--instructions=-reverse", "--problems", "4", "--columns", "1", "--seed", "22"};
        QTest::newRow("German with its notation overridden")
            << QStringList{"--language", "de",     "--fractions", "mixed",       "--multiplication-sign",
                           "cross",      "--kind", "fraction",    "--operation", "any",
                           "--problems", "6",      "--seed",      "24"};
        // A long title and long instructions at extra-large print with the key in place, where the
        // printed command runs over more than one line of the page.
        QTest::newRow("large print, key in place, broken over lines")
            << QStringList{"--print-size",   "extra-large",
                           "--key-style",    "in-place",
                           "--title",        "Adding integers, Tuesday",
                           "--instructions", "Show your work in the room under each problem.",
                           "--problems",     "4",
                           "--seed",         "23"};
    }
    void printedCommandMakesTheSheetAgain() {
        QFETCH(QStringList, arguments);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
        QTemporaryDir folder;
        // The second run works in again/, a folder of its own, and writes the same name,
        // first.pdf, there.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("again")));
        QCOMPARE(RunProgram(arguments + QStringList{"-o", "first.pdf"}, folder.path()).status, 0);
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {folder.filePath(QStringLiteral("first.pdf")), QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(120000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        // The command starts at the first occurrence of the program's name in the sheet's text.
        const qsizetype start = text.indexOf(QStringLiteral("quorvel-worksheet "));
        QVERIFY2(start >= 0, qPrintable(text));
        static const QRegularExpression seedAtEnd(QStringLiteral("--seed \\d+"));
        // It ends after the first --seed and its digits following that start.
        const QRegularExpressionMatch seed = seedAtEnd.match(text, start);
        QVERIFY2(seed.hasMatch(), qPrintable(text));
        // As printed, lines and all; the program's name is the one under test.
        QString command = text.mid(start, seed.capturedEnd() - start);
        // The first 17 characters, the length of "quorvel-worksheet", become the quoted path of
        // the program under test.
        command.replace(0, 17, QStringLiteral("'" QUORVEL_WORKSHEET_PROGRAM "'"));
        QProcess shell;
        shell.setWorkingDirectory(folder.filePath(QStringLiteral("again")));
        // sh -c runs the command as a shell would after pasting it, with -o first.pdf added at the
        // end.
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), command + QStringLiteral(" -o first.pdf")});
        QVERIFY(shell.waitForFinished(120000));
        // On failure the message shows the command and the shell's error output.
        QVERIFY2(shell.exitCode() == 0, qPrintable(command + u'\n' + QString::fromUtf8(shell.readAllStandardError())));
        // The sheet made from the printed command must have the same bytes as the first.
        QCOMPARE(Bytes(folder.filePath(QStringLiteral("again/first.pdf"))),
                 Bytes(folder.filePath(QStringLiteral("first.pdf"))));
    }

    // The sheet speaks the language of the system's locale, or of --language, and writes its
    // numbers and signs as that language's classrooms do, on the students' pages and in the key;
    // the overrides change what they name, and the printed command makes the same sheet elsewhere.
    void sheetInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("everywhere"); // patterns on the first page and on the key's last
        QTest::addColumn<QStringList>("somewhere");  // patterns in the whole PDF
        QTest::addColumn<QStringList>("nowhere");
        QTest::addColumn<QString>("command"); // in the command printed on the standard output
        // \d,\d finds a decimal comma between digits, as in 2,5; \d\.\d finds a decimal point, as
        // in 2.5.
        const QString decimalComma = QStringLiteral("\\d,\\d");
        const QString decimalPoint = QStringLiteral("\\d\\.\\d");
        const QStringList decimals{"--kind", "decimal", "--operation", "mixed"};
        // A German locale alone: decimal commas on the first and last pages, German headings, no
        // decimal points or English headings, and --language de in the printed command.
        QTest::newRow("German locale") << "de_DE.UTF-8" << decimals << QStringList{decimalComma}
                                       << QStringList{"Name",   "Klasse",        "Datum",
                                                      "Punkte", "Seite 1 von 1", "L\u00f6sungen"}
                                       << QStringList{decimalPoint, "Class", "Date", "Page"} << "--language de";
        // Class\b keeps the French heading "Classe" from counting as the English "Class".
        QTest::newRow("French locale") << "fr_FR.UTF-8" << decimals << QStringList{decimalComma}
                                       << QStringList{"Nom", "Classe", "Corrig\u00e9"}
                                       << QStringList{decimalPoint, "Name", "Class\\b"} << "--language fr";
        QTest::newRow("Spanish locale") << "es_ES.UTF-8" << decimals << QStringList{decimalComma}
                                        << QStringList{"Nombre", "Curso", "Fecha"} << QStringList{decimalPoint, "Name"}
                                        << "--language es";
        QTest::newRow("Brazilian locale") << "pt_BR.UTF-8" << decimals << QStringList{decimalComma}
                                          << QStringList{"Nome", "Turma", "Data", "Gabarito"}
                                          << QStringList{decimalPoint, "Name"} << "--language pt_BR";
        // --language en under a German locale: decimal points and English headings, with no
        // decimal comma or German heading anywhere.
        QTest::newRow("English asked for in a German locale")
            << "de_DE.UTF-8" << QStringList{decimals + QStringList{"--language", "en"}} << QStringList{decimalPoint}
            << QStringList{"Name", "Class", "Date", "Score", "Page 1 of 1", "Answer key"}
            << QStringList{decimalComma, "Klasse", "Datum"} << "--kind decimal";
        // 12 : 3 and 3 \u00b7 4 where those operations appear, never the cross or the obelus.
        QTest::newRow("German signs") << "de_DE.UTF-8"
                                      << QStringList{"--kind", "integer", "--operation", "any", "--problems", "40"}
                                      << QStringList{}
                                      << QStringList{"\\d\\)? \u00b7 \\(?\u2212?\\d", "\\d\\)? : \\(?\u2212?\\d"}
                                      << QStringList{"\u00d7", "\u00f7"} << "--language de";
        // English under C.UTF-8 uses the cross and the obelus, and neither the dot nor the colon
        // between numbers.
        QTest::newRow("English signs") << "C.UTF-8"
                                       << QStringList{"--kind", "integer", "--operation", "any", "--problems", "40"}
                                       << QStringList{}
                                       << QStringList{"\\d\\)? \u00d7 \\(?\u2212?\\d", "\\d\\)? \u00f7 \\(?\u2212?\\d"}
                                       << QStringList{"\u00b7", "\\d\\)? : \\(?"} << "--operation any";
        QTest::newRow("decimal comma in English")
            << "C.UTF-8" << QStringList{decimals + QStringList{"--decimal-mark", "comma"}} << QStringList{decimalComma}
            << QStringList{"Name", "Class"} << QStringList{decimalPoint} << "--decimal-mark comma";
        QTest::newRow("decimal point in German")
            << "de_DE.UTF-8" << QStringList{decimals + QStringList{"--decimal-mark", "point"}}
            << QStringList{decimalPoint} << QStringList{"Klasse"} << QStringList{decimalComma}
            << "--language de --decimal-mark point";
        QTest::newRow("signs overridden in English")
            << "C.UTF-8" << QStringList{"--operation",           "any", "--problems",      "40",
                                        "--multiplication-sign", "dot", "--division-sign", "colon"}
            << QStringList{} << QStringList{"\\d\\)? \u00b7 \\(?\u2212?\\d", "\\d\\)? : \\(?\u2212?\\d"}
            << QStringList{"\u00d7", "\u00f7"} << "--multiplication-sign dot --division-sign colon";
        // Signs typed as × and ÷ under a German locale are printed as such and written back in the
        // command as the words cross and obelus.
        QTest::newRow("signs overridden in German")
            << "de_DE.UTF-8" << QStringList{"--operation",           "any",    "--problems",      "40",
                                            "--multiplication-sign", "\u00d7", "--division-sign", "\u00f7"}
            << QStringList{} << QStringList{"\\d\\)? \u00d7 \\(?\u2212?\\d", "\\d\\)? \u00f7 \\(?\u2212?\\d"}
            << QStringList{"\u00b7"} << "--multiplication-sign cross --division-sign obelus";
        // The rule sentence for answers follows --fractions, in the language of the sheet.
        QTest::newRow("improper fractions in English")
            << "C.UTF-8" << QStringList{"--kind", "fraction", "--operation", "mixed", "--fractions", "improper"}
            << QStringList{} << QStringList{"Write fraction answers as improper fractions in lowest terms\\."}
            << QStringList{"mixed numbers"} << "--fractions improper";
        QTest::newRow("mixed numbers in German")
            << "de_DE.UTF-8" << QStringList{"--kind", "fraction", "--operation", "mixed", "--fractions", "mixed"}
            << QStringList{} << QStringList{"Gib Br\u00fcche als gemischte Zahlen vollst\u00e4ndig gek\u00fcrzt an\\."}
            << QStringList{"unechte"} << "--language de --fractions mixed";
    }
    void sheetInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, everywhere);
        QFETCH(QStringList, somewhere);
        QFETCH(QStringList, nowhere);
        QFETCH(QString, command);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
        QTemporaryDir folder;
        // Seed 40 for every row; s.pdf is then read page by page.
        const Run run = RunProgram(arguments + QStringList{"--seed", "40", "-o", "s.pdf"}, folder.path(), Output::Read,
                                   locale);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains(command), qPrintable(run.out));
        const QStringList pages = PdfPages(folder.filePath(QStringLiteral("s.pdf")));
        // At least two pages, since the first and the last are checked on their own.
        QVERIFY(pages.size() >= 2);
        // The pages joined again with form feeds give one text for the somewhere and nowhere
        // patterns.
        const QString all = pages.join(u'\f');
        for (const QString &pattern : everywhere) {
            const QRegularExpression expression(pattern);
            QVERIFY2(pages.constFirst().contains(expression), qPrintable(pattern + u'\n' + pages.constFirst()));
            QVERIFY2(pages.constLast().contains(expression), qPrintable(pattern + u'\n' + pages.constLast()));
        }
        for (const QString &pattern : somewhere)
            QVERIFY2(all.contains(QRegularExpression(pattern)), qPrintable(pattern + u'\n' + all));
        for (const QString &pattern : nowhere)
            QVERIFY2(!all.contains(QRegularExpression(pattern)), qPrintable(pattern + u'\n' + all));
    }

    // Without --language, an English sheet in an English locale is the sheet it always was: the
    // command it prints has no --language, so it makes the same bytes under any locale it is given.
    void englishCommandWritesNoLanguage() {
        QTemporaryDir folder;
        // Under C.UTF-8 with no --language, the printed command must not contain --language.
        const Run run = RunProgram({"--seed", "41", "-o", "s.pdf"}, folder.path(), Output::Read, "C.UTF-8");
        QCOMPARE(run.status, 0);
        QVERIFY2(!run.out.contains(QStringLiteral("--language")), qPrintable(run.out));
        // --language en under de_DE.UTF-8 must give the same bytes as the C.UTF-8 run with the
        // same seed.
        const Run german = RunProgram({"--seed", "41", "--language", "en", "-o", "t.pdf"}, folder.path(), Output::Read,
                                      "de_DE.UTF-8");
        QCOMPARE(german.status, 0);
        QCOMPARE(Bytes(folder.filePath(QStringLiteral("t.pdf"))), Bytes(folder.filePath(QStringLiteral("s.pdf"))));
    }

    // --help speaks the language of the locale, or of --language given before or after it; the
    // option words and the example commands stay as typed, and English is the English it always was.
    void helpInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("sentences"); // in the help
        QTest::addColumn<QStringList>("absent");
        // The warm-up example keeps its English option words in every language's help.
        const QString warmUp = QStringLiteral(
            "quorvel-worksheet --kind integer --operation add --largest 10 -o warmup.pdf");
        // --language before --help here and after it in the next row: either order switches the
        // help.
        QTest::newRow("--language de before --help")
            << "C.UTF-8" << QStringList{"--language", "de", "--help"}
            << QStringList{"Diese Hilfe anzeigen.", "Zwanzig Aufgaben zum Aufw\u00e4rmen",
                           "Woraus die Aufgaben bestehen", "Standard: integer.", warmUp}
            << QStringList{"Show this help.", "Twenty warm-up problems", "Default:"};
        QTest::newRow("--language de after --help")
            << "C.UTF-8" << QStringList{"--help", "--language", "de"} << QStringList{"Diese Hilfe anzeigen."}
            << QStringList{"Show this help."};
        QTest::newRow("German locale") << "de_DE.UTF-8" << QStringList{"--help"}
                                       << QStringList{"Diese Hilfe anzeigen.", "Beispiele:", warmUp}
                                       << QStringList{"Show this help.", "Examples:"};
        QTest::newRow("French locale") << "fr_FR.UTF-8" << QStringList{"--help"}
                                       << QStringList{"Affiche cette aide.", "Exemples :", "Par d\u00e9faut : 20.",
                                                      warmUp}
                                       << QStringList{"Show this help.", "Default:"};
        QTest::newRow("Spanish locale") << "es_ES.UTF-8" << QStringList{"--help"}
                                        << QStringList{"Muestra esta ayuda.", "Predeterminado: 20."}
                                        << QStringList{"Show this help."};
        QTest::newRow("Brazilian locale")
            << "pt_BR.UTF-8" << QStringList{"--help"} << QStringList{"Mostra esta ajuda.", "Padr\u00e3o: 20."}
            << QStringList{"Show this help."};
        QTest::newRow("English asked for in a German locale")
            << "de_DE.UTF-8" << QStringList{"--language", "en", "--help"}
            << QStringList{"Show this help.", "Twenty warm-up problems", warmUp}
            << QStringList{"Diese Hilfe", "Beispiele"};
    }
    void helpInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, sentences);
        QFETCH(QStringList, absent);
        QTemporaryDir folder;
        const Run help = RunProgram(arguments, folder.path(), Output::Read, locale);
        QCOMPARE(help.status, 0);
        // The option table's sentences are wrapped to the terminal's width: read as one line.
        const QString text = help.out.simplified();
        for (const QString &sentence : sentences)
            QVERIFY2(text.contains(sentence), qPrintable(sentence + u'\n' + help.out));
        for (const QString &sentence : absent)
            QVERIFY2(!text.contains(sentence), qPrintable(sentence + u'\n' + help.out));
        // Every option is still listed by its own word.
        for (const char *option : {"--kind", "--operation", "--numbers", "--language", "--decimal-mark", "--window"})
            QVERIFY2(help.out.contains(QLatin1String(option)), option);
        // QStringList::contains matches whole elements, so only rows passing the word en compare
        // their help, character for character, with the plain help under C.UTF-8.
        if (arguments.contains(QStringLiteral("en")))
            QCOMPARE(help.out, RunProgram({"--help"}, folder.path(), Output::Read, "C.UTF-8").out);
    }

    // A refusal, or a file that cannot be written, is said in the teacher's language on one line
    // that names the option as typed; nothing is written, and --language en gives today's English.
    void refusalInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("sentence"); // the whole line after "quorvel-worksheet: ", or its start
        QTest::newRow("German columns")
            << "de_DE.UTF-8" << QStringList{"--columns", "9"} << 2
            << "--columns: 9 wird nicht angenommen; geben Sie eine ganze Zahl von 1 bis 4 an.";
        QTest::newRow("German word of an option")
            << "C.UTF-8" << QStringList{"--language", "de", "--paper", "legal"} << 2
            << "--paper: \u201elegal\u201c wird nicht angenommen; geben Sie a4 oder letter an.";
        QTest::newRow("German language code not shipped")
            << "de_DE.UTF-8" << QStringList{"--language", "tlh"} << 2
            << "--language: \u201etlh\u201c wird nicht angenommen. --language erlaubt en, de, es, fr oder pt_BR.";
        // Two --section options split the sheet; the refused --numbers 30 is in the first section,
        // and the message names section 1.
        QTest::newRow("German section")
            << "de_DE.UTF-8" << QStringList{"--section", "--numbers", "30", "--section", "--kind", "fraction"} << 2
            << "--numbers in Abschnitt 1: Aufgaben mit ganzen Zahlen mit --operation add k\u00f6nnen nicht 30 Zahlen "
               "haben; geben Sie eine ganze Zahl von 2 bis 10 an.";
        QTest::newRow("French columns")
            << "fr_FR.UTF-8" << QStringList{"--columns", "9"} << 2
            << "--columns : 9 n'est pas accept\u00e9 ; donnez un nombre entier de 1 \u00e0 4.";
        QTest::newRow("French section")
            << "fr_FR.UTF-8" << QStringList{"--section", "--numbers", "30", "--section", "--kind", "fraction"} << 2
            << "--numbers dans la partie 1 : les exercices d'entiers relatifs avec --operation add ne peuvent pas "
               "avoir 30 nombres ; donnez un nombre entier de 2 \u00e0 10.";
        QTest::newRow("Spanish kind and operation")
            << "es_ES.UTF-8" << QStringList{"--kind", "order", "--operation", "add"} << 2
            << "--kind: los ejercicios de jerarqu\u00eda de operaciones solo van con --operation order";
        QTest::newRow("Brazilian problems")
            << "pt_BR.UTF-8" << QStringList{"--problems", "5000"} << 2
            << "--problems: 5000 n\u00e3o \u00e9 aceito; informe um n\u00famero inteiro de 1 a 1000.";
        // The message for an unknown option quotes the word without its dashes.
        QTest::newRow("German unknown option")
            << "de_DE.UTF-8" << QStringList{"--color"} << 2 << "Unbekannte Option 'color'. Die Optionen zeigt --help.";
        // A write failure has status 1, and only the start of its sentence, up to the opening
        // bracket, is fixed here.
        QTest::newRow("German file not written")
            << "de_DE.UTF-8" << QStringList{"-o", "missing/sheet.pdf", "--seed", "1"} << 1
            << "Die Datei \u201emissing/sheet.pdf\u201c konnte nicht geschrieben werden (";
        QTest::newRow("English asked for in a German locale")
            << "de_DE.UTF-8" << QStringList{"--language", "en", "--columns", "9"} << 2
            << "--columns: 9 is not accepted; give a whole number from 1 to 4.";
        QTest::newRow("English section asked for in a French locale")
            << "fr_FR.UTF-8"
            << QStringList{"--language", "en", "--section", "--numbers", "30", "--section", "--kind", "fraction"} << 2
            << "--numbers in section 1: integer problems with --operation add cannot have 30 numbers; give a whole "
               "number from 2 to 10.";
    }
    void refusalInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, sentence);
        QTemporaryDir folder;
        const Run run = RunProgram(arguments, folder.path(), Output::Read, locale);
        QCOMPARE(run.status, status);
        // Every message is the program's name, a colon, a space and the sentence, all on one line.
        QVERIFY2(run.err.startsWith(QStringLiteral("quorvel-worksheet: ") + sentence) && run.err.count(u'\n') == 1,
                 qPrintable(run.err));
        // Even the row with status 1 leaves nothing in the folder.
        QCOMPARE(FilesIn(folder.path()), QStringList());
    }

    // What the program prints after a sheet is made speaks the language too; the command in it is
    // the command, option words and all.
    void closingLineInTheLanguage() {
        QTemporaryDir folder;
        // A German locale, seed 5, and no other options.
        const Run run = RunProgram({"--seed", "5", "-o", "s.pdf"}, folder.path(), Output::Read, "de_DE.UTF-8");
        QCOMPARE(run.status, 0);
        // The whole output is fixed: a German lead-in, then the command with options not given
        // written out, --paper a4 and --language de among them, and the seed last.
        QCOMPARE(run.out, QStringLiteral(
                              "Um dieses Arbeitsblatt erneut zu erstellen, f\u00fchren Sie aus: "
                              "quorvel-worksheet --kind integer --operation add --problems 20 --paper a4 --language de "
                              "--seed 5\n"));
    }
};

// Runs the slots with a console application object; the program under test is always a separate
// process.
QTEST_GUILESS_MAIN(TestWorksheetProgram)
#include "test_worksheet_program.moc"
