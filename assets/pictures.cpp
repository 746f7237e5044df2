// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"

#include "assets/picture_pixels.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <iterator>

// Outside any namespace, as the resources' names are. One resource a group (see CMakeLists.txt).
static void LoadPictureResources() {
    Q_INIT_RESOURCE(quorvel_pictures_first_frame);
    Q_INIT_RESOURCE(quorvel_pictures_rest);
}

namespace quorvel {

namespace {

QImage Packed(const QString &file) {
    static const bool loaded = (LoadPictureResources(), true);
    Q_UNUSED(loaded);
    // Stored uncompressed (see CMakeLists.txt), so data() points into the program itself.
    const QResource resource(QStringLiteral(":/pictures/") + file + QStringLiteral(".pixels"));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
    return picture_pixels::Unpack(resource.data(), resource.size());
}

// The sizes the icon is drawn at, smallest first: one packed file "icon_<side>" for each, listed
// by the build from the icon files. Not looked up among the resources: listing them makes Qt read
// the head of every picture, which brings blocks of all of them into memory at start.
constexpr int kIconSizes[] = {QUORVEL_ICON_SIZES};
static_assert(std::is_sorted(std::begin(kIconSizes), std::end(kIconSizes)));
constexpr int kLargestIcon = std::end(kIconSizes)[-1];

// The window icon at each of its sizes, made from the program's pixels whenever asked and kept
// nowhere: the window system takes the icon once, as a window is made, and would otherwise leave
// every size stored in each icon for as long as the program runs.
class WindowIconEngine final : public QIconEngine {
    static constexpr int kLargestOffered = QUORVEL_WINDOW_ICON_LARGEST; // see CMakeLists.txt

public:
    QIconEngine *clone() const override { return new WindowIconEngine; }
    QString key() const override { return QStringLiteral("quorvel-window-icon"); }

    // The sizes offered to the window system: the drawn ones up to 128. On X11 Qt sends the pixels
    // of every offered size with each window it makes, twice over, and the 256 alone would be three
    // quarters of them; a desktop that shows an icon that large takes it from the installed icon
    // files. pixmap() still draws 256 for anyone who asks for it.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kIconSizes)
            if (side <= kLargestOffered) sizes.append(QSize(side, side));
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), kLargestIcon});
        return {side, side};
    }

    // The drawn size that fits, else the next larger one scaled down to fit.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        const QSize wanted = actualSize(size, mode, state);
        if (wanted.isEmpty()) return {};
        auto drawn = std::find_if(std::begin(kIconSizes), std::end(kIconSizes),
                                  [&](int side) { return side >= wanted.width(); });
        if (drawn == std::end(kIconSizes)) --drawn;
        QImage image = Packed(QStringLiteral("icon_%1").arg(*drawn));
        if (image.size() != wanted) image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap drawn = pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state);
        QRect target(QPoint(), drawn.size() / painter->device()->devicePixelRatio());
        target.moveCenter(rect.center());
        painter->drawPixmap(target, drawn);
    }
};

} // namespace

QImage Picture(const QString &name, qreal ratio) {
    const bool doubled = ratio >= 1.5;
    QImage picture = Packed(doubled ? name + QStringLiteral("@2x") : name);
    picture.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    return picture;
}

QIcon WindowIcon() { return QIcon(new WindowIconEngine); }

} // namespace quorvel
