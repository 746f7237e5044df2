// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_option_table.h"

#include "engine/random_source.h"
#include "worksheet/worksheet_files.h"
#include "worksheet_maker/font_coverage.h"
#include "worksheet_maker/option_words.h"
#include "worksheet_maker/sheet_layout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <limits>
#include <random>

namespace quorvel {

namespace {

// --format's words, matched without regard to case; their order gives the refusal "give pdf or
// text."
constexpr std::array<std::pair<const char *, SheetFormat>, 2> kFormatWords = {{
    {"pdf", SheetFormat::Pdf},
    {"text", SheetFormat::Text},
}};

// Returns the value of the first name that matches without regard to case, or nullopt; a refusal's
// word list is built from the same array.
template <typename T, std::size_t N>
std::optional<T> ValueNamed(const QString &value, const std::array<std::pair<const char *, T>, N> &names) {
    for (const auto &[name, named] : names)
        if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return named;
    return std::nullopt;
}

// Every value refusal shares this shape; the option comes without its dashes, which the sentence
// adds.
QString Refusal(const char *option, const QString &value, const QString &accepts) {
    //: %1 is an option (typed as given), %2 the value given, %3 what it accepts ("give a whole number
    //: from 1 to 4.").
    return QCoreApplication::translate("SheetRefusal", "--%1: \"%2\" is not accepted; %3")
        .arg(QLatin1String(option), value, accepts);
}

// A whole number written in digits alone (an optional sign), within int.
std::optional<int> WholeNumber(const QString &text) {
    // Any character other than a digit or a sign is refused before toInt runs, so "1e3" and
    // "12abc" fail. toInt then refuses misplaced signs such as "1-2" and values outside int.
    // Surrounding whitespace is trimmed, and an empty or blank text fails in toInt.
    bool ok = false;
    const QString trimmed = text.trimmed();
    for (const QChar c : trimmed)
        if (!c.isDigit() && c != u'-' && c != u'+') return std::nullopt;
    const int value = trimmed.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Reads a whole number into `into` when given; the refusal names what `option` accepts.
QString ReadWhole(const std::optional<QString> &value, const char *option, const QString &accepts, int &into) {
    // An absent option returns an empty string and leaves `into` as it was; a refused one also
    // leaves it. Only the form of a whole number is checked here: the range a caller gives appears
    // in the refusal sentence alone.
    if (!value) return {};
    const auto number = WholeNumber(*value);
    if (!number) return Refusal(option, *value, accepts);
    into = *number;
    return {};
}

// The usual ending of a whole-number refusal: Range(1, 4) reads "give a whole number from 1 to
// 4.".
QString Range(int fewest, int most) {
    return QCoreApplication::translate("SheetRefusal", "give a whole number from %1 to %2.").arg(fewest).arg(most);
}

// Reads a word of `words` into `into` when given.
template <typename T, std::size_t N>
QString ReadWord(const std::optional<QString> &value, const char *option,
                 const std::array<std::pair<const char *, T>, N> &words, T &into) {
    // An unknown word is refused with every accepted word listed and the last set off by "or":
    // three words give "give small, normal or large.". takeLast needs at least one word, as each
    // array here has.
    if (!value) return {};
    const auto named = ValueNamed(*value, words);
    if (!named) {
        QStringList names;
        for (const auto &[word, meant] : words) names << QLatin1String(word);
        const QString last = names.takeLast();
        return Refusal(
            option, *value,
            //: %1 is a list of the words an option takes ("a4, letter"), %2 the last; typed as given.
            QCoreApplication::translate("SheetRefusal", "give %1 or %2.").arg(names.join(QLatin1String(", ")), last));
    }
    into = *named;
    return {};
}

// std::random_device yields unsigned int; the first draw is shifted into the upper 32 bits and the
// second XORed into the lower, so 32-bit draws fill all 64 bits of the seed.
std::uint64_t FreshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

// The helpers build a `written` result, where nullopt leaves the option out of the remade command.
// NumberUnless leaves it out at its default, Switch writes a flag as an empty value, and
// TextUnlessEmpty drops empty text.
std::optional<QString> Number(int value) { return QString::number(value); }
std::optional<QString> NumberUnless(int value, int usual) {
    return value == usual ? std::nullopt : std::optional<QString>(QString::number(value));
}
std::optional<QString> Switch(bool on) { return on ? std::optional<QString>(QString()) : std::nullopt; }
std::optional<QString> TextUnlessEmpty(const QString &text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// An absent --kind leaves o.kind at its default.
QString ReadKind(SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
    return ReadWord(value, "kind", kKindWords, o.kind);
}

// Without --operation, an order-of-operations kind sets the operation to "order"; for that to
// work, o.kind must already hold its value. Names OperationNamed does not know are refused with
// the seven plain words.
QString ReadOperation(SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &given) {
    if (!value) {
        if (o.kind == ProblemKind::OrderOfOperations) o.operation = QStringLiteral("order");
        return {};
    }
    const auto name = OperationNamed(*value);
    if (!name)
        return Refusal(
            "operation", *value,
            QCoreApplication::translate("SheetRefusal", "give add, subtract, mixed, multiply, divide, any or order."));
    o.operation = *name;
    // --operation order alone asks for order-of-operations problems.
    if (o.operation == QLatin1String("order") && !given.Has("kind")) o.kind = ProblemKind::OrderOfOperations;
    return {};
}

// The allowed count depends on o.kind and o.operation, which must hold their values already. The
// number is read into a local, so o.numbers stays unset when the option is absent or refused.
QString ReadNumbers(SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
    const NumberRange range = NumbersAllowed(o.kind, o.operation);
    int number = 0;
    const QString refused = ReadWhole(
        value, "numbers",
        QCoreApplication::translate("SheetRefusal", "give a whole number from %1 to %2 for these problems.")
            .arg(range.fewest)
            .arg(range.most),
        number);
    if (refused.isEmpty() && value) o.numbers = number;
    return refused;
}

// The top of the range shown in the refusal is DrillLargest for the kind; o.largest is set only
// for a given, well-formed value.
QString ReadLargest(SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
    int number = 0;
    const QString refused = ReadWhole(value, "largest", Range(1, DrillLargest(o.kind)), number);
    if (refused.isEmpty() && value) o.largest = number;
    return refused;
}

// With no --seed a fresh seed is drawn and seedGiven is false. A given seed must be a plain
// decimal within 64 bits: signs, including a leading plus, and out-of-range or non-digit text are
// refused.
QString ReadSeed(SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
    o.seedGiven = value.has_value();
    if (!value) {
        o.seed = FreshSeed();
        return {};
    }
    bool ok = false;
    o.seed = value->toULongLong(&ok, 10);
    if (!ok || value->startsWith(u'+'))
        return Refusal("seed", *value,
                       QCoreApplication::translate("SheetRefusal", "give a whole number from 0 to %1.")
                           .arg(std::numeric_limits<std::uint64_t>::max()));
    return {};
}

// The locale's paper is stored first, so an absent --paper, and a refused one too, leave that
// paper in place.
QString ReadPaper(SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
    o.paper = PaperOfLocale();
    return ReadWord(value, "paper", kPaperWords, o.paper);
}

// The default name depends on o.format, which must already be read: the questions file name for
// text, else worksheet.pdf. A given name is taken as it stands, even an empty one.
QString ReadOutput(SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
    const bool text = o.format == SheetFormat::Text;
    o.output = value ? *value : (text ? QLatin1String(kQuestionsFileName) : QStringLiteral("worksheet.pdf"));
    return {};
}

// --answers is refused beside a PDF. A text sheet without it gets the drill's answers file name; a
// PDF sheet leaves o.answers empty.
QString ReadAnswers(SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
    const bool text = o.format == SheetFormat::Text;
    if (value && !text)
        return QCoreApplication::translate(
            "SheetRefusal", "--answers: only a text worksheet has an answers file of its own; add --format text, "
                            "or leave --answers out (the PDF holds its answer key, or --key names its own PDF).");
    o.answers = text ? value.value_or(QLatin1String(kAnswersFileName)) : QString();
    return {};
}

// keyFile is set before the check, so an absent --key and a refused empty one both leave it empty.
QString ReadKey(SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
    o.keyFile = value.value_or(QString());
    if (value && value->isEmpty()) return QCoreApplication::translate("SheetRefusal", "--key: give a file name.");
    return {};
}

// For options whose reading happens elsewhere: the program options, --section, and
// --whole-quotients, which the --whole-answers reader looks for.
QString ReadNothing(SheetOptions &, const std::optional<QString> &, const OptionsGiven &) { return {}; }

// The language, and with it the notation its row of the table gives; the notation's own options,
// read after it, override one choice each.
QString ReadLanguage(SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
    // A given code goes through ReadSheetLanguage; without one, the system's language is taken.
    const std::optional<QString> language = value ? ReadSheetLanguage(*value) : SystemSheetLanguage();
    if (!language)
        //: %1 is the value given; %2 says which codes --language takes.
        return QCoreApplication::translate("SheetRefusal", "--language: \"%1\" is not accepted. %2")
            .arg(*value, SheetLanguageChoicesSentence());
    o.language = *language;
    // Replacing the notation with the language's row and clearing notationGiven drops any earlier
    // overrides, so NotationWritten writes none of the four until a notation option is read again.
    o.notation = NotationForLanguage(*language);
    o.notationGiven.clear();
    return {};
}

// Applies one override and records its word once in notationGiven, so the remade command names it.
// A refused value changes neither the notation nor the list.
QString ReadNotation(SheetOptions &o, const std::optional<QString> &value, const char *word) {
    if (!value) return {};
    const QString option = QLatin1String(word);
    if (const QString refused = ReadNotationOption(o.notation, option, *value); !refused.isEmpty()) return refused;
    if (!o.notationGiven.contains(option)) o.notationGiven << option;
    return {};
}

// Only overrides the teacher gave are written, and by name: a German sheet given --division-sign
// obelus writes "obelus", while choices left to the language come from --language alone.
std::optional<QString> NotationWritten(const SheetOptions &o, const char *word) {
    const QString option = QLatin1String(word);
    if (!o.notationGiven.contains(option)) return std::nullopt;
    return NotationOptionValue(o.notation, option);
}

// clang-format off
const std::array kTable = {
    SheetOption{.word = "help", .shortWord = "h", .help = QT_TRANSLATE_NOOP("SheetHelp", "Show this help."), .scope = OptionScope::Program,
                .read = ReadNothing},
    SheetOption{.word = "version", .help = QT_TRANSLATE_NOOP("SheetHelp", "Show the version."), .scope = OptionScope::Program, .read = ReadNothing},
    SheetOption{.word = "kind", .value = OptionValue::Word, .valueName = "kind",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "What the problems are made of: integer, decimal, fraction, or order (order of operations). "
                        "Default: integer."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "&Kind:"), .settingsKey = "Kind", .scope = OptionScope::Section, .read = ReadKind,
                .written = [](const SheetOptions &o) -> std::optional<QString> { return WordOf(o.kind, kKindWords); }},
    SheetOption{.word = "operation", .value = OptionValue::Word, .valueName = "operation",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "add, subtract, mixed (adding and subtracting), multiply, divide, any (each problem one of the "
                        "four), or order. The drill's own names (\"Division Only\") work too. Default: add, or order "
                        "with --kind order."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Operat&ion:"), .settingsKey = "Operation", .scope = OptionScope::Section,
                .read = ReadOperation,
                .written = [](const SheetOptions &o) -> std::optional<QString> { return o.operation; }},
    SheetOption{.word = "numbers", .value = OptionValue::Whole, .valueName = "N",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "How many numbers each problem has: 2 to 10 for integers and decimals, 2 to 5 for adding and "
                        "subtracting fractions, 3 to 11 for order of operations; multiplying fractions, dividing and "
                        "any operation always have 2. Default: the fewest."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "&Numbers in a problem:"), .settingsKey = "Numbers", .scope = OptionScope::Section,
                .read = ReadNumbers,
                .written = [](const SheetOptions &o) { return o.numbers ? Number(*o.numbers) : std::nullopt; }},
    SheetOption{.word = "problems", .value = OptionValue::Whole, .valueName = "N",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "How many problems, 1 to 1000. Default: 20."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "P&roblems:"), .settingsKey = "Problems", .scope = OptionScope::Section,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // ReadWhole writes straight into o.problems; the 1 to 1000 here only shapes
                    // the refusal.
                    return ReadWhole(value, "problems", Range(1, 1000), o.problems); },
                .written = [](const SheetOptions &o) { return Number(o.problems); }},
    SheetOption{.word = "largest", .value = OptionValue::Whole, .valueName = "N",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "The largest whole number on the sheet: 1 to 99 for integers, 1 to 9 for fractions and order "
                        "of operations; for decimals the largest whole part, 1 to 20 (so the numbers reach 20.99). "
                        "Default: the drill's own, the highest of these."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Largest whole number:"), .settingsKey = "Largest", .scope = OptionScope::Section,
                .read = ReadLargest,
                .written = [](const SheetOptions &o) { return o.largest ? Number(*o.largest) : std::nullopt; }},
    // The lesson draws' options, and --draws drill for 1.1.0's problems.
    SheetOption{.word = "whole-answers",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "Every answer whole: integer division (its quotients drawn evenly), decimal division (a "
                        "whole or one-place divisor, answers that end within one decimal place), and order of "
                        "operations (every division comes out whole). With --draws drill, integer division only."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Whole-num&ber answers only"), .settingsKey = "WholeAnswers", .scope = OptionScope::Section,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &given) {
                    // Either --whole-answers or its old name --whole-quotients turns it on; the
                    // old name's own reader does nothing, so this is where that name takes effect.
                    o.wholeAnswers = value.has_value() || given.Has("whole-quotients");
                    return QString(); },
                .written = [](const SheetOptions &o) { return Switch(o.wholeAnswers); }},
    SheetOption{.word = "whole-quotients", .help = QT_TRANSLATE_NOOP("SheetHelp", "The old name of --whole-answers."), .scope = OptionScope::Section,
                .read = ReadNothing},
    SheetOption{.word = "level", .value = OptionValue::Word, .valueName = "level",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "easy, medium or hard: fills in the numbers in a problem, the largest number, decimal places, "
                        "denominators, whole answers and the bound on order of operations from a table per kind "
                        "(README); --numbers and --largest given beside it override it. Default: none."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "&Level:"), .settingsKey = "Level", .scope = OptionScope::Section,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // Read into a local, so a refused word leaves o.level unset rather than at
                    // easy.
                    if (!value) return QString();
                    LessonLevel level = LessonLevel::Easy;
                    const QString refused = ReadWord(value, "level", kLevelWords, level);
                    if (refused.isEmpty()) o.level = level;
                    return refused; },
                .written = [](const SheetOptions &o) -> std::optional<QString> {
                    // Written only when a level was chosen.
                    if (!o.level) return std::nullopt;
                    return WordOf(*o.level, kLevelWords); }},
    SheetOption{.word = "smallest", .value = OptionValue::Whole, .valueName = "N",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "The smallest size of a number (its whole part), 0 up to the largest: with --largest, a range "
                        "such as 10 to 20. Default: 0."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Whole numbers from:"), .settingsKey = "Smallest", .scope = OptionScope::Section,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // Refused and absent values leave o.smallest unset; the refusal's range runs
                    // from 0 to DrillLargest for the kind.
                    int number = 0;
                    const QString refused = ReadWhole(value, "smallest", Range(0, DrillLargest(o.kind)), number);
                    if (refused.isEmpty() && value) o.smallest = number;
                    return refused; },
                .written = [](const SheetOptions &o) { return o.smallest ? Number(*o.smallest) : std::nullopt; }},
    SheetOption{.word = "no-zero", .help = QT_TRANSLATE_NOOP("SheetHelp", "Leave 0 out of the numbers (it is never a divisor or a denominator)."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Leave out zero"), .settingsKey = "NoZero", .scope = OptionScope::Section,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // A switch: being given at all turns it on, and Switch writes it back as a
                    // bare flag.
                    o.noZero = value.has_value();
                    return QString(); },
                .written = [](const SheetOptions &o) { return Switch(o.noZero); }},
    SheetOption{.word = "signs", .value = OptionValue::Word, .valueName = "signs",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "positive, negative or mixed: the signs of the numbers (answers may still be negative). "
                        "Default: mixed."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Signs:"), .settingsKey = "Signs", .scope = OptionScope::Section,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    return ReadWord(value, "signs", kSignsWords, o.signs); },
                .written = [](const SheetOptions &o) -> std::optional<QString> {
                    // The default signs, taken from a freshly built SheetOptions, are left out of
                    // the command.
                    if (o.signs == SheetOptions().signs) return std::nullopt;
                    return WordOf(o.signs, kSignsWords); }},
    SheetOption{.word = "draws", .value = OptionValue::Word, .valueName = "draws",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "lesson: the problems drawn for a lesson (every number as likely as another, 0 included, "
                        "real quotients, at most three bracket levels); drill: the drill's own problems, as "
                        "quorvel-worksheet 1.1.0 made them, for its commands. Default: lesson."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Problems drawn:"), .settingsKey = "Draws", .scope = OptionScope::Section,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    return ReadWord(value, "draws", kDrawsWords, o.drillDraws); },
                .written = [](const SheetOptions &o) -> std::optional<QString> {
                    // Left out of the command whenever o.drillDraws is false, the lesson draws of
                    // the default.
                    if (!o.drillDraws) return std::nullopt;
                    return WordOf(o.drillDraws, kDrawsWords); }},
    SheetOption{.word = "directions", .value = OptionValue::Text, .valueName = "text",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "The direction line over the section's problems, one line. Default: none on a sheet of one "
                        "section; on a sheet of several, one for the kind and operation, such as \"Find each sum.\" "
                        "or \"Find the value of each expression.\""),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Directions:"), .scope = OptionScope::Section,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // An absent option and blank text both give an empty line, which
                    // TextUnlessEmpty leaves out of the command.
                    o.directions = value.value_or(QString()).trimmed();
                    return QString(); },
                .written = [](const SheetOptions &o) { return TextUnlessEmpty(o.directions); }},
    // Read by the command line itself, which gives each section the problem options after it.
    SheetOption{.word = "section",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "Start a new section of the sheet: the problem options after it (--kind to --draws, and "
                        "--directions) are the section's own, and the page options are the sheet's wherever they "
                        "stand. The options before the first --section make a section of their own when they "
                        "include a problem option. Problems are numbered through the sheet."),
                .scope = OptionScope::Program, .read = ReadNothing},
    SheetOption{.word = "mix", .help = QT_TRANSLATE_NOOP("SheetHelp", "Deal the sections' problems in turn instead of one section after another."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Deal the sections' problems in turn"), .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // --mix is a bare switch, written back only when on.
                    o.mix = value.has_value();
                    return QString(); },
                .written = [](const SheetOptions &o) { return Switch(o.mix); }},
    SheetOption{.word = "versions", .value = OptionValue::Whole, .valueName = "N",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "How many different versions (A, B, ...) of the sheet, 1 to 26. Default: 1."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Version&s (A, B, ...):"), .settingsKey = "Versions", .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // The range 1 to 26 appears only in the refusal; the value is written only
                    // when it differs from 1.
                    return ReadWhole(value, "versions", Range(1, 26), o.versions); },
                .written = [](const SheetOptions &o) { return NumberUnless(o.versions, 1); }},
    SheetOption{.word = "seed", .value = OptionValue::Seed, .valueName = "S",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "The seed of the draws: the same options and seed make the same file. Default: a fresh "
                        "seed, printed."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "See&d:"), .settingsKey = "Seed", .scope = OptionScope::Page, .read = ReadSeed,
                .written = [](const SheetOptions &o) -> std::optional<QString> { return QString::number(o.seed); },
                .writtenLast = true},
    SheetOption{.word = "title", .value = OptionValue::Text, .valueName = "text",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "The title, at most two lines. Default: what the problems are, such as \"Adding and "
                        "subtracting fractions\"."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "&Title:"), .settingsKey = "Title", .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // Trimmed, so a title of only spaces becomes empty and the default title is
                    // used; an empty title is not written.
                    o.title = value.value_or(QString()).trimmed();
                    return QString(); },
                .written = [](const SheetOptions &o) { return TextUnlessEmpty(o.title); }},
    SheetOption{.word = "instructions", .value = OptionValue::Text, .valueName = "text",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "Instructions under the title on the first page, at most two lines; they replace the default "
                        "ones. Default: how to write the answers where the problems need it, such as \"Write "
                        "fraction answers as mixed numbers in lowest terms.\""),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Instr&uctions:"), .settingsKey = "Instructions", .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // Trimmed as the title is; empty instructions are left out of the command.
                    o.instructions = value.value_or(QString()).trimmed();
                    return QString(); },
                .written = [](const SheetOptions &o) { return TextUnlessEmpty(o.instructions); }},
    SheetOption{.word = "columns", .value = OptionValue::Whole, .valueName = "N",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "Problems side by side, 1 to 4. Default: 2."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "&Columns:"), .settingsKey = "Columns", .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // Written only when it differs from a fresh SheetOptions' columns, the default
                    // of 2 that --help gives.
                    return ReadWhole(value, "columns", Range(1, 4), o.columns); },
                .written = [](const SheetOptions &o) { return NumberUnless(o.columns, SheetOptions().columns); }},
    SheetOption{.word = "space", .value = OptionValue::Word, .valueName = "room",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "Room to work under each problem: small, normal or large. Default: normal."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Room to &work:"), .settingsKey = "Space", .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // The three room words are matched without regard to case.
                    return ReadWord(value, "space", kSpaceWords, o.space); },
                .written = [](const SheetOptions &o) -> std::optional<QString> {
                    // The default room is not written.
                    if (o.space == SheetOptions().space) return std::nullopt;
                    return WordOf(o.space, kSpaceWords); }},
    SheetOption{.word = "paper", .value = OptionValue::Word, .valueName = "size",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "a4 or letter. Default: the paper of the locale."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "P&aper:"), .settingsKey = "Paper", .scope = OptionScope::Page, .read = ReadPaper,
                .written = [](const SheetOptions &o) -> std::optional<QString> { return WordOf(o.paper, kPaperWords); }},
    SheetOption{.word = "print-size", .value = OptionValue::Word, .valueName = "size",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "The size of the type: normal, large or extra-large (problems and header at about 12, 18 "
                        "and 24 points; larger type takes fewer columns or more pages). Default: normal."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Print si&ze:"), .settingsKey = "PrintSize", .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    return ReadWord(value, "print-size", kPrintSizeWords, o.printSize); },
                .written = [](const SheetOptions &o) -> std::optional<QString> {
                    // The default print size is not written.
                    if (o.printSize == SheetOptions().printSize) return std::nullopt;
                    return WordOf(o.printSize, kPrintSizeWords); }},
    SheetOption{.word = "key-style", .value = OptionValue::Word, .valueName = "style",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "How the key gives the answers: list (a compact list), in-place (the sheet itself with "
                        "each answer written in its blank, for quick marking) or worked (each problem worked step by "
                        "step). Default: list."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Key s&hows:"), .settingsKey = "KeyStyle", .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    return ReadWord(value, "key-style", kKeyStyleWords, o.keyStyle); },
                .written = [](const SheetOptions &o) -> std::optional<QString> {
                    // The default key style is not written.
                    if (o.keyStyle == SheetOptions().keyStyle) return std::nullopt;
                    return WordOf(o.keyStyle, kKeyStyleWords); }},
    SheetOption{.word = "language", .value = OptionValue::Word, .valueName = "code",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "The language of the sheet's words and of its notation: en (English), de (German), es "
                        "(Spanish), fr (French) or pt_BR (Brazilian Portuguese). Default: the system's language, or "
                        "English."),
                .scope = OptionScope::Page, .read = ReadLanguage,
                // English is left out, as the command of every English sheet always was.
                .written = [](const SheetOptions &o) -> std::optional<QString> {
                    if (o.language == QLatin1String("en")) return std::nullopt;
                    return o.language; }},
    SheetOption{.word = "decimal-mark", .value = OptionValue::Word, .valueName = "mark",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "point (.) or comma (,) between the whole part and the decimals. Default: the language's."),
                .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // Each notation option passes its own word, so ReadNotation knows which choice
                    // to override and record.
                    return ReadNotation(o, value, "decimal-mark"); },
                .written = [](const SheetOptions &o) { return NotationWritten(o, "decimal-mark"); }},
    SheetOption{.word = "multiplication-sign", .value = OptionValue::Word, .valueName = "sign",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "cross (\u00d7) or dot (\u00b7). Default: the language's."), .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    return ReadNotation(o, value, "multiplication-sign"); },
                .written = [](const SheetOptions &o) { return NotationWritten(o, "multiplication-sign"); }},
    SheetOption{.word = "division-sign", .value = OptionValue::Word, .valueName = "sign",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "obelus (\u00f7) or colon (:). Default: the language's."), .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    return ReadNotation(o, value, "division-sign"); },
                .written = [](const SheetOptions &o) { return NotationWritten(o, "division-sign"); }},
    SheetOption{.word = "fractions", .value = OptionValue::Word, .valueName = "style",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "How the key writes fractions larger than 1: mixed (2 1/3) or improper (7/3). Default: the "
                        "language's."),
                .scope = OptionScope::Page,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    return ReadNotation(o, value, "fractions"); },
                .written = [](const SheetOptions &o) { return NotationWritten(o, "fractions"); }},
    SheetOption{.word = "key", .value = OptionValue::File, .valueName = "file",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "Write the answer key to this PDF of its own instead of after the sheets."),
                .label = QT_TRANSLATE_NOOP("SheetOption", "Answer ke&y:"), .scope = OptionScope::Files, .read = ReadKey,
                // By its name alone: the command is printed on the key, and remakes it wherever it is run.
                .written = [](const SheetOptions &o) {
                    // A path such as "out/answers.pdf" is written as "answers.pdf"; with no key
                    // file the option is left out.
                    return TextUnlessEmpty(o.keyFile.isEmpty() ? QString() : QFileInfo(o.keyFile).fileName()); }},
    SheetOption{.word = "no-key", .help = QT_TRANSLATE_NOOP("SheetHelp", "Leave the answer key out."), .scope = OptionScope::Files,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // --no-key is a bare switch.
                    o.noKey = value.has_value();
                    return QString(); },
                .written = [](const SheetOptions &o) { return Switch(o.noKey); }},
    SheetOption{.word = "format", .value = OptionValue::Word, .valueName = "format",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "pdf, or text: the drill's two worksheet files. Default: pdf."), .scope = OptionScope::Files,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    return ReadWord(value, "format", kFormatWords, o.format); },
                .written = [](const SheetOptions &o) -> std::optional<QString> {
                    // The default format is not written, so a PDF sheet's command has no --format.
                    if (o.format == SheetOptions().format) return std::nullopt;
                    return WordOf(o.format, kFormatWords); }},
    SheetOption{.word = "output", .shortWord = "o", .value = OptionValue::File, .valueName = "file",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "The PDF, or the questions file for text. Default: worksheet.pdf, or \"Quorvel "
                        "Questions.txt\"."),
                .scope = OptionScope::Files, .read = ReadOutput},
    SheetOption{.word = "answers", .value = OptionValue::File, .valueName = "file",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "The answers file for text. Default: \"Quorvel Answers.txt\"."), .scope = OptionScope::Files,
                .read = ReadAnswers},
    SheetOption{.word = "force", .help = QT_TRANSLATE_NOOP("SheetHelp", "Text only: replace text files that exist already."),
                .scope = OptionScope::Files,
                .read = [](SheetOptions &o, const std::optional<QString> &value, const OptionsGiven &) {
                    // --force has no `written` function, so it is never part of the remade
                    // command.
                    o.force = value.has_value();
                    return QString(); }},
    SheetOption{.word = "window",
                .help = QT_TRANSLATE_NOOP("SheetHelp", "Open the window in which a worksheet is made, previewed, saved and printed; the other "
                        "options fill in its form."),
                .scope = OptionScope::Program, .read = ReadNothing},
};
// clang-format on

} // namespace

