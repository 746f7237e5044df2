// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace quorvel::art {

// The main window's background: a sky-blue field strewn with faint soap bubbles, and down the left
// edge a strip of white foam holding larger, rainbow-tinted bubbles. The strip's pattern is half
// the picture's height and repeats once, seamlessly.
void PaintMainBackground(QImage &canvas);

} // namespace quorvel::art
