// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program itself in a broken environment: a standard error nobody reads any more, no usable
// font, no display to reach, a settings lock that another program holds or that was left behind,
// a settings file of 100 MB. It says what is wrong in one line where it must, and it never hangs
// or dies for it.

#include "tests/support/lock_holder.h"
#include "tests/support/patience.h"
#include "tests/ui/caught_signals.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using quorvel::testing::Catches;

// A home, a configuration folder and an environment of their own for one run of the program.
class ProgramRun {
public:
    ProgramRun() {
        QDir().mkpath(dir_.filePath(QStringLiteral("home")));
        QDir().mkpath(ConfigFolder());
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("HOME"), dir_.filePath(QStringLiteral("home")));
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program_.setChildProcessModifier([] {
            // As a desktop starts it: none of the signals ignored.
            for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) std::signal(signal, SIG_DFL);
        });
    }

    QString Path(const QString &name) const { return dir_.filePath(name); }
    QString ConfigFolder() const { return dir_.filePath(QStringLiteral("config/Quorvel")); }
    QString Store() const { return ConfigFolder() + QStringLiteral("/Quorvel.ini"); }
    QProcessEnvironment &Environment() { return environment_; }
    QProcess &Program() { return program_; }

    bool Start() {
        program_.setProcessEnvironment(environment_);
        program_.start(QStringLiteral(QUORVEL_PROGRAM), {});
        return program_.waitForStarted(kPatienceMs);
    }

    // Whether the window came up: the program is waiting for the end signals.
    bool WindowIsUp() {
        const qint64 pid = program_.processId();
        const QDeadlineTimer patience(kPatienceMs);
        while (program_.state() == QProcess::Running && !Catches(pid, SIGTERM) && !patience.hasExpired())
            QTest::qWait(10);
        return program_.state() == QProcess::Running && Catches(pid, SIGTERM);
    }

    // Ends the program as logging off does; true when it ran its close step and ended well.
    bool EndAsLoggingOff() {
        if (::kill(static_cast<pid_t>(program_.processId()), SIGTERM) != 0) return false;
        return program_.waitForFinished(kPatienceMs) && program_.exitStatus() == QProcess::NormalExit &&
               program_.exitCode() == 0;
    }

private:
    QTemporaryDir dir_;
    QProcessEnvironment environment_;
    QProcess program_;
};

QStringList Lines(const QByteArray &output) {
    QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

} // namespace

class TestProgramEnvironment : public QObject {
    Q_OBJECT

private slots:
    void standardErrorClosed();
    void noUsableFont();
    void noDisplay_data();
    void noDisplay();
    void settingsLockAtClose_data();
    void settingsLockAtClose();
    void settingsFileOf100Megabytes();
    void settingsLockThatIsNoLock_data();
    void settingsLockThatIsNoLock();
    void standardDescriptorsClosed_data();
    void standardDescriptorsClosed();
};

void TestProgramEnvironment::standardErrorClosed() {
    // Standard error is a pipe whose reader has gone, and Qt has warnings to write there.
    ProgramRun run;
    run.Environment().remove(QStringLiteral("XDG_RUNTIME_DIR"));
    run.Environment().insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    run.Program().setProcessChannelMode(QProcess::ForwardedOutputChannel);
    run.Program().setChildProcessModifier([] {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) std::signal(signal, SIG_DFL);
        int ends[2];
        if (pipe(ends) != 0) _exit(3);
        close(ends[0]);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
    });
    QVERIFY(run.Start());
    QVERIFY2(run.WindowIsUp(), qPrintable(QStringLiteral("ended with status %1, %2")
                                              .arg(run.Program().exitCode())
                                              .arg(run.Program().exitStatus() == QProcess::CrashExit
                                                       ? QStringLiteral("killed by a signal")
                                                       : QStringLiteral("on its own"))));
    QVERIFY(run.EndAsLoggingOff());
}

