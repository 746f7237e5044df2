// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_window/sheet_preview.h"

#include "worksheet_maker/sheet_pdf.h"

#include <QPainter>

#include <cmath>
#include <new>

namespace quorvel {

PreviewPages::PreviewPages(SheetContent content, SheetPart part, const LayoutProgress &progress)
    : buffer_(&nothing_), measure_(&buffer_) {
    measure_.setResolution(kSheetPdfResolution);
    pages_ = std::make_unique<SheetPages>(measure_, std::move(content), part, progress);
}

void PreviewPages::MoveToThread(QThread *thread) {
    buffer_.moveToThread(thread);
    measure_.moveToThread(thread);
}

int PreviewPages::ProblemPages() const {
    int count = 0;
    while (count < pages_->Count() && !pages_->KeyPage(count)) ++count;
    return count;
}

namespace {

QImage DrawPage(const SheetPages &pages, int page, double dotsPerInch, qreal ratio) {
    const QPageLayout &layout = pages.Layout();
    const QRectF paper = layout.fullRect(QPageLayout::Inch);
    const double pixelsPerInch = dotsPerInch * ratio;
    QImage picture(QSize(static_cast<int>(std::lround(paper.width() * pixelsPerInch)),
                         static_cast<int>(std::lround(paper.height() * pixelsPerInch))),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter's fonts take the picture's resolution: the PDF's, scaled down, so every word is
    // as wide on the picture as on paper.
    const int dotsPerMetre = static_cast<int>(std::lround(kSheetPdfResolution / 0.0254));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        const double scale = pixelsPerInch / kSheetPdfResolution;
        painter.scale(scale, scale);
        const QMarginsF margins = layout.margins(QPageLayout::Inch);
        painter.translate(margins.left() * kSheetPdfResolution, margins.top() * kSheetPdfResolution);
        pages.Paint(painter, page);
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

QImage PagePicture(const SheetPages &pages, int page, double dotsPerInch, qreal ratio) {
    // Drawn from the window's events: too little memory shows no picture rather than ending the program.
    try {
        return DrawPage(pages, page, dotsPerInch, ratio);
    } catch (const std::bad_alloc &) {
        return {};
    }
}

} // namespace quorvel
