// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QtGlobal>

namespace quorvel {

// Watches the QApplication connect to the window system, from construction until Connected().
// Where it cannot connect (no display, or one that cannot be reached), Qt would write its own
// messages and abort, leaving a core file; instead one sentence naming the display that was tried
// goes to standard error and the program ends with exit status 1. Messages written meanwhile are
// held back, and passed on as written once the connection stands. `arguments` are the program's,
// as Qt is given them: a window system or display named there (-platform, -display) is the one
// Qt tries, and the one the sentence names.
class WindowSystemConnection {
public:
    explicit WindowSystemConnection(const QStringList &arguments);
    ~WindowSystemConnection();
    WindowSystemConnection(const WindowSystemConnection &) = delete;
    WindowSystemConnection &operator=(const WindowSystemConnection &) = delete;

    void Connected();

private:
    QtMessageHandler earlier_ = nullptr;
    bool watching_ = false;
};

} // namespace quorvel
