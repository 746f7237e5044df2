// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace quorvel {

// The four reference windows of the Help menu.
enum class HelpWindow {
    Questions,
    AdditionSubtractionRules,
    MultiplicationDivisionRules,
    OrderOfOperations,
};

// Builds a new, not yet shown, top-level help window without owner (caption "Rules"). Its
// "Close Rules" button only hides it; closing it from its title bar destroys it.
QWidget *CreateHelpWindow(HelpWindow which);

} // namespace quorvel
