// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace quorvel {

// Far more characters than any answer has, and few enough to keep the window responsive: a paste
// of 10 MB took seconds and most of a gigabyte with no limit at all; now the box keeps this much
// of it.
inline constexpr int kAnswerBoxMaxLength = 32767;

// A single-line answer box that reports the Enter key (main or keypad) before handling the key
// press itself, so the answer is checked inside that key press.
class AnswerBox final : public QLineEdit {
    Q_OBJECT

public:
    explicit AnswerBox(QWidget *parent);

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quorvel
