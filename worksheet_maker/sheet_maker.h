// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The whole run of quorvel-worksheet after its command line is read.

#include "sheet_options.h"

#include <QString>

namespace quorvel {

struct SheetRun {
    int exitCode = 0; // 0 made, 1 not written, 2 options the drill cannot work with
    QString message;  // for standard error; empty when made
};

// The default title for the options: "Fraction problems: Add Subtract Combination".
QString DefaultTitle(const SheetRequest &request);

// Makes the problems and writes the PDF or the two text files.
SheetRun MakeSheet(const SheetOptions &options);

} // namespace quorvel
