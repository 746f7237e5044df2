// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_options.h"

#include "worksheet_files.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>

#include <array>
#include <cmath>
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

constexpr std::array<std::pair<const char *, ProblemKind>, 4> kKinds = {{
    {"integer", ProblemKind::Integers},
    {"decimal", ProblemKind::Decimals},
    {"fraction", ProblemKind::Fractions},
    {"order", ProblemKind::OrderOfOperations},
}};

constexpr std::array<std::pair<const char *, QPageSize::PageSizeId>, 2> kPapers = {{
    {"a4", QPageSize::A4},
    {"letter", QPageSize::Letter},
}};

constexpr std::array<std::pair<const char *, SheetFormat>, 2> kFormats = {{
    {"pdf", SheetFormat::Pdf},
    {"text", SheetFormat::Text},
}};

// The value named `value` in any letter case, if any.
template <typename T, std::size_t N>
std::optional<T> ValueNamed(const QString &value, const std::array<std::pair<const char *, T>, N> &names) {
    for (const auto &[name, named] : names)
        if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return named;
    return std::nullopt;
}

QString Refusal(const QString &option, const QString &value, const QString &accepts) {
    return QStringLiteral("--%1: \"%2\" is not accepted; %3").arg(option, value, accepts);
}

std::optional<QString> OperationEntry(const QString &value) {
    for (const auto &[name, entry] : kOperationShortNames) {
        if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 ||
            value.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0)
            return QLatin1String(entry);
    }
    return std::nullopt;
}

