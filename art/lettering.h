// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace quorvel::art {

// The face of all lettering: Comic Neue from the distribution (Debian fonts-comic-neue). The
// pictures are never drawn with a stand-in: a missing face would change every tile silently.
inline const QString kLetteringFamily = QStringLiteral("Comic Neue");

// Empty when the bold and bold italic faces are installed, otherwise what is missing.
QString MissingLetteringFaces();

// The lines of `lines`, one under the other, as outlines centred in `box`: horizontally by their
// ink, vertically by their capital height, so "Integer" and "Check" sit at the same height. The
// size is the largest whole pixel size from `largest` down at which every line fits in `box`.
// Outlines rather than text, so that the font rasteriser's settings never change the picture.
QPainterPath FittedLettering(const QStringList &lines, const QRectF &box, bool italic, int largest);

} // namespace quorvel::art
