// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests that start the program as a process read of it from outside (Linux /proc).

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quorvel::testing {

// Whether the program `pid` has its handler for `signal` in place: then its window is shown and
// the signal reaches the close step.
inline bool Catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:")) continue;
        bool ok = false;
        const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (caught >> (signal - 1)) & 1U;
    }
    return false;
}

} // namespace quorvel::testing
