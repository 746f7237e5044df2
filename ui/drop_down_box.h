// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

namespace quorvel {

// An editable drop-down combo box: a fixed list plus free text in the edit field. What is typed
// stays exactly as typed: no completion from the list, nothing added to the list, and neither
// Enter nor the focus leaving the box turns typed text into a list entry. activated() therefore
// means only that an entry of the list was picked, in the open list, with the arrow keys or with
// the mouse wheel.
class DropDownBox final : public QComboBox {
    Q_OBJECT

public:
    // `font` is set before the edit field is made, which then lays out its text once, in it.
    DropDownBox(const QStringList &entries, const QFont &font, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The entry picked in the open list shows in the desktop's selection colour; its text is black
    // or white, whichever reads better on that colour (the desktop's own pair is not always
    // readable enough).
    void KeepSelectionReadable();
};

} // namespace quorvel
