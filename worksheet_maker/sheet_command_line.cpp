// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of quorvel-worksheet, read by the option table: nothing here knows an option
// but --help, --version and --window, which are the program's rather than the sheet's.

#include "worksheet_maker/sheet_option_table.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <memory>
#include <vector>

namespace quorvel {

namespace {

// The description above the options, in the teacher's language: each paragraph, level and example
// is translated on its own, and the example commands stay as typed. The manual page is made from
// the English (the build runs --help in the C locale).
QString Description() {
    const auto translated = [](const char *text) { return QCoreApplication::translate("SheetHelp", text); };
    static const char *const kLevels[] = {
        QT_TRANSLATE_NOOP("SheetHelp", "integers, adding and subtracting: easy 2 numbers 0-10, medium 3 numbers 0-20, "
                                       "hard 4 numbers 0-50"),
        QT_TRANSLATE_NOOP("SheetHelp", "integers, multiplying: easy 2 numbers 0-10, medium 3 numbers 0-10, hard 2 "
                                       "numbers 0-25"),
        QT_TRANSLATE_NOOP("SheetHelp", "integers, dividing: easy 0-10 and medium 0-12 with whole answers, hard 0-20"),
        //: A line of --help; a line break is written as \n followed by four spaces, so that it lines up.
        QT_TRANSLATE_NOOP("SheetHelp", "decimals, adding and subtracting: easy 2 numbers 0-10 one place, medium 2 "
                                       "numbers 0-20 two places, hard 3\n    numbers 0-20 two places"),
        //: A line of --help; a line break is written as \n followed by four spaces, so that it lines up.
        QT_TRANSLATE_NOOP("SheetHelp", "decimals, multiplying and dividing: easy 0-5 one place, medium 0-10 one place "
                                       "(whole answers when\n    dividing), hard 0-20 two places"),
        //: A line of --help; a line break is written as \n followed by four spaces, so that it lines up.
        QT_TRANSLATE_NOOP("SheetHelp", "fractions: easy 2 numbers no whole part denominators to 6, medium 2 numbers "
                                       "whole parts 0-3 denominators\n    to 10, hard 3 numbers whole parts 0-9 "
                                       "denominators to 12"),
        //: A line of --help; "to 100" is the bound on every answer and step. A line break is written
        //: as \n followed by four spaces, so that it lines up.
        QT_TRANSLATE_NOOP("SheetHelp", "order of operations (whole answers): easy 3 numbers 0-5 to 100, medium 5 "
                                       "numbers 0-9 to 500, hard 7\n    numbers 0-9 to 1000"),
    };
    static const std::pair<const char *, const char *> kExamples[] = {
        {QT_TRANSLATE_NOOP("SheetHelp", "Twenty warm-up problems, adding two integers up to 10:"),
         "quorvel-worksheet --kind integer --operation add --largest 10 -o warmup.pdf"},
        {QT_TRANSLATE_NOOP("SheetHelp", "Three versions of a fraction quiz, the keys in a file of their own:"),
         "quorvel-worksheet --kind fraction --operation mixed --numbers 3 --versions 3 --key keys.pdf -o quiz.pdf"},
        {QT_TRANSLATE_NOOP("SheetHelp", "Order of operations, one column with large room to work:"),
         "quorvel-worksheet --kind order --numbers 5 --problems 10 --columns 1 --space large -o order.pdf"},
        {QT_TRANSLATE_NOOP(
             "SheetHelp", "A review sheet of three sections, each with its direction line (--mix deals them in turn):"),
         "quorvel-worksheet --section --kind integer --operation mixed --problems 6 --section --kind fraction\n"
         "      --operation mixed --problems 6 --section --kind order --numbers 4 --whole-answers -o review.pdf"},
    };
    QString text = translated(QT_TRANSLATE_NOOP(
                       "SheetHelp",
                       "Makes a printable worksheet of signed-number problems and its answer key. The problems are "
                       "drawn for a lesson: every number as likely as another, 0 included, real quotients, order of "
                       "operations within three bracket levels with every answer and step at most 1000 in size (or the "
                       "level's bound). A command of quorvel-worksheet 1.1.0 makes its problems again with --draws "
                       "drill added.")) +
                   QStringLiteral("\n\n") +
                   translated(QT_TRANSLATE_NOOP("SheetHelp",
                                                "Levels (--level), as a starting point that the other options "
                                                "override:")) +
                   u'\n';
    for (const char *level : kLevels) text += QStringLiteral("  ") + translated(level) + u'\n';
    text += u'\n' + translated(QT_TRANSLATE_NOOP("SheetHelp", "Examples:"));
    for (const auto &[what, command] : kExamples)
        text += QStringLiteral("\n  ") + translated(what) + QStringLiteral("\n    ") + QLatin1String(command);
    return text;
}

QCommandLineOption ParserOption(const SheetOption &option) {
    QStringList names;
    if (option.shortWord) names << QLatin1String(option.shortWord);
    names << QLatin1String(option.word);
    return QCommandLineOption(names, QCoreApplication::translate("SheetHelp", option.help),
                              option.valueName ? QLatin1String(option.valueName) : QString());
}

// The word that was given as an option's value though it reads as an option itself (--kind -o
// out.pdf): the option and the word, or nothing. Such a value is given joined, --title=-x.
std::optional<std::pair<QString, QString>> OptionTakenForValue(const QStringList &arguments) {
    static const QRegularExpression optionLike(QStringLiteral("^--?[A-Za-z]"));
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!argument.startsWith(u'-') || argument.contains(u'=')) continue;
        const SheetOption *option = FindSheetOption(
            QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1));
        if (!option || option->value == OptionValue::Switch) continue;
        if (optionLike.match(arguments.at(i + 1)).hasMatch())
            return std::pair{QLatin1String(option->word), arguments.at(i + 1)};
        ++i; // its value
    }
    return std::nullopt;
}

