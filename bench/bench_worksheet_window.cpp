// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teachers' window: from process start to its first painted frame (N fresh processes), and
// from an option changed to the preview repainted for a 20-problem sheet (N changes in one
// window). Prints the medians, then, for a window of 26 versions of 1,000 problems, its first frame
// and the longest stall of its event loop while it lays them out. Run it on a display, such as
// Xvfb's (`xvfb-run -a`).
// Usage: bench_worksheet_window [N]
//
// Each start-up runs this program again with --child: it starts as quorvel-worksheet --window
// starts, shows the window and, right after the window's first paint has been flushed, writes a
// byte on a pipe. The parent times from just before the spawn to that byte.

#include "worksheet_window/window_settings.h"
#include "worksheet_window/worksheet_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

quorvel::WindowSettings Twenty() {
    quorvel::WindowSettings settings;
    settings.options.problems = 20;
    settings.options.seed = 2024;
    return settings;
}

// Calls `then` once the window's first paint is on the screen.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget &window, std::function<void()> then) : then_(std::move(then)) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // After the paint is flushed: the next turn of the event loop.
            QTimer::singleShot(0, this, [this] { then_(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
    bool reported_ = false;
};

int Child(int argc, char *argv[], int fd) {
    QHashSeed::setDeterministicGlobalSeed();
    QApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quorvel-worksheet"));
    quorvel::WorksheetWindow window(quorvel::ReadWindowSettings(Twenty()));
    window.resize(1240, 700);
    FirstFrame first(window, [fd] {
        const char byte = 1;
        if (::write(fd, &byte, 1) != 1) std::perror("write");
        QCoreApplication::quit();
    });
    window.show();
    return QApplication::exec();
}

double StartUpMs(const char *self) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const std::string fd = std::to_string(fds[1]);
    char child[] = "--child";
    std::vector<char *> args{const_cast<char *>(self), child, const_cast<char *>(fd.c_str()), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, self, nullptr, nullptr, args.data(), environ) != 0) return -1;
    ::close(fds[1]);
    char byte = 0;
    const bool reported = ::read(fds[0], &byte, 1) == 1;
    const auto end = Clock::now();
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return reported ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
}

std::vector<double> PreviewUpdatesMs(int argc, char *argv[], int runs) {
    QHashSeed::setDeterministicGlobalSeed();
    QApplication application(argc, argv);
    quorvel::WorksheetWindow window(Twenty());
    window.resize(1240, 700);
    window.show();
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    auto *columns = window.findChild<QSpinBox *>(QStringLiteral("columnsBox"));
    auto *seed = window.findChild<QLineEdit *>(QStringLiteral("seedEdit"));
    auto *preview = window.findChild<QScrollArea *>(QStringLiteral("previewArea"));
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        bool updated = false;
        const auto connection = QObject::connect(&window, &quorvel::WorksheetWindow::previewUpdated,
                                                 [&updated] { updated = true; });
        const auto start = Clock::now();
        // Alternately a layout change and new problems.
        if (i % 2 == 0)
            columns->setValue(columns->value() == 2 ? 3 : 2);
        else
            seed->setText(QString::number(1000 + i));
        while (!updated) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        preview->viewport()->repaint();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        QObject::disconnect(connection);
    }
    return times;
}

// The longest time the window's event loop goes without turning while it lays out a large set
// (26 versions of 1,000 problems): at start and after `changes` option changes. A timer that
// should fire every 5 ms records the widest gap between its firings. The building of the window
// and its first frame, which a set of any size costs, are reported apart from the layouts.
int LongestStall(int argc, char *argv[], int changes) {
    QHashSeed::setDeterministicGlobalSeed();
    QApplication application(argc, argv);
    quorvel::WindowSettings large;
    large.options.problems = 1000;
    large.options.versions = 26;
    large.options.seed = 2024;
    double longest = 0;
    auto last = Clock::now();
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    beat.start(5);
    const auto start = Clock::now();
    quorvel::WorksheetWindow window(large);
    window.resize(1240, 700);
    bool shown = false;
    FirstFrame first(window, [&shown] { shown = true; });
    window.show();
    while (!shown) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double shownMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double whileShown = longest;
    longest = 0;
    auto *columns = window.findChild<QSpinBox *>(QStringLiteral("columnsBox"));
    for (int i = 0; i < changes && columns; ++i) {
        bool updated = false;
        const auto connection = QObject::connect(&window, &quorvel::WorksheetWindow::previewUpdated,
                                                 [&updated] { updated = true; });
        columns->setValue(columns->value() == 2 ? 3 : 2);
        while (!updated) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(connection);
    }
    std::printf("window of 26 versions x 1000 problems: first frame after %.1f ms (longest stall while built and "
                "shown: %.1f ms)\n",
                shownMs, whileShown);
    std::printf("longest stall of the window, 26 versions x 1000 problems, start and %d changes: %.1f ms (%.1f s in "
                "all)\n",
                changes, longest, std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}

// The stall is measured in a process of its own, which has its own application.
void ReportLongestStall(const char *self, int changes) {
    std::fflush(stdout);
    char stall[] = "--stall";
    const std::string count = std::to_string(changes);
    std::vector<char *> args{const_cast<char *>(self), stall, const_cast<char *>(count.c_str()), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, self, nullptr, nullptr, args.data(), environ) != 0) return;
    int status = 0;
    ::waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv, std::atoi(argv[2]));
    if (argc >= 3 && std::strcmp(argv[1], "--stall") == 0) return LongestStall(argc, argv, std::atoi(argv[2]));
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 20;
    // The window's settings file of a run is its own, empty one.
    QTemporaryDir config;
    ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    std::vector<double> starts;
    for (int i = 0; i < runs; ++i) starts.push_back(StartUpMs(argv[0]));
    const std::vector<double> updates = PreviewUpdatesMs(argc, argv, runs);
    std::printf("window shown (spawn to first frame): median %.1f ms of %d (min %.1f, max %.1f)\n", Median(starts),
                runs, *std::min_element(starts.begin(), starts.end()), *std::max_element(starts.begin(), starts.end()));
    std::printf("preview updated after an option change, 20 problems: median %.1f ms of %d (min %.1f, max %.1f)\n",
                Median(updates), runs, *std::min_element(updates.begin(), updates.end()),
                *std::max_element(updates.begin(), updates.end()));
    ReportLongestStall(argv[0], 3);
    return 0;
}
