// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/rules_background.h"

#include "art/pinwheel.h"
#include "art/pixel_canvas.h"

#include <QLinearGradient>
#include <QPainter>

namespace quorvel::art {
namespace {

// The border's width: the flowers keep left of the rules' first column (at 104), the panel
// under them fades out by here.
constexpr double kBorderWidth = 150;

} // namespace

void PaintRulesBackground(QImage &canvas) {
    canvas.fill(Qt::white);
    {
        // A faint warm panel under the flowers, fading into the page, marks out the border.
        QPainter painter(&canvas);
        QLinearGradient panel(QPointF(0, 0), QPointF(kBorderWidth, 0));
        panel.setColorAt(0, QColor(0xfb, 0xf3, 0xe0));
        panel.setColorAt(0.72, QColor(0xfd, 0xf8, 0xec));
        panel.setColorAt(1, Qt::white);
        painter.fillRect(QRectF(0, 0, kBorderWidth, canvas.deviceIndependentSize().height()), panel);
    }
    constexpr double large = 29;
    constexpr double small = 12.5;
    constexpr double tiny = 7.5;
    constexpr double step = 70;
    PaintWithSoftShadow(
        canvas, PinwheelShadowOffset(large), PinwheelShadowBlur(large), PinwheelShadowColour(), [&](QPainter &painter) {
            for (int i = 0; i < 9; ++i) {
                const bool even = i % 2 == 0;
                PaintPinwheel(painter, QPointF(38, 36 + step * i), large, 9.0 * i, even ? Gold() : Bronze());
                PaintPinwheel(painter, QPointF(84, 71 + step * i), small, -15.0 * i, even ? Bronze() : Gold());
                PaintPinwheel(painter, QPointF(10, 71 + step * i), tiny, 20.0 * i, even ? Gold() : Bronze());
            }
        });
}

} // namespace quorvel::art
