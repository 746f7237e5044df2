// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What files that other programs hold or spoil cost the student, in milliseconds:
//   - the longest the window stops answering while Print to File waits for a worksheet file that
//     another process keeps locked, from the press until the press is given up;
//   - the close step's placement write with the settings lock held by another process, and with
//     a lock file left behind by nobody;
//   - reading the placement from, and writing it over, a settings file of 100 MB.
// Runs on whatever platform QT_QPA_PLATFORM names (offscreen is fine). Prints one line each.

#include "lock_holder.h"
#include "main_window.h"
#include "window_controls.h"
#include "window_placement.h"
#include "worksheet_files.h"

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

namespace {

namespace fs = std::filesystem;

double Milliseconds(const QElapsedTimer &timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

QWidget *NoHelpWindow(quorvel::HelpWindow) { return new QWidget; }

void LockedWorksheet(const fs::path &folder) {
    std::FILE *file = std::fopen((folder / quorvel::kQuestionsFileName).c_str(), "w");
    if (file) std::fclose(file);
    quorvel::testing::LockHolder holder(folder / quorvel::kQuestionsFileName);
    if (!holder.IsHeld()) {
        std::printf("locked worksheet: the lock could not be taken\n");
        return;
    }
    quorvel::frmMain window(NoHelpWindow, folder);
    window.show();
    auto *feedback = quorvel::testing::Control<QLabel>(window, "lblfeedback");
    auto *print = quorvel::testing::Control<QAbstractButton>(window, "cmdPrint");

    // A timer that fires every millisecond shows how long the event loop was kept from it.
    QElapsedTimer sinceTick;
    double longestGap = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, Milliseconds(sinceTick));
        sinceTick.restart();
    });

    QElapsedTimer press;
    press.start();
    print->click();
    const double click = Milliseconds(press);
    const QString busy = feedback->text();
    sinceTick.start();
    ticker.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (feedback->text() != busy) loop.quit();
    });
    poll.start(5);
    loop.exec();
    longestGap = std::max(longestGap, Milliseconds(sinceTick));
    std::printf("locked worksheet: press returned after %.2f ms; longest stall of the event loop %.2f ms over "
                "the %.0f ms until the press was given up\n",
                click, longestGap, Milliseconds(press));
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
        quorvel::frmMain window(NoHelpWindow, fs::temp_directory_path());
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
    HugeSettingsFile(store);
    return 0;
}
