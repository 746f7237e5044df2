// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_options.h"

#include "worksheet_maker/option_words.h"
#include "worksheet_maker/sheet_words.h"

#include <QLocale>

#include <algorithm>
#include <array>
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

} // namespace

// Compares case-insensitively against each short name and each drill entry and returns the short
// name, so "DIVIDE" gives "divide"; "any" is checked first because it has no entry, and any other
// text gives nullopt.
std::optional<QString> OperationNamed(const QString &value) {
    if (value.compare(QLatin1String("any"), Qt::CaseInsensitive) == 0) return QStringLiteral("any");
    for (const auto &[name, entry] : kOperationShortNames) {
        if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 ||
            value.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0)
            return QLatin1String(name);
    }
    return std::nullopt;
}

namespace {

// Only exact short names match here, and anything else, "any" included, falls back to the addition
// entry; RequestOf marks "any" through anyOperation instead.
const char *EntryOf(const QString &operation) {
    for (const auto &[name, entry] : kOperationShortNames)
        if (operation == QLatin1String(name)) return entry;
    return kAdditionOnly;
}

// Scrambles a 64-bit value with shifts, xors and multiplications that wrap in unsigned arithmetic,
// so that neighbouring inputs such as seed + 1 and seed + 2 give unrelated seeds.
std::uint64_t Mixed(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

// Order of operations has a single form for one and for many; Integers leaves the switch to reach
// the shared return.
QString KindWords(ProblemKind kind, bool plural) {
    switch (kind) {
    case ProblemKind::Decimals: return plural ? QStringLiteral("decimals") : QStringLiteral("decimal");
    case ProblemKind::Fractions: return plural ? QStringLiteral("fractions") : QStringLiteral("fraction");
    case ProblemKind::OrderOfOperations: return QStringLiteral("order of operations");
    case ProblemKind::Integers: break;
    }
    return plural ? QStringLiteral("integers") : QStringLiteral("integer");
}

QStringList OperationEntries() {
    QStringList entries;
    for (const auto &named : kOperationShortNames) entries << QLatin1String(named.entry);
    return entries;
}

// The United States measurement system gives Letter, as do the listed territories whatever their
// system; every other locale gets A4.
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

// Order of operations is checked first, then divide and "any", then fractions. So fractions to
// divide give {2, 2}, fractions to multiply {2, 2}, fractions to add {2, 5}, and integers or
// decimals to add {2, 10}.
NumberRange NumbersAllowed(ProblemKind kind, const QString &operation) {
    if (kind == ProblemKind::OrderOfOperations) return {3, 11};
    if (operation == QLatin1String("divide") || operation == QLatin1String("any")) return {2, 2};
    if (kind == ProblemKind::Fractions)
        return operation == QLatin1String("multiply") ? NumberRange{2, 2} : NumberRange{2, 5};
    return {2, 10};
}

// Order of operations offers only "order"; every other kind gets the remaining five short names in
// table order, with "any" last.
QStringList OperationsAllowed(ProblemKind kind) {
    if (kind == ProblemKind::OrderOfOperations) return {QStringLiteral("order")};
    QStringList names;
    for (const auto &named : kOperationShortNames)
        if (QLatin1String(named.name) != QLatin1String("order")) names << QLatin1String(named.name);
    names << QStringLiteral("any");
    return names;
}

namespace {

// For order of operations the kind's word stands in for the operation, since its only operation is
// "order".
QString SingleSectionTitle(const SheetOptions &options) {
    const QString kind = WordOf(options.kind, kKindWords);
    return DefaultTitleWords(options.kind == ProblemKind::OrderOfOperations ? kind : options.operation, kind);
}

} // namespace

// Keeps the first section's title when every later section yields the same one; otherwise it gives
// a review title of each kind word once, in first-seen order. For example, integers, fractions,
// integers gives [integers, fractions].
QString DefaultTitle(const SheetOptions &options) {
    const QString first = SingleSectionTitle(options);
    QStringList kinds{WordOf(options.kind, kKindWords)};
    bool same = true;
    for (const SheetOptions &section : options.laterSections) {
        same = same && SingleSectionTitle(section) == first;
        if (!kinds.contains(WordOf(section.kind, kKindWords))) kinds << WordOf(section.kind, kKindWords);
    }
    return same ? first : ReviewTitle(kinds);
}

QString DirectionsOf(const SheetOptions &section) {
    if (!section.directions.isEmpty()) return section.directions;
    return DefaultDirections(section.operation, WordOf(section.kind, kKindWords));
}

int SectionCount(const SheetOptions &options) { return 1 + static_cast<int>(options.laterSections.size()); }

void TakeSectionOptions(SheetOptions &to, const SheetOptions &from) {
    // Every option of the table's Section scope but the seed, which is the sheet's.
    to.kind = from.kind;
    to.operation = from.operation;
    to.numbers = from.numbers;
    to.problems = from.problems;
    to.largest = from.largest;
    to.wholeAnswers = from.wholeAnswers;
    to.drillDraws = from.drillDraws;
    to.level = from.level;
    to.smallest = from.smallest;
    to.noZero = from.noZero;
    to.signs = from.signs;
    to.directions = from.directions;
}

// Starts from a full copy, so the page options and the seed carry over, and drops the later
// sections. Index 0 is the first section itself; index n takes its problem options from
// laterSections[n - 1], and at() throws for an index past the end.
SheetOptions SectionOf(const SheetOptions &options, int index) {
    SheetOptions section = options;
    section.laterSections.clear();
    if (index > 0) TakeSectionOptions(section, options.laterSections.at(static_cast<std::size_t>(index - 1)));
    return section;
}

SheetRequest RequestOf(const SheetOptions &options, int version, int section) {
    SheetRequest request;
    request.kind = options.kind;
    request.anyOperation = options.operation == QLatin1String("any");
    request.operation = OperationNamedBy(EntryOf(options.operation));
    const NumberRange range = NumbersAllowed(options.kind, options.operation);
    // Without --numbers the range's fewest is used: 3 for order of operations, 2 otherwise.
    request.termCount = options.numbers.value_or(range.fewest);
    request.problems = options.problems;
    // The first section keeps the sheet's seed, so that a sheet of one section is drawn as before;
    // the others are apart from it and from the versions' (seed + 1 to 25).
    const std::uint64_t seed = section == 0 ? options.seed
                                            : Mixed(options.seed + 256 * static_cast<std::uint64_t>(section));
    // Version 0 keeps the section's seed; version 3 of the first section with seed 10 is drawn
    // from Mixed(13).
    request.seed = version == 0 ? seed : Mixed(seed + static_cast<std::uint64_t>(version));
    request.limits.largest = options.largest.value_or(0);
    request.limits.wholeQuotients = options.wholeAnswers;
    // Lesson draws are the default; only --draws drill leaves the lesson request unset.
    if (!options.drillDraws) request.lesson = LessonRequestOfOptions(options);
    return request;
}

LessonRequest LessonRequestOfOptions(const SheetOptions &options) {
    // Forces drillDraws on the copy so that RequestOf skips the lesson branch and does not call
    // back into this function.
    const SheetRequest drill = [&] {
        SheetOptions asDrill = options;
        asDrill.drillDraws = true;
        return RequestOf(asDrill);
    }();
    const ProblemRequest asked{drill.kind, drill.operation, drill.termCount, drill.limits};
    LessonRequest lesson = LessonRequestOf(asked, drill.anyOperation);
    if (options.level) {
        // The level's table first; what the teacher gave goes over it.
        const LessonRequest level = LessonLevelRequest(lesson.kind, lesson.operation, *options.level);
        const LessonOperation operation = lesson.operation;
        const bool wholeAnswers = lesson.wholeAnswers;
        lesson = level;
        lesson.operation = operation;
        if (options.numbers) lesson.terms = *options.numbers;
        // A level's count beyond what the operation allows (3 numbers to divide) is the operation's.
        const NumberRange range = NumbersAllowed(options.kind, options.operation);
        lesson.terms = std::clamp(lesson.terms, range.fewest, range.most);
        if (options.largest) lesson.largest = *options.largest;
        // Whole answers hold when either the level's table or the drill request asks for them.
        lesson.wholeAnswers = level.wholeAnswers || wholeAnswers;
    }
    // These three apply whether or not a level was given, over whatever the level set.
    if (options.smallest) lesson.smallest = *options.smallest;
    lesson.zeroAllowed = !options.noZero;
    lesson.signs = options.signs;
    return lesson;
}

} // namespace quorvel
