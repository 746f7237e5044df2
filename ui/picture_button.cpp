#include "picture_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace quorvel {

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

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace quorvel
