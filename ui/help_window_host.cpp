// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help_window_host.h"

#include <QWindow>

#include <algorithm>
#include <optional>

namespace quorvel {

QWidget *HelpWindowHost::Window(HelpWindow which) const {
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [&](const auto &entry) { return entry.first == which && entry.second; });
    return found == windows_.end() ? nullptr : found->second.data();
}

void HelpWindowHost::Show(HelpWindow which) {
    QWidget *window = Window(which);
    // A window hidden by "Close Rules" comes back where it was; a window manager may place a
    // window anew each time it is shown unless the program names the position.
    std::optional<QPoint> hiddenAt;
    if (!window) {
        std::erase_if(windows_, [](const auto &entry) { return !entry.second; });
        window = create_(which);
        windows_.emplace_back(which, window);
    } else if (window->isHidden()) {
        hiddenAt = window->geometry().topLeft(); // of the inside: the frame is gone while hidden
    }
    // The position is given as the program's own, so the window manager keeps it when the window
    // is mapped again (a move to where Qt believes the window already is would do nothing).
    if (hiddenAt && window->windowHandle()) window->windowHandle()->setPosition(*hiddenAt);
    // Chosen from the menu, the window is wanted in front: a minimized one comes back too.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void HelpWindowHost::DestroyAll() {
    while (!windows_.empty()) {
        delete windows_.back().second.data();
        windows_.pop_back();
    }
}

} // namespace quorvel
