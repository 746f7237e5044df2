// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing the finished sheet: every file whole or not at all, and never over what is not a sheet.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace quorvel {

struct FileWriteRules {
    // false: a target that exists already is refused (the drill's text files are precious).
    bool replaceExisting = true;
};

// Writes each file beside its target (a symbolic link is followed to the file it names) and
// renames it into place once every file is written, flushed, synced and closed without an error,
// so a failure (a full disk, a size limit) leaves every old file as it was and no new file
// behind. Refused before anything is written: a target that is not a regular file (a folder,
// FIFO, device or socket), a read-only target, two targets that are one file (the same device and
// inode, through a symbolic or hard link), and under `rules` an existing target. A replaced file
// keeps its mode and, where the owner cannot be kept, it is refused. Returns an empty string, or
// a sentence for the user naming the file.
QString WriteFilesWhole(const std::vector<std::pair<QString, QByteArray>> &files, const FileWriteRules &rules = {});

} // namespace quorvel
