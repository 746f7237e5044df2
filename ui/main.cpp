// The start routine: creates the main window, shows it, and runs the events until it closes.

#include "build_info.h"
#include "fonts.h"
#include "help_windows.h"
#include "main_window.h"
#include "pictures.h"
#include "shutdown_signals.h"
#include "worksheet_folder.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    quorvel::IgnoreFileSizeLimitSignal();
    QApplication application(argc, argv);
    // The desktop ties the windows to the installed desktop entry by these: the desktop file name
    // is the Wayland app id, the application name the X11 window class. Both must match
    // packaging/, which installs the entry and the icon under QUORVEL_APP_ID.
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    QApplication::setWindowIcon(quorvel::WindowIcon());
    quorvel::InstallFontSubstitutions();

    quorvel::frmMain window(quorvel::CreateHelpWindow, quorvel::WorksheetFolder());
    window.show();
    quorvel::CloseOnEndSignals(window);
    return QApplication::exec();
}
