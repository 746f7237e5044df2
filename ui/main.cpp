// The start routine: creates the main window, shows it, and runs the events until it closes.

#include "fonts.h"
#include "help_windows.h"
#include "main_window.h"
#include "pictures.h"
#include "worksheet_folder.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setWindowIcon(quorvel::WindowIcon());
    quorvel::InstallFontSubstitutions();

    quorvel::frmMain window(quorvel::CreateHelpWindow, quorvel::WorksheetFolder());
    window.show();
    return QApplication::exec();
}
