// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What files that other programs hold or spoil cost the student, in milliseconds:
//   - the longest the window stops answering while Print to File waits for a worksheet file that
//     another process keeps locked, from the press until the press is given up;
//   - the close step's placement write with the settings lock held by another process, with a
//     lock file left behind by nobody, and with a FIFO or a link to /dev/zero in its place;
//   - reading the placement from, and writing it over, a settings file of 100 MB.
// Runs on whatever platform QT_QPA_PLATFORM names (offscreen is fine). Prints one line each.

#include "tests/support/lock_holder.h"
#include "ui/main_window.h"
#include "ui/window_controls.h"
#include "ui/window_placement.h"
#include "worksheet/worksheet_files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>

namespace {

namespace fs = std::filesystem;

double Milliseconds(const QElapsedTimer &timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// Processor time this thread has had, in milliseconds: a stall longer than its share was spent
// waiting for a core, not working.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

QWidget *NoHelpWindow(quorvel::HelpWindow) { return new QWidget; }

void LockedWorksheet(const fs::path &folder) {
    std::FILE *file = std::fopen((folder / quorvel::kQuestionsFileName).c_str(), "w");
    if (file) std::fclose(file);
    quorvel::testing::LockHolder holder(folder / quorvel::kQuestionsFileName);
    if (!holder.IsHeld()) {
        std::printf("locked worksheet: the lock could not be taken\n");
        return;
    }
    // What one try at a busy file costs the window's thread.
    double longestTry = 0;
    for (int i = 0; i < 1000; ++i) {
        quorvel::DrillState state;
        QElapsedTimer once;
        once.start();
        quorvel::TryPrintToFile(state, folder);
        longestTry = std::max(longestTry, Milliseconds(once));
    }
    std::printf("locked worksheet: the longest of 1000 tries at the busy file took %.3f ms\n", longestTry);

    quorvel::MainWindow window(NoHelpWindow, folder);
    window.show();
    auto *feedback = quorvel::Control<QLabel>(window, quorvel::names::feedbackLabel);
    auto *print = quorvel::Control<QAbstractButton>(window, quorvel::names::printButton);

    // A timer that fires every millisecond shows how long the event loop was kept from it.
    QElapsedTimer sinceTick;
    double longestGap = 0;
    double longestGapEnded = 0; // ms after the press
    double longestGapWork = 0;  // processor time of the thread within it
    double cpuAtTick = ThreadMilliseconds();
    QElapsedTimer press;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double cpu = ThreadMilliseconds();
        if (Milliseconds(sinceTick) > longestGap) {
            longestGap = Milliseconds(sinceTick);
            longestGapEnded = Milliseconds(press);
            longestGapWork = cpu - cpuAtTick;
        }
        cpuAtTick = cpu;
        sinceTick.restart();
    });

    // The window's first paint is no part of the wait.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();

    press.start();
    print->click();
    const double click = Milliseconds(press);
    const QString busy = feedback->text();
    sinceTick.start();
    cpuAtTick = ThreadMilliseconds();
    ticker.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (feedback->text() != busy) loop.quit();
    });
    poll.start(5);
    loop.exec();
    longestGap = std::max(longestGap, Milliseconds(sinceTick));
    std::printf("locked worksheet: press returned after %.2f ms; longest stall of the event loop %.2f ms (%.2f ms of "
                "it working), ended %.0f ms after the press, over the %.0f ms until the press was given up\n",
                click, longestGap, longestGapWork, longestGapEnded, Milliseconds(press));
}

void HeldSettingsLock(const QString &store, bool held) {
    QDir().mkpath(QFileInfo(store).path());
    QFile::remove(store);
    QFile lock(store + QStringLiteral(".lock"));
    lock.open(QIODevice::WriteOnly);
    lock.close();
    std::unique_ptr<quorvel::testing::LockHolder> holder;
    if (held) holder = std::make_unique<quorvel::testing::LockHolder>(lock.fileName().toStdString());
    QElapsedTimer timer;
    timer.start();
    quorvel::StorePlacement(QRect(40, 30, 700, 500));
    std::printf("placement write at the close, settings lock %s: %.1f ms, placement %s\n",
                held ? "held by another process" : "file left behind, held by nobody", Milliseconds(timer),
                QFile::exists(store) ? "stored" : "not stored");
}

void LockFileThatIsNoLock(const QString &store, bool fifo) {
    const QString lockPath = store + QStringLiteral(".lock");
    QFile::remove(lockPath);
    const bool made = fifo ? mkfifo(QFile::encodeName(lockPath).constData(), 0600) == 0
                           : QFile::link(QStringLiteral("/dev/zero"), lockPath);
    if (!made) {
        std::printf("placement write at the close: the lock file could not be made\n");
        return;
    }
    QElapsedTimer timer;
    timer.start();
    quorvel::StorePlacement(QRect(40, 30, 700, 500));
    std::printf("placement write at the close, settings lock a %s: %.1f ms\n", fifo ? "FIFO" : "link to /dev/zero",
                Milliseconds(timer));
    QFile::remove(lockPath);
}

void HugeSettingsFile(const QString &store) {
    QFile::remove(store + QStringLiteral(".lock"));
    QFile file(store);
    file.open(QIODevice::WriteOnly);
    file.write("[Settings]\nMainLeft=");
    const QByteArray chunk(1 << 20, '7');
    for (int i = 0; i < 100; ++i) file.write(chunk);
    file.write("\n");
    file.close();

    QElapsedTimer timer;
    timer.start();
    const QRect placement = quorvel::StoredPlacement();
    const double read = Milliseconds(timer);
    timer.restart();
    {
        quorvel::MainWindow window(NoHelpWindow, fs::temp_directory_path());
        std::printf("settings file of 100 MB: placement read in %.1f ms, main window made in %.1f ms\n", read,
                    Milliseconds(timer));
        timer.restart();
        quorvel::StorePlacement(placement);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("settings file of 100 MB: placement written over it in %.1f ms, leaving %lld bytes; peak "
                "resident memory of this process %ld MB\n",
                Milliseconds(timer), static_cast<long long>(QFileInfo(store).size()), usage.ru_maxrss / 1024);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    const QString store = dir.filePath(QStringLiteral("Quorvel/Quorvel.ini"));

    LockedWorksheet(fs::path(dir.path().toStdString()));
    HeldSettingsLock(store, true);
    HeldSettingsLock(store, false);
    LockFileThatIsNoLock(store, true);
    LockFileThatIsNoLock(store, false);
    HugeSettingsFile(store);
    return 0;
}