void TestProgramEnvironment::noUsableFont() {
    ProgramRun run;
    const QString configuration = run.Path(QStringLiteral("fonts.conf"));
    QFile file(configuration);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n");
    file.close();
    run.Environment().insert(QStringLiteral("FONTCONFIG_FILE"), configuration);
    QVERIFY(run.Start());
    QVERIFY(run.WindowIsUp());
    QVERIFY(run.EndAsLoggingOff());

    const QStringList lines = Lines(run.Program().readAllStandardError());
    const QStringList naming = lines.filter(QStringLiteral("fonts-comic-neue"));
    QVERIFY2(naming.size() == 1, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(naming.front().contains(QStringLiteral("fonts-liberation2")));
}

void TestProgramEnvironment::noDisplay_data() {
    QTest::addColumn<QString>("display"); // empty: none named
    QTest::newRow("a display nobody serves") << ":87";
    QTest::newRow("no display named") << "";
}

void TestProgramEnvironment::noDisplay() {
    QFETCH(QString, display);
    if (!display.isEmpty() && QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X87")))
        QSKIP("an X server serves display :87 here");
    ProgramRun run;
    run.Environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    run.Environment().remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (display.isEmpty())
        run.Environment().remove(QStringLiteral("DISPLAY"));
    else
        run.Environment().insert(QStringLiteral("DISPLAY"), display);
    QVERIFY(run.Start());
    QVERIFY(run.Program().waitForFinished(kPatienceMs));

    const QString output = QString::fromUtf8(run.Program().readAllStandardError());
    QCOMPARE(run.Program().exitStatus(), QProcess::NormalExit); // no abort, so no core file
    QCOMPARE(run.Program().exitCode(), 1);
    const QStringList lines = Lines(output.toUtf8());
    QVERIFY2(lines.size() == 1, qPrintable(output));
    QVERIFY2(lines.front().startsWith(QStringLiteral("Quorvel cannot open its window")), qPrintable(output));
    if (!display.isEmpty())
        QVERIFY2(lines.front().contains(QLatin1Char('"') + display + QLatin1Char('"')), qPrintable(output));
}

void TestProgramEnvironment::settingsLockAtClose_data() {
    QTest::addColumn<QByteArray>("lockFile"); // what the lock file holds
    QTest::addColumn<bool>("held");           // whether another program holds its lock
    QTest::newRow("held by another program") << QByteArray("1\nQuorvel\n\n") << true;
    QTest::newRow("left empty, held by nobody") << QByteArray() << false;
    QTest::newRow("left by a program that ended") << QByteArray("2147483646\nQuorvel\n\n") << false;
}

void TestProgramEnvironment::settingsLockAtClose() {
    // A lock held by another program: the window closes without storing its placement. A lock
    // file that nobody holds is no obstacle.
    QFETCH(QByteArray, lockFile);
    QFETCH(bool, held);
    ProgramRun run;
    const QString lockPath = run.Store() + QStringLiteral(".lock");
    QFile file(lockPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lockFile);
    file.close();
    std::optional<quorvel::testing::LockHolder> holder;
    if (held) {
        holder.emplace(std::filesystem::path(lockPath.toStdString()));
        QVERIFY(holder->IsHeld());
    }
    run.Program().setProcessChannelMode(QProcess::ForwardedChannels);
    QVERIFY(run.Start());
    QVERIFY(run.WindowIsUp());
    QVERIFY(run.EndAsLoggingOff());

    QCOMPARE(QFileInfo::exists(run.Store()), !held);
    if (held) {
        QVERIFY(QFileInfo::exists(lockPath)); // the other program's lock file is left alone
        return;
    }
    QSettings written(run.Store(), QSettings::IniFormat);
    written.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(written.childKeys().size(), 4);
}

void TestProgramEnvironment::settingsFileOf100Megabytes() {
    // One value of 100 MB: ignored as damaged at start, replaced by the placement at the close.
    ProgramRun run;
    QFile file(run.Store());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nMainTop=1500\nNote=");
    const QByteArray chunk(1 << 20, '7');
    for (int i = 0; i < 100; ++i) QCOMPARE(file.write(chunk), chunk.size());
    file.write("\n");
    QVERIFY(file.flush());
    file.close();
    run.Program().setProcessChannelMode(QProcess::ForwardedChannels);
    QVERIFY(run.Start());
    QVERIFY(run.WindowIsUp());
    QVERIFY(run.EndAsLoggingOff());

    QVERIFY2(QFileInfo(run.Store()).size() < 1024, qPrintable(QString::number(QFileInfo(run.Store()).size())));
    QSettings written(run.Store(), QSettings::IniFormat);
    written.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(written.childKeys().size(), 4);
    for (const QString &key : written.childKeys()) {
        bool number = false;
        written.value(key).toString().toInt(&number);
        QVERIFY2(number, qPrintable(key));
    }
}

void TestProgramEnvironment::settingsLockThatIsNoLock_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
}

void TestProgramEnvironment::settingsLockThatIsNoLock() {
    // Opened as a lock, a FIFO would wait for a writer for ever, and /dev/zero would be read
    // without end: the close spends a moment at most on them, and leaves them as they are.
    QFETCH(QString, kind);
    ProgramRun run;
    const QString lockPath = run.Store() + QStringLiteral(".lock");
    if (kind == "fifo") QVERIFY(mkfifo(QFile::encodeName(lockPath).constData(), 0600) == 0);
    if (kind == "zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lockPath));
    run.Program().setProcessChannelMode(QProcess::ForwardedChannels);
    QVERIFY(run.Start());
    QVERIFY(run.WindowIsUp());

    QElapsedTimer closing;
    closing.start();
    if (::kill(static_cast<pid_t>(run.Program().processId()), SIGTERM) != 0) QFAIL("the program could not be ended");
    // About a second at most; five leave room for a loaded machine.
    const bool ended = run.Program().waitForFinished(5000);
    if (!ended) {
        run.Program().kill();
        run.Program().waitForFinished(kPatienceMs);
    }
    QVERIFY2(ended, "the close waited on the lock file");
    QVERIFY2(closing.elapsed() < 5000, qPrintable(QString::number(closing.elapsed())));
    QCOMPARE(run.Program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.Program().exitCode(), 0);
    QVERIFY(!QFileInfo::exists(run.Store()));
    QCOMPARE(QFileInfo(lockPath).isSymLink(), kind == "zero");
}

void TestProgramEnvironment::standardDescriptorsClosed_data() {
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("standard error") << QList<int>{2};
    QTest::newRow("all three") << QList<int>{0, 1, 2};
}

void TestProgramEnvironment::standardDescriptorsClosed() {
    // Started with descriptors closed (quorvel 2>&-), the program holds them itself: whatever it
    // opens next (the display's connection, a font file) never takes their numbers, so what Qt
    // writes to its standard error goes nowhere instead of into that.
    QFETCH(QList<int>, closed);
    ProgramRun run;
    run.Environment().insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    run.Program().setChildProcessModifier([closed] {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) std::signal(signal, SIG_DFL);
        for (const int descriptor : closed) close(descriptor);
    });
    QVERIFY(run.Start());
    QVERIFY(run.WindowIsUp());
    const QString descriptors = QStringLiteral("/proc/%1/fd/").arg(run.Program().processId());
    if (QFileInfo::exists(descriptors)) {
        for (const int descriptor : closed) {
            const QString target = QFile::symLinkTarget(descriptors + QString::number(descriptor));
            QCOMPARE(target, QStringLiteral("/dev/null"));
        }
    }
    QVERIFY(run.EndAsLoggingOff());
}

QTEST_GUILESS_MAIN(TestProgramEnvironment)
#include "test_program_environment.moc"
