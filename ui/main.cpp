// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start routine: creates the main window, shows it, and runs the events until it closes.

#include "application_setup.h"
#include "font_configuration.h"
#include "help_windows.h"
#include "main_window.h"
#include "shutdown_signals.h"
#include "worksheet_folder.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    quorvel::IgnoreFileSizeLimitSignal();
    quorvel::FontConfigurationReader fontConfiguration;
    QApplication application(argc, argv);
    quorvel::SetUpApplication();
    fontConfiguration.Wait();

    quorvel::frmMain window(quorvel::CreateHelpWindow, quorvel::WorksheetFolder());
    window.show();
    quorvel::CloseOnEndSignals(window);
    return QApplication::exec();
}
