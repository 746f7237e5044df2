// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

namespace quorvel {

// Has a screen reader say a short text without moving the keyboard focus. A label whose text
// changes is spoken only while it has the focus, which labels never take; a notification is
// spoken when it appears. So this is an empty, unpainted widget that screen readers see as a
// notification named by the text, and that appears anew for every text it is given.
class SpokenNotice final : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent);

    // Says `text`, even when it is the same as the last one (a second "Correct" after a second
    // check is news too). An empty text says nothing.
    void Say(const QString &text);
};

} // namespace quorvel
