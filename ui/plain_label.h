// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>

namespace quorvel {

// Gives `label` the look every label of the program has: plain text in `font`, from the top of
// its box with `alignment` across it, black whatever the desktop's colour scheme, since labels
// stand over a light picture or the white page in every scheme.
void MakePlainLabel(QLabel &label, const QFont &font, Qt::Alignment alignment);

} // namespace quorvel
