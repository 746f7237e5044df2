#pragma once

#include "screen_picture.h"

#include <QPushButton>

namespace quorvel {

// A push button that shows a picture instead of caption text: the picture centred on a white
// face (cut off at the edges where it is larger), the same picture pressed and disabled. The
// wording on the picture is the button's accessible name and tooltip, so a screen reader and a
// test can find it.
class PictureButton final : public QPushButton {
    Q_OBJECT

public:
    PictureButton(const QString &picture, const QString &wording, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenPicture face_;
};

} // namespace quorvel
