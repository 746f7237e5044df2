// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QPointF>

namespace quorvel::art {

// How strongly a soap bubble shows; 0 leaves out that part.
struct BubbleLook {
    double film = 0.2;      // the white sheen that thickens towards the rim
    double rim = 0.5;       // the thin bright outline
    double rainbow = 0.3;   // the coloured bands of the film just inside the rim
    double highlight = 0.8; // the reflected window at the upper left
    double turn = 0;        // where the colours start round the rim, in degrees
};

// A translucent soap bubble, painted with gradients so that it is as smooth at any size.
void PaintSoapBubble(QPainter &painter, QPointF centre, double radius, const BubbleLook &look);

} // namespace quorvel::art
