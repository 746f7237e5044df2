// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/page_plan.h"

#include <QCryptographicHash>

#include <numeric>

namespace quorvel {

namespace {

double HeightOf(const std::vector<double> &rowHeights, std::size_t first, std::size_t count) {
    return std::accumulate(rowHeights.begin() + static_cast<std::ptrdiff_t>(first),
                           rowHeights.begin() + static_cast<std::ptrdiff_t>(first + count), 0.0);
}

// The rows over exactly `pages` pages, q or q + 1 on each; empty when they do not fit so.
std::vector<std::size_t> SpreadOver(std::size_t pages, const std::vector<double> &rowHeights, double firstRoom,
                                    double otherRoom) {
    const std::size_t rows = rowHeights.size();
    const std::size_t fewer = rows / pages;
    std::size_t longer = rows % pages; // pages still to take one row more
    std::vector<std::size_t> counts;
    std::size_t at = 0;
    for (std::size_t page = 0; page < pages; ++page) {
        const double room = page == 0 ? firstRoom : otherRoom;
        const std::size_t pagesAfter = pages - 1 - page;
        std::size_t count = fewer;
        // One more here while it fits, and always when the later pages could not take the rest.
        if (longer > 0 && (longer > pagesAfter || HeightOf(rowHeights, at, fewer + 1) <= room)) count = fewer + 1;
        if (HeightOf(rowHeights, at, count) > room) return {};
        if (count > fewer) --longer;
        counts.push_back(count);
        at += count;
    }
    return counts;
}

} // namespace

std::vector<std::size_t> BalancedRowCounts(const std::vector<double> &rowHeights, double firstRoom, double otherRoom) {
    if (rowHeights.empty()) return {0};
    // The fewest pages, filling each in turn: no spread can use fewer.
    std::size_t pages = 1;
    double used = 0;
    for (const double height : rowHeights) {
        if (used > 0 && used + height > (pages == 1 ? firstRoom : otherRoom)) {
            ++pages;
            used = 0;
        }
        used += height;
    }
    for (; pages < rowHeights.size(); ++pages)
        if (auto counts = SpreadOver(pages, rowHeights, firstRoom, otherRoom); !counts.empty()) return counts;
    return std::vector<std::size_t>(rowHeights.size(), 1);
}

QString SheetCodeOf(const QString &command) {
    static const char kLetters[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const QByteArray hash = QCryptographicHash::hash(command.toUtf8(), QCryptographicHash::Sha256);
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | static_cast<quint8>(hash[i]);
    QString code;
    for (int i = 0; i < 6; ++i) {
        if (i == 3) code += u'-';
        code += QLatin1Char(kLetters[bits % 32]);
        bits /= 32;
    }
    return code;
}

} // namespace quorvel
