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
constexpr int kCaption = 18;
const QColor kSheet(0xd9, 0xd9, 0xd9);
const QColor kButtonFace(0xf0, 0xf0, 0xf0);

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

} // namespace

QImage ContactSheet(const std::vector<PictureFile> &files) {
    // Each row: a picture and, for button faces, the same on its button.
    struct Item {
        QString caption;
        QImage image;
    };
    std::vector<std::vector<Item>> rows;
    for (const PictureFile &file : files) {
        QImage image = file.image;
        image.setDevicePixelRatio(1); // shown pixel for pixel
        const bool twin = file.fileName.contains(QLatin1Char('@'));
        const bool icon = file.fileName.startsWith(QStringLiteral("icon_"));
        const bool iconAfterIcon = icon && !rows.empty() &&
                                   rows.back().back().caption.startsWith(QStringLiteral("icon_"));
        if (rows.empty() || !(twin || iconAfterIcon)) rows.emplace_back();
        rows.back().push_back({file.fileName, image});
        const bool face = file.fileName.startsWith(QStringLiteral("face_"));
        if (face) {
            QImage withRatio = file.image;
            withRatio.setDevicePixelRatio(twin ? 2 : 1);
            QImage button = OnButton(withRatio, file.fileName.startsWith(QStringLiteral("face_close")));
            button.setDevicePixelRatio(1);
            rows.back().push_back({QStringLiteral("on its button"), button});
        }
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const auto columnWidth = [&](const Item &item) {
        return std::max(item.image.width(), metrics.horizontalAdvance(item.caption));
    };
    int width = 0;
    int height = kMargin;
    for (const auto &row : rows) {
        int rowWidth = kMargin;
        int rowHeight = 0;
        for (const Item &item : row) {
            rowWidth += columnWidth(item) + kMargin;
            rowHeight = std::max(rowHeight, item.image.height());
        }
        width = std::max(width, rowWidth);
        height += kCaption + rowHeight + kMargin;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kSheet);
    QPainter painter(&sheet);
    painter.setFont(font);
    int top = kMargin;
    for (const auto &row : rows) {
        int left = kMargin;
        int rowHeight = 0;
        for (const Item &item : row) {
            painter.drawText(left, top + 12, item.caption);
            painter.drawImage(left, top + kCaption, item.image);
            left += columnWidth(item) + kMargin;
            rowHeight = std::max(rowHeight, item.image.height());
        }
        top += kCaption + rowHeight + kMargin;
    }
    return sheet;
}

} // namespace quorvel::art
