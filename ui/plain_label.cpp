// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plain_label.h"

#include <QPalette>

namespace quorvel {

void MakePlainLabel(QLabel &label, const QFont &font, Qt::Alignment alignment) {
    label.setTextFormat(Qt::PlainText);
    label.setFont(font);
    // AlignTop is always added, so callers pass only the horizontal part, such as Qt::AlignRight.
    label.setAlignment(alignment | Qt::AlignTop);
    // Only WindowText changes; the label's other palette colours stay as they were.
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
}

} // namespace quorvel
