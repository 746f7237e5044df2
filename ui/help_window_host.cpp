#include "help_window_host.h"

#include <algorithm>

namespace quorvel {

QWidget *HelpWindowHost::Window(HelpWindow which) const {
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [&](const auto &entry) { return entry.first == which && entry.second; });
    return found == windows_.end() ? nullptr : found->second.data();
}

void HelpWindowHost::Show(HelpWindow which) {
    QWidget *window = Window(which);
    if (!window) {
        std::erase_if(windows_, [](const auto &entry) { return !entry.second; });
        window = create_(which);
        windows_.emplace_back(which, window);
    }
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
