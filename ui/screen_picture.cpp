// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_picture.h"

#include "pictures.h"

namespace quorvel {

const QImage &ScreenPicture::For(qreal devicePixelRatio) {
    if (image_.isNull() || ratio_ != devicePixelRatio) {
        image_ = Picture(name_, devicePixelRatio);
        ratio_ = devicePixelRatio;
    }
    return image_;
}

} // namespace quorvel
