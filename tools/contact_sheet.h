// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "art/picture_catalogue.h"

#include <QImage>

#include <vector>

namespace quorvel::art {

// All pictures on one sheet for looking them over: each at 1x beside its @2x twin, named, the
// sizes of the drill's window icon in one row, and the button faces also as the window shows them
// (on a white button 5 pixels wider and 3 taller than the face, Close Rules on a button-face grey
// one of 121 x 65).
QImage ContactSheet(const std::vector<PictureFile> &files);

} // namespace quorvel::art
