#include "pictures.h"

#include <QDir>
#include <QImageReader>

namespace quorvel {

QPixmap Picture(const QString &name, qreal ratio) {
    const bool doubled = ratio >= 1.5;
    QPixmap picture(QStringLiteral(":/pictures/%1%2.png").arg(name, doubled ? QStringLiteral("@2x") : QString()));
    picture.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    return picture;
}

QIcon WindowIcon() {
    QIcon icon;
    const QDir pictures(QStringLiteral(":/pictures"), QStringLiteral("icon_*.png"));
    for (const QString &file : pictures.entryList()) {
        const QString path = pictures.filePath(file);
        icon.addFile(path, QImageReader(path).size());
    }
    return icon;
}

} // namespace quorvel
