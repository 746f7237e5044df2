// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The options of a worksheet, as the command line and the teachers' window fill them, and their
// one validation, whose sentences both show.

#include "worksheet_maker/sheet_problems.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

enum class SheetFormat { Pdf, Text };
enum class WorkSpace { Small, Normal, Large };

struct SheetOptions {
    ProblemKind kind = ProblemKind::Integers;
    QString operation = QStringLiteral("add"); // add subtract mixed multiply divide order any
    std::optional<int> numbers;                // none: 2, or 3 for order of operations
    int problems = 20;
    std::uint64_t seed = 0;
    bool seedGiven = false; // false: a fresh seed, to be told to the teacher
    std::optional<int> largest;
    bool wholeQuotients = false;
    int versions = 1;
    QString title; // empty: DefaultTitle
    QString instructions;
    int columns = 2;
    WorkSpace space = WorkSpace::Normal;
    QPageSize::PageSizeId paper = QPageSize::A4;
    SheetFormat format = SheetFormat::Pdf;
    QString output;  // the PDF, or the questions file
    QString answers; // the answers file (text only)
    QString keyFile; // the key's own PDF; empty: the key follows the sheets
    bool noKey = false;
    bool force = false; // text: replace existing files
};

// The sentences that say what is wrong with the options (empty: they can be made). Each begins
// with the option it is about ("--numbers: ...") and gives what is accepted. Needs a
// QGuiApplication (the title is measured in its font).
QStringList ValidateSheetOptions(const SheetOptions &options);

// What the engine is asked for, from valid options (the seed of version 0, A).
SheetRequest RequestOf(const SheetOptions &options, int version = 0);

// The default title: "Adding integers", "Adding and subtracting fractions", "Order of operations".
QString DefaultTitle(const SheetOptions &options);

// The command that makes the same sheet again: the kind, operation, number of problems, paper and
// seed always, and every other option that is given or differs from its default. The options of
// the files (-o, --key, --no-key, --format, --answers) are the caller's to add.
QString CommandOf(const SheetOptions &options);

// The allowed numbers per problem for the kind and operation.
struct NumberRange {
    int fewest = 2, most = 10;
};
NumberRange NumbersAllowed(ProblemKind kind, const QString &operation);

// The operations (short names) that go with the kind, in the order a list offers them.
QStringList OperationsAllowed(ProblemKind kind);

struct ParsedCommandLine {
    enum class Outcome { Make, ShowHelp, ShowVersion, Refuse };
    Outcome outcome = Outcome::Make;
    SheetOptions options;
    QString text;        // the help, the version line, or the refusal (one sentence a line)
    bool window = false; // --window: the options fill the teachers' window instead of a file
};

// Reads `arguments` (the program's name first), then validates. A fresh seed is drawn when none
// is given.
ParsedCommandLine ParseCommandLine(const QStringList &arguments);

// A4, or Letter where the locale's people use it.
QPageSize::PageSizeId PaperOfLocale();

// The six entries of the operation list, as the drill shows them.
QStringList OperationEntries();

} // namespace quorvel
