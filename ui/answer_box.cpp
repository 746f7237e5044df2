// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/answer_box.h"

#include <QKeyEvent>

namespace quorvel {

// The limit is set at construction, so setText and pastes alike are cut to kAnswerBoxMaxLength
// characters.
AnswerBox::AnswerBox(QWidget *parent) : QLineEdit(parent) { setMaxLength(kAnswerBoxMaxLength); }

void AnswerBox::keyPressEvent(QKeyEvent *event) {
    // Emitted before QLineEdit handles the key, so slots on enterPressed run ahead of its
    // returnPressed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit enterPressed();
    QLineEdit::keyPressEvent(event);
}

} // namespace quorvel
