// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture_button.h"

#include <QKeyEvent>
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

bool IsReturnOrEnter(const QKeyEvent &event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

// The same key event, made with Space.
QKeyEvent AsSpace(const QKeyEvent &event) {
    return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers() & ~Qt::KeypadModifier, QStringLiteral(" "),
                     event.isAutoRepeat(), static_cast<quint16>(event.count()));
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

// Space presses the button as the key goes down and clicks it as the key comes up, once however
// long it is held; Return and Enter do exactly that. Without this, QPushButton lets them press
// only the default buttons of dialogs.
void PictureButton::keyPressEvent(QKeyEvent *event) {
    if (!IsReturnOrEnter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void PictureButton::keyReleaseEvent(QKeyEvent *event) {
    if (!IsReturnOrEnter(*event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}

} // namespace quorvel
