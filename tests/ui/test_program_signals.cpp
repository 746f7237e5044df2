// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program itself, started as a student's desktop starts it: asked to end by SIGTERM (logging
// off, shutting down), SIGHUP or SIGINT, it runs its close step as File > Exit does and writes the
// placement; neither a FIFO in place of the settings file, nor a file size limit, nor a stored
// window of 32767 pixels under an address-space limit keeps it from starting and ending so.

#include "tests/support/patience.h"
#include "tests/ui/caught_signals.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using quorvel::testing::Catches;

// Where the sanitizers reserve terabytes of address space, no address-space limit can be set.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceCanBeLimited = false;
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

constexpr rlim_t kAddressSpaceLimit = rlim_t{1} << 30; // 1 GiB: some 10 times what the program needs

} // namespace

class TestProgramSignals : public QObject {
    Q_OBJECT

private slots:
    void endSignalRunsTheCloseStep_data();
    void endSignalRunsTheCloseStep();
};

void TestProgramSignals::endSignalRunsTheCloseStep_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("hazard");
    QTest::newRow("SIGTERM") << int{SIGTERM} << "";
    QTest::newRow("SIGHUP") << int{SIGHUP} << "";
    QTest::newRow("SIGINT") << int{SIGINT} << "";
    QTest::newRow("settings file is a FIFO") << int{SIGTERM} << "fifo";
    QTest::newRow("file size limit of one byte") << int{SIGTERM} << "file size";
    QTest::newRow("stored window of 32767 pixels, address space limited") << int{SIGTERM} << "huge";
}

void TestProgramSignals::endSignalRunsTheCloseStep() {
    QFETCH(int, signal);
    QFETCH(QString, hazard);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("config"));
    const QString store = config + QStringLiteral("/Quorvel/Quorvel.ini");
    QVERIFY(QDir().mkpath(config + QStringLiteral("/Quorvel")));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("home"))));
    if (hazard == "fifo") QVERIFY(mkfifo(QFile::encodeName(store).constData(), 0600) == 0);
    if (hazard == "huge") {
        QFile file(store);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nMainLeft=0\nMainTop=0\nMainWidth=491505\nMainHeight=491505\n");
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setChildProcessModifier([hazard] {
        // As a desktop starts it: none of the three signals ignored.
        for (const int end : {SIGTERM, SIGHUP, SIGINT}) std::signal(end, SIG_DFL);
        std::signal(SIGXFSZ, SIG_DFL);
        if (hazard == "file size") {
            const rlimit limit{1, 1};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (hazard == "huge" && kAddressSpaceCanBeLimited) {
            const rlimit limit{kAddressSpaceLimit, kAddressSpaceLimit};
            setrlimit(RLIMIT_AS, &limit);
        }
    });
    program.start(QStringLiteral(QUORVEL_PROGRAM), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    const qint64 pid = program.processId();
    QTRY_VERIFY_WITH_TIMEOUT(Catches(pid, signal) || program.state() == QProcess::NotRunning, kPatienceMs);
    QCOMPARE(program.state(), QProcess::Running);

    QVERIFY(::kill(static_cast<pid_t>(pid), signal) == 0);
    QVERIFY(program.waitForFinished(kPatienceMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    if (hazard == "fifo" || hazard == "file size") {
        // Nothing could be written; the FIFO is left as it was.
        if (hazard == "fifo") QVERIFY(!QFileInfo(store).isFile() && QFileInfo::exists(store));
        return;
    }
    QVERIFY(QFileInfo(store).isFile());
    QSettings written(store, QSettings::IniFormat);
    written.beginGroup(QStringLiteral("Settings"));
    for (const char *key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"}) {
        bool number = false;
        const int units = written.value(QString::fromLatin1(key)).toString().toInt(&number);
        QVERIFY2(number, key);
        // Within the offscreen screen, some 800 pixels, 12000 units at 96 dots per inch.
        if (hazard == "huge") QVERIFY2(units >= 0 && units < 100000, qPrintable(QString::number(units)));
    }
    if (!kAddressSpaceCanBeLimited && hazard == "huge")
        qInfo("the sanitizers reserve more address space than any limit would allow: run without one");
}

QTEST_GUILESS_MAIN(TestProgramSignals)
#include "test_program_signals.moc"
