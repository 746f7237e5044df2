// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the installed fonts can draw a teacher's text: a letter that no font has prints as an
// empty box, so a title in a script without a font is refused before anything is written.

#include <QString>

namespace quorvel {

// The letters of `text` that no installed font draws (those fontconfig offers Qt, and the
// program's own), each once, in the order they come. Blanks, controls and combining marks are
// not counted. Empty without a QGuiApplication, which the fonts need.
QString LettersNoFontDraws(const QString &text);

// A Debian package of fonts that draws `letters`: fonts-noto-cjk for Chinese, Japanese and
// Korean, fonts-noto-color-emoji for pictures, fonts-noto-core for the other scripts.
QString FontPackageFor(const QString &letters);

} // namespace quorvel