// The option an argument names ("--kind", "-o", "--title=x"), or nullptr.
const SheetOption *OptionOfArgument(const QString &argument) {
    if (!argument.startsWith(u'-')) return nullptr;
    QStringView word = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    if (const qsizetype equals = word.indexOf(u'='); equals >= 0) word = word.left(equals);
    return FindSheetOption(word);
}

// The arguments split where --section stands as an option of its own (not as another's value):
// the words before the first, then each section's, each list after the program's name.
std::vector<QStringList> SplitAtSections(const QStringList &arguments) {
    std::vector<QStringList> parts{{arguments.value(0)}};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const SheetOption *option = OptionOfArgument(argument);
        if (option && QLatin1String(option->word) == QLatin1String("section") && !argument.contains(u'=')) {
            parts.push_back({arguments.value(0)});
            continue;
        }
        parts.back() << argument;
        if (option && option->value != OptionValue::Switch && !argument.contains(u'=') && i + 1 < arguments.size())
            parts.back() << arguments.at(++i);
    }
    return parts;
}

std::unique_ptr<QCommandLineParser> TableParser() {
    auto parser = std::make_unique<QCommandLineParser>();
    parser->setApplicationDescription(Description());
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const SheetOption &option : SheetOptionTable()) parser->addOption(ParserOption(option));
    return parser;
}

// Reads the options of `scope` (all of them: nullopt) given to `parser` into `options`; the
// refusal of the first value that cannot be read, or nothing.
std::optional<OptionRefusal> ReadOptions(const QCommandLineParser &parser, std::optional<OptionScope> scope,
                                         SheetOptions &options) {
    OptionsGiven given;
    for (const SheetOption &option : SheetOptionTable())
        if (parser.isSet(QLatin1String(option.word))) given.words << QLatin1String(option.word);
    for (const SheetOption &option : SheetOptionTable()) {
        if (scope && (option.scope == OptionScope::Section) != (*scope == OptionScope::Section)) continue;
        const QString word = QLatin1String(option.word);
        const std::optional<QString> value = given.Has(option.word) ? std::optional<QString>(parser.value(word))
                                                                    : std::nullopt;
        if (const QString refused = option.read(options, value, given); !refused.isEmpty())
            return OptionRefusal{word, refused};
    }
    return std::nullopt;
}

// Whether the parser was given any problem option.
bool GivesSectionOptions(const QCommandLineParser &parser) {
    for (const SheetOption &option : SheetOptionTable())
        if (option.scope == OptionScope::Section && parser.isSet(QLatin1String(option.word))) return true;
    return false;
}

} // namespace

