// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/png_output.h"

#include "art/palette_reduction.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <unordered_set>

namespace quorvel::art {
namespace {

constexpr std::size_t kPaletteSize = 256;

bool FitsPalette(const QImage &image) {
    std::unordered_set<QRgb> colours;
    for (int row = 0; row < image.height(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(row));
        colours.insert(line, line + image.width());
        if (colours.size() > kPaletteSize) return false;
    }
    return true;
}

bool Opaque(const QImage &image) {
    for (int row = 0; row < image.height(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(row));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

} // namespace

QImage CompactForm(const QImage &image, Storage storage) {
    QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    straight.setDevicePixelRatio(1);
    if (storage == Storage::Palette || FitsPalette(straight)) return ReduceToPalette(straight);
    return Opaque(straight) ? straight.convertToFormat(QImage::Format_RGB32) : straight;
}

bool WriteCompactPng(const QImage &image, Storage storage, const QString &path, QString *error) {
    // Encoded in memory first, so that a full disk fails a plain checked write rather than the
    // PNG encoder midway (libpng's error path leaks Qt's row buffer). Then written beside the
    // target and renamed over it once flushed and closed: a failure leaves the old picture.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // for PNG: the strongest zlib compression
    if (!writer.write(CompactForm(image, storage))) {
        if (error) *error = writer.errorString();
        return false;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit()) return true;
    if (error) *error = file.errorString();
    return false;
}

} // namespace quorvel::art
