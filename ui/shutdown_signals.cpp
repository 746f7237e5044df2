// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shutdown_signals.h"

#include <QSocketNotifier>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace quorvel {

#ifdef Q_OS_UNIX

namespace {

// Written to by the signal handler, read on the event loop.
int wakeUp[2] = {-1, -1};

void OnEndSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto ignored = write(wakeUp[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void IgnoreBrokenPipeSignal() { std::signal(SIGPIPE, SIG_IGN); }

void CloseOnEndSignals(QWidget &window) {
    if (wakeUp[0] >= 0 || pipe(wakeUp) != 0) return;
    for (const int end : wakeUp) {
        fcntl(end, F_SETFD, FD_CLOEXEC);
        fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    auto *notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char bytes[16];
        while (read(wakeUp[0], bytes, sizeof bytes) > 0) {
        }
        window.close();
    });

    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction earlier {};
        if (sigaction(signal, nullptr, &earlier) == 0 && earlier.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

#else

// Elsewhere the window system ends the session with the close events that the window handles.
void IgnoreFileSizeLimitSignal() {}
void IgnoreBrokenPipeSignal() {}
void CloseOnEndSignals(QWidget &) {}

#endif

} // namespace quorvel
