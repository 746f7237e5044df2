// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The options of a worksheet, as the command line and the teachers' window fill them, and their
// one validation, whose sentences both show.

#include "worksheet_maker/lesson_draws.h"
#include "worksheet_maker/sheet_choices.h"
#include "worksheet_maker/sheet_language.h"
#include "worksheet_maker/sheet_notation.h"
#include "worksheet_maker/sheet_problems.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace quorvel {

struct SheetOptions {
    ProblemKind kind = ProblemKind::Integers;
    QString operation = QStringLiteral("add"); // add subtract mixed multiply divide order any
    std::optional<int> numbers;                // none: 2, or 3 for order of operations
    int problems = 20;
    std::uint64_t seed = 0;
    bool seedGiven = false; // false: a fresh seed, to be told to the teacher
    std::optional<int> largest;
    bool wholeAnswers = false; // --whole-answers, or its old name --whole-quotients
    // The drill's own draws (--draws drill), which a 1.1.0 command needs to make its problems again;
    // otherwise the problems are drawn for a lesson, with the lesson's own options below.
    bool drillDraws = false;
    std::optional<LessonLevel> level;
    std::optional<int> smallest;
    bool noZero = false;
    LessonSigns signs = LessonSigns::Mixed;
    int versions = 1;
    QString title; // empty: DefaultTitle
    QString instructions;
    int columns = 2;
    WorkSpace space = WorkSpace::Normal;
    QPageSize::PageSizeId paper = QPageSize::A4;
    PrintSize printSize = PrintSize::Normal;
    KeyStyle keyStyle = KeyStyle::List;
    // The language of the sheet's words and notation: the one installed (the system's, or
    // --language), so that a sheet's numbers and its words always agree.
    QString language = InstalledSheetLanguage();
    SheetNotation notation = NotationForLanguage(InstalledSheetLanguage());
    QStringList notationGiven; // the notation's options given (their words), which the command writes again
    SheetFormat format = SheetFormat::Pdf;
    QString output;  // the PDF, or the questions file
    QString answers; // the answers file (text only)
    QString keyFile; // the key's own PDF; empty: the key follows the sheets
    bool noKey = false;
    bool force = false; // text: replace existing files
    // The direction line over the section's problems ("Find each sum."); empty: the default of its
    // kind and operation on a sheet of several sections, and none on a sheet of one.
    QString directions;
    bool mix = false; // the sections' problems dealt in turn instead of one section after another
    // The sections after the first, each with its own problem options (the option table's Section
    // scope) and nothing else read from it; the first section is these options themselves.
    std::vector<SheetOptions> laterSections;
};

// What is wrong with one option, and what it accepts.
struct OptionRefusal {
    QString option;   // the option's word, without its dashes: "numbers"
    QString sentence; // as the command line prints it: "--numbers: ..."
};
using OptionRefusals = std::vector<OptionRefusal>;

// What is wrong with the options (empty: they can be made), one refusal for each fault, in the
// order of the option table. Needs a QGuiApplication (the title is measured in its font).
OptionRefusals RefuseSheetOptions(const SheetOptions &options);

// The refusals' sentences alone, as the command line prints them.
QStringList ValidateSheetOptions(const SheetOptions &options);
QStringList SentencesOf(const OptionRefusals &refusals);

// What the engine is asked for, from valid options (the seed of version 0, A), for the section
// `section` (from 0) of SectionOf.
SheetRequest RequestOf(const SheetOptions &options, int version = 0, int section = 0);

// How many sections the sheet has (1 without --section).
int SectionCount(const SheetOptions &options);

// The options of section `index` (from 0): the sheet's page options with the section's own problem
// options, and no later sections.
SheetOptions SectionOf(const SheetOptions &options, int index);

// Copies the problem options of a section (kind, operation, numbers, problems, limits, draws,
// directions) from `from` to `to`; the page options of `to` stay.
void TakeSectionOptions(SheetOptions &to, const SheetOptions &from);

// The section's direction line: the teacher's, or "Find each sum." and the like for its kind and
// operation.
QString DirectionsOf(const SheetOptions &section);

// What the lesson draws are asked for, from valid options with lesson draws: the level's table
// first, then every option given over it.
LessonRequest LessonRequestOfOptions(const SheetOptions &options);

// Whether --whole-answers goes with the kind, operation and draws: division of integers or
// decimals and order of operations (integer division alone with the drill's draws).
bool WholeAnswersFit(const SheetOptions &options);

// The default title: "Adding integers", "Adding and subtracting fractions", "Order of operations";
// for several sections of different problems, "Review: integers, fractions and order of operations".
QString DefaultTitle(const SheetOptions &options);

// The command that makes the same sheet again: the kind, operation, number of problems, paper and
// seed always, every other option that is given or differs from its default, and --no-key or
// --key with the key's file name. The output's name (-o) is the caller's to add (CommandWords).
QString CommandOf(const SheetOptions &options);

// `word` and `value` as the command writes them, so that a shell reads back the same value: a
// value that begins with a dash joined to its option (--title=-x), anything but plain letters,
// digits and . / _ , : + = @ % - in single quotes.
QString CommandWords(const QString &word, const QString &value);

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
    QString text;            // the help, the version line, or the refusal (one sentence a line)
    OptionRefusals refusals; // the refusal, by option (an option unknown to the program: empty word)
    bool window = false;     // --window: the options fill the teachers' window instead of a file
};

// Reads `arguments` (the program's name first), then validates. A fresh seed is drawn when none
// is given.
ParsedCommandLine ParseCommandLine(const QStringList &arguments);

// Whether `arguments` (the program's name first) ask for the window: --window as an option of
// its own, not the value of another (--title --window). Read before Qt starts.
bool AsksForWindow(const QStringList &arguments);

// The language `arguments` ask for with --language, else the system's (also when the code given is
// not shipped: the parser's refusal is then said in the system's language). Read before the
// options, so that their refusals and the sheet speak it.
QString LanguageAsked(const QStringList &arguments);

// The short name ("divide") of an operation given by short name or by the drill's entry ("Division
// Only"), in any letter case.
std::optional<QString> OperationNamed(const QString &value);

// The kind as a sentence names it: "integers" ("integer" for one), "order of operations".
QString KindWords(ProblemKind kind, bool plural = true);

// A4, or Letter where the locale's people use it.
QPageSize::PageSizeId PaperOfLocale();

// The six entries of the operation list, as the drill shows them.
QStringList OperationEntries();

} // namespace quorvel
