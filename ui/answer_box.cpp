#include "answer_box.h"

#include <QKeyEvent>

#include <limits>

namespace quorvel {

AnswerBox::AnswerBox(QWidget *parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
}

void AnswerBox::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit enterPressed();
    QLineEdit::keyPressEvent(event);
}

} // namespace quorvel
