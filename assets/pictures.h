// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace quorvel {

// The picture `name` (main_background, face_integer, ...) for a screen whose device pixel ratio
// is `ratio`: from 1.5 on the file drawn at twice the size, so the picture stays sharp. Its
// logical size is the same either way. The image lies over the program's own read-only copy of
// the pixels: nothing is decoded or copied, and only the density asked for is ever read.
QImage Picture(const QString &name, qreal ratio);

// The window icon at every size compiled in.
QIcon WindowIcon();

} // namespace quorvel
