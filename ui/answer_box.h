#pragma once

#include <QLineEdit>

namespace quorvel {

// A single-line answer box with no length limit that reports the Enter key (main or keypad)
// before handling the key press itself, so the answer is checked inside that key press.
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
