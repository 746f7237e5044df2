#include "pictures.h"

namespace quorvel {

QPixmap Picture(const QString &name, qreal ratio) {
    const bool doubled = ratio >= 1.5;
    QPixmap picture(QStringLiteral(":/pictures/%1%2.png").arg(name, doubled ? QStringLiteral("@2x") : QString()));
    picture.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    return picture;
}

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/icon_%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace quorvel
