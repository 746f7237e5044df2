// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace quorvel::art {

// How faithfully a picture is stored.
enum class Storage {
    Exact,   // every pixel as drawn
    Palette, // at most 256 colours (see ReduceToPalette), for pictures where that cannot be seen
};

// The form in which `image` is stored: as a palette when it has at most 256 colours (or `storage`
// allows reducing it to one), without an alpha channel when it is opaque.
QImage CompactForm(const QImage &image, Storage storage);

// Writes CompactForm(image, storage) to `path` as PNG at the strongest compression, whole or not
// at all: on failure the file at `path` is as it was, and false is returned with the reason in
// `error`.
bool WriteCompactPng(const QImage &image, Storage storage, const QString &path, QString *error);

} // namespace quorvel::art
