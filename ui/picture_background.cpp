#include "picture_background.h"

#include <QPaintEvent>
#include <QPainter>

namespace quorvel {

PictureBackground::PictureBackground(const QString &picture, QWidget *parent)
    : QWidget(parent), picture_(picture) {
    // Everything is painted here, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBackground::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Button));
    painter.drawPixmap(0, 0, picture_.For(devicePixelRatioF()));
}

} // namespace quorvel