// A count the drill would take from its box: a number, which the drill then rounds and limits.
bool IsNumberText(const QString &text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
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

ParsedCommandLine ParseCommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a printable worksheet of drill problems and its answer key, with the problems and answers "
        "of the Quorvel drill."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const QCommandLineOption kind(QStringLiteral("kind"),
                                  QStringLiteral("The problems: integer, decimal, fraction or order (of operations). "
                                                 "Default: integer, or order with --operation order."),
                                  QStringLiteral("kind"));
    const QCommandLineOption operation(
        QStringLiteral("operation"),
        QStringLiteral("One of the drill's operations, in any letter case: \"%1\", or add, subtract, mixed, "
                       "multiply, divide, order. Default: add, or order with --kind order.")
            .arg(OperationEntries().join(QStringLiteral("\", \""))),
        QStringLiteral("operation"));
    const QCommandLineOption numbers(
        QStringLiteral("numbers"),
        QStringLiteral("How many numbers per problem, read as the drill reads its count "
                       "box: 0 or none gives 2 (3 for order of operations), fractions have "
                       "at most 5, order of operations 3 to 11, division always 2."),
        QStringLiteral("N"));
    const QCommandLineOption problems(
        QStringLiteral("problems"), QStringLiteral("How many problems, 1 to 1000. Default: 20."), QStringLiteral("N"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("The seed of the draws: the same options and seed make the same "
                                                 "file. Default: a fresh seed, printed."),
                                  QStringLiteral("S"));
    const QCommandLineOption title(
        QStringLiteral("title"),
        QStringLiteral("The title over the problems. Default: the kind of problems and the operation."),
        QStringLiteral("text"));
    const QCommandLineOption paper(QStringLiteral("paper"),
                                   QStringLiteral("a4 or letter. Default: the paper of the locale."),
                                   QStringLiteral("size"));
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
    parser.addOptions({help, version, kind, operation, numbers, problems, seed, title, paper, format, output, answers});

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

    SheetOptions &o = result.options;
    SheetRequest &r = o.request;

    bool kindGiven = false;
    if (parser.isSet(kind)) {
        const QString value = parser.value(kind);
        const auto named = ValueNamed(value, kKinds);
        if (!named)
            return refuse(
                Refusal(QStringLiteral("kind"), value, QStringLiteral("give integer, decimal, fraction or order.")));
        r.kind = *named;
        kindGiven = true;
    }
    if (parser.isSet(operation)) {
        const QString value = parser.value(operation);
        const auto entry = OperationEntry(value);
        if (!entry)
            return refuse(Refusal(QStringLiteral("operation"), value,
                                  QStringLiteral("give add, subtract, mixed, multiply, divide, order, or an entry of "
                                                 "the drill's list such as \"Division Only\".")));
        r.operationChoice = entry->toStdString();
    }
    const bool orderChosen = r.operationChoice == kOrderOfOperations;
    if (orderChosen && !kindGiven) r.kind = ProblemKind::OrderOfOperations;
    if (r.kind == ProblemKind::OrderOfOperations && !parser.isSet(operation)) r.operationChoice = kOrderOfOperations;
    if ((r.kind == ProblemKind::OrderOfOperations) != (r.operationChoice == kOrderOfOperations))
        return refuse(Refusal(QStringLiteral("kind"), parser.value(kind),
                              QStringLiteral("order-of-operations problems go with --operation order only, and "
                                             "the other kinds with the other operations.")));

    if (parser.isSet(numbers)) {
        const QString value = parser.value(numbers);
        if (!IsNumberText(value))
            return refuse(
                Refusal(QStringLiteral("numbers"), value,
                        QStringLiteral("give how many numbers a problem has, as in the drill's list (2 to 10).")));
        r.termCountText = value.trimmed().toStdString();
    }
    if (parser.isSet(problems)) {
        bool ok = false;
        const int value = parser.value(problems).toInt(&ok);
        if (!ok || value < 1 || value > 1000)
            return refuse(Refusal(QStringLiteral("problems"), parser.value(problems),
                                  QStringLiteral("give a whole number from 1 to 1000.")));
        r.problems = value;
    }
    if (parser.isSet(seed)) {
        bool ok = false;
        r.seed = parser.value(seed).toULongLong(&ok, 10);
        if (!ok)
            return refuse(Refusal(
                QStringLiteral("seed"), parser.value(seed),
                QStringLiteral("give a whole number from 0 to %1.").arg(std::numeric_limits<std::uint64_t>::max())));
        o.seedGiven = true;
    } else {
        r.seed = FreshSeed();
    }
    o.title = parser.value(title);
    o.paper = PaperOfLocale();
    if (parser.isSet(paper)) {
        const QString value = parser.value(paper);
        const auto named = ValueNamed(value, kPapers);
        if (named)
            o.paper = *named;
        else
            return refuse(Refusal(QStringLiteral("paper"), value, QStringLiteral("give a4 or letter.")));
    }
    if (parser.isSet(format)) {
        const QString value = parser.value(format);
        const auto named = ValueNamed(value, kFormats);
        if (named)
            o.format = *named;
        else
            return refuse(Refusal(QStringLiteral("format"), value, QStringLiteral("give pdf or text.")));
    }
    const bool text = o.format == SheetFormat::Text;
    if (parser.isSet(answers) && !text)
        return refuse(
            QStringLiteral("--answers: only a text worksheet has an answers file of its own; add --format text, "
                           "or leave --answers out (the PDF holds its answer key)."));
    o.output = parser.isSet(output) ? parser.value(output)
                                    : (text ? QLatin1String(kQuestionsFileName) : QStringLiteral("worksheet.pdf"));
    o.answers = parser.isSet(answers) ? parser.value(answers) : QLatin1String(kAnswersFileName);
    if (o.output.isEmpty())
        return refuse(Refusal(QStringLiteral("output"), o.output, QStringLiteral("give a file name.")));
    if (text && o.answers.isEmpty())
        return refuse(Refusal(QStringLiteral("answers"), o.answers, QStringLiteral("give a file name.")));
    if (text && QFileInfo(o.output).absoluteFilePath() == QFileInfo(o.answers).absoluteFilePath())
        return refuse(Refusal(QStringLiteral("answers"), o.answers,
                              QStringLiteral("give a file other than the questions file (--output).")));
    return result;
}

} // namespace quorvel