// With drill draws, only integer division qualifies. With lesson draws, order of operations takes
// whole answers under any operation, and integers and decimals take them for divide or any.
// Fraction sheets never do: decimal with any gives true, and drill draws with any give false.
bool WholeAnswersFit(const SheetOptions &o) {
    const bool division = o.operation == QLatin1String("divide") || o.operation == QLatin1String("any");
    if (o.drillDraws) return o.kind == ProblemKind::Integers && o.operation == QLatin1String("divide");
    return o.kind == ProblemKind::OrderOfOperations ||
           (division && (o.kind == ProblemKind::Integers || o.kind == ProblemKind::Decimals));
}

// The span covers the static table in its declared order, the order in which --help and the form
// list the options.
std::span<const SheetOption> SheetOptionTable() { return kTable; }

// Exact, case-sensitive match on the long word or the one-letter word ("h", "o"), both without
// dashes; nullptr for an unknown word.
const SheetOption *FindSheetOption(QStringView word) {
    for (const SheetOption &option : kTable)
        if (word == QString::fromLatin1(option.word) ||
            (option.shortWord && word == QString::fromLatin1(option.shortWord)))
            return &option;
    return nullptr;
}

// Returns the label as written in the table, untranslated and with its & mnemonic marker; empty
// for an unknown word or an option without a label, such as --language or the notation options.
QString OptionLabel(const char *word) {
    const SheetOption *option = FindSheetOption(QString::fromLatin1(word));
    return option && option->label ? QString::fromUtf8(option->label) : QString();
}

} // namespace quorvel
