// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QStringList>

#include <cstdint>

namespace quorvel::art {

// A drill button's face: a light sky-blue tile with a mottled, water-like texture and a raised
// bevel, lettered in dark slate-blue bold italic script, one word or two lines. `seed` picks the
// patch of water, so that the buttons side by side do not look stamped from one die.
void PaintSkyTile(QImage &canvas, const QStringList &lines, std::uint64_t seed);

} // namespace quorvel::art
