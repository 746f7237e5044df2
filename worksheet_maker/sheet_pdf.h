// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The PDF worksheet: the page painter's pages in a PDF whose bytes follow from the sheet alone.

#include "worksheet_maker/sheet_layout.h"

#include <QByteArray>

namespace quorvel {

// Device units per inch of the PDF: fine enough that font metrics are not rounded visibly. A
// preview laid out at this resolution breaks its lines where the PDF does.
inline constexpr int kSheetPdfResolution = 720;

// The whole PDF. The same content always gives the same bytes. Needs a QGuiApplication (for the
// fonts). A problem too long for a page raises SheetError.
QByteArray MakePdfSheet(const SheetContent &content, SheetPart part);

} // namespace quorvel
