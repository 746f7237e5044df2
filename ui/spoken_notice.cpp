// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quorvel {

namespace {

QAccessibleInterface *NoticeAccessible(const QString &, QObject *object) {
    if (auto *notice = qobject_cast<SpokenNotice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget *parent) : QWidget(parent) {
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(NoticeAccessible), true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::Say(const QString &text) {
    if (text.isEmpty()) return;
    setAccessibleName(text);
    // Hidden and shown again, so that a screen reader sees it appear (an "object:state-changed:
    // showing" event on the accessibility bus) even when it was showing already.
    hide();
    show();
}

} // namespace quorvel
