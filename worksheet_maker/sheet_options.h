// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line of quorvel-worksheet.

#include "sheet_problems.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

enum class SheetFormat { Pdf, Text };

struct SheetOptions {
    SheetRequest request;
    bool seedGiven = false; // false: request.seed is a fresh one, to be told to the teacher
    QString title;
    QPageSize::PageSizeId paper = QPageSize::A4;
    SheetFormat format = SheetFormat::Pdf;
    QString output;  // the PDF, or the questions file
    QString answers; // the answers file (text only)
};

struct ParsedCommandLine {
    enum class Outcome { Make, ShowHelp, ShowVersion, Refuse };
    Outcome outcome = Outcome::Make;
    SheetOptions options;
    QString text; // the help, the version line, or the one-line refusal
};

// Reads `arguments` (the program's name first). A fresh seed is drawn when none is given.
ParsedCommandLine ParseCommandLine(const QStringList &arguments);

// A4, or Letter where the locale's people use it.
QPageSize::PageSizeId PaperOfLocale();

// The six entries of the operation list, as the drill shows them.
QStringList OperationEntries();

} // namespace quorvel
