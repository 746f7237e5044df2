// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// From process start to the first painted frame, and the peak memory by then: the main window
// against a bare main window with one label, each started as a fresh process the same way. Also,
// in a fresh process each time, how long the first press of a problem button, the first Check and
// the first opening of each help window take until their result is painted.
//
// Without arguments: Google Benchmark runs of all of these. With --compare=N: N start-ups of each
// window, alternating, and N runs of each action, as tables of the medians (what
// bench/compare_startup prints).
//
// Each run starts this program again with --window=quorvel or --window=bare (and --then=ACTION).
// The child shows its window and, right after that window's first paint has been flushed, reports
// on a pipe. With an action it then does the action and reports the time from the action to its
// result's first flushed paint, measured inside the child. It ends at once, or after holding on
// for QUORVEL_BENCH_HOLD_MS. The parent times from just before the start of the child to the first
// report and takes the child's peak resident memory and processor time from wait4().

#include "ui/application_setup.h"
#include "ui/font_configuration.h"
#include "ui/help_windows.h"
#include "ui/main_window.h"
#include "ui/window_controls.h"
#include "ui/worksheet_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using quorvel::Control;
namespace names = quorvel::names;

constexpr const char *kWindowOption = "--window=";
constexpr const char *kThenOption = "--then=";
constexpr const char *kCompareOption = "--compare=";
constexpr const char *kReportFd = "QUORVEL_BENCH_REPORT_FD";
constexpr const char *kHoldMs = "QUORVEL_BENCH_HOLD_MS";
// With this set, the child saves its first frame, as the screen shows it, to that PNG file.
constexpr const char *kShot = "QUORVEL_BENCH_SHOT";

