// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The page painter of the worksheets: one painter for the PDF, the printer and a preview, driven
// by the problems' data (school notation: x and the division sign, the minus sign, brackets by
// depth, raised squares, stacked fractions, leading zeros), never by their texts.

#include "worksheet_maker/sheet_options.h"
#include "worksheet_maker/sheet_problems.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

namespace quorvel {

struct SheetVersion {
    QString label; // "Version A", or empty for a sheet of one version
    std::vector<SheetProblem> problems;
};

struct SheetContent {
    QString title;
    QString instructions; // the line under the title on the first page: the rules of the answers and the teacher's
    QString command;      // the command that makes the sheet again, at the foot of every page
    QPageSize::PageSizeId paper = QPageSize::A4;
    int columns = 2;
    WorkSpace space = WorkSpace::Normal;
    std::vector<SheetVersion> versions;
};

enum class SheetPart { Problems, Key, Both };

// Paints the sheets (every version's problem pages, then every version's key pages, as `part`
// asks) on `device`, which gets the paper and margins. The painter's device may be a QPdfWriter
// or a QPrinter. Returns the number of pages. A problem too long for a page raises SheetError.
int PaintSheet(QPagedPaintDevice &device, const SheetContent &content, SheetPart part);

class Painter;

// The same pages laid out once and painted one at a time, in any order, on any painter: a
// printer asked for some of the pages, or a picture of one page for a preview. `device` gets the
// paper and margins and gives the resolution and font metrics the pages are laid out for; it must
// outlive this. A painter on another device paints the same page when that device has the same
// resolution and its origin at the top left of the margins. A problem too long for a page raises
// SheetError.
class SheetPages {
public:
    SheetPages(QPagedPaintDevice &device, SheetContent content, SheetPart part);
    ~SheetPages();
    SheetPages(const SheetPages &) = delete;
    SheetPages &operator=(const SheetPages &) = delete;

    int Count() const;
    bool KeyPage(int page) const; // page from 0
    void Paint(QPainter &painter, int page) const;
    const QPageLayout &Layout() const { return layout_; }
    const SheetContent &Content() const { return content_; }

private:
    SheetContent content_;
    QPageLayout layout_;
    std::unique_ptr<Painter> painter_;
};

// How many lines the title and the instructions take across the page.
int TitleLines(const QString &title, QPageSize::PageSizeId paper);
int InstructionLines(const QString &instructions, QPageSize::PageSizeId paper);

// The pieces a problem or answer is set in: plain text, a stacked fraction (numerator over a bar
// over the denominator) or a raised exponent.
struct SetPiece {
    enum class Kind { Text, Fraction, Exponent };
    Kind kind = Kind::Text;
    QString text;                   // Text, Exponent
    QString numerator, denominator; // Fraction
    bool breakBefore = false;       // a line may end before this piece (before an operator)
};
std::vector<SetPiece> ProblemPieces(const ProblemData &problem);
std::vector<SetPiece> AnswerPieces(const SheetAnswer &answer);

// The rule for the answers that the sheet states: "Round decimal answers to the nearest thousandth."
QString AnswerRule(const std::vector<SheetVersion> &versions);

} // namespace quorvel
