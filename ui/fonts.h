#pragma once

#include <QFont>
#include <QRect>

class QString;

namespace quorvel {

// Maps the program's font names onto the nearest free faces (Comic Sans MS -> Comic Neue,
// Arial and MS Sans Serif -> Liberation Sans); sizes and weights stay. Called once at start.
void InstallFontSubstitutions();

// `family` at `points`, bold or of normal weight: the fonts the windows and the worksheets are laid
// out for.
QFont DrillFont(const char *family, qreal points, bool bold = false);

// `font` when `text`, laid out with the text `flags` (alignment, Qt::TextWordWrap), fits `box`;
// otherwise the largest size, in steps of 0.75 pt down to `smallestPoints`, in which it fits, or
// that smallest size when none does.
QFont FontThatFits(const QFont &font, const QString &text, const QRect &box, int flags, qreal smallestPoints);

} // namespace quorvel
