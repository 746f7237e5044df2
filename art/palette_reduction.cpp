// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/palette_reduction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace quorvel::art {
namespace {

constexpr std::size_t kColours = 256;
// The eye tells greens apart best and blues least; alpha matters like a colour.
constexpr std::array<std::int64_t, 4> kWeights{3, 4, 2, 3};

using Channels = std::array<int, 4>; // red, green, blue, alpha
// Every colour of a picture with the number of its pixels, ordered by QRgb value so that the
// palette does not depend on the order in which the pixels are met.
using Histogram = std::map<QRgb, std::int64_t>;

Channels Split(QRgb colour) { return {qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour)}; }

struct Entry {
    Channels colour;
    std::int64_t count;
};

// A box of colours in the histogram: entries [first, last).
struct Box {
    std::size_t first;
    std::size_t last;
    std::int64_t pixels;
    int channel; // the channel along which its colours spread most, weighted
    std::int64_t spread;
};

Box Measure(const std::vector<Entry> &entries, std::size_t first, std::size_t last) {
    Box box{first, last, 0, 0, 0};
    Channels low{255, 255, 255, 255};
    Channels high{0, 0, 0, 0};
    for (std::size_t i = first; i < last; ++i) {
        box.pixels += entries[i].count;
        for (std::size_t c = 0; c < 4; ++c) {
            low[c] = std::min(low[c], entries[i].colour[c]);
            high[c] = std::max(high[c], entries[i].colour[c]);
        }
    }
    for (int c = 0; c < 4; ++c) {
        const auto index = static_cast<std::size_t>(c);
        const std::int64_t spread = (high[index] - low[index]) * kWeights[index];
        if (spread > box.spread) {
            box.spread = spread;
            box.channel = c;
        }
    }
    return box;
}

std::int64_t Distance(const Channels &a, const Channels &b) {
    std::int64_t sum = 0;
    for (std::size_t c = 0; c < 4; ++c) {
        const std::int64_t d = a[c] - b[c];
        sum += d * d * kWeights[c];
    }
    return sum;
}

Histogram HistogramOf(const QImage &source) {
    Histogram histogram;
    for (int row = 0; row < source.height(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(row));
        for (int column = 0; column < source.width(); ++column) ++histogram[line[column]];
    }
    return histogram;
}

// Sorts the entries of `box` along its widest channel (ties by the whole colour, so the order is
// always the same) and splits them where half its pixels lie on either side; each half keeps at
// least one colour.
std::pair<Box, Box> SplitAtMedian(std::vector<Entry> &entries, const Box &box) {
    const auto channel = static_cast<std::size_t>(box.channel);
    const auto begin = entries.begin() + static_cast<std::ptrdiff_t>(box.first);
    const auto end = entries.begin() + static_cast<std::ptrdiff_t>(box.last);
    std::sort(begin, end, [channel](const Entry &a, const Entry &b) {
        return a.colour[channel] != b.colour[channel] ? a.colour[channel] < b.colour[channel] : a.colour < b.colour;
    });
    std::size_t middle = box.first;
    for (std::int64_t seen = 0; middle < box.last - 1 && seen + entries[middle].count <= box.pixels / 2; ++middle)
        seen += entries[middle].count;
    middle = std::max(middle, box.first + 1);
    return {Measure(entries, box.first, middle), Measure(entries, middle, box.last)};
}

// Splits the box that holds the most pixels times spread until there are enough boxes or none can
// be split: the boxes of colours that share a palette entry.
std::vector<Box> MedianCut(std::vector<Entry> &entries) {
    if (entries.empty()) return {};
    std::vector<Box> boxes{Measure(entries, 0, entries.size())};
    while (boxes.size() < kColours) {
        const auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            return a.spread * a.pixels < b.spread * b.pixels;
        });
        if (widest->spread == 0) break;
        auto [low, high] = SplitAtMedian(entries, *widest);
        *widest = low;
        boxes.push_back(high);
    }
    return boxes;
}

// The mean colour of the pixels in `box`, rounded.
Channels MeanColour(const std::vector<Entry> &entries, const Box &box) {
    std::array<std::int64_t, 4> sum{};
    for (std::size_t i = box.first; i < box.last; ++i)
        for (std::size_t c = 0; c < 4; ++c) sum[c] += entries[i].colour[c] * entries[i].count;
    Channels mean{};
    for (std::size_t c = 0; c < 4; ++c) mean[c] = static_cast<int>((sum[c] + box.pixels / 2) / box.pixels);
    return mean;
}

// The first of the palette's entries nearest to `colour`.
uchar Nearest(const Channels &colour, const std::vector<Channels> &palette) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < palette.size(); ++i)
        if (Distance(colour, palette[i]) < Distance(colour, palette[best])) best = i;
    return static_cast<uchar>(best);
}

// `source` with each pixel replaced by the index of the entry nearest to its colour, each colour
// looked up once.
QImage Indexed(const QImage &source, const Histogram &histogram, const std::vector<Channels> &palette) {
    std::map<QRgb, uchar> nearest;
    for (const auto &[colour, count] : histogram) nearest[colour] = Nearest(Split(colour), palette);
    QImage reduced(source.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Channels &c : palette) table.push_back(qRgba(c[0], c[1], c[2], c[3]));
    reduced.setColorTable(table);
    for (int row = 0; row < source.height(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(row));
        uchar *target = reduced.scanLine(row);
        for (int column = 0; column < source.width(); ++column) target[column] = nearest.at(line[column]);
    }
    return reduced;
}

} // namespace

QImage ReduceToPalette(const QImage &image) {
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    const Histogram histogram = HistogramOf(source);
    std::vector<Entry> entries;
    for (const auto &[colour, count] : histogram) entries.push_back({Split(colour), count});
    std::vector<Channels> palette;
    for (const Box &box : MedianCut(entries)) palette.push_back(MeanColour(entries, box));
    return Indexed(source, histogram, palette);
}

} // namespace quorvel::art
