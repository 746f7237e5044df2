// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// pack_picture IN.png OUT: writes the picture of IN in the form the program holds it in
// (picture_pixels.h). Runs at build time; the PNG files stay what is committed.

#include "assets/picture_pixels.h"

#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack_picture IN.png OUT\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "pack_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    // Whole or not at all: a cut-off file left behind would be newer than its PNG, and the next
    // build would take it as made.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(quorvel::picture_pixels::Pack(image)) < 0 || !out.commit()) {
        std::fprintf(stderr, "pack_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
