// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line's words for a sheet's choices. The worksheets' window keeps its settings in the
// same words, so a settings file reads like the command that makes the sheet.

#include "engine/problem_data.h"
#include "worksheet_maker/lesson_draws.h"
#include "worksheet_maker/sheet_choices.h"

#include <QPageSize>
#include <QString>

#include <array>
#include <utility>

namespace quorvel {

inline constexpr std::array<std::pair<const char *, ProblemKind>, 4> kKindWords = {{
    {"integer", ProblemKind::Integers},
    {"decimal", ProblemKind::Decimals},
    {"fraction", ProblemKind::Fractions},
    {"order", ProblemKind::OrderOfOperations},
}};

inline constexpr std::array<std::pair<const char *, QPageSize::PageSizeId>, 2> kPaperWords = {{
    {"a4", QPageSize::A4},
    {"letter", QPageSize::Letter},
}};

inline constexpr std::array<std::pair<const char *, WorkSpace>, 3> kSpaceWords = {{
    {"small", WorkSpace::Small},
    {"normal", WorkSpace::Normal},
    {"large", WorkSpace::Large},
}};

// The size of the sheet's type, and how its key gives the answers: the word of each on the command
// line and in the settings, and the window's name for it.
inline constexpr auto kPrintSizeWords = std::to_array<std::pair<const char *, PrintSize>>({
    {"normal", PrintSize::Normal},
    {"large", PrintSize::Large},
    {"extra-large", PrintSize::ExtraLarge},
});
inline constexpr auto kPrintSizeLabels = std::to_array<std::pair<const char *, PrintSize>>({
    {QT_TRANSLATE_NOOP("SheetChoice", "Normal (12 pt)"), PrintSize::Normal},
    {QT_TRANSLATE_NOOP("SheetChoice", "Large (18 pt)"), PrintSize::Large},
    {QT_TRANSLATE_NOOP("SheetChoice", "Extra large (24 pt)"), PrintSize::ExtraLarge},
});
inline constexpr auto kKeyStyleWords = std::to_array<std::pair<const char *, KeyStyle>>({
    {"list", KeyStyle::List},
    {"in-place", KeyStyle::InPlace},
    {"worked", KeyStyle::Worked},
});
inline constexpr auto kKeyStyleLabels = std::to_array<std::pair<const char *, KeyStyle>>({
    {QT_TRANSLATE_NOOP("SheetChoice", "A list of the answers"), KeyStyle::List},
    {QT_TRANSLATE_NOOP("SheetChoice", "Answers written in the sheet"), KeyStyle::InPlace},
    {QT_TRANSLATE_NOOP("SheetChoice", "Each problem worked step by step"), KeyStyle::Worked},
});

// The lesson draws' level and signs, and which draws make the problems (false: the lesson's).
inline constexpr auto kLevelWords = std::to_array<std::pair<const char *, LessonLevel>>({
    {"easy", LessonLevel::Easy},
    {"medium", LessonLevel::Medium},
    {"hard", LessonLevel::Hard},
});
inline constexpr auto kSignsWords = std::to_array<std::pair<const char *, LessonSigns>>({
    {"mixed", LessonSigns::Mixed},
    {"positive", LessonSigns::Positive},
    {"negative", LessonSigns::Negative},
});
inline constexpr auto kDrawsWords = std::to_array<std::pair<const char *, bool>>({
    {"lesson", false},
    {"drill", true},
});
inline constexpr auto kLevelLabels = std::to_array<std::pair<const char *, int>>({
    {QT_TRANSLATE_NOOP("SheetChoice", "None: the numbers below"), -1},
    {QT_TRANSLATE_NOOP("SheetChoice", "Easy"), static_cast<int>(LessonLevel::Easy)},
    {QT_TRANSLATE_NOOP("SheetChoice", "Medium"), static_cast<int>(LessonLevel::Medium)},
    {QT_TRANSLATE_NOOP("SheetChoice", "Hard"), static_cast<int>(LessonLevel::Hard)},
});
inline constexpr auto kSignsLabels = std::to_array<std::pair<const char *, LessonSigns>>({
    {QT_TRANSLATE_NOOP("SheetChoice", "Positive and negative"), LessonSigns::Mixed},
    {QT_TRANSLATE_NOOP("SheetChoice", "Positive only"), LessonSigns::Positive},
    {QT_TRANSLATE_NOOP("SheetChoice", "Negative only"), LessonSigns::Negative},
});
inline constexpr auto kDrawsLabels = std::to_array<std::pair<const char *, bool>>({
    {QT_TRANSLATE_NOOP("SheetChoice", "For a lesson"), false},
    {QT_TRANSLATE_NOOP("SheetChoice", "As the drill draws them (1.1.0)"), true},
});

// The names the teachers' window gives the kinds and the operations in its lists.
inline constexpr std::array<std::pair<const char *, ProblemKind>, 4> kKindLabels = {{
    {QT_TRANSLATE_NOOP("SheetChoice", "Integers"), ProblemKind::Integers},
    {QT_TRANSLATE_NOOP("SheetChoice", "Decimals"), ProblemKind::Decimals},
    {QT_TRANSLATE_NOOP("SheetChoice", "Fractions"), ProblemKind::Fractions},
    {QT_TRANSLATE_NOOP("SheetChoice", "Order of operations"), ProblemKind::OrderOfOperations},
}};

inline constexpr std::array<std::pair<const char *, const char *>, 7> kOperationLabels = {{
    {"add", QT_TRANSLATE_NOOP("SheetChoice", "Adding")},
    {"subtract", QT_TRANSLATE_NOOP("SheetChoice", "Subtracting")},
    {"mixed", QT_TRANSLATE_NOOP("SheetChoice", "Adding and subtracting")},
    {"multiply", QT_TRANSLATE_NOOP("SheetChoice", "Multiplying")},
    {"divide", QT_TRANSLATE_NOOP("SheetChoice", "Dividing")},
    {"any", QT_TRANSLATE_NOOP("SheetChoice", "Any of the four, at random")},
    {"order", QT_TRANSLATE_NOOP("SheetChoice", "Order of operations")},
}};

inline constexpr std::array<std::pair<const char *, WorkSpace>, 3> kSpaceLabels = {{
    //: The room left under each problem to work it out: small, normal or large.
    {QT_TRANSLATE_NOOP("SheetChoice", "Small"), WorkSpace::Small},
    {QT_TRANSLATE_NOOP("SheetChoice", "Normal"), WorkSpace::Normal},
    {QT_TRANSLATE_NOOP("SheetChoice", "Large"), WorkSpace::Large},
}};

inline constexpr std::array<std::pair<const char *, QPageSize::PageSizeId>, 2> kPaperLabels = {{
    {QT_TRANSLATE_NOOP("SheetChoice", "A4"), QPageSize::A4},
    {QT_TRANSLATE_NOOP("SheetChoice", "Letter"), QPageSize::Letter},
}};

// The window's name of the operation `word`.
inline QString OperationLabel(const QString &word) {
    for (const auto &[named, label] : kOperationLabels)
        if (word == QLatin1String(named)) return QLatin1String(label);
    return word;
}

// The word of `value` in `words`; empty when it has none.
template <typename T, std::size_t N>
QString WordOf(T value, const std::array<std::pair<const char *, T>, N> &words) {
    for (const auto &[word, named] : words)
        if (named == value) return QLatin1String(word);
    return {};
}

} // namespace quorvel
