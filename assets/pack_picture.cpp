// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// pack_picture IN.png OUT: writes the picture of IN in the form the program holds it in
// (picture_pixels.h). Runs at build time; the PNG files stay what is committed.

#include "assets/picture_pixels.h"

#include <QFile>
#include <QImage>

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
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(quorvel::picture_pixels::Pack(image)) < 0 ||
        !out.flush()) {
        std::fprintf(stderr, "pack_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
