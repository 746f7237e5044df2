// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start routine: creates the main window, shows it, and runs the events until it closes.

#include "application_setup.h"
#include "font_availability.h"
#include "font_configuration.h"
#include "help_windows.h"
#include "main_window.h"
#include "shutdown_signals.h"
#include "window_system_connection.h"
#include "worksheet_folder.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    quorvel::IgnoreFileSizeLimitSignal();
    quorvel::IgnoreBrokenPipeSignal();
    quorvel::FontConfigurationReader fontConfiguration;
    quorvel::WindowSystemConnection connection;
    QApplication application(argc, argv);
    connection.Connected();
    quorvel::SetUpApplication();
    fontConfiguration.Wait();
    // The window opens all the same: its pictures and controls still work.
    if (!quorvel::FontsDrawTheTexts()) std::fprintf(stderr, "%s\n", qPrintable(quorvel::MissingFontsLine()));

    quorvel::frmMain window(quorvel::CreateHelpWindow, quorvel::WorksheetFolder());
    window.show();
    quorvel::CloseOnEndSignals(window);
    return QApplication::exec();
}
