// From process start to the first painted frame, and the peak memory by then: the main window
// against a bare main window with one label, each started as a fresh process the same way.
//
// Run without arguments. Each iteration starts this program again with --window=quorvel or
// --window=bare; the child shows its window and, right after that window's first paint has been
// flushed, reports on a pipe and ends at once. The parent times from just before the start of the
// child to the report and takes the child's peak resident memory from wait4().

#include "fonts.h"
#include "help_windows.h"
#include "main_window.h"
#include "worksheet_folder.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr const char *kWindowOption = "--window=";
constexpr const char *kReportFd = "QUORVEL_BENCH_REPORT_FD";

// Reports once, after the first paint of `window` has reached the screen, and ends the process
// without tearing anything down (so no close step writes settings either).
class FirstFrameReporter final : public QObject {
public:
    explicit FirstFrameReporter(int fd) : fd_(fd) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                const char line[] = "painted\n";
                [[maybe_unused]] const auto written = write(fd_, line, sizeof line - 1);
                _exit(0);
            });
        }
        return false;
    }

private:
    int fd_;
    bool seen_ = false;
};

int RunChild(int argc, char *argv[], const std::string &which) {
    const char *fd = std::getenv(kReportFd);
    if (!fd) return 2;

    // The part of the program's start routine (ui/main.cpp) that changes what the window shows:
    // the application name and the font substitutions. Only the window differs between the runs.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    quorvel::InstallFontSubstitutions();
    std::unique_ptr<QMainWindow> window;
    if (which == "quorvel") {
        window = std::make_unique<quorvel::frmMain>(quorvel::CreateHelpWindow, quorvel::WorksheetFolder());
    } else {
        window = std::make_unique<QMainWindow>();
        window->setWindowTitle(QStringLiteral("Quorvel"));
        window->setCentralWidget(new QLabel(QStringLiteral("How many numbers do you want to add?")));
        window->setGeometry(67, 67, 433, 433);
    }
    FirstFrameReporter reporter(std::atoi(fd));
    window->installEventFilter(&reporter);
    window->show();
    return QApplication::exec();
}

struct ChildRun {
    double seconds;
    long peakKiB;
};

ChildRun StartChild(const char *self, const std::string &which) {
    int report[2];
    if (pipe(report) != 0) std::abort();
    setenv(kReportFd, std::to_string(report[1]).c_str(), 1);

    const std::string option = kWindowOption + which;
    char *const args[] = {const_cast<char *>(self), const_cast<char *>(option.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    // Qt's notes on the child's stderr would only bury the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, self, &quiet, nullptr, args, environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&quiet);
    close(report[1]);

    char line[16] = {};
    const auto got = read(report[0], line, sizeof line - 1);
    const auto painted = std::chrono::steady_clock::now();
    close(report[0]);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (got <= 0 || std::strncmp(line, "painted", 7) != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the %s window did not report its first frame\n", which.c_str());
        std::abort();
    }
    return {std::chrono::duration<double>(painted - start).count(), usage.ru_maxrss};
}

const char *gSelf = nullptr;

void StartToFirstFrame(benchmark::State &state, const std::string &which) {
    double peakKiB = 0;
    for (auto _ : state) {
        const ChildRun run = StartChild(gSelf, which);
        state.SetIterationTime(run.seconds);
        peakKiB += static_cast<double>(run.peakKiB);
    }
    state.counters["peak_MiB"] = benchmark::Counter(peakKiB / 1024.0, benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc == 2 && std::strncmp(argv[1], kWindowOption, std::strlen(kWindowOption)) == 0)
        return RunChild(argc, argv, argv[1] + std::strlen(kWindowOption));

    // Both children read their settings from an empty folder, so neither pays for a stored file.
    char folder[] = "/tmp/quorvel-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    setenv("XDG_CONFIG_HOME", folder, 1);

    // The program itself, wherever it was started from.
    gSelf = access("/proc/self/exe", X_OK) == 0 ? "/proc/self/exe" : argv[0];
    for (const char *which : {"bare", "quorvel"}) {
        benchmark::RegisterBenchmark((std::string("StartToFirstFrame/") + which).c_str(), StartToFirstFrame,
                                     std::string(which))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rmdir(folder);
    return 0;
}
