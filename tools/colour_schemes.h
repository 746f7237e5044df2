// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Desktop colour schemes other than the light default, for rendering the windows the way a student
// or teacher with such a desktop sees them (take_screenshots, and the contrast tests of the drill's
// and the worksheets' windows).

#include <QColor>
#include <QPalette>

namespace quorvel {

// A dark scheme as Qt's GTK 3 platform theme gives it for Adwaita:dark, or a black one with white
// text.
inline QPalette DesktopPalette(bool dark) {
    const QColor window = dark ? QColor(0x35, 0x35, 0x35) : QColor(Qt::black);
    const QColor text = dark ? QColor(0xee, 0xee, 0xec) : QColor(Qt::white);
    const QColor base = dark ? QColor(0x2d, 0x2d, 0x2d) : QColor(Qt::black);
    QPalette palette(text, window, window.lighter(130), window.darker(150), window.darker(120), text, base);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Highlight, dark ? QColor(0x15, 0x53, 0x9e) : QColor(Qt::cyan));
    palette.setColor(QPalette::HighlightedText, dark ? QColor(Qt::white) : QColor(Qt::black));
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, dark ? QColor(0x8b, 0x8e, 0x8f) : QColor(Qt::lightGray));
    return palette;
}

inline QPalette DarkPalette() { return DesktopPalette(true); }
inline QPalette HighContrastPalette() { return DesktopPalette(false); }

} // namespace quorvel
