// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/soap_bubble.h"

#include <QConicalGradient>
#include <QImage>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace quorvel::art {
namespace {

// The clamp keeps products such as look.rainbow * 0.7 within the 0..1 range that fromRgbF takes.
QColor White(double alpha) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(std::clamp(alpha, 0.0, 1.0))); }

// The film's colours round the rim, as thin films show them: magenta, gold, green, blue.
void PaintRainbow(QPainter &painter, QPointF centre, double radius, const BubbleLook &look) {
    // Painted on a layer of its own, aligned to the device pixels of the picture, so that the
    // ring of colour can be faded inwards with a second gradient.
    const double scale = painter.device()->devicePixelRatio();
    // The corner is snapped down to a whole device pixel, a logical pixel beyond the bubble, so
    // the layer lands on the picture's pixel grid: centre x 10.3, radius 5, scale 2 gives
    // floor(8.6) / 2 = 4.
    const QPointF corner(std::floor((centre.x() - radius - 1) * scale) / scale,
                         std::floor((centre.y() - radius - 1) * scale) / scale);
    // The side covers the diameter, the margin and the part lost to snapping, rounded up to whole
    // device pixels.
    const int side = static_cast<int>(std::ceil((2 * radius + 3) * scale));
    QImage layer(side, side, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    const QPointF local = centre - corner;
    QPainter ring(&layer);
    ring.setRenderHint(QPainter::Antialiasing);
    ring.setPen(Qt::NoPen);
    QConicalGradient hues(local, look.turn);
    const QColor colours[] = {QColor(255, 90, 200), QColor(255, 214, 80),  QColor(110, 235, 140),
                              QColor(80, 190, 255), QColor(170, 110, 255), QColor(255, 90, 200)};
    // Stops at 0, 0.2, … 1: the last colour repeats the first, so the wheel closes without a seam
    // at the start angle `look.turn`.
    for (int i = 0; i < 6; ++i) hues.setColorAt(i / 5.0, colours[i]);
    ring.setBrush(hues);
    ring.drawEllipse(local, radius, radius);
    QRadialGradient fade(local, radius);
    fade.setColorAt(0.0, White(0));
    fade.setColorAt(0.62, White(0));
    fade.setColorAt(0.9, White(look.rainbow));
    fade.setColorAt(0.97, White(look.rainbow * 0.7));
    fade.setColorAt(1.0, White(0));
    // DestinationIn keeps the ring only as far as the fade is opaque: none inside 62% of the
    // radius, strongest at 90%, gone at the edge. The mask is one pixel wider, so the ring's
    // antialiased border is faded too.
    ring.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    ring.setBrush(fade);
    ring.drawEllipse(local, radius + 1, radius + 1);
    // The layer's painter is ended here, before the layer is drawn.
    ring.end();
    painter.drawImage(corner, layer);
}

void PaintHighlight(QPainter &painter, QPointF centre, double radius, double strength) {
    painter.save();
    painter.translate(centre);
    // The transforms build on one another: to the centre, turned 40 degrees so up leans left, up
    // 0.62 of the radius, then squashed to 0.42 height, which gives a flat oval at the upper left.
    painter.rotate(-40);
    painter.translate(0, -radius * 0.62);
    painter.scale(1, 0.42);
    QRadialGradient shine(QPointF(0, 0), radius * 0.34);
    shine.setColorAt(0, White(strength));
    shine.setColorAt(0.55, White(strength * 0.55));
    shine.setColorAt(1, White(0));
    painter.setBrush(shine);
    painter.drawEllipse(QPointF(0, 0), radius * 0.34, radius * 0.34);
    painter.restore();
}

} // namespace

void PaintSoapBubble(QPainter &painter, QPointF centre, double radius, const BubbleLook &look) {
    // save and restore bracket every pen, brush and hint change, so the caller's painter comes
    // back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QRadialGradient film(centre, radius);
    // Film alpha rises from 15% of look.film at the centre to its full value at 93% of the radius,
    // then eases to 60% at the edge.
    film.setColorAt(0.0, White(look.film * 0.15));
    film.setColorAt(0.7, White(look.film * 0.4));
    film.setColorAt(0.93, White(look.film));
    film.setColorAt(1.0, White(look.film * 0.6));
    painter.setBrush(film);
    painter.drawEllipse(centre, radius, radius);
    if (look.rainbow > 0) PaintRainbow(painter, centre, radius, look);
    if (look.rim > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(White(look.rim), std::max(0.6, radius * 0.035)));
        // The outline sits 0.4 inside the radius, pulling the stroke in against the film's edge.
        painter.drawEllipse(centre, radius - 0.4, radius - 0.4);
        painter.setPen(Qt::NoPen);
    }
    if (look.highlight > 0) {
        PaintHighlight(painter, centre, radius, look.highlight);
        // A fainter second reflection low on the far side.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(White(look.highlight * 0.35), std::max(0.6, radius * 0.06), Qt::SolidLine, Qt::RoundCap));
        const double inner = radius * 0.8;
        // Qt angles are sixteenths of a degree from three o'clock: the arc starts 20 degrees below
        // it and sweeps 50 degrees clockwise across the lower right.
        painter.drawArc(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner), -20 * 16, -50 * 16);
    }
    painter.restore();
}

} // namespace quorvel::art
