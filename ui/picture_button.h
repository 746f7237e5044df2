// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/screen_picture.h"

#include <QColor>
#include <QPushButton>

namespace quorvel {

// A push button that shows a picture instead of caption text: the picture centred on a face of
// the colour given (cut off at the edges where it is larger); pressed, the same picture a pixel
// lower and to the right; disabled, the same picture. The wording on the picture is the button's accessible name and
// tooltip, so a screen reader and a test can find it. Return and Enter press it as Space does, as students expect of a
// focused button.
class PictureButton final : public QPushButton {
    Q_OBJECT

public:
    PictureButton(const QString &picture, const QString &wording, QColor face, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    ScreenPicture picture_;
    QColor face_;
};

} // namespace quorvel
