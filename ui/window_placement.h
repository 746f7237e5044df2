// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QWidget;

namespace quorvel {

// The main window's placement is stored under "Quorvel" / "Settings" as MainLeft, MainTop,
// MainWidth and MainHeight: the outer frame's edges and size in 1/1440 inch, as whole numbers.
// One inch is the primary screen's logical dots per inch, the same both ways, so a placement
// written at close comes back to the pixel at the next start on the same screen.

// The stored outer rectangle in logical pixels. A key whose text is not a number, or whose number
// gives no usable edge or size, takes its default (1000, 1000, 6500, 6500); a placement that would
// leave the window off every screen falls back to the defaults as a whole. A placement on a screen
// is brought within reach there: no larger than the screen's free area, with the title bar on it.
QRect StoredPlacement();

// Writes the outer rectangle `closedAt` (logical pixels) to the four keys, in the order above. One
// on a screen is first brought within reach as StoredPlacement would bring it, so that it reads
// back as written; one off every screen is written as it is, and the next start takes the
// defaults for it.
void StorePlacement(const QRect &closedAt);

// Puts the not yet shown top-level `window` so that its outer frame covers `outer`. The window
// system adds the frame only when the window is first shown, so the inside is made smaller by the
// frame then, once.
void PlaceWindow(QWidget &window, const QRect &outer);

} // namespace quorvel
