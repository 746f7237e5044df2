#pragma once

#include <QPixmap>
#include <QString>

#include <utility>

namespace quorvel {

// One picture, kept loaded for the device pixel ratio of the screen it was last drawn on, and
// loaded again only when the window moves to a screen of another density.
class ScreenPicture {
public:
    explicit ScreenPicture(QString name) : name_(std::move(name)) {}

    const QPixmap &For(qreal devicePixelRatio);

private:
    QString name_;
    qreal ratio_ = 0;
    QPixmap pixmap_;
};

} // namespace quorvel
