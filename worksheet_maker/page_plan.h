// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the rows of a sheet go: over the fewest pages, each row with its room to work under it, the
// last row of a page included, and the pages' rows differing by at most one.

#include <QString>

#include <cstddef>
#include <vector>

namespace quorvel {

// How many rows go on each page. `rowHeights` are the rows' heights with the room under each;
// `firstRoom` is the height the first page has for rows, `otherRoom` that of each later page. Every
// row must fit a page by itself.
std::vector<std::size_t> BalancedRowCounts(const std::vector<double> &rowHeights, double firstRoom, double otherRoom);

// A short code for a sheet, the same for the same command ("7QK-M4X"): on the students' pages and
// on the key's, so that a sheet found later finds its key. Letters and figures that cannot be taken
// for one another.
QString SheetCodeOf(const QString &command);

} // namespace quorvel
