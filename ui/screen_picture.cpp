// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/screen_picture.h"

#include "assets/pictures.h"

namespace quorvel {

const QImage &ScreenPicture::For(qreal devicePixelRatio) {
    if (image_.isNull() || ratio_ != devicePixelRatio) {
        image_ = Picture(name_, devicePixelRatio);
        ratio_ = devicePixelRatio;
    }
    return image_;
}

} // namespace quorvel
