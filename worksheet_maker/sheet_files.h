// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing the finished sheet: every file whole or not at all.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace quorvel {

// Writes each file beside its target and renames it into place once all are written, so a
// failure leaves no file of this run behind (a target that existed keeps its old contents unless
// its own rename went through). Returns an empty string, or a sentence for the user naming the
// file that could not be written.
QString WriteFilesWhole(const std::vector<std::pair<QString, QByteArray>> &files);

} // namespace quorvel
