// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/png_output.h"

#include "art/palette_reduction.h"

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
    // Written beside the target and renamed over it once flushed and closed: QImageWriter on a
    // file name leaves the closing unchecked, and a full disk would leave half a picture behind.
    QSaveFile file(path);
    QImageWriter writer(&file, "png");
    writer.setQuality(0); // for PNG: the strongest zlib compression
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    if (!writer.write(CompactForm(image, storage))) {
        if (error) *error = writer.errorString();
        return false;
    }
    if (file.commit()) return true;
    if (error) *error = file.errorString();
    return false;
}

} // namespace quorvel::art