namespace {

// The options as given, each with its value (empty for a switch), the last of one word winning:
// --word value, --word=value, -word value. A value is never read as an option of its own.
std::vector<std::pair<QString, QString>> OptionsAsGiven(const QStringList &arguments) {
    std::vector<std::pair<QString, QString>> given;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!argument.startsWith(u'-')) continue;
        const QStringView word = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (const auto equals = word.indexOf(u'='); equals >= 0) {
            given.emplace_back(word.left(equals).toString(), word.mid(equals + 1).toString());
            continue;
        }
        const SheetOption *option = FindSheetOption(word);
        if (option && option->value != OptionValue::Switch) {
            given.emplace_back(word.toString(), i + 1 < arguments.size() ? arguments.at(i + 1) : QString());
            ++i; // its value, whatever it says
        } else {
            given.emplace_back(word.toString(), QString());
        }
    }
    return given;
}

} // namespace

bool AsksForWindow(const QStringList &arguments) {
    for (const auto &[word, value] : OptionsAsGiven(arguments))
        if (word == QLatin1String("window") && value.isEmpty()) return true;
    return false;
}

QString LanguageAsked(const QStringList &arguments) {
    std::optional<QString> language;
    for (const auto &[word, value] : OptionsAsGiven(arguments))
        if (word == QLatin1String("language")) language = ReadSheetLanguage(value);
    return language.value_or(SystemSheetLanguage());
}

ParsedCommandLine ParseCommandLine(const QStringList &arguments) {
    const auto made = TableParser();
    QCommandLineParser &parser = *made;

    ParsedCommandLine result;
    const auto refuse = [&result](const QString &option, const QString &sentence) {
        result.outcome = ParsedCommandLine::Outcome::Refuse;
        result.refusals = {{option, sentence}};
        result.text = sentence;
        return result;
    };
    if (!parser.parse(arguments)) {
        //: %1 is the toolkit's own sentence on the command line ("Unknown option 'x'.").
        const QString sentence = QCoreApplication::translate("SheetRefusal", "%1 See --help for the options.");
        return refuse({}, sentence.arg(parser.errorText()));
    }
    if (parser.isSet(QStringLiteral("help"))) {
        result.outcome = ParsedCommandLine::Outcome::ShowHelp;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.outcome = ParsedCommandLine::Outcome::ShowVersion;
        return result;
    }
    if (const auto taken = OptionTakenForValue(arguments))
        return refuse(taken->first,
                      QCoreApplication::translate("SheetRefusal",
                                                  "--%1: its value is missing (\"%2\" follows it, which reads as an "
                                                  "option); a value that begins with a dash is given as --%1=%2.")
                          .arg(taken->first, taken->second));
    if (!parser.positionalArguments().isEmpty())
        return refuse({},
                      QCoreApplication::translate(
                          "SheetRefusal", "\"%1\" is not an option; options begin with --. See --help for the options.")
                          .arg(parser.positionalArguments().constFirst()));

    result.window = parser.isSet(QStringLiteral("window"));
    const std::vector<QStringList> parts = SplitAtSections(arguments);
    if (parts.size() == 1) {
        if (const auto refused = ReadOptions(parser, std::nullopt, result.options))
            return refuse(refused->option, refused->sentence);
    } else {
        if (const auto refused = ReadOptions(parser, OptionScope::Page, result.options))
            return refuse(refused->option, refused->sentence);
        std::vector<SheetOptions> sections;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const auto sectionParser = TableParser();
            sectionParser->parse(parts[p]); // as the whole command line was, without fault
            // The words before the first --section are a section only when they give a problem option.
            if (p == 0 && !GivesSectionOptions(*sectionParser)) continue;
            SheetOptions section;
            if (auto refused = ReadOptions(*sectionParser, OptionScope::Section, section)) {
                refused->sentence = InSection(*refused, static_cast<int>(sections.size()) + 1);
                return refuse(refused->option, refused->sentence);
            }
            sections.push_back(std::move(section));
        }
        TakeSectionOptions(result.options, sections.front());
        result.options.laterSections.assign(sections.begin() + 1, sections.end());
    }
    result.refusals = RefuseSheetOptions(result.options);
    if (!result.refusals.empty()) {
        result.outcome = ParsedCommandLine::Outcome::Refuse;
        result.text = SentencesOf(result.refusals).join(u'\n');
    }
    return result;
}

} // namespace quorvel
