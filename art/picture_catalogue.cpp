// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/picture_catalogue.h"

#include "art/main_background.h"
#include "art/pinwheel.h"
#include "art/pixel_canvas.h"
#include "art/rules_background.h"
#include "art/sky_tile.h"
#include "art/window_icon.h"
#include "art/wood_plaque.h"

namespace quorvel::art {
namespace {

// Sky tiles are always doubled and keep the default Storage::Exact. `lines` and `seed` are
// captured by value, so the stored paint function does not depend on the caller's arguments.
PictureRecipe Tile(const QString &name, QSize size, const QStringList &lines, std::uint64_t seed) {
    return {name, size, true, [lines, seed](QImage &canvas) { PaintSkyTile(canvas, lines, seed); }};
}

// The order here is the order of DrawAllPictures' output. The icons are appended last, the drill's
// before the worksheets'.
std::vector<PictureRecipe> MakeRecipes() {
    const QSize face(108, 54);
    // The three large pictures (both backgrounds and the ornament row) use Storage::Palette; the
    // rest keep Storage::Exact.
    std::vector<PictureRecipe> recipes{
        {QStringLiteral("main_background"), QSize(962, 772), true, PaintMainBackground, Storage::Palette},
        Tile(QStringLiteral("face_integer"), face, {QStringLiteral("Integer")}, 101),
        Tile(QStringLiteral("face_decimal"), face, {QStringLiteral("Decimal")}, 202),
        Tile(QStringLiteral("face_fraction"), face, {QStringLiteral("Fraction")}, 303),
        Tile(QStringLiteral("face_order_of_operations"), face,
             {QStringLiteral("Order of"), QStringLiteral("Operations")}, 404),
        Tile(QStringLiteral("face_print_to_file"), face, {QStringLiteral("Print to"), QStringLiteral("File")}, 505),
        Tile(QStringLiteral("face_check"), QSize(81, 41), {QStringLiteral("Check")}, 606),
        {QStringLiteral("rules_background"), QSize(970, 635), true, PaintRulesBackground, Storage::Palette},
        {QStringLiteral("ornament"), QSize(42, 41), true, PaintOrnament},
        {QStringLiteral("ornament_row"), QSize(424, 62), true, PaintOrnamentRow, Storage::Palette},
        {QStringLiteral("face_close_rules"), QSize(118, 58), true, PaintCloseRulesPlaque},
    };
    // Icons are drawn at each listed size in real pixels and never doubled, since every size is
    // its own file.
    for (const int size : kIconSizes)
        recipes.push_back({QStringLiteral("icon_%1").arg(size), QSize(size, size), false, PaintWindowIcon});
    for (const int size : kIconSizes)
        recipes.push_back(
            {QStringLiteral("worksheet_icon_%1").arg(size), QSize(size, size), false, PaintWorksheetIcon});
    return recipes;
}

} // namespace

const std::vector<PictureRecipe> &PictureRecipes() {
    // Built on the first call only; C++ makes initialisation of a function-local static
    // thread-safe, and later calls return the same vector.
    static const std::vector<PictureRecipe> recipes = MakeRecipes();
    return recipes;
}

QImage DrawPicture(const PictureRecipe &recipe, int scale) {
    // The canvas starts transparent with devicePixelRatio `scale`, so paint functions can draw in
    // logical pixels.
    QImage canvas = NewCanvas(recipe.size, scale);
    recipe.paint(canvas);
    return canvas;
}

std::vector<PictureFile> DrawAllPictures() {
    std::vector<PictureFile> files;
    for (const PictureRecipe &recipe : PictureRecipes()) {
        files.push_back({recipe.name + QStringLiteral(".png"), DrawPicture(recipe, 1), recipe.storage});
        if (recipe.doubled)
            files.push_back({recipe.name + QStringLiteral("@2x.png"), DrawPicture(recipe, 2), recipe.storage});
    }
    return files;
}

} // namespace quorvel::art
