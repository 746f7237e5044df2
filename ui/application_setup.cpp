#include "application_setup.h"

#include "build_info.h"
#include "pictures.h"

#include <QApplication>

namespace quorvel {

void SetUpApplication() {
    // The desktop ties the windows to the installed desktop entry by these: the desktop file name
    // is the Wayland app id, the application name the X11 window class. Both must match
    // packaging/, which installs the entry and the icon under QUORVEL_APP_ID.
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    QApplication::setWindowIcon(WindowIcon());
}

} // namespace quorvel
