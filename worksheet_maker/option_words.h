// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line's words for a sheet's choices. The worksheets' window keeps its settings in the
// same words, so a settings file reads like the command that makes the sheet.

#include "engine/problem_data.h"
#include "worksheet_maker/sheet_layout.h"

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

// The word of `value` in `words`; empty when it has none.
template <typename T, std::size_t N>
QString WordOf(T value, const std::array<std::pair<const char *, T>, N> &words) {
    for (const auto &[word, named] : words)
        if (named == value) return QLatin1String(word);
    return {};
}

} // namespace quorvel
