// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace quorvel::art {

// `image` (32-bit, straight alpha) mapped onto a palette of at most 256 colours chosen by median
// cut, each pixel to the nearest of them. Exact when the image has no more than 256 colours;
// otherwise only for pictures whose colours lie close together, such as a field of blues, where
// the difference cannot be seen and the file shrinks to a third.
QImage ReduceToPalette(const QImage &image);

} // namespace quorvel::art
