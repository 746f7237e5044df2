// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace quorvel {

// The per-user store of text values, addressed by application, section and key. Backed by an INI
// file in the user's configuration folder (organisation "Quorvel"; on Linux
// ~/.config/Quorvel/<application>.ini), one [section] group per section. Something other than a
// regular file in that file's place (a FIFO, a device, a folder) is neither read nor written: every
// read gives its fallback.

// The stored text, or `fallback` when the key is absent.
QString ReadSetting(const QString &application, const QString &section, const QString &key, const QString &fallback);

// Stores `text`, replacing any earlier value. A store that cannot be written is left as it was:
// nothing the program does depends on the write succeeding.
void WriteSetting(const QString &application, const QString &section, const QString &key, const QString &text);

} // namespace quorvel
