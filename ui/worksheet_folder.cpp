#include "worksheet_folder.h"

#include <QDir>

namespace quorvel {

std::filesystem::path WorksheetFolder() {
#ifdef Q_OS_WIN
    return std::filesystem::path(L"C:\\");
#else
    return QDir::homePath().toStdString();
#endif
}

} // namespace quorvel
