// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teachers' window remembers its last options in an INI file of its own (organisation
// "Quorvel", application "Worksheets"; on Linux ~/.config/Quorvel/Worksheets.ini). Whatever lies
// there never stops the window: a file that is not a regular file, larger than 64 KiB, unreadable
// or not INI gives the defaults; a value out of range or of the wrong kind gives its own default.

#include "worksheet_maker/sheet_options.h"
#include "worksheet_window/sheet_output.h"

#include <QString>

namespace quorvel {

struct WindowSettings {
    SheetOptions options; // the sheet's options, the seed among them
    KeyPlacement key = KeyPlacement::WithSheet;
    int zoom = 0; // percent of the paper's size, or 0 for the whole page in view
    // Where each way out last wrote: its own folder, so a PDF is not proposed among the text files.
    QString pdfFolder, textFolder, printFolder;
    // The language chosen in the window (a code SheetLanguages lists); empty: the system's.
    QString language;
};

// Where the settings live.
QString WindowSettingsFile();

// The stored settings, each value checked on its own; `defaults` fills in what is missing or
// unusable.
WindowSettings ReadWindowSettings(const WindowSettings &defaults);

// Writes the settings whole (a full disk or a read-only file leaves the old file as it was).
// Returns an empty string, or the sentence of the failure; nothing the window does depends on it.
QString WriteWindowSettings(const WindowSettings &settings);

} // namespace quorvel
