// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/help_windows.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace quorvel {

// Makes a new, not yet shown help window without owner that destroys itself when closed from its
// title bar (the program passes CreateHelpWindow).
using HelpWindowFactory = std::function<QWidget *(HelpWindow)>;

// The help windows of the main window: at most one of each, created on first use and kept, shown
// or hidden, until closed from its title bar or until DestroyAll.
class HelpWindowHost {
public:
    explicit HelpWindowHost(HelpWindowFactory create) : create_(std::move(create)) {}
    ~HelpWindowHost() { DestroyAll(); }
    HelpWindowHost(const HelpWindowHost &) = delete;
    HelpWindowHost &operator=(const HelpWindowHost &) = delete;

    // Creates the window if there is none, shows it as an independent, not modal window (where it
    // was, if it was only hidden) and brings it to the front.
    void Show(HelpWindow which);

    // The window of that kind, or null when there is none.
    QWidget *Window(HelpWindow which) const;

    // Destroys every window still there, shown or hidden, the newest first.
    void DestroyAll();

private:
    HelpWindowFactory create_;
    std::vector<std::pair<HelpWindow, QPointer<QWidget>>> windows_; // in the order of creation
};

} // namespace quorvel
