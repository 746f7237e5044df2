// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/window_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quorvel::art {
namespace {

const QColor kFrame(0x2f, 0x4a, 0x5c);
const QColor kCyanLight(0x6c, 0xe6, 0xf8);
const QColor kCyanDeep(0x00, 0xa8, 0xcc);
// The worksheets' window: the same window with an orange title bar and a sheet of problems in it.
const QColor kOrangeLight(0xff, 0xc8, 0x70);
const QColor kOrangeDeep(0xe8, 0x7a, 0x10);

// This rounds to whole pixels but never below 1, so thin parts survive at small sizes: Part(48,
// 1.0 / 32) = lround(1.5) = 2.
int Part(int size, double fraction) { return std::max(1, static_cast<int>(std::lround(size * fraction))); }

enum class Inside { Text, Problems };

// Rows of problems: a dark number, a grey problem and the line its answer goes on.
void PaintProblemRows(QPainter &painter, const QRectF &inside, double below, int size) {
    // Every measure is rounded to whole pixels so the strokes sit on pixel boundaries; at size 64
    // the stroke is 2, the step 10, the left offset 5 and the first row 7 below the title bar.
    const double stroke = std::max(1.0, std::round(size / 28.0));
    const double step = std::round(size / 6.5);
    const double left = inside.left() + std::round(size / 12.0);
    double y = inside.top() + below + std::round(size / 9.0);
    // At most four rows; a row is drawn only while it ends above a margin of size / 14, so short
    // windows get fewer rows.
    for (int i = 0; i < 4 && y + stroke < inside.bottom() - size / 14.0; ++i, y += step) {
        painter.fillRect(QRectF(left, y, stroke * 1.5, stroke), kFrame);
        // Problems alternate between 36% and 28% of the width; each answer line starts two strokes
        // after its problem, one stroke lower, and ends size / 12 short of the right side.
        const double problem = std::round(inside.width() * (i % 2 == 0 ? 0.36 : 0.28));
        painter.fillRect(QRectF(left + stroke * 3, y, problem, stroke), QColor(0x8a, 0x9b, 0xa6));
        const double answer = left + stroke * 3 + problem + stroke * 2;
        painter.fillRect(QRectF(answer, y + stroke, inside.right() - answer - std::round(size / 12.0), stroke),
                         kOrangeDeep);
    }
}

void PaintIcon(QImage &canvas, const QColor &light, const QColor &deep, Inside content) {
    // Only the width is read; the bottom is worked out from it as well, so the canvas is taken to
    // be square.
    const int size = canvas.width();
    const int line = Part(size, 1.0 / 32);
    const int left = Part(size, 1.0 / 16);
    const int top = Part(size, 2.0 / 16);
    const int right = size - left;
    const int bottom = size - Part(size, 2.0 / 16);
    const int bar = std::max(3, Part(size, 3.5 / 16));
    // Below 32 pixels the corners stay square.
    const double corner = size >= 32 ? size / 40.0 : 0;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF window(left, top, right - left, bottom - top);
    if (size >= 32) {
        // A soft shadow below the window at the larger sizes.
        for (int i = 3; i >= 1; --i) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 18));
            painter.drawRoundedRect(
                window.translated(0, size / 64.0 * i).adjusted(-i * size / 128.0, 0, i * size / 128.0, 0), corner + i,
                corner + i);
        }
    }
    QPainterPath frame;
    frame.addRoundedRect(window, corner, corner);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFrame);
    painter.drawPath(frame);
    const QRectF inside = window.adjusted(line, line, -line, -line);
    QPainterPath body;
    // The body is inset by one frame line and its corners shrink by the same amount, which leaves
    // an even border of frame colour.
    body.addRoundedRect(inside, std::max(0.0, corner - line), std::max(0.0, corner - line));
    // The clip stays set, so the bar, the separator and the contents all keep inside the rounded
    // body.
    painter.setClipPath(body);
    painter.fillRect(inside, Qt::white);
    QLinearGradient cyan(inside.topLeft(), QPointF(inside.left(), inside.top() + bar));
    cyan.setColorAt(0, light);
    cyan.setColorAt(1, deep);
    painter.fillRect(QRectF(inside.left(), inside.top(), inside.width(), bar), cyan);
    // A frame-coloured line separates the title bar from the body.
    painter.fillRect(QRectF(inside.left(), inside.top() + bar, inside.width(), line), kFrame);
    if (size >= 32) {
        // The title bar's buttons: three small white squares at its right end.
        const double button = std::max(2.0, std::round(bar * 0.44));
        const double gap = std::max(1.0, std::round(button * 0.45));
        const double y = inside.top() + std::round((bar - button) / 2);
        // Buttons are laid from the right end leftwards; at size 32 with bar 7, each is 3 pixels
        // with gaps of 1, centred 2 pixels down.
        double x = inside.right() - gap - button;
        for (int i = 0; i < 3; ++i, x -= button + gap) {
            painter.fillRect(QRectF(x, y, button, button), QColor(255, 255, 255, 235));
        }
        if (content == Inside::Problems) {
            PaintProblemRows(painter, inside, bar + line, size);
            // The worksheet icon leaves here, after its rows, so it gets no text lines; below 32
            // pixels neither icon draws any contents.
            return;
        }
        // Lines of text in the window, in pale grey.
        const double textLine = std::max(1.0, std::round(size / 32.0));
        double ty = inside.top() + bar + line + std::round(size / 10.0);
        // Up to four grey lines, each size / 8.5 below the last, alternating long and short,
        // stopping before a margin of size / 12.
        for (int i = 0; i < 4 && ty + textLine < inside.bottom() - size / 12.0; ++i, ty += std::round(size / 8.5)) {
            const double width = inside.width() * (i % 2 == 0 ? 0.7 : 0.55) - size / 8.0;
            painter.fillRect(QRectF(inside.left() + std::round(size / 10.0), ty, std::round(width), textLine),
                             QColor(0xc9, 0xd6, 0xde));
        }
    }
}

} // namespace

void PaintWindowIcon(QImage &canvas) { PaintIcon(canvas, kCyanLight, kCyanDeep, Inside::Text); }

void PaintWorksheetIcon(QImage &canvas) { PaintIcon(canvas, kOrangeLight, kOrangeDeep, Inside::Problems); }

} // namespace quorvel::art
