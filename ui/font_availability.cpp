// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/font_availability.h"

#include "fonts/fonts.h"

#include <QFontMetrics>

#include <algorithm>

namespace quorvel {

namespace {

// Every character the windows show: the problems, the answers, the feedback, the rules.
const QString kDrillCharacters = QStringLiteral(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ()[]{}+-*/^=_.,!?:;'\"");

} // namespace

bool FontsDrawTheTexts() {
    for (const char *family : {"Comic Sans MS", "MS Sans Serif", "Arial"}) {
        const QFontMetrics metrics(DrillFont(family, 12));
        if (!std::all_of(kDrillCharacters.begin(), kDrillCharacters.end(),
                         [&](QChar character) { return metrics.inFont(character); }))
            return false;
    }
    return true;
}

QString MissingFontsLine() {
    return QStringLiteral("Quorvel: no installed font draws the drill's texts, so they show as boxes; install the "
                          "fonts Comic Neue and Liberation Sans (Debian and Ubuntu packages fonts-comic-neue and "
                          "fonts-liberation2).");
}

} // namespace quorvel
