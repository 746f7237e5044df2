// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace quorvel {

PictureBox::PictureBox(const QString &picture, QColor fill, QWidget *parent)
    : QWidget(parent), picture_(picture), fill_(fill) {
    // An opaque box paints all of itself, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent, fill_.alpha() == 255);
}

void PictureBox::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    if (fill_.alpha() != 0) painter.fillRect(event->rect(), fill_);
    painter.drawImage(0, 0, picture_.For(devicePixelRatioF()));
}

} // namespace quorvel
