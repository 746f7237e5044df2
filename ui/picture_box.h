// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/screen_picture.h"

#include <QColor>
#include <QWidget>

namespace quorvel {

// A picture drawn once, unscaled, at the top-left corner, over `fill` wherever the widget is
// larger than the picture (nothing, for Qt::transparent). Serves as a window's client area with
// its controls as children, and as a plain picture such as an ornament.
class PictureBox final : public QWidget {
    Q_OBJECT

public:
    PictureBox(const QString &picture, QColor fill, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenPicture picture_;
    QColor fill_;
};

} // namespace quorvel
