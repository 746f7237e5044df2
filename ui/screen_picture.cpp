#include "screen_picture.h"

#include "pictures.h"

namespace quorvel {

const QPixmap &ScreenPicture::For(qreal devicePixelRatio) {
    if (pixmap_.isNull() || ratio_ != devicePixelRatio) {
        pixmap_ = Picture(name_, devicePixelRatio);
        ratio_ = devicePixelRatio;
    }
    return pixmap_;
}

} // namespace quorvel
