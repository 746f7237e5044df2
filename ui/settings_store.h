// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace quorvel {

// The per-user store of text values, addressed by application, section and key. Backed by an INI
// file in the user's configuration folder (organisation "Quorvel"; on Linux
// ~/.config/Quorvel/<application>.ini), one [section] group per section. Something other than a
// regular file in that file's place (a FIFO, a device, a folder) is neither read nor written: every
// read gives its fallback. A file larger than kLargestStoreFile holds no settings of this program
// and is damaged: it is not read, and the next write starts the file afresh.
//
// Writing takes the lock file beside the store (<application>.ini.lock, shared with every other
// copy of the program) for a moment; one that another program holds for longer than
// kStoreLockPatienceMs leaves the store as it is, and a lock file that nobody holds any more is
// taken over. A write never waits longer than that on the lock, whatever stands in its place: a
// FIFO, a device or a link is no lock file, and leaves the store as it is.

inline constexpr qint64 kLargestStoreFile = 64 * 1024;
inline constexpr int kStoreLockPatienceMs = 500;

// The stored text, or `fallback` when the key is absent.
QString ReadSetting(const QString &application, const QString &section, const QString &key, const QString &fallback);

// Stores `text`, replacing any earlier value. A store that cannot be written is left as it was:
// nothing the program does depends on the write succeeding.
void WriteSetting(const QString &application, const QString &section, const QString &key, const QString &text);

// Stores each text under its key, in this order, writing the file once.
void WriteSettings(const QString &application, const QString &section,
                   const QList<std::pair<QString, QString>> &keysAndTexts);

} // namespace quorvel
