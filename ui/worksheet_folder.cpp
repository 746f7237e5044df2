// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/worksheet_folder.h"

#include <QtGlobal>

#include <cstdlib>

namespace quorvel {

std::filesystem::path WorksheetFolder() {
#ifdef Q_OS_WIN
    return std::filesystem::path(L"C:\\");
#else
    // The bytes of HOME as they are: a folder name that is not valid UTF-8 would not survive the
    // way through a QString. As QDir::homePath(): the root folder when HOME is unset or empty.
    const char *home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/");
#endif
}

} // namespace quorvel
