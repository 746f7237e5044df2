/*
 * Sets up the drill's fonts: the Windows family names the windows ask for fall back to Comic Neue
 * and Liberation Sans, DrillFont builds a face by name, size and weight, and FontThatFits shrinks
 * one to fit a box.
 */
#include "fonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace quorvel {

void InstallFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans")});
}

QFont DrillFont(const char *family, qreal points, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont FontThatFits(const QFont &font, const QString &text, const QRect &box, int flags, qreal smallestPoints) {
    QFont fitting = font;
    // From 12 points with smallestPoints 9 it tries 12, 11.25, 10.5 and 9.75; if none fits it
    // returns 9 unchecked.
    for (qreal points = font.pointSizeF(); points > smallestPoints; points -= 0.75) {
        fitting.setPointSizeF(points);
        if (box.contains(QFontMetrics(fitting).boundingRect(box, flags, text))) return fitting;
    }
    fitting.setPointSizeF(smallestPoints);
    return fitting;
}

} // namespace quorvel
