// Temporary: an empty window in place of each help window, so that the program links until the
// real help windows are in. Remove this file (and its line in CMakeLists.txt) then.

#include "help_windows.h"

#include <QWidget>

namespace quorvel {

QWidget *CreateHelpWindow(HelpWindow) {
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Rules"));
    window->resize(883, 614);
    return window;
}

} // namespace quorvel
