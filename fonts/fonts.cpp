// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>
#include <iterator>

namespace quorvel {

namespace {

// A font name the program uses and the free face drawn in its place.
struct FreeFace {
    const char *name;
    const char *face;
};

// Searched by name without case; two names may share one face.
constexpr FreeFace kFreeFaces[] = {
    {"Comic Sans MS", "Comic Neue"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
};

// "Arial [Monotype]" -> "Arial": the font database names a family with its foundry where two
// foundries share the name.
QString WithoutFoundry(const QString &family) {
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    // Keeps the text before " [", or the whole name when there is none.
    return bracket < 0 ? family : family.first(bracket);
}

} // namespace

QString DrillFace(const QString &family, const QStringList &installed) {
    const auto freeFace = std::find_if(std::begin(kFreeFaces), std::end(kFreeFaces), [&](const FreeFace &entry) {
        return family.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0;
    });
    // A name without a free equivalent is returned without looking at `installed`.
    if (freeFace == std::end(kFreeFaces)) return family;
    for (const QString &present : installed)
        if (WithoutFoundry(present).compare(family, Qt::CaseInsensitive) == 0) return family;
    return QString::fromLatin1(freeFace->face);
}

QFont DrillFont(const char *family, qreal points, bool bold) {
    // Static, so the installed families are read once, at the first call; families added later are
    // not seen.
    static const QStringList installed = QFontDatabase::families();
    QFont font(DrillFace(QString::fromLatin1(family), installed));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont FontThatFits(const QFont &font, const QString &text, const QRect &box, int flags, qreal smallestPoints) {
    QFont fitting = font;
    // Tries sizes 0.75 pt apart while above the smallest: from 12 pt with a smallest of 9 it tries
    // 12, 11.25, 10.5 and 9.75, returning the first whose laid-out text lies inside `box`.
    for (qreal points = font.pointSizeF(); points > smallestPoints; points -= 0.75) {
        fitting.setPointSizeF(points);
        if (box.contains(QFontMetrics(fitting).boundingRect(box, flags, text))) return fitting;
    }
    // Reached when no tried size fits, or the font starts at or below the smallest, which then
    // raises it to that size; the text may still overflow `box`.
    fitting.setPointSizeF(smallestPoints);
    return fitting;
}

} // namespace quorvel
