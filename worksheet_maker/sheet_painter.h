// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The page painter inside SheetPages and PaintSheet: it lays the whole sheet out once (the type,
// the columns, the blanks, which rows go on which page), then paints any page.

#include "worksheet_maker/piece_setter.h"
#include "worksheet_maker/sheet_layout.h"
#include "worksheet_maker/sheet_type.h"

#include <QStringList>

#include <optional>
#include <span>

namespace quorvel {

// One problem, or one answer of the list key, set in lines under its number.
struct Block {
    const SheetProblem *problem = nullptr;
    QString number;
    std::vector<SetLine> lines;
    double height = 0;
};

// One version's problems, or its answers on the list key, in rows of `columns` blocks.
struct Section {
    const SheetVersion *version = nullptr;
    bool key = false;
    QString heading; // over the first row: "Version B" on the list key, direction lines (one a line) on a sheet
    std::size_t columns = 1;
    std::vector<Block> blocks;
    std::vector<double> rowAscents, rowHeights; // the first lines of a row share their baseline

    std::size_t Rows() const { return rowHeights.size(); }
    std::size_t RowStart(std::size_t row) const { return row * columns; }
    std::size_t RowEnd(std::size_t row) const { return std::min(blocks.size(), (row + 1) * columns); }
};

struct PlacedRow {
    const Section *section = nullptr;
    std::size_t row = 0;
    double top = 0; // of the row's blocks, under the heading when it has one
    bool heading = false;
};

enum class PageKind { Problems, ListKey, InPlaceKey, WorkedKey };

// One line of a worked key where it goes on its page: a problem's number on its first line, the
// part just worked marked; or a version's heading.
struct WorkedPlacedLine {
    QString number; // "12.", or the heading's text
    SetLine pieces;
    std::vector<bool> marked;
    double x = 0, baseline = 0;
    bool heading = false;
};

struct Page {
    PageKind kind = PageKind::Problems;
    const SheetVersion *version = nullptr; // none on a list key's page, which versions share
    bool first = false;                    // the first page of a version: Class, Date, score box, instructions
    int number = 0, of = 0;
    std::vector<PlacedRow> rows;
    std::vector<WorkedPlacedLine> worked; // a worked key's page
};

class Painter {
public:
    Painter(QPagedPaintDevice &device, const SheetContent &content);

    void LayOut(SheetPart part, const LayoutProgress &progress = {});
    int Paint(SheetPart part);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    bool KeyPage(int page) const { return pages_.at(static_cast<std::size_t>(page)).kind != PageKind::Problems; }
    bool StartsASheet(int page) const {
        const Page &at = pages_.at(static_cast<std::size_t>(page));
        return at.kind == PageKind::Problems && at.first;
    }
    void PaintPageAt(QPainter &painter, int page) const {
        PaintPage(painter, pages_.at(static_cast<std::size_t>(page)));
    }

private:
    struct Setters {
        PieceSetter problems, answers, keys;
    };
    struct Blank {
        QString underscores;
        bool ownLine = false;
        bool stacked = false; // some answer of the sheet is a fraction
    };

    // Laying out.
    double Mm(double mm) const { return mm * unitsPerMm_; }
    void SetType(std::size_t columns);
    std::size_t ChooseColumns();
    Blank ChooseBlank() const;
    double TextWidth(bool key) const;
    double NumberWidth(bool key) const;
    double ColumnWidth(bool key) const { return area_.width() / static_cast<double>(key ? keyColumns_ : columns_); }
    std::size_t FitKeyColumns() const;
    Block ProblemBlock(const SheetProblem &problem, const Blank &blank) const;
    Block KeyBlock(const SheetProblem &problem) const;
    void MeasureRows(Section &section) const;
    double HeaderHeight(PageKind kind, bool first) const;
    double HeadingHeight(const QString &heading = {}) const;
    QStringList FootLines() const;
    void PlanProblemPages(std::span<const Section> sections, PageKind kind);
    void PlanListKeyPages();
    std::size_t WorkedColumns(double widestUnit) const;
    void PlanWorkedKeyPages();
    void PlacePages(std::vector<Page> &&pages);

    // Painting.
    void PaintPage(QPainter &painter, const Page &page) const;
    double PaintTitle(QPainter &painter, const Page &page) const;
    void PaintFields(QPainter &painter, const Page &page, double y) const;
    void PaintRow(QPainter &painter, const Page &page, const PlacedRow &placed) const;
    void PaintAnswerInBlank(QPainter &painter, const Block &block, double left, double baseline) const;
    void PaintFoot(QPainter &painter, const Page &page) const;
    void PaintWorkedLine(QPainter &painter, const WorkedPlacedLine &line) const;
    QChar VersionLetter(const Page &page) const;
    QString CornerText(const Page &page) const;
    double CornerWidth() const;
    double TitleWidth() const { return area_.width() * kTitleShare; }
    // The title's width on a page of `kind`, narrower than TitleWidth where the corner's words
    // (longer in some languages) would reach into it. A key in place, which is the sheet's pages
    // again, and the sheet share one width, as do the list and worked keys.
    double TitleWidthBeside(PageKind kind) const;

    QPagedPaintDevice &device_;
    const SheetContent &content_;
    QString sheetCode_;
    double unitsPerMm_;
    QRectF area_;
    std::size_t columns_ = 2, keyColumns_ = 4;
    SheetFonts fonts_;
    std::optional<Setters> setters_;
    QStringList footLines_;
    double areaBottom_ = 0; // the rows' room ends here, above the foot
    std::vector<Section> problemSections_, keySections_;
    std::vector<std::size_t> versionSections_; // where each version's problem sections begin
    std::vector<Page> pages_;
};

} // namespace quorvel
