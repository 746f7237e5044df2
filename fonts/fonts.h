// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

namespace quorvel {

// The face a font name of the program is drawn in: the name itself where that family is among
// `installed`, else its nearest free equivalent (Comic Sans MS -> Comic Neue, Arial and MS Sans
// Serif -> Liberation Sans). Names are compared as font names are, without case and without a
// foundry in brackets. Any other name stays as it is.
QString DrillFace(const QString &family, const QStringList &installed);

// `family` at `points`, bold or of normal weight: the fonts the windows and the worksheets are laid
// out for, named by the face they are drawn in (DrillFace over the installed families, looked up
// once). Naming the face itself, rather than leaving the choice to a substitution, lets the font
// match the first family it tries: a miss would make Qt ask the system for its fallbacks, twice
// per family, a tenth of all the work of the program's start.
QFont DrillFont(const char *family, qreal points, bool bold = false);

// `font` when `text`, laid out with the text `flags` (alignment, Qt::TextWordWrap), fits `box`;
// otherwise the largest size, in steps of 0.75 pt down to `smallestPoints`, in which it fits, or
// that smallest size when none does.
QFont FontThatFits(const QFont &font, const QString &text, const QRect &box, int flags, qreal smallestPoints);

} // namespace quorvel
