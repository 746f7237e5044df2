#include "picture_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace quorvel {

PictureButton::PictureButton(const QString &picture, const QString &wording, QWidget *parent)
    : QPushButton(parent), face_(picture) {
    setAccessibleName(wording);
    setToolTip(wording);
}

void PictureButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);

    const QPixmap &face = face_.For(devicePixelRatioF());
    const QSize size = face.deviceIndependentSize().toSize();
    QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (isDown()) at += QPoint(1, 1);
    painter.drawPixmap(at, face);

    qDrawShadePanel(&painter, rect(), palette(), isDown(), 1);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace quorvel
