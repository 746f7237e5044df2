// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace quorvel::art {

// The window icon: a small white window with a cyan title bar, drawn for the canvas's own size
// (16 to 256 pixels) so that its lines fall on whole pixels at every size.
void PaintWindowIcon(QImage &canvas);

// The worksheets' window icon: the same window with an orange title bar and rows of problems, each
// with its answer line.
void PaintWorksheetIcon(QImage &canvas);

} // namespace quorvel::art
