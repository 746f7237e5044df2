// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/contact_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace quorvel::art {
namespace {

constexpr int kMargin = 16;
constexpr int kCaption = 18;  // the height of the line of a picture's name above it
constexpr int kBaseline = 12; // of that line, from its top
const QColor kSheet(0xd9, 0xd9, 0xd9);
const QColor kButtonFace(0xf0, 0xf0, 0xf0);

// One picture on the sheet, under its caption.
struct Item {
    QString caption;
    QImage image;
};
using Row = std::vector<Item>;

// The button the window puts a face on: white, or button-face grey for Close Rules.
QImage OnButton(const QImage &face, bool closeRules) {
    const QSize logical = face.deviceIndependentSize().toSize();
    const QSize button = closeRules ? QSize(121, 65) : QSize(logical.width() + 5, logical.height() + 3);
    QImage shown(button * static_cast<int>(face.devicePixelRatio()), QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(face.devicePixelRatio());
    shown.fill(closeRules ? kButtonFace : Qt::white);
    QPainter painter(&shown);
    painter.drawImage(QPointF((button.width() - logical.width()) / 2.0, (button.height() - logical.height()) / 2.0),
                      face);
    return shown;
}

// A button face on its button as the window shows it, pixel for pixel.
Item FaceOnButton(const PictureFile &file, bool twin) {
    QImage withRatio = file.image;
    withRatio.setDevicePixelRatio(twin ? 2 : 1);
    QImage button = OnButton(withRatio, file.fileName.startsWith(QStringLiteral("face_close")));
    button.setDevicePixelRatio(1);
    return {QStringLiteral("on its button"), button};
}

// A row for each picture, which its @2x twin joins, as the sizes of the drill's window icon all
// join the row of its first size; a button face is followed by the same on its button.
std::vector<Row> Rows(const std::vector<PictureFile> &files) {
    std::vector<Row> rows;
    for (const PictureFile &file : files) {
        QImage image = file.image;
        image.setDevicePixelRatio(1); // shown pixel for pixel
        const bool twin = file.fileName.contains(QLatin1Char('@'));
        const bool icon = file.fileName.startsWith(QStringLiteral("icon_"));
        const bool iconAfterIcon = icon && !rows.empty() &&
                                   rows.back().back().caption.startsWith(QStringLiteral("icon_"));
        if (rows.empty() || !(twin || iconAfterIcon)) rows.emplace_back();
        rows.back().push_back({file.fileName, image});
        if (file.fileName.startsWith(QStringLiteral("face_"))) rows.back().push_back(FaceOnButton(file, twin));
    }
    return rows;
}

int ColumnWidth(const Item &item, const QFontMetrics &metrics) {
    return std::max(item.image.width(), metrics.horizontalAdvance(item.caption));
}

int RowHeight(const Row &row) {
    int height = 0;
    for (const Item &item : row) height = std::max(height, item.image.height());
    return kCaption + height;
}

QSize SheetSize(const std::vector<Row> &rows, const QFontMetrics &metrics) {
    int width = 0;
    int height = kMargin;
    for (const Row &row : rows) {
        int rowWidth = kMargin;
        for (const Item &item : row) rowWidth += ColumnWidth(item, metrics) + kMargin;
        width = std::max(width, rowWidth);
        height += RowHeight(row) + kMargin;
    }
    return {width, height};
}

} // namespace

QImage ContactSheet(const std::vector<PictureFile> &files) {
    const std::vector<Row> rows = Rows(files);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    QImage sheet(SheetSize(rows, metrics), QImage::Format_RGB32);
    sheet.fill(kSheet);
    QPainter painter(&sheet);
    painter.setFont(font);
    int top = kMargin;
    for (const Row &row : rows) {
        int left = kMargin;
        for (const Item &item : row) {
            painter.drawText(left, top + kBaseline, item.caption);
            painter.drawImage(left, top + kCaption, item.image);
            left += ColumnWidth(item, metrics) + kMargin;
        }
        top += RowHeight(row) + kMargin;
    }
    return sheet;
}

} // namespace quorvel::art
