// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start routine: answers --help and --version, or creates the main window, shows it, and runs
// the events until it closes.

#include "ui/application_setup.h"
#include "ui/command_line.h"
#include "ui/font_availability.h"
#include "ui/font_configuration.h"
#include "ui/help_windows.h"
#include "ui/main_window.h"
#include "ui/shutdown_signals.h"
#include "ui/standard_descriptors.h"
#include "ui/window_system_connection.h"
#include "ui/worksheet_folder.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Prints what `command` asks for; the program's exit status.
int Answer(const quorvel::ProgramCommand &command) {
    if (command.outcome == quorvel::ProgramCommand::Outcome::Refuse) {
        quorvel::WriteAll(QStringLiteral("quorvel: %1\n").arg(command.text), stderr);
        return 2;
    }
    if (quorvel::WriteAll(command.text, stdout)) return 0;
    const int error = errno;
    std::fprintf(stderr, "quorvel: could not write to the standard output: %s\n", std::strerror(error));
    return 1;
}

} // namespace

int main(int argc, char *argv[]) {
    // A closed standard error would otherwise be taken by the display's connection, and Qt's
    // warnings written into it.
    quorvel::HoldClosedStandardDescriptors();
    // A reader of the output or of the errors that went away is an error to report, never a death.
    quorvel::IgnoreBrokenPipeSignal();
    // --help, --version and an argument that is neither the program's nor Qt's are answered before
    // Qt starts, so they need no display (the build makes the manual page from --help).
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const quorvel::ProgramCommand early = quorvel::ReadProgramCommand(quorvel::WithoutQtOptions(arguments));
    if (early.outcome != quorvel::ProgramCommand::Outcome::Run) return Answer(early);

    quorvel::IgnoreFileSizeLimitSignal();
    quorvel::FontConfigurationReader fontConfiguration;
    quorvel::WindowSystemConnection connection(arguments);
    QApplication application(argc, argv);
    connection.Connected();
    const quorvel::ProgramCommand command = quorvel::ReadProgramCommand(QApplication::arguments());
    if (command.outcome != quorvel::ProgramCommand::Outcome::Run) {
        // The reader ends first, as before a normal start's window: ended while it still reads,
        // fontconfig leaves part of a configuration unfreed (LeakSanitizer saw it).
        fontConfiguration.Wait();
        return Answer(command);
    }
    quorvel::SetUpApplication();
    fontConfiguration.Wait();
    // The window opens all the same: its pictures and controls still work.
    if (!quorvel::FontsDrawTheTexts()) std::fprintf(stderr, "%s\n", qPrintable(quorvel::MissingFontsLine()));

    quorvel::MainWindow window(quorvel::CreateHelpWindow, quorvel::WorksheetFolder());
    window.show();
    quorvel::CloseOnEndSignals(window);
    return QApplication::exec();
}
