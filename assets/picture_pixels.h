// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The form the pictures are compiled into the program in: their pixels as the screen takes them,
// so that showing a picture needs no decoding and no copy. Made at build time from the PNG files
// by pack_picture; read by the program (pictures.cpp) and by the install probe.
//
// Layout, in 32-bit words of the building machine's byte order: the magic, the width, the height,
// the QImage::Format, the number of colours, that many QRgb colours, then the rows, each padded
// to whole words. Everything is a whole number of words, so pixels stay word-aligned where the
// resource starts on a word.

#include <QByteArray>
#include <QImage>
#include <QList>

#include <cstdint>
#include <cstring>

namespace quorvel::picture_pixels {

inline constexpr std::uint32_t kMagic = 0x58505651; // "QVPX"
inline constexpr int kHeaderWords = 5;

// The packed form of `image`: palette pictures stay 8-bit with their colours (drawing looks the
// colours up), all others become the premultiplied 32-bit pixels drawing blends from.
inline QByteArray Pack(const QImage &source) {
    QImage image = source;
    if (image.format() != QImage::Format_Indexed8)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    const QList<QRgb> colours = image.colorTable();
    const std::uint32_t header[kHeaderWords] = {
        kMagic, static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height()),
        static_cast<std::uint32_t>(image.format()), static_cast<std::uint32_t>(colours.size())};
    QByteArray packed(reinterpret_cast<const char *>(header), sizeof header);
    packed.append(reinterpret_cast<const char *>(colours.constData()), colours.size() * qsizetype(sizeof(QRgb)));
    // QImage rows are already padded to whole words.
    for (int row = 0; row < image.height(); ++row)
        packed.append(reinterpret_cast<const char *>(image.constScanLine(row)), image.bytesPerLine());
    return packed;
}

// The picture held in `data` (`size` bytes, as Pack made them), as an image over those very bytes
// where they are word-aligned, else over a copy; a null image if they are no packed picture.
// The bytes must outlive the image.
inline QImage Unpack(const uchar *data, qsizetype size) {
    std::uint32_t header[kHeaderWords];
    if (size < qsizetype(sizeof header)) return {};
    std::memcpy(header, data, sizeof header);
    const auto [magic, width, height, format, colourCount] = header;
    if (magic != kMagic || width == 0 || height == 0 || colourCount > 256 ||
        (format != QImage::Format_Indexed8 && format != QImage::Format_RGB32 &&
         format != QImage::Format_ARGB32_Premultiplied))
        return {};
    const qsizetype depth = format == QImage::Format_Indexed8 ? 1 : 4;
    const qsizetype bytesPerLine = (qsizetype(width) * depth + 3) / 4 * 4;
    const qsizetype pixelsAt = qsizetype(sizeof header) + qsizetype(colourCount) * 4;
    if (size != pixelsAt + bytesPerLine * qsizetype(height)) return {};

    const uchar *pixels = data + pixelsAt;
    const auto qFormat = static_cast<QImage::Format>(format);
    QImage image = reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0
                       ? QImage(pixels, int(width), int(height), bytesPerLine, qFormat)
                       : QImage(pixels, int(width), int(height), bytesPerLine, qFormat).copy();
    if (colourCount > 0) {
        QList<QRgb> colours(colourCount);
        std::memcpy(colours.data(), data + sizeof header, colourCount * sizeof(QRgb));
        image.setColorTable(colours);
    }
    return image;
}

} // namespace quorvel::picture_pixels
