#include "pictures.h"

#include "picture_pixels.h"

#include <QPixmap>
#include <QResource>

// Outside any namespace, as the resource's name is.
static void LoadPictureResource() { Q_INIT_RESOURCE(quorvel_pictures); }

namespace quorvel {

namespace {

QImage Packed(const QString &file) {
    static const bool loaded = (LoadPictureResource(), true);
    Q_UNUSED(loaded);
    // Stored uncompressed (see CMakeLists.txt), so data() points into the program itself.
    const QResource resource(QStringLiteral(":/pictures/") + file + QStringLiteral(".pixels"));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
    return picture_pixels::Unpack(resource.data(), resource.size());
}

} // namespace

QImage Picture(const QString &name, qreal ratio) {
    const bool doubled = ratio >= 1.5;
    QImage picture = Packed(doubled ? name + QStringLiteral("@2x") : name);
    picture.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    return picture;
}

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(Packed(QStringLiteral("icon_%1").arg(size))));
    return icon;
}

} // namespace quorvel
