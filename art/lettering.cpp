// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/lettering.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace quorvel::art {
namespace {

// Always bold. Font merging is off, so a glyph missing from the face is never borrowed from
// another family. Hinting is off, so the outlines depend only on the pixel size.
QFont LetteringFont(bool italic, int pixelSize) {
    QFont font(kLetteringFamily);
    font.setBold(true);
    font.setItalic(italic);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return font;
}

// The lines set at `pixelSize`, centred on the origin.
QPainterPath SetLines(const QStringList &lines, bool italic, int pixelSize) {
    const QFont font = LetteringFont(italic, pixelSize);
    const QFontMetricsF metrics(font);
    // Lines sit 0.88 of the font's height apart, tighter than the metrics' own line spacing.
    const double lineStep = metrics.height() * 0.88;
    // Spans from the first line's cap top to the last baseline. For example, two lines with
    // capHeight 10 and lineStep 20 give 30, so the first baseline lands at -15 + 10 = -5 and the
    // second at 15.
    const double blockHeight = metrics.capHeight() + lineStep * static_cast<double>(lines.size() - 1);
    QPainterPath block;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QPainterPath line;
        line.addText(0, 0, font, lines[i]);
        const double baseline = -blockHeight / 2 + metrics.capHeight() + lineStep * static_cast<double>(i);
        // Each line is centred on its own ink, so a shorter line centres under a longer one.
        block.addPath(line.translated(-line.boundingRect().center().x(), baseline));
    }
    return block;
}

} // namespace

QString MissingLetteringFaces() {
    const QStringList installed = QFontDatabase::styles(kLetteringFamily);
    QStringList missing;
    for (const QString &style : {QStringLiteral("Bold"), QStringLiteral("Bold Italic")})
        if (!installed.contains(style)) missing << QStringLiteral("%1 %2").arg(kLetteringFamily, style);
    return missing.join(QStringLiteral(", "));
}

QPainterPath FittedLettering(const QStringList &lines, const QRectF &box, bool italic, int largest) {
    QPainterPath block;
    // Tries sizes from `largest` down one pixel at a time. If none fits, the size-6 block is
    // returned as it stands. With `largest` below 6 the loop never runs and the path stays empty.
    for (int size = largest; size >= 6; --size) {
        block = SetLines(lines, italic, size);
        const QRectF ink = block.boundingRect();
        if (ink.width() <= box.width() && ink.height() <= box.height()) break;
    }
    // SetLines centres on the origin, so moving the block to the box's centre centres it in `box`.
    return block.translated(box.center());
}

} // namespace quorvel::art
