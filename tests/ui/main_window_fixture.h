// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: a main window with plain help windows, scripted draws, a
// settings store in a folder of its own, and its controls found by their object names.

#include "tests/support/patience.h"
#include "tests/support/scripted_random_source.h"
#include "ui/main_window.h"
#include "ui/window_controls.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace quorvel::testing {

// Points the user's settings at a fresh empty folder for as long as it lives.
class TemporarySettings {
public:
    TemporarySettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path()); }
    QString Path() const { return dir_.path(); }
    QString File() const { return dir_.filePath(QStringLiteral("Quorvel/Quorvel.ini")); }

private:
    QTemporaryDir dir_;
};

// A help window as the program makes them: no owner, destroyed when closed from its title bar.
inline QWidget *PlainHelpWindow(HelpWindow which) {
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Rules %1").arg(static_cast<int>(which)));
    window->resize(300, 200);
    return window;
}

// A main window whose draws the test scripts through `random`.
struct ScriptedMainWindow {
    ScriptedMainWindow() {
        auto source = std::make_unique<ScriptedRandomSource>();
        random = source.get();
        window = std::make_unique<MainWindow>(PlainHelpWindow, std::filesystem::temp_directory_path(),
                                              std::move(source));
    }
    MainWindow &operator*() { return *window; }
    MainWindow *operator->() { return window.get(); }

    ScriptedRandomSource *random;
    std::unique_ptr<MainWindow> window;
};

inline bool ShowAndActivate(QWidget &window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, kPatienceMs);
}

} // namespace quorvel::testing
