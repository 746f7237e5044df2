// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "art/picture_catalogue.h"

#include <QImage>

#include <vector>

namespace quorvel::art {

// All pictures on one sheet for looking them over: each at 1x beside its @2x twin, named, and the
// button faces also as the window shows them (on a white button of 113 x 57, Close Rules on the
// button-face grey).
QImage ContactSheet(const std::vector<PictureFile> &files);

} // namespace quorvel::art
