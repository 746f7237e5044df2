// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The whole run of quorvel-worksheet after its command line is read.

#include "worksheet_maker/sheet_layout.h"
#include "worksheet_maker/sheet_options.h"

#include <QString>

namespace quorvel {

struct SheetRun {
    int exitCode = 0; // 0 made, 1 not written, 2 options the drill cannot work with
    QString message;  // for standard error; empty when made
};

// The problems of version `version` (from 0) of every section, numbered through the sheet: one
// section after another, or dealt in turn with --mix; with the sections' direction lines when
// there are several sections or the teacher gave one.
SheetVersion VersionOf(const SheetOptions &options, int version);

// The versions' problems and everything the page painter needs, from valid options.
SheetContent ContentOf(const SheetOptions &options);

// The refusal of options whose problems the page cannot hold (a SheetError from the layout).
QString SheetErrorSentence(const SheetError &error);

// Empty when the fonts the sheet is set in can draw it; otherwise the start of a sentence saying
// what is missing, to which MakeSheet adds the packages to install.
QString FontProblem();

// Makes the problems and writes the PDF (and the key's PDF) or the two text files.
SheetRun MakeSheet(const SheetOptions &options);

} // namespace quorvel
