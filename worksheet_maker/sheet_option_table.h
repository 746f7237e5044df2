// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every option of a sheet, described once: its word, its value, its --help sentence, its label in
// the teachers' window and its key in the window's settings, what it belongs to, how its value is
// read and how the command that makes the sheet again writes it. The command line's parser, its
// --help, the refusals, the command under the preview and the window's form are made from here.

#include "worksheet_maker/sheet_options.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace quorvel {

// What an option belongs to: a section of problems (what they are, how many), the page they are
// set on, the files written, or the program (help, version, the window).
enum class OptionScope { Section, Page, Files, Program };

// What an option's value is.
enum class OptionValue { Switch, Whole, Word, Text, File, Seed };

// The options given on a command line, by word.
struct OptionsGiven {
    QStringList words;
    bool Has(const char *word) const { return words.contains(QLatin1String(word)); }
};

// Reads an option's value (nullopt: the option was not given, and its default is taken) into the
// options; returns the refusal's sentence, or an empty string when the value was read.
using OptionReader = QString (*)(SheetOptions &options, const std::optional<QString> &value, const OptionsGiven &given);

// The option's value as the command that makes the sheet again writes it: nullopt when the
// command leaves it out, an empty string for a switch that is on.
using OptionWriter = std::optional<QString> (*)(const SheetOptions &options);

struct SheetOption {
    const char *word = nullptr;      // "numbers", given as --numbers
    const char *shortWord = nullptr; // "o" for -o, or nullptr
    OptionValue value = OptionValue::Switch;
    const char *valueName = nullptr;   // in --help: "N", "file" ...
    const char *help = nullptr;        // the --help sentence
    const char *label = nullptr;       // in the window's form, with its access key; nullptr: not in the form
    const char *settingsKey = nullptr; // in the window's settings file; nullptr: not kept there
    OptionScope scope = OptionScope::Page;
    OptionReader read = nullptr;
    OptionWriter written = nullptr; // nullptr: never in the command
    bool writtenLast = false;       // written at the end of the command (the seed, which a teacher changes)
};

// The options, in the order --help lists them.
std::span<const SheetOption> SheetOptionTable();

// The option named `word` (without dashes, long or short), or nullptr.
const SheetOption *FindSheetOption(QStringView word);

// The refusal of a section's option on a sheet of several sections, naming the section (from 1):
// "--numbers in section 2: ...".
QString InSection(const OptionRefusal &refusal, int section);

// The label of the option in the window's form ("&Kind:"), empty when it has none.
QString OptionLabel(const char *word);

} // namespace quorvel
