// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_layout.h"

#include "worksheet_maker/sheet_painter.h"
#include "worksheet_maker/sheet_words.h"

#include <QStringList>

namespace quorvel {

namespace {

// Sets the paper and millimetre margins on a device, then hands layout and painting to Painter,
// while the line counters measure text at a fixed 96 units an inch so their answer does not depend
// on any device. SheetPages lays out once in its constructor and then paints any page on request;
// PaintSheet lays out and paints every page in one call.
void SetPaper(QPagedPaintDevice &device, QPageSize::PageSizeId paper) {
    device.setPageSize(QPageSize(paper));
    device.setPageMargins(PageMargins(), QPageLayout::Millimeter);
}

} // namespace

QString AnswerRule(const std::vector<SheetVersion> &versions, const SheetNotation &notation) {
    bool rounded = false, fractions = false;
    for (const auto &version : versions)
        for (const auto &problem : version.problems) {
            // Each flag stays true once set, so one approximate answer or fraction-mode problem in
            // any version is enough to state its rule.
            rounded = rounded || !problem.answer.approximate.empty();
            fractions = fractions || problem.state.fractionMode;
        }
    QStringList rules;
    if (fractions) rules << FractionRule(notation.fractions);
    if (rounded) rules << RoundingRule();
    // The fraction rule comes before the rounding rule, joined by one space; with neither, the
    // result is empty.
    return rules.join(u' ');
}

int TitleLines(const QString &title, QPageSize::PageSizeId paper, PrintSize size) {
    // At 96 units an inch, as the painter's fonts scale to any resolution; 3% kept for rounding.
    return LinesOf(title, SheetFonts(1, size).title, PaintRectOf(paper, 96 / 25.4).width() * kTitleShare * 0.97);
}

int InstructionLines(const QString &instructions, QPageSize::PageSizeId paper, PrintSize size) {
    return LinesOf(instructions, SheetFonts(1, size).note, PaintRectOf(paper, 96 / 25.4).width() * 0.97);
}

int DirectionLines(const QString &directions, QPageSize::PageSizeId paper, PrintSize size) {
    return LinesOf(directions, SheetFonts(1, size).heading, PaintRectOf(paper, 96 / 25.4).width() * 0.97);
}

SheetPages::SheetPages(QPagedPaintDevice &device, SheetContent content, SheetPart part, const LayoutProgress &progress)
    : content_(std::move(content)) {
    // The paper is set before pageLayout() is read, so layout_ holds the same paper and margins
    // the painter lays out on.
    SetPaper(device, content_.paper);
    layout_ = device.pageLayout();
    // Built from content_, because `content` has already been moved out in the initializer list.
    painter_ = std::make_unique<Painter>(device, content_);
    painter_->LayOut(part, progress);
}

SheetPages::~SheetPages() = default;

int SheetPages::Count() const { return painter_->PageCount(); }

bool SheetPages::KeyPage(int page) const { return painter_->KeyPage(page); }

bool SheetPages::StartsASheet(int page) const { return painter_->StartsASheet(page); }

void SheetPages::Paint(QPainter &painter, int page) const { painter_->PaintPageAt(painter, page); }

int PaintSheet(QPagedPaintDevice &device, const SheetContent &content, SheetPart part) {
    SetPaper(device, content.paper);
    return Painter(device, content).Paint(part);
}

} // namespace quorvel
