// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drill's command line: --help and --version, and nothing else of its own. Qt's own options
// (-platform, -display, -style, -session and the like) are Qt's, taken by QApplication first.

#include <QString>
#include <QStringList>

#include <cstdio>

namespace quorvel {

struct ProgramCommand {
    enum class Outcome { Run, ShowHelp, ShowVersion, Refuse };
    Outcome outcome = Outcome::Run;
    QString text; // the help, the version line, or the one-line refusal
};

// Reads `arguments` (the program's name first, Qt's own options already taken out).
ProgramCommand ReadProgramCommand(const QStringList &arguments);

// `arguments` without the options Qt takes for its own, and their values, as Qt reads them (one
// dash or two, a value as the next argument or after "=" where Qt allows it). Read before Qt
// starts, so that an argument nobody takes is refused whether or not a display can be reached.
QStringList WithoutQtOptions(const QStringList &arguments);

// The value given to Qt's option `name` ("platform", "display"), the last one when it is given
// more than once as Qt keeps the last; empty when it is not given.
QString QtOptionValue(const QStringList &arguments, const QString &name);

// Writes `text` to `stream` to the end; false, with errno set, when it could not.
bool WriteAll(const QString &text, std::FILE *stream);

} // namespace quorvel
