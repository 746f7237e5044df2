#pragma once

#include "screen_picture.h"

#include <QWidget>

namespace quorvel {

// The client area of a window: a picture drawn once, unscaled, at the top-left corner, and the
// button-face colour wherever the area is larger than the picture. The window's controls are its
// children, at fixed positions.
class PictureBackground final : public QWidget {
    Q_OBJECT

public:
    PictureBackground(const QString &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenPicture picture_;
};

} // namespace quorvel
