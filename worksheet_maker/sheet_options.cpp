// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_options.h"

#include "worksheet/worksheet_files.h"
#include "worksheet_maker/option_words.h"
#include "worksheet_maker/sheet_layout.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>

#include <array>
#include <limits>
#include <random>
#include <utility>

namespace quorvel {

namespace {

struct Named {
    const char *name;
    const char *entry;
};

constexpr std::array<Named, 6> kOperationShortNames = {{
    {"add", kAdditionOnly},
    {"subtract", kSubtractionOnly},
    {"mixed", kAddSubtractCombination},
    {"multiply", kMultiplicationOnly},
    {"divide", kDivisionOnly},
    {"order", kOrderOfOperations},
}};

constexpr std::array<std::pair<const char *, SheetFormat>, 2> kFormats = {{
    {"pdf", SheetFormat::Pdf},
    {"text", SheetFormat::Text},
}};

template <typename T, std::size_t N>
std::optional<T> ValueNamed(const QString &value, const std::array<std::pair<const char *, T>, N> &names) {
    for (const auto &[name, named] : names)
        if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return named;
    return std::nullopt;
}

QString Refusal(const QString &option, const QString &value, const QString &accepts) {
    return QStringLiteral("--%1: \"%2\" is not accepted; %3").arg(option, value, accepts);
}

// The short name of an operation given by short name or drill entry, in any letter case.
std::optional<QString> OperationName(const QString &value) {
    if (value.compare(QLatin1String("any"), Qt::CaseInsensitive) == 0) return QStringLiteral("any");
    for (const auto &[name, entry] : kOperationShortNames) {
        if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 ||
            value.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0)
            return QLatin1String(name);
    }
    return std::nullopt;
}

const char *EntryOf(const QString &operation) {
    for (const auto &[name, entry] : kOperationShortNames)
        if (operation == QLatin1String(name)) return entry;
    return kAdditionOnly;
}

// A whole number written in digits alone (an optional sign), within int.
std::optional<int> WholeNumber(const QString &text) {
    bool ok = false;
    const QString trimmed = text.trimmed();
    for (const QChar c : trimmed)
        if (!c.isDigit() && c != u'-' && c != u'+') return std::nullopt;
    const int value = trimmed.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

std::uint64_t Mixed(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

QString KindWords(ProblemKind kind, bool plural = true) {
    switch (kind) {
    case ProblemKind::Decimals: return plural ? QStringLiteral("decimals") : QStringLiteral("decimal");
    case ProblemKind::Fractions: return plural ? QStringLiteral("fractions") : QStringLiteral("fraction");
    case ProblemKind::OrderOfOperations: return QStringLiteral("order of operations");
    case ProblemKind::Integers: break;
    }
    return plural ? QStringLiteral("integers") : QStringLiteral("integer");
}

QString OperationWords(const QString &operation) {
    if (operation == QLatin1String("add")) return QStringLiteral("adding");
    if (operation == QLatin1String("subtract")) return QStringLiteral("subtracting");
    if (operation == QLatin1String("mixed")) return QStringLiteral("adding and subtracting");
    if (operation == QLatin1String("multiply")) return QStringLiteral("multiplying");
    if (operation == QLatin1String("divide")) return QStringLiteral("dividing");
    if (operation == QLatin1String("any")) return QStringLiteral("the four operations with");
    return QStringLiteral("order of operations");
}

} // namespace

QStringList OperationEntries() {
    QStringList entries;
    for (const auto &named : kOperationShortNames) entries << QLatin1String(named.entry);
    return entries;
}

QPageSize::PageSizeId PaperOfLocale() {
    const QLocale locale = QLocale::system();
    if (locale.measurementSystem() == QLocale::ImperialUSSystem) return QPageSize::Letter;
    switch (locale.territory()) {
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia: return QPageSize::Letter;
    default: return QPageSize::A4;
    }
}

NumberRange NumbersAllowed(ProblemKind kind, const QString &operation) {
    if (kind == ProblemKind::OrderOfOperations) return {3, 11};
    if (operation == QLatin1String("divide") || operation == QLatin1String("any")) return {2, 2};
    if (kind == ProblemKind::Fractions)
        return operation == QLatin1String("multiply") ? NumberRange{2, 2} : NumberRange{2, 5};
    return {2, 10};
}

QStringList OperationsAllowed(ProblemKind kind) {
    if (kind == ProblemKind::OrderOfOperations) return {QStringLiteral("order")};
    QStringList names;
    for (const auto &named : kOperationShortNames)
        if (QLatin1String(named.name) != QLatin1String("order")) names << QLatin1String(named.name);
    names << QStringLiteral("any");
    return names;
}

QString DefaultTitle(const SheetOptions &options) {
    if (options.kind == ProblemKind::OrderOfOperations) return QStringLiteral("Order of operations");
    QString title = OperationWords(options.operation) + u' ' + KindWords(options.kind);
    title[0] = title[0].toUpper();
    return title;
}

SheetRequest RequestOf(const SheetOptions &options, int version) {
    SheetRequest request;
    request.kind = options.kind;
    request.anyOperation = options.operation == QLatin1String("any");
    request.operation = OperationNamedBy(EntryOf(options.operation));
    const NumberRange range = NumbersAllowed(options.kind, options.operation);
    request.termCount = options.numbers.value_or(range.fewest);
    request.problems = options.problems;
    request.seed = version == 0 ? options.seed : Mixed(options.seed + static_cast<std::uint64_t>(version));
    request.limits.largest = options.largest.value_or(0);
    request.limits.wholeQuotients = options.wholeQuotients;
    return request;
}

QString CommandOf(const SheetOptions &o) {
    const SheetOptions d;
    QStringList words{QStringLiteral("quorvel-worksheet"), QStringLiteral("--kind"), WordOf(o.kind, kKindWords),
                      QStringLiteral("--operation"), o.operation};
    const auto quoted = [](const QString &text) {
        QString q = text;
        q.replace(u'\'', QLatin1String("'\\''"));
        return u'\'' + q + u'\'';
    };
    if (o.numbers) words << QStringLiteral("--numbers") << QString::number(*o.numbers);
    words << QStringLiteral("--problems") << QString::number(o.problems);
    if (o.largest) words << QStringLiteral("--largest") << QString::number(*o.largest);
    if (o.wholeQuotients) words << QStringLiteral("--whole-quotients");
    if (o.versions != 1) words << QStringLiteral("--versions") << QString::number(o.versions);
    if (!o.title.isEmpty()) words << QStringLiteral("--title") << quoted(o.title);
    if (!o.instructions.isEmpty()) words << QStringLiteral("--instructions") << quoted(o.instructions);
    if (o.columns != d.columns) words << QStringLiteral("--columns") << QString::number(o.columns);
    if (o.space != d.space) words << QStringLiteral("--space") << WordOf(o.space, kSpaceWords);
    words << QStringLiteral("--paper") << WordOf(o.paper, kPaperWords) << QStringLiteral("--seed")
          << QString::number(o.seed);
    return words.join(u' ');
}

QStringList ValidateSheetOptions(const SheetOptions &o) {
    QStringList wrong;
    const bool order = o.kind == ProblemKind::OrderOfOperations;
    if (order != (o.operation == QLatin1String("order")))
        wrong << QStringLiteral("--kind: order-of-operations problems go with --operation order only, and the "
                                "integer, decimal and fraction problems with add, subtract, mixed, multiply, "
                                "divide or any.");
    const NumberRange range = NumbersAllowed(o.kind, o.operation);
    if (o.numbers && (*o.numbers < range.fewest || *o.numbers > range.most)) {
        const QString what =
            order ? QStringLiteral("order-of-operations problems")
                  : QStringLiteral("%1 problems with --operation %2").arg(KindWords(o.kind, false), o.operation);
        const QString noun = *o.numbers == 1 ? QStringLiteral("number") : QStringLiteral("numbers");
        wrong << (range.fewest == range.most
                      ? QStringLiteral("--numbers: %1 cannot have %2 %5; they always have %3, so give %3 or "
                                       "leave --numbers out.")
                            .arg(what)
                            .arg(*o.numbers)
                            .arg(range.fewest)
                            .arg(noun)
                      : QStringLiteral("--numbers: %1 cannot have %2 %5; give a whole number from %3 to %4.")
                            .arg(what)
                            .arg(*o.numbers)
                            .arg(range.fewest)
                            .arg(range.most)
                            .arg(noun));
    }
    if (o.problems < 1 || o.problems > 1000)
        wrong << QStringLiteral("--problems: %1 is not accepted; give a whole number from 1 to 1000.").arg(o.problems);
    const int drillLargest = DrillLargest(o.kind);
    if (o.largest && (*o.largest < 1 || *o.largest > drillLargest))
        wrong << QStringLiteral("--largest: %1 is not accepted for %2; give a whole number from 1 to %3 (the "
                                "drill's own largest, the default).")
                     .arg(*o.largest)
                     .arg(KindWords(o.kind))
                     .arg(drillLargest);
    if (o.wholeQuotients && (o.kind != ProblemKind::Integers || o.operation != QLatin1String("divide")))
        wrong << QStringLiteral("--whole-quotients: goes with integer division only (--kind integer --operation "
                                "divide).");
    if (o.versions < 1 || o.versions > 26)
        wrong << QStringLiteral("--versions: %1 is not accepted; give a whole number from 1 to 26 (A to Z).")
                     .arg(o.versions);
    if (o.columns < 1 || o.columns > 4)
        wrong << QStringLiteral("--columns: %1 is not accepted; give a whole number from 1 to 4.").arg(o.columns);
    const bool text = o.format == SheetFormat::Text;
    if (text) {
        for (const auto &[set, option] :
             {std::pair{o.versions != 1, "versions"}, std::pair{!o.keyFile.isEmpty(), "key"},
              std::pair{o.noKey, "no-key"}, std::pair{!o.title.isEmpty(), "title"},
              std::pair{!o.instructions.isEmpty(), "instructions"}, std::pair{o.columns != 2, "columns"},
              std::pair{o.space != WorkSpace::Normal, "space"}})
            if (set)
                wrong << QStringLiteral("--%1: goes with a PDF only; the text files are the drill's own format.")
                             .arg(QLatin1String(option));
    } else {
        if (o.force) wrong << QStringLiteral("--force: goes with --format text only; a PDF is always replaced.");
        if (o.noKey && !o.keyFile.isEmpty())
            wrong << QStringLiteral("--no-key: cannot go with --key; leave out one of them.");
    }
    if (o.output.isEmpty()) wrong << QStringLiteral("--output: give a file name.");
    if (text && o.answers.isEmpty()) wrong << QStringLiteral("--answers: give a file name.");
    const auto same = [](const QString &a, const QString &b) {
        return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
    };
    if (text && same(o.output, o.answers))
        wrong << QStringLiteral("--answers: give a file other than the questions file (--output).");
    if (!text && same(o.output, o.keyFile))
        wrong << QStringLiteral("--key: give a file other than the sheet (--output).");
    if (!text) {
        const QString title = o.title.isEmpty() ? DefaultTitle(o) : o.title;
        if (TitleLines(title, o.paper) > 2)
            wrong << QStringLiteral("--title: the title takes more than two lines on the page; give a shorter one "
                                    "(about 80 letters at most).");
        if (!o.instructions.isEmpty() && InstructionLines(o.instructions, o.paper) > 2)
            wrong << QStringLiteral("--instructions: the instructions take more than two lines on the page; give "
                                    "shorter ones (about 180 letters at most).");
        if (title.contains(u'\n') || o.instructions.contains(u'\n'))
            wrong << QStringLiteral("--title, --instructions: give them without line breaks; they wrap by themselves.");
    }
    return wrong;
}

ParsedCommandLine ParseCommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a printable worksheet of signed-number problems and its answer key, with the problems of the "
        "Quorvel drill.\n\n"
        "Examples:\n"
        "  Twenty warm-up problems, adding two integers up to 10:\n"
        "    quorvel-worksheet --kind integer --operation add --largest 10 -o warmup.pdf\n"
        "  Three versions of a fraction quiz, the keys in a file of their own:\n"
        "    quorvel-worksheet --kind fraction --operation mixed --numbers 3 --versions 3 --key keys.pdf -o quiz.pdf\n"
        "  Order of operations, one column with large room to work:\n"
        "    quorvel-worksheet --kind order --numbers 5 --problems 10 --columns 1 --space large -o order.pdf"));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const QCommandLineOption kind(QStringLiteral("kind"),
                                  QStringLiteral("What the problems are made of: integer, decimal, fraction, or "
                                                 "order (order of operations). Default: integer."),
                                  QStringLiteral("kind"));
    const QCommandLineOption operation(
        QStringLiteral("operation"),
        QStringLiteral("add, subtract, mixed (adding and subtracting), multiply, divide, any (each problem one of "
                       "the four), or order. The drill's own names (\"Division Only\") work too. Default: add, or "
                       "order with --kind order."),
        QStringLiteral("operation"));
    const QCommandLineOption numbers(
        QStringLiteral("numbers"),
        QStringLiteral("How many numbers each problem has: 2 to 10 for integers and decimals, 2 to 5 for adding "
                       "and subtracting fractions, 3 to 11 for order of operations; multiplying fractions, "
                       "dividing and any operation always have 2. Default: the fewest."),
        QStringLiteral("N"));
    const QCommandLineOption problems(
        QStringLiteral("problems"), QStringLiteral("How many problems, 1 to 1000. Default: 20."), QStringLiteral("N"));
    const QCommandLineOption largest(
        QStringLiteral("largest"),
        QStringLiteral("The largest whole number on the sheet: 1 to 99 for integers, 20 for decimals, 9 for "
                       "fractions and order of operations (the default)."),
        QStringLiteral("N"));
    const QCommandLineOption wholeQuotients(QStringLiteral("whole-quotients"),
                                            QStringLiteral("Integer division whose answers are whole numbers."));
    const QCommandLineOption versions(QStringLiteral("versions"),
                                      QStringLiteral("How many different versions (A, B, ...) of the sheet, 1 to 26. "
                                                     "Default: 1."),
                                      QStringLiteral("N"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("The seed of the draws: the same options and seed make the same "
                                                 "file. Default: a fresh seed, printed."),
                                  QStringLiteral("S"));
    const QCommandLineOption title(QStringLiteral("title"),
                                   QStringLiteral("The title, at most two lines. Default: what the problems are, "
                                                  "such as \"Adding and subtracting fractions\"."),
                                   QStringLiteral("text"));
    const QCommandLineOption instructions(QStringLiteral("instructions"),
                                          QStringLiteral("A line of instructions under the title on the first page."),
                                          QStringLiteral("text"));
    const QCommandLineOption columns(QStringLiteral("columns"),
                                     QStringLiteral("Problems side by side, 1 to 4. Default: 2."), QStringLiteral("N"));
    const QCommandLineOption space(QStringLiteral("space"),
                                   QStringLiteral("Room to work under each problem: small, normal or large. Default: "
                                                  "normal."),
                                   QStringLiteral("room"));
    const QCommandLineOption paper(QStringLiteral("paper"),
                                   QStringLiteral("a4 or letter. Default: the paper of the locale."),
                                   QStringLiteral("size"));
    const QCommandLineOption key(QStringLiteral("key"),
                                 QStringLiteral("Write the answer key to this PDF of its own instead of after the "
                                                "sheets."),
                                 QStringLiteral("file"));
    const QCommandLineOption noKey(QStringLiteral("no-key"), QStringLiteral("Leave the answer key out."));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("pdf, or text: the drill's two worksheet files. Default: pdf."),
                                    QStringLiteral("format"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The PDF, or the questions file for text. Default: worksheet.pdf, "
                                                   "or \"Quorvel Questions.txt\"."),
                                    QStringLiteral("file"));
    const QCommandLineOption answers(QStringLiteral("answers"),
                                     QStringLiteral("The answers file for text. Default: \"Quorvel Answers.txt\"."),
                                     QStringLiteral("file"));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("Text only: replace text files that exist already."));
    const QCommandLineOption window(QStringLiteral("window"),
                                    QStringLiteral("Open the window in which a worksheet is made, previewed, saved "
                                                   "and printed; the other options fill in its form."));
    parser.addOptions({help,     version, kind,   operation,    numbers, problems, largest, wholeQuotients,
                       versions, seed,    title,  instructions, columns, space,    paper,   key,
                       noKey,    format,  output, answers,      force,   window});

    ParsedCommandLine result;
    const auto refuse = [&result](QString text) {
        result.outcome = ParsedCommandLine::Outcome::Refuse;
        result.text = std::move(text);
        return result;
    };
    if (!parser.parse(arguments)) return refuse(parser.errorText() + QStringLiteral(" See --help for the options."));
    if (parser.isSet(help)) {
        result.outcome = ParsedCommandLine::Outcome::ShowHelp;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = ParsedCommandLine::Outcome::ShowVersion;
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("\"%1\" is not an option; options begin with --. See --help for the options.")
                          .arg(parser.positionalArguments().constFirst()));

    result.window = parser.isSet(window);
    SheetOptions &o = result.options;
    if (parser.isSet(kind)) {
        const QString value = parser.value(kind);
        const auto named = ValueNamed(value, kKindWords);
        if (!named)
            return refuse(
                Refusal(QStringLiteral("kind"), value, QStringLiteral("give integer, decimal, fraction or order.")));
        o.kind = *named;
    }
    if (parser.isSet(operation)) {
        const QString value = parser.value(operation);
        const auto name = OperationName(value);
        if (!name)
            return refuse(Refusal(QStringLiteral("operation"), value,
                                  QStringLiteral("give add, subtract, mixed, multiply, divide, any or order.")));
        o.operation = *name;
        if (o.operation == QLatin1String("order") && !parser.isSet(kind)) o.kind = ProblemKind::OrderOfOperations;
    } else if (o.kind == ProblemKind::OrderOfOperations) {
        o.operation = QStringLiteral("order");
    }
    const auto whole = [&](const QCommandLineOption &option, const QString &name, const QString &accepts,
                           int &into) -> bool {
        if (!parser.isSet(option)) return true;
        const auto value = WholeNumber(parser.value(option));
        if (!value) {
            refuse(Refusal(name, parser.value(option), accepts));
            return false;
        }
        into = *value;
        return true;
    };
    const NumberRange range = NumbersAllowed(o.kind, o.operation);
    int number = 0;
    if (!whole(
            numbers, QStringLiteral("numbers"),
            QStringLiteral("give a whole number from %1 to %2 for these problems.").arg(range.fewest).arg(range.most),
            number))
        return result;
    if (parser.isSet(numbers)) o.numbers = number;
    if (!whole(problems, QStringLiteral("problems"), QStringLiteral("give a whole number from 1 to 1000."), o.problems))
        return result;
    if (!whole(largest, QStringLiteral("largest"),
               QStringLiteral("give a whole number from 1 to %1.").arg(DrillLargest(o.kind)), number))
        return result;
    if (parser.isSet(largest)) o.largest = number;
    o.wholeQuotients = parser.isSet(wholeQuotients);
    if (!whole(versions, QStringLiteral("versions"), QStringLiteral("give a whole number from 1 to 26."), o.versions))
        return result;
    if (!whole(columns, QStringLiteral("columns"), QStringLiteral("give a whole number from 1 to 4."), o.columns))
        return result;
    if (parser.isSet(seed)) {
        bool ok = false;
        o.seed = parser.value(seed).toULongLong(&ok, 10);
        if (!ok || parser.value(seed).startsWith(u'+'))
            return refuse(Refusal(
                QStringLiteral("seed"), parser.value(seed),
                QStringLiteral("give a whole number from 0 to %1.").arg(std::numeric_limits<std::uint64_t>::max())));
        o.seedGiven = true;
    } else {
        o.seed = FreshSeed();
    }
    o.title = parser.value(title).trimmed();
    o.instructions = parser.value(instructions).trimmed();
    if (parser.isSet(space)) {
        const auto named = ValueNamed(parser.value(space), kSpaceWords);
        if (!named)
            return refuse(
                Refusal(QStringLiteral("space"), parser.value(space), QStringLiteral("give small, normal or large.")));
        o.space = *named;
    }
    o.paper = PaperOfLocale();
    if (parser.isSet(paper)) {
        const auto named = ValueNamed(parser.value(paper), kPaperWords);
        if (!named)
            return refuse(Refusal(QStringLiteral("paper"), parser.value(paper), QStringLiteral("give a4 or letter.")));
        o.paper = *named;
    }
    if (parser.isSet(format)) {
        const auto named = ValueNamed(parser.value(format), kFormats);
        if (!named)
            return refuse(Refusal(QStringLiteral("format"), parser.value(format), QStringLiteral("give pdf or text.")));
        o.format = *named;
    }
    const bool text = o.format == SheetFormat::Text;
    if (parser.isSet(answers) && !text)
        return refuse(
            QStringLiteral("--answers: only a text worksheet has an answers file of its own; add --format text, "
                           "or leave --answers out (the PDF holds its answer key, or --key names its own PDF)."));
    o.output = parser.isSet(output) ? parser.value(output)
                                    : (text ? QLatin1String(kQuestionsFileName) : QStringLiteral("worksheet.pdf"));
    o.answers = text ? (parser.isSet(answers) ? parser.value(answers) : QLatin1String(kAnswersFileName)) : QString();
    o.keyFile = parser.value(key);
    if (parser.isSet(key) && o.keyFile.isEmpty()) return refuse(QStringLiteral("--key: give a file name."));
    o.noKey = parser.isSet(noKey);
    o.force = parser.isSet(force);

    const QStringList wrong = ValidateSheetOptions(o);
    if (!wrong.isEmpty()) return refuse(wrong.join(u'\n'));
    return result;
}

} // namespace quorvel
