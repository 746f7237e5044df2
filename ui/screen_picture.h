// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <utility>

namespace quorvel {

// One picture, kept for the device pixel ratio of the screen it was last drawn on, and fetched
// again only when the window moves to a screen of another density. Painted as it is: the image
// lies over the program's own pixels, so keeping it costs no memory of its own.
class ScreenPicture {
public:
    explicit ScreenPicture(QString name) : name_(std::move(name)) {}

    const QImage &For(qreal devicePixelRatio);

private:
    QString name_;
    qreal ratio_ = 0;
    QImage image_;
};

} // namespace quorvel
