// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The page painter of the worksheets: one painter for the PDF, the printer and a preview, driven
// by the problems' data (school notation: x and the division sign, the minus sign, brackets by
// depth, raised squares, stacked fractions, leading zeros), never by their texts.

#include "worksheet_maker/page_plan.h"
#include "worksheet_maker/set_pieces.h"
#include "worksheet_maker/sheet_choices.h"
#include "worksheet_maker/sheet_problems.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace quorvel {

// A section's direction line ("Find each sum.") over the problem it is printed before.
struct DirectionLine {
    std::size_t before = 0; // the index of that problem in the version
    QString text;
};

struct SheetVersion {
    QString label; // "Version A", or empty for a sheet of one version
    std::vector<SheetProblem> problems;
    std::vector<DirectionLine> directions; // in the order of `before`; lines before the same problem stack
};

struct SheetContent {
    QString title;
    QString instructions; // under the title on the first page: the rules of the answers, or the teacher's own
    QString command;      // the command that makes the sheet again, at the foot of the key's pages
    QString sheetCode;    // on every page, students' and key's; empty: SheetCodeOf(command)
    QPageSize::PageSizeId paper = QPageSize::A4;
    int columns = 2; // at most; larger print takes fewer when a problem would need more than three lines
    WorkSpace space = WorkSpace::Normal;
    PrintSize printSize = PrintSize::Normal;
    KeyStyle keyStyle = KeyStyle::List;
    SheetNotation notation = NotationForLanguage(u"en"); // how numbers and signs are written
    std::vector<SheetVersion> versions;
};

enum class SheetPart { Problems, Key, Both };

// Paints the sheets (every version's problem pages, then the key's pages, as `part` asks) on
// `device`, which gets the paper and margins. The painter's device may be a QPdfWriter or a
// QPrinter. Returns the number of pages. A problem too long for a page, or that would need more
// than three lines in its column, raises SheetError.
int PaintSheet(QPagedPaintDevice &device, const SheetContent &content, SheetPart part);

class Painter;

// Told as a layout goes: `done` of the sheet's `total` problems measured. It may throw to stop the
// layout, which then leaves nothing behind.
using LayoutProgress = std::function<void(int done, int total)>;

// The same pages laid out once and painted one at a time, in any order, on any painter: a
// printer asked for some of the pages, or a picture of one page for a preview. `device` gets the
// paper and margins and gives the resolution and font metrics the pages are laid out for; it must
// outlive this. A painter on another device paints the same page when that device has the same
// resolution and its origin at the top left of the margins. A problem too long for a page raises
// SheetError. `progress`, when given, is told as the layout goes.
class SheetPages {
public:
    SheetPages(QPagedPaintDevice &device, SheetContent content, SheetPart part, const LayoutProgress &progress = {});
    ~SheetPages();
    SheetPages(const SheetPages &) = delete;
    SheetPages &operator=(const SheetPages &) = delete;

    int Count() const;
    bool KeyPage(int page) const; // page from 0
    // The first page of a version's problems: what a student is handed starts there.
    bool StartsASheet(int page) const;
    void Paint(QPainter &painter, int page) const;
    const QPageLayout &Layout() const { return layout_; }
    const SheetContent &Content() const { return content_; }

private:
    SheetContent content_;
    QPageLayout layout_;
    std::unique_ptr<Painter> painter_;
};

// How many lines the title, the instructions and a direction line take across the page.
int TitleLines(const QString &title, QPageSize::PageSizeId paper, PrintSize size = PrintSize::Normal);
int InstructionLines(const QString &instructions, QPageSize::PageSizeId paper, PrintSize size = PrintSize::Normal);
int DirectionLines(const QString &directions, QPageSize::PageSizeId paper, PrintSize size = PrintSize::Normal);

// The rule for the answers that the sheet states: "Round decimal answers to the nearest thousandth."
// The rule of fractions says mixed or improper as the notation writes them.
QString AnswerRule(const std::vector<SheetVersion> &versions, const SheetNotation &notation);

} // namespace quorvel
