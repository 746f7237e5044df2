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

// Writes each file beside its target and renames it into place once every file is written,
// flushed, synced and closed without an error, so a failure (a full disk, a size limit) leaves
// every old file as it was and no new file behind. A target reached through symbolic links, a
// chain of them too, is written where the chain ends; no link is ever replaced. The name "-" is
// the standard output, written last, once every file is ready. Refused before anything is
// written: a target that is not a regular file (a folder, FIFO, device or socket), a read-only
// target, two targets that are one file, whether it exists yet or not (the same name in the same
// folder reached by any path, or the same device and inode through a hard link), and under
// `rules` an existing target. A replaced file keeps its mode, owner and extended attributes;
// where they cannot be kept it is refused. Returns an empty string, or a sentence for the user
// naming the file.
QString WriteFilesWhole(const std::vector<std::pair<QString, QByteArray>> &files, const FileWriteRules &rules = {});

} // namespace quorvel
