// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace quorvel::art {

// The rules windows' background: a white page with, down its left edge, a border of gold and
// bronze pinwheel flowers with soft grey shadows.
void PaintRulesBackground(QImage &canvas);

} // namespace quorvel::art
