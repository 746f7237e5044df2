// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace quorvel {

// Whether the faces the windows use draw every character of the drill's texts. Without a usable
// font Qt draws each character as an empty box and says nothing. Needs the QGuiApplication.
bool FontsDrawTheTexts();

// The one line that names the font packages to install, for standard error.
QString MissingFontsLine();

} // namespace quorvel
