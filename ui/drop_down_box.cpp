#include "drop_down_box.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quorvel {

DropDownBox::DropDownBox(const QStringList &entries, QWidget *parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // inline completion would change what the student typed
    // When the edit field loses the focus, QComboBox selects the entry that matches the typed text
    // and reports it as picked, as if it had been chosen from the list. Typing alone must not act.
    disconnect(lineEdit(), SIGNAL(editingFinished()), this, SLOT(_q_editingFinished()));
    addItems(entries);
}

void DropDownBox::keyPressEvent(QKeyEvent *event) {
    // QComboBox would select the entry that matches the typed text (ignoring case) and report it
    // as picked; the edit field keeps the typed text instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace quorvel
