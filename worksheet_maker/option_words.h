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
    {"Normal (12 pt)", PrintSize::Normal},
    {"Large (18 pt)", PrintSize::Large},
    {"Extra large (24 pt)", PrintSize::ExtraLarge},
});
inline constexpr auto kKeyStyleWords = std::to_array<std::pair<const char *, KeyStyle>>({
    {"list", KeyStyle::List},
    {"in-place", KeyStyle::InPlace},
    {"worked", KeyStyle::Worked},
});
inline constexpr auto kKeyStyleLabels = std::to_array<std::pair<const char *, KeyStyle>>({
    {"A list of the answers", KeyStyle::List},
    {"Answers written in the sheet", KeyStyle::InPlace},
    {"Each problem worked step by step", KeyStyle::Worked},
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
    {"None: the numbers below", -1},
    {"Easy", static_cast<int>(LessonLevel::Easy)},
    {"Medium", static_cast<int>(LessonLevel::Medium)},
    {"Hard", static_cast<int>(LessonLevel::Hard)},
});
inline constexpr auto kSignsLabels = std::to_array<std::pair<const char *, LessonSigns>>({
    {"Positive and negative", LessonSigns::Mixed},
    {"Positive only", LessonSigns::Positive},
    {"Negative only", LessonSigns::Negative},
});
inline constexpr auto kDrawsLabels = std::to_array<std::pair<const char *, bool>>({
    {"For a lesson", false},
    {"As the drill draws them (1.1.0)", true},
});

// The names the teachers' window gives the kinds and the operations in its lists.
inline constexpr std::array<std::pair<const char *, ProblemKind>, 4> kKindLabels = {{
    {"Integers", ProblemKind::Integers},
    {"Decimals", ProblemKind::Decimals},
    {"Fractions", ProblemKind::Fractions},
    {"Order of operations", ProblemKind::OrderOfOperations},
}};

inline constexpr std::array<std::pair<const char *, const char *>, 7> kOperationLabels = {{
    {"add", "Adding"},
    {"subtract", "Subtracting"},
    {"mixed", "Adding and subtracting"},
    {"multiply", "Multiplying"},
    {"divide", "Dividing"},
    {"any", "Any of the four, at random"},
    {"order", "Order of operations"},
}};

inline constexpr std::array<std::pair<const char *, WorkSpace>, 3> kSpaceLabels = {{
    {"Small", WorkSpace::Small},
    {"Normal", WorkSpace::Normal},
    {"Large", WorkSpace::Large},
}};

inline constexpr std::array<std::pair<const char *, QPageSize::PageSizeId>, 2> kPaperLabels = {{
    {"A4", QPageSize::A4},
    {"Letter", QPageSize::Letter},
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
