// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The frame shared by the rules and help windows, and the one function that builds a window from
// the table of its contents.

#include <QRect>
#include <Qt>

#include <span>

class QWidget;

namespace quorvel {

// A font by the name the texts were written for; fonts.h maps the names onto installed faces.
struct RulesFont {
    const char *family;
    double pointSize;
    bool bold;
};

inline constexpr RulesFont kDefaultRulesFont{"MS Sans Serif", 8.25, false};

// One fixed piece of a rules window. A label shows `text` in `font`, wrapped at word boundaries
// inside `geometry` and cut off where it does not fit; a picture and the close button show the
// picture named by `text` (font and alignment unused). Only the close button has an object name
// (names::closeButton): nothing looks up a text or a picture.
struct RulesItem {
    enum class Kind { Label, Picture, CloseButton };

    Kind kind;
    QRect geometry;
    RulesFont font;
    Qt::Alignment alignment;
    const char *text;
};

// A new, hidden top-level window without owner: caption "Rules", client area 883 wide and
// `clientHeight` high, white with `rules_background` at the top-left, holding `items`. Its
// "Close Rules" button (the one CloseButton item) only hides it; closing it from its title bar
// destroys it.
QWidget *CreateRulesWindow(const char *objectName, int clientHeight, std::span<const RulesItem> items);

} // namespace quorvel
