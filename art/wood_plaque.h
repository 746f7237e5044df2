// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace quorvel::art {

// The rules windows' Close Rules button face: a rounded, pill-shaped plaque of light-brown wood
// grain with a soft shadow, lettered "Close Rules" in black. Around it the picture is clear, so
// the button's own face colour shows and the shadow falls on it.
void PaintCloseRulesPlaque(QImage &canvas);

} // namespace quorvel::art
