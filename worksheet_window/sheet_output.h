// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the teachers' window sends out: the PDF, the drill's two text files and a printed sheet,
// each made by the same code as the command line's, and each failure a sentence.

#include "worksheet_maker/sheet_layout.h"
#include "worksheet_maker/sheet_options.h"

#include <QString>

#include <vector>

class QPrinter;

namespace quorvel {

// Where the answer key goes.
enum class KeyPlacement { WithSheet, Separate, None };

// The options as the command line would hold them for `key` (--key FILE, --no-key or neither).
SheetOptions WithKey(SheetOptions options, KeyPlacement key, const QString &keyFile);

// The pages the preview and the printer show for `key`.
SheetPart PartOf(KeyPlacement key);

struct OutResult {
    bool done = false;
    QString sentence; // what was done, or what went wrong and that nothing was written
};

// Writes the PDF, and under KeyPlacement::Separate the key's own PDF, byte for byte as
// `quorvel-worksheet` writes them for the same options and seed, with its safe writes.
OutResult SavePdf(const SheetOptions &options, KeyPlacement key, const QString &file, const QString &keyFile);

// Writes the drill's two worksheet files of the first version's problems into `folder` under
// their usual names; existing files are replaced only when `replace` is given.
OutResult SaveTextFiles(const SheetOptions &options, const QString &folder, bool replace);

// The two text files' paths in `folder`.
QString QuestionsFileIn(const QString &folder);
QString AnswersFileIn(const QString &folder);

// What a printed class set holds: `copies` of every version, sent in turn (A, B, C, A, B, C ...)
// so that they can be handed out by rows, and the key's pages once after them, or not at all.
struct ClassSet {
    int copies = 1;
    bool keys = true;
};

// The pages sent for `set`, by their index in `pages`.
std::vector<int> ClassSetPages(const SheetPages &pages, const ClassSet &set);

// Prints the sheet on `printer`, set up already (by the print dialog, or to a file), with the
// page painter of the PDF: the class set's pages in the printer's page range, or all of them.
OutResult PrintSheet(QPrinter &printer, const SheetOptions &options, KeyPlacement key, const ClassSet &set = {});

} // namespace quorvel
