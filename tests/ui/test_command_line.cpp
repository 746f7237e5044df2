// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line as a user or a packager meets it: --help and --version answer without
// a display (the manual page is made from --help at build time), Qt's own options still reach Qt,
// anything else is refused in one line before a window is made, and output that cannot be written
// is an error, not a success.

#include "tests/support/patience.h"
#include "ui/build_info.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

QString RuntimeFolder() {
    static QTemporaryDir folder;
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder.path();
}

// Runs the program with `arguments` in a home folder of its own; with `display` false, with no
// display of any kind to connect to. `variables` are set in its environment besides.
Run RunProgram(const QStringList &arguments, const QString &home, bool display,
               const QString &standardOutput = QString(), const QList<QPair<QString, QString>> &variables = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    // A session's own runtime folder, as a desktop gives one; without it Qt warns on stderr.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    if (display) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto &[name, value] : variables) environment.insert(name, value);
    program.setProcessEnvironment(environment);
    if (!standardOutput.isEmpty()) program.setStandardOutputFile(standardOutput);
    program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
    Run run;
    if (!program.waitForStarted() || !program.waitForFinished(kPatienceMs)) {
        program.kill();
        program.waitForFinished();
        run.err = QStringLiteral("did not end: ") + program.errorString();
        return run;
    }
    if (program.exitStatus() == QProcess::NormalExit) run.status = program.exitCode();
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void helpNeedsNoDisplay_data();
    void helpNeedsNoDisplay();
    void versionNeedsNoDisplay();
    void qtOptionsReachQt();
    void otherArgumentsAreRefused_data();
    void otherArgumentsAreRefused();
    void unwritableOutputIsAnError();
    void windowSystemGivenIsNamed_data();
    void windowSystemGivenIsNamed();

private:
    QTemporaryDir home_;
};

void TestCommandLine::helpNeedsNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")};
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")};
    QTest::newRow("--version --help") << QStringList{QStringLiteral("--version"), QStringLiteral("--help")};
}

void TestCommandLine::helpNeedsNoDisplay() {
    QFETCH(QStringList, arguments);
    const Run run = RunProgram(arguments, home_.path(), false);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.out.startsWith(QStringLiteral("Usage: quorvel [--help | --version]\n")), qPrintable(run.out));
    // Every option the program takes is listed, since the manual page lists what the help lists.
    for (const char *option : {"  -h, --help ", "  --version "})
        QVERIFY2(run.out.contains(QLatin1String(option)), option);
    QCOMPARE(run.err, QString());
}

void TestCommandLine::versionNeedsNoDisplay() {
    const Run run = RunProgram({QStringLiteral("--version")}, home_.path(), false);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("quorvel " QUORVEL_VERSION "\n"));
    QCOMPARE(run.err, QString());
}

void TestCommandLine::qtOptionsReachQt() {
    // Qt takes -platform and its value; what is left is the program's own --version.
    const Run run = RunProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")},
                               home_.path(), false);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("quorvel " QUORVEL_VERSION "\n"));
}

void TestCommandLine::otherArgumentsAreRefused_data() {
    // Refused the same way whether or not there is a display to open the window on.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<bool>("display");
    for (const bool display : {true, false}) {
        const char *where = display ? "with a display" : "with none";
        QTest::addRow("unknown option, %s", where)
            << QStringList{QStringLiteral("--fullscreen")} << "--fullscreen" << display;
        QTest::addRow("a file name, %s", where) << QStringList{QStringLiteral("sheet.txt")} << "sheet.txt" << display;
        QTest::addRow("after --help, %s", where)
            << QStringList{QStringLiteral("--help"), QStringLiteral("-x")} << "-x" << display;
        QTest::addRow("among Qt's options, %s", where)
            << QStringList{QStringLiteral("-style"),       QStringLiteral("fusion"),    QStringLiteral("--reverse"),
                           QStringLiteral("--fullscreen"), QStringLiteral("-platform"), QStringLiteral("offscreen")}
            << "--fullscreen" << display;
    }
}

void TestCommandLine::otherArgumentsAreRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, refused);
    QFETCH(bool, display);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const Run run = RunProgram(arguments, home.path(), display);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err,
             QStringLiteral("quorvel: \"%1\" is not an option of this program; see quorvel --help.\n").arg(refused));
    // No window was made, so no placement was stored.
    QVERIFY(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestCommandLine::unwritableOutputIsAnError() {
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full to write to");
    for (const char *option : {"--help", "--version"}) {
        const Run run = RunProgram({QLatin1String(option)}, home_.path(), false, QStringLiteral("/dev/full"));
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("quorvel: could not write to the standard output: ")),
                 qPrintable(run.err));
    }
}

void TestCommandLine::windowSystemGivenIsNamed_data() {
    // A window system or display named on the command line is the one the sentence names, not
    // the one of the environment, which Qt did not try.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
    QTest::addColumn<QString>("named");
    QTest::newRow("-platform") << QStringList{QStringLiteral("-platform"), QStringLiteral("bogus")} << ""
                               << "window system \"bogus\" (-platform)";
    QTest::newRow("--platform over the environment's")
        << QStringList{QStringLiteral("--platform"), QStringLiteral("bogus")} << "xcb"
        << "window system \"bogus\" (-platform)";
    QTest::newRow("-display") << QStringList{QStringLiteral("-display"), QStringLiteral(":98")} << "xcb"
                              << "the display \":98\" (-display) could not be reached";
}

void TestCommandLine::windowSystemGivenIsNamed() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, named);
    if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X98"))) QSKIP("an X server serves display :98 here");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QList<QPair<QString, QString>> variables{{QStringLiteral("DISPLAY"), QStringLiteral(":86")}};
    if (!platform.isEmpty()) variables.append({QStringLiteral("QT_QPA_PLATFORM"), platform});
    const Run run = RunProgram(arguments, home.path(), false, QString(), variables);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("Quorvel cannot open its window: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
    QVERIFY2(!run.err.contains(QStringLiteral(":86")), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
