// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_button.h"

#include <QPainter>
#include <qdrawutil.h>

namespace quorvel {

namespace {

// A black ring with a white one inside it, just inside the bevel: it stands out on any picture
// and in any palette, whether the focus came by keyboard or by mouse.
void DrawFocusFrame(QPainter &painter, const QRect &bounds) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(bounds).adjusted(3, 3, -3, -3);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outer);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outer.adjusted(1.5, 1.5, -1.5, -1.5));
    painter.restore();
}

} // namespace

PictureButton::PictureButton(const QString &picture, const QString &wording, QColor face, QWidget *parent)
    : QPushButton(parent), picture_(picture), face_(face) {
    setAccessibleName(wording);
    setToolTip(wording);
}

void PictureButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), face_);

    const QImage &picture = picture_.For(devicePixelRatioF());
    const QSize size = picture.deviceIndependentSize().toSize();
    QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (isDown()) at += QPoint(1, 1);
    painter.drawImage(at, picture);

    qDrawShadePanel(&painter, rect(), palette(), isDown(), 1);

    if (hasFocus()) DrawFocusFrame(painter, rect());
}

} // namespace quorvel
