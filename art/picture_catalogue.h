// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "art/png_output.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace quorvel::art {

// The sizes at which the window icon is drawn, in pixels.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// How one picture of the program is drawn.
struct PictureRecipe {
    QString name;                              // the file name without ".png"
    QSize size;                                // in logical pixels
    bool doubled;                              // also drawn at twice the size, as name@2x.png
    std::function<void(QImage &canvas)> paint; // paints the picture on a blank canvas
    Storage storage = Storage::Exact;
};

// Every picture of the program; last the drill's window icon at each of its sizes, then the
// worksheets' window's.
const std::vector<PictureRecipe> &PictureRecipes();

// `recipe` drawn at `scale` (1 or 2) device pixels per logical pixel.
QImage DrawPicture(const PictureRecipe &recipe, int scale);

// One file of assets/: its name and its picture.
struct PictureFile {
    QString fileName;
    QImage image;
    Storage storage;
};

// Every file of assets/, drawn afresh.
std::vector<PictureFile> DrawAllPictures();

} // namespace quorvel::art