// Calls `then` once, after the first paint of `widget` has been flushed to the screen (the flush
// follows the paint in the same pass of the event loop, so the next pass is after it).
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget *widget, std::function<void()> then) : then_(std::move(then)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [then = std::exchange(then_, nullptr)] { then(); });
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// Runs the event loop until the next flushed paint of `widget` after `action`; returns how long
// that took.
double SecondsUntilPainted(QWidget *widget, const std::function<void()> &action) {
    bool painted = false;
    AfterFirstPaint watch(widget, [&] { painted = true; });
    const auto start = Clock::now();
    action();
    while (!painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A left click in the middle of `button`, through the same event path as the mouse's.
void Click(QWidget *button) {
    const QPointF middle = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

// The first time of `action` in this process, then the median of `repeats` more.
struct ActionTimes {
    double first;
    double again;
};

using Action = std::function<ActionTimes(quorvel::MainWindow &)>;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

constexpr int kRepeats = 15;

ActionTimes PressProblemButton(quorvel::MainWindow &window) {
    auto *const problemLabel = Control<QLabel>(window, names::problemLabel);
    auto *const integerButton = Control<QAbstractButton>(window, names::integerButton);
    const auto press = [&] { return SecondsUntilPainted(problemLabel, [&] { Click(integerButton); }); };
    const double first = press();
    std::vector<double> again;
    for (int i = 0; i < kRepeats; ++i) {
        // An empty problem first, so that even a draw of the same problem changes what is shown.
        SecondsUntilPainted(problemLabel, [&] { problemLabel->clear(); });
        again.push_back(press());
    }
    return {first, Median(again)};
}

ActionTimes PressCheck(quorvel::MainWindow &window) {
    auto *const problemLabel = Control<QLabel>(window, names::problemLabel);
    auto *const integerButton = Control<QAbstractButton>(window, names::integerButton);
    auto *const answerBox = Control<QLineEdit>(window, names::answerBox);
    auto *const feedbackLabel = Control<QLabel>(window, names::feedbackLabel);
    auto *const checkButton = Control<QAbstractButton>(window, names::checkButton);
    SecondsUntilPainted(problemLabel, [&] { Click(integerButton); });
    // A wrong answer keeps the problem: Check can be pressed again and again.
    const auto check = [&] {
        answerBox->setText(answerBox->text() == QLatin1String("x") ? QStringLiteral("y") : QStringLiteral("x"));
        return SecondsUntilPainted(feedbackLabel, [&] { Click(checkButton); });
    };
    const double first = check();
    std::vector<double> again;
    for (int i = 0; i < kRepeats; ++i) {
        SecondsUntilPainted(feedbackLabel, [&] { feedbackLabel->clear(); });
        again.push_back(check());
    }
    return {first, Median(again)};
}

Action OpenHelpWindow(quorvel::HelpWindow which) {
    return [which](quorvel::MainWindow &window) {
        bool painted = false;
        std::unique_ptr<AfterFirstPaint> watch;
        const auto start = Clock::now();
        window.ShowHelpWindow(which);
        // The new window paints only once the event loop runs again.
        watch = std::make_unique<AfterFirstPaint>(window.HelpWindowOf(which), [&] { painted = true; });
        while (!painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double first = std::chrono::duration<double>(Clock::now() - start).count();
        return ActionTimes{first, 0};
    };
}

const std::vector<std::pair<std::string, Action>> &Actions() {
    static const std::vector<std::pair<std::string, Action>> actions = {
        {"press_integer", PressProblemButton},
        {"press_check", PressCheck},
        {"open_questions", OpenHelpWindow(quorvel::HelpWindow::Questions)},
        {"open_add_rules", OpenHelpWindow(quorvel::HelpWindow::AdditionSubtractionRules)},
        {"open_mult_rules", OpenHelpWindow(quorvel::HelpWindow::MultiplicationDivisionRules)},
        {"open_order_rules", OpenHelpWindow(quorvel::HelpWindow::OrderOfOperations)},
    };
    return actions;
}

void Report(int fd, const std::string &line) {
    [[maybe_unused]] const auto written = write(fd, line.data(), line.size());
}

int RunChild(int argc, char *argv[], const std::string &which, const std::string &then) {
    const char *fdText = std::getenv(kReportFd);
    if (!fdText) return 2;
    // Kept from the processes the child starts in turn (a session bus, say): one of them holding
    // the pipe open would leave the parent waiting for ever if this child failed.
    const int fd = fcntl(std::atoi(fdText), F_DUPFD_CLOEXEC, 3);
    if (fd < 0) return 2;
    close(std::atoi(fdText));
    const char *hold = std::getenv(kHoldMs);

    // Quorvel starts as the program does (ui/main.cpp); the bare window only takes the name that
    // places the settings, as any program would.
    std::optional<quorvel::FontConfigurationReader> fontConfiguration;
    if (which == "quorvel") fontConfiguration.emplace();
    QApplication application(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (which == "quorvel") {
        quorvel::SetUpApplication();
        fontConfiguration->Wait();
        window = std::make_unique<quorvel::MainWindow>(quorvel::CreateHelpWindow, quorvel::WorksheetFolder());
    } else {
        QApplication::setApplicationName(QStringLiteral("Quorvel"));
        QApplication::setOrganizationName(QStringLiteral("Quorvel"));
        window = std::make_unique<QMainWindow>();
        window->setWindowTitle(QStringLiteral("Quorvel"));
        window->setCentralWidget(new QLabel(QStringLiteral("How many numbers do you want to add?")));
        window->setGeometry(67, 67, 433, 433);
    }
    // An action's result is painted only where the window shows it: make room for every control.
    if (!then.empty()) window->resize(980, 840);
    AfterFirstPaint reporter(window.get(), [&] {
        if (const char *shot = std::getenv(kShot))
            window->screen()->grabWindow(window->winId()).save(QString::fromLocal8Bit(shot));
        Report(fd, "painted\n");
        if (!then.empty()) {
            const auto found = std::find_if(Actions().begin(), Actions().end(),
                                            [&](const auto &action) { return action.first == then; });
            if (found == Actions().end()) _exit(3);
            const ActionTimes times = found->second(static_cast<quorvel::MainWindow &>(*window));
            Report(fd, std::to_string(times.first) + " " + std::to_string(times.again) + "\n");
        }
        if (!hold) _exit(0);
        QTimer::singleShot(std::atoi(hold), [] { _exit(0); });
    });
    window->show();
    return QApplication::exec();
}

struct ChildRun {
    double seconds;     // from the start to the first frame
    long peakKiB;       // peak resident memory over the child's life
    double cpuSeconds;  // user and system time of the child
    ActionTimes action; // with --then
};

double Seconds(const timeval &time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

const char *gSelf = nullptr;

ChildRun StartChild(const std::string &which, const std::string &then = {}) {
    int report[2];
    if (pipe(report) != 0) std::abort();
    setenv(kReportFd, std::to_string(report[1]).c_str(), 1);

    const std::string window = kWindowOption + which;
    const std::string action = kThenOption + then;
    std::vector<char *> args = {const_cast<char *>(gSelf), const_cast<char *>(window.c_str())};
    if (!then.empty()) args.push_back(const_cast<char *>(action.c_str()));
    args.push_back(nullptr);
    const auto start = Clock::now();
    // Qt's notes on the child's stderr would only bury the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, gSelf, &quiet, nullptr, args.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&quiet);
    close(report[1]);

    FILE *lines = fdopen(report[0], "r");
    char line[64] = {};
    const bool painted = std::fgets(line, sizeof line, lines) && std::strncmp(line, "painted", 7) == 0;
    const auto paintedAt = Clock::now();
    ActionTimes times{0, 0};
    const bool acted = then.empty() || (std::fgets(line, sizeof line, lines) &&
                                        std::sscanf(line, "%lf %lf", &times.first, &times.again) == 2);
    std::fclose(lines);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!painted || !acted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the %s window did not report %s\n", which.c_str(),
                     painted ? then.c_str() : "its first frame");
        std::abort();
    }
    return {std::chrono::duration<double>(paintedAt - start).count(), usage.ru_maxrss,
            Seconds(usage.ru_utime) + Seconds(usage.ru_stime), times};
}

void StartToFirstFrame(benchmark::State &state, const std::string &which) {
    double peakKiB = 0;
    for (auto _ : state) {
        const ChildRun run = StartChild(which);
        state.SetIterationTime(run.seconds);
        peakKiB += static_cast<double>(run.peakKiB);
    }
    state.counters["peak_MiB"] = benchmark::Counter(peakKiB / 1024.0, benchmark::Counter::kAvgIterations);
}

// The first time in a fresh process; `again` also the median of the repeats after it.
void FirstAction(benchmark::State &state, const std::string &then) {
    double again = 0;
    for (auto _ : state) {
        const ChildRun run = StartChild("quorvel", then);
        state.SetIterationTime(run.action.first);
        again += run.action.again;
    }
    if (again > 0) state.counters["again_ms"] = benchmark::Counter(again * 1e3, benchmark::Counter::kAvgIterations);
}

// --compare=N: N start-ups of each window, alternating which goes first, each held for a second
// after its first frame, so that the peak memory is the one a second after the window showed.
int Compare(int runs) {
    setenv(kHoldMs, "1000", 1);
    std::vector<ChildRun> bare, quorvel;
    StartChild("quorvel"); // one start that is not counted, to have the files in the page cache
    for (int i = 0; i < runs; ++i) {
        const bool bareFirst = i % 2 == 0;
        for (const bool isBare : {bareFirst, !bareFirst}) {
            const ChildRun run = StartChild(isBare ? "bare" : "quorvel");
            (isBare ? bare : quorvel).push_back(run);
            std::fprintf(stderr, "run %d %-7s %6.1f ms %6.1f MiB %6.1f ms processor\n", i + 1,
                         isBare ? "bare" : "quorvel", run.seconds * 1e3, static_cast<double>(run.peakKiB) / 1024.0,
                         run.cpuSeconds * 1e3);
        }
    }
    const auto median = [](const std::vector<ChildRun> &all, auto field) {
        std::vector<double> values;
        for (const ChildRun &run : all) values.push_back(field(run));
        return Median(values);
    };
    const auto start = [](const ChildRun &run) { return run.seconds * 1e3; };
    const auto peak = [](const ChildRun &run) { return static_cast<double>(run.peakKiB) / 1024.0; };
    const auto cpu = [](const ChildRun &run) { return run.cpuSeconds * 1e3; };
    const double bareStart = median(bare, start), bareResident = median(bare, peak), bareCpu = median(bare, cpu);
    const double start2 = median(quorvel, start), resident = median(quorvel, peak), cpu2 = median(quorvel, cpu);
    std::printf("| median of %d alternating runs | start-up (start to window shown) | peak memory 1 s later | "
                "processor time |\n",
                runs);
    std::printf("|---|---|---|---|\n");
    std::printf("| bare QMainWindow with one label | %.0f ms | %.1f MiB | %.0f ms |\n", bareStart, bareResident,
                bareCpu);
    std::printf("| Quorvel | %.0f ms (%.2fx) | %.1f MiB (%.2fx) | %.0f ms (%.2fx) |\n", start2, start2 / bareStart,
                resident, resident / bareResident, cpu2, cpu2 / bareCpu);

    // Then each action, in as many fresh processes, from the action to its result painted.
    unsetenv(kHoldMs);
    std::printf("\n| median of %d fresh processes | first time | again (median of %d) |\n|---|---|---|\n", runs,
                kRepeats);
    for (const auto &[then, action] : Actions()) {
        std::vector<double> first, again;
        for (int i = 0; i < runs; ++i) {
            const ChildRun run = StartChild("quorvel", then);
            first.push_back(run.action.first * 1e3);
            again.push_back(run.action.again * 1e3);
        }
        char repeated[32] = "";
        if (Median(again) > 0) std::snprintf(repeated, sizeof repeated, "%.2f ms", Median(again));
        std::printf("| %s | %.1f ms | %s |\n", then.c_str(), Median(first), repeated);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    const auto option = [&](int i, const char *name) {
        return i < argc && std::strncmp(argv[i], name, std::strlen(name)) == 0 ? argv[i] + std::strlen(name) : nullptr;
    };
    if (const char *which = option(1, kWindowOption)) {
        const char *then = option(2, kThenOption);
        return RunChild(argc, argv, which, then ? then : "");
    }

    // The children read their settings from an empty folder, so none pays for a stored file.
    char folder[] = "/tmp/quorvel-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    setenv("XDG_CONFIG_HOME", folder, 1);

    // The program itself, wherever it was started from.
    gSelf = access("/proc/self/exe", X_OK) == 0 ? "/proc/self/exe" : argv[0];
    if (const char *runs = option(1, kCompareOption)) {
        const int result = Compare(std::max(1, std::atoi(runs)));
        rmdir(folder);
        return result;
    }

    for (const char *which : {"bare", "quorvel"}) {
        benchmark::RegisterBenchmark((std::string("StartToFirstFrame/") + which).c_str(), StartToFirstFrame,
                                     std::string(which))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
    for (const auto &[then, action] : Actions()) {
        benchmark::RegisterBenchmark(("FirstPainted/" + then).c_str(), FirstAction, then)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rmdir(folder);
    return 0;
}
