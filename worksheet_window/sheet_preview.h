// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pictures of a sheet's pages, laid out exactly as the PDF lays them out.

#include "worksheet_maker/sheet_layout.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>

#include <memory>

namespace quorvel {

// The pages of `content`, laid out for the PDF's resolution; nothing is written anywhere.
// `progress`, when given, is told as the layout goes (see SheetPages).
class PreviewPages {
public:
    PreviewPages(SheetContent content, SheetPart part, const LayoutProgress &progress = {});
    // Laid out in another thread, the pages are handed to `thread` (the window's) to be painted there.
    void MoveToThread(QThread *thread);
    const SheetPages &Pages() const { return *pages_; }
    int ProblemPages() const; // the problem pages come first, the key's after them

private:
    QByteArray nothing_;
    QBuffer buffer_;
    QPdfWriter measure_; // gives the PDF's resolution and font metrics; never painted on
    std::unique_ptr<SheetPages> pages_;
};

// A picture of page `page` (from 0), `dotsPerInch` logical pixels to the inch at the pixel ratio
// `ratio`: white paper, as it prints. A null picture when there is not memory enough to draw it.
QImage PagePicture(const SheetPages &pages, int page, double dotsPerInch, qreal ratio);

} // namespace quorvel
