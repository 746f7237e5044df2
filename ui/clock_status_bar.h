// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStatusBar>
#include <QTimer>

class QLabel;

namespace quorvel {

// A status bar of three inset panels: a fixed text that takes the width the others leave, the
// current date in the user's short date format and the current time in the user's short time
// format. It keeps the date and time current itself.
class ClockStatusBar final : public QStatusBar {
    Q_OBJECT

public:
    ClockStatusBar(const QString &text, QWidget *parent);

private:
    void Refresh();

    QLabel *text_;
    QLabel *date_;
    QLabel *time_;
    QTimer tick_;
};

} // namespace quorvel
