// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Laying a sheet out: the type and columns, the blanks, and the pages' rows.

#include "worksheet_maker/sheet_painter.h"

#include "worksheet_maker/sheet_words.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// The most lines a problem may take in its column, so that a row still leaves room to work.
constexpr std::size_t kMostLines = 3;

} // namespace

Painter::Painter(QPagedPaintDevice &device, const SheetContent &content)
    : device_(device), content_(content),
      sheetCode_(content.sheetCode.isEmpty() ? SheetCodeOf(content.command) : content.sheetCode),
      unitsPerMm_(device.logicalDpiX() / 25.4), area_(PaintRectOf(content.paper, unitsPerMm_)),
      fonts_(content.columns, content.printSize) {
    SetType(static_cast<std::size_t>(std::max(1, content.columns)));
}

void Painter::SetType(std::size_t columns) {
    columns_ = columns;
    fonts_ = SheetFonts(static_cast<int>(columns), content_.printSize);
    setters_.emplace(Setters{
        PieceSetter(fonts_.problem, fonts_.fraction, fonts_.exponent, &device_, unitsPerMm_),
        PieceSetter(fonts_.answer, fonts_.answerFraction, fonts_.answerExponent, &device_, unitsPerMm_),
        PieceSetter(fonts_.key, fonts_.keyFraction, fonts_.keyExponent, &device_, unitsPerMm_),
    });
}

double Painter::NumberWidth(bool key) const {
    const PieceSetter &setter = key ? setters_->keys : setters_->problems;
    return setter.metrics().horizontalAdvance(QStringLiteral("1000.")) + Mm(key ? 1.5 : 3);
}

double Painter::TextWidth(bool key) const { return ColumnWidth(key) - NumberWidth(key) - Mm(2); }

// The teacher's columns, or at larger print as many as leave every problem three lines at most.
std::size_t Painter::ChooseColumns() {
    for (std::size_t columns = columns_;; --columns) {
        SetType(columns);
        const PieceSetter &setter = setters_->problems;
        const double width = TextWidth(false);
        // Room for the shortest blank, and no part of a problem wider than its column.
        bool fits = setter.Width(
                        SetPiece{SetPiece::Kind::Blank, QStringLiteral(" = ________"), {}, {}, false, false}) <= width;
        for (const auto &version : content_.versions)
            for (const auto &problem : version.problems) {
                const auto lines = BreakIntoLines(ProblemPieces(problem.state.problem, content_.notation), setter,
                                                  width);
                fits = fits && lines.size() <= kMostLines &&
                       std::all_of(lines.begin(), lines.end(),
                                   [&](const SetLine &line) { return setter.Width(line) <= width; });
            }
        if (fits) return columns;
        if (columns == 1)
            throw SheetError(QCoreApplication::translate("SheetMaker",
                                                         "A problem with this many numbers needs more than three "
                                                         "lines across the page; choose fewer numbers or a smaller "
                                                         "print size.")
                                 .toStdString());
        if (content_.printSize == PrintSize::Normal) {
            const QString fewer = columns == 2 ? QCoreApplication::translate("SheetMaker", "one column (--columns 1)")
                                               : QCoreApplication::translate("SheetMaker",
                                                                             "fewer columns (--columns %1 or less)")
                                                     .arg(columns - 1);
            //: %1 is the number of columns; %2 is "one column (--columns 1)" or "fewer columns (--columns 2 or less)".
            throw SheetError(QCoreApplication::translate("SheetMaker",
                                                         "A problem with this many numbers needs more than three "
                                                         "lines in a column of %1; choose %2 or fewer numbers.")
                                 .arg(columns)
                                 .arg(fewer)
                                 .toStdString());
        }
    }
}

// One blank for the whole sheet: long enough for the longest answer, and after every problem on its
// last line when every one leaves room for it there, else on a line of its own under every one.
Painter::Blank Painter::ChooseBlank() const {
    const PieceSetter &setter = setters_->problems;
    const double underscore = setter.metrics().horizontalAdvance(QStringLiteral("_"));
    double widest = 0;
    bool stacked = false;
    for (const auto &version : content_.versions)
        for (const auto &problem : version.problems) {
            const SetLine answer = WrittenAnswerPieces(problem.answer, content_.notation);
            widest = std::max(widest, setters_->answers.Width(answer));
            stacked = stacked || Stacked(answer);
        }
    const double room = TextWidth(false) - setter.metrics().horizontalAdvance(QStringLiteral(" = "));
    const int fits = std::max(1, static_cast<int>(room / underscore));
    const int count = std::min(fits, std::max(8, static_cast<int>(std::ceil(widest / underscore)) + 2));
    Blank blank{QString(count, u'_'), false, stacked};
    const SetPiece inLine{SetPiece::Kind::Blank, QStringLiteral(" = ") + blank.underscores, {}, {}, true, false};
    for (const auto &version : content_.versions)
        for (const auto &problem : version.problems) {
            const auto lines = BreakIntoLines(ProblemPieces(problem.state.problem, content_.notation), setter,
                                              TextWidth(false));
            if (setter.Width(lines.back()) + setter.Width(inLine) > TextWidth(false)) blank.ownLine = true;
        }
    return blank;
}

Block Painter::ProblemBlock(const SheetProblem &problem, const Blank &blank) const {
    const PieceSetter &setter = setters_->problems;
    auto lines = BreakIntoLines(ProblemPieces(problem.state.problem, content_.notation), setter, TextWidth(false));
    const QString equals = blank.ownLine ? QStringLiteral("= ") : QStringLiteral(" = ");
    const SetPiece piece{SetPiece::Kind::Blank, equals + blank.underscores, {}, {}, true, blank.stacked};
    if (blank.ownLine)
        lines.push_back({piece});
    else
        lines.back().push_back(piece);
    Block block{&problem, QStringLiteral("%1.").arg(problem.state.questionNumber), std::move(lines), 0};
    block.height = LinesHeight(setter, block.lines);
    return block;
}

Block Painter::KeyBlock(const SheetProblem &problem) const {
    auto lines = BreakIntoLines(AnswerPieces(problem.answer, content_.notation), setters_->keys, TextWidth(true));
    Block block{&problem, QStringLiteral("%1.").arg(problem.state.questionNumber), std::move(lines), 0};
    block.height = LinesHeight(setters_->keys, block.lines);
    return block;
}

// As many key columns as the widest answer leaves room for, up to four.
std::size_t Painter::FitKeyColumns() const {
    double widest = 0;
    for (const auto &version : content_.versions)
        for (const auto &problem : version.problems)
            widest = std::max(widest, setters_->keys.Width(AnswerPieces(problem.answer, content_.notation)));
    const double column = widest + NumberWidth(true) + Mm(5);
    return static_cast<std::size_t>(std::clamp(static_cast<int>(area_.width() / column), 1, 4));
}

void Painter::MeasureRows(Section &section) const {
    const PieceSetter &setter = section.key ? setters_->keys : setters_->problems;
    for (std::size_t start = 0; start < section.blocks.size(); start += section.columns) {
        const std::size_t end = std::min(section.blocks.size(), start + section.columns);
        double ascent = 0, height = 0;
        for (std::size_t i = start; i < end; ++i)
            ascent = std::max(ascent, setter.Ascent(Stacked(section.blocks[i].lines.front())));
        for (std::size_t i = start; i < end; ++i) {
            const Block &block = section.blocks[i];
            height = std::max(height, block.height + ascent - setter.Ascent(Stacked(block.lines.front())));
        }
        section.rowAscents.push_back(ascent);
        section.rowHeights.push_back(height);
    }
}

// The header: the title (one or two lines) beside the corner; on a sheet's page the Name line
// (with Class, Date and the score box on the first), and there the instructions; then a rule.
double Painter::HeaderHeight(PageKind kind, bool first) const {
    const QFontMetricsF title(fonts_.title, &device_), label(fonts_.label, &device_), note(fonts_.note, &device_);
    const double toScreen = 96.0 / device_.logicalDpiX();
    const int titleLines = std::min(
        2, std::max(1, LinesOf(content_.title, fonts_.title, TitleWidthBeside(kind) * toScreen)));
    if (kind == PageKind::ListKey)
        return std::max(title.height() * titleLines, QFontMetricsF(fonts_.corner, &device_).height() * 2) + Mm(2) +
               Mm(5);
    double height = title.height() * titleLines + Mm(2) + label.height() + Mm(3);
    if (first && !content_.instructions.isEmpty())
        height += note.height() * std::max(1, LinesOf(content_.instructions, fonts_.note, area_.width() * toScreen)) +
                  Mm(1.5);
    return height + Mm(5);
}

double Painter::HeadingHeight(const QString &heading) const {
    const auto lines = static_cast<double>(std::max<qsizetype>(1, heading.count(u'\n') + 1));
    return QFontMetricsF(fonts_.heading, &device_).height() * lines + Mm(2);
}

namespace {

// The command's words as a shell reads them (a quoted value with its blanks is one word), each
// option kept with its value, so that a break never falls inside a value or between an option
// and what it is given.
QStringList CommandPieces(const QString &command) {
    QStringList words{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command[i];
        if (c == u' ' && !quoted) {
            if (!words.back().isEmpty()) words << QString();
            continue;
        }
        words.back() += c;
        if (c == u'\\' && !quoted && i + 1 < command.size())
            words.back() += command[++i];
        else if (c == u'\'')
            quoted = !quoted;
    }
    QStringList pieces;
    for (const QString &word : words) {
        if (word.isEmpty()) continue;
        if (pieces.isEmpty() || word.startsWith(u'-'))
            pieces << word;
        else
            pieces.back() += u' ' + word;
    }
    return pieces;
}

} // namespace

// The sheet code, and on the key's pages the command. The sentence breaks at blanks; the command
// only between its options, each broken line ending in a shell's line continuation, so that the
// foot pasted as printed runs the one command.
QStringList Painter::FootLines() const {
    const QFontMetricsF foot(fonts_.foot, &device_);
    const QString continuation = QStringLiteral(" \\");
    QStringList lines{QString()};
    const auto add = [&](const QString &piece, bool inCommand) {
        const QString longer = lines.back().isEmpty() ? piece : lines.back() + u' ' + piece;
        const double room = area_.width() - (inCommand ? foot.horizontalAdvance(continuation) : 0.0);
        if (!lines.back().isEmpty() && foot.horizontalAdvance(longer) > room) {
            if (inCommand) lines.back() += continuation;
            lines << piece;
        } else {
            lines.back() = longer;
        }
    };
    // The sentence is one phrase of the language's, the command in its place, wherever that is.
    const QString commandMark(QChar(0xfffc));
    const QString sentence = SheetCodeAndCommand(sheetCode_, commandMark);
    qsizetype at = sentence.indexOf(commandMark);
    if (at < 0) at = sentence.size();
    for (const QString &word : sentence.left(at).split(u' ', Qt::SkipEmptyParts)) add(word, false);
    const QStringList pieces = CommandPieces(content_.command);
    for (qsizetype i = 0; i < pieces.size(); ++i) add(pieces[i], i > 0);
    for (const QString &word : sentence.mid(at + 1).split(u' ', Qt::SkipEmptyParts)) add(word, false);
    return lines;
}

void Painter::PlacePages(std::vector<Page> &&pages) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i].number = static_cast<int>(i) + 1;
        pages[i].of = static_cast<int>(pages.size());
        pages_.push_back(std::move(pages[i]));
    }
}

// A version's problems over balanced pages, each row with the room to work under it and each
// section's direction lines kept with its first row; the key in place is the same pages again.
void Painter::PlanProblemPages(std::span<const Section> sections, PageKind kind) {
    const double room = Mm(WorkSpaceMm(content_.space));
    std::vector<PlacedRow> rows;
    std::vector<double> heights;
    for (const Section &section : sections)
        for (std::size_t row = 0; row < section.Rows(); ++row) {
            const bool heading = row == 0 && !section.heading.isEmpty();
            rows.push_back({&section, row, 0, heading});
            heights.push_back(section.rowHeights[row] + room + (heading ? HeadingHeight(section.heading) : 0));
        }
    const double firstTop = HeaderHeight(kind, true), otherTop = HeaderHeight(kind, false);
    const auto counts = BalancedRowCounts(heights, areaBottom_ - firstTop, areaBottom_ - otherTop);
    std::vector<Page> pages;
    std::size_t at = 0;
    for (const std::size_t count : counts) {
        Page page{kind, sections.front().version, pages.empty(), 0, 0, {}, {}};
        double y = page.first ? firstTop : otherTop;
        for (std::size_t i = 0; i < count; ++i, ++at) {
            PlacedRow placed = rows[at];
            placed.top = y + (placed.heading ? HeadingHeight(placed.section->heading) : 0);
            page.rows.push_back(placed);
            y += heights[at];
        }
        pages.push_back(std::move(page));
    }
    PlacePages(std::move(pages));
}

// Every version's answers in one flow, a version's heading kept with its first row.
void Painter::PlanListKeyPages() {
    const double room = Mm(3), top = HeaderHeight(PageKind::ListKey, false);
    std::vector<PlacedRow> rows;
    std::vector<double> heights;
    for (const auto &section : keySections_)
        for (std::size_t row = 0; row < section.Rows(); ++row) {
            const bool heading = row == 0 && !section.heading.isEmpty();
            rows.push_back({&section, row, 0, heading});
            heights.push_back(section.rowHeights[row] + room + (heading ? HeadingHeight() : 0));
        }
    const auto counts = BalancedRowCounts(heights, areaBottom_ - top, areaBottom_ - top);
    std::vector<Page> pages;
    std::size_t at = 0;
    for (const std::size_t count : counts) {
        Page page{PageKind::ListKey, nullptr, pages.empty(), 0, 0, {}, {}};
        double y = top;
        for (std::size_t i = 0; i < count; ++i, ++at) {
            PlacedRow placed = rows[at];
            placed.top = y + (placed.heading ? HeadingHeight() : 0);
            page.rows.push_back(placed);
            y += heights[at];
        }
        pages.push_back(std::move(page));
    }
    PlacePages(std::move(pages));
}

void Painter::LayOut(SheetPart part, const LayoutProgress &progress) {
    SetType(ChooseColumns());
    footLines_ = FootLines();
    // The foot keeps the room of the key's command on every page, so that the key in place is the
    // sheet itself, row for row.
    areaBottom_ = area_.bottom() -
                  QFontMetricsF(fonts_.foot, &device_).lineSpacing() * static_cast<double>(footLines_.size()) -
                  Mm(kFootMm);
    const Blank blank = ChooseBlank();
    keyColumns_ = FitKeyColumns();
    const double tallest = areaBottom_ - HeaderHeight(PageKind::Problems, true) - Mm(WorkSpaceMm(content_.space));
    int total = 0, done = 0;
    for (const auto &version : content_.versions) total += static_cast<int>(version.problems.size());
    for (const auto &version : content_.versions) {
        // A section of rows for each run of problems under its direction lines.
        versionSections_.push_back(problemSections_.size());
        std::size_t direction = 0;
        for (std::size_t i = 0; i < version.problems.size(); ++i) {
            QStringList heading;
            for (; direction < version.directions.size() && version.directions[direction].before == i; ++direction)
                heading << version.directions[direction].text;
            if (i == 0 || !heading.isEmpty())
                problemSections_.push_back({&version, false, heading.join(u'\n'), columns_, {}, {}, {}});
            problemSections_.back().blocks.push_back(ProblemBlock(version.problems[i], blank));
            if (progress) progress(done, total);
        }
        for (std::size_t s = versionSections_.back(); s < problemSections_.size(); ++s) {
            Section &problems = problemSections_[s];
            MeasureRows(problems);
            for (const double height : problems.rowHeights)
                if (height + (problems.heading.isEmpty() ? 0 : HeadingHeight(problems.heading)) > tallest)
                    throw SheetError(QCoreApplication::translate("SheetMaker", "A problem with this many numbers is "
                                                                               "longer than a page; choose fewer "
                                                                               "numbers.")
                                         .toStdString());
        }
        Section key{&version, true, content_.versions.size() > 1 ? version.label : QString(), keyColumns_, {}, {}, {}};
        for (const auto &problem : version.problems) {
            key.blocks.push_back(KeyBlock(problem));
            if (progress) progress(++done, total);
        }
        MeasureRows(key);
        keySections_.push_back(std::move(key));
    }
    versionSections_.push_back(problemSections_.size());
    const auto planVersions = [this](PageKind kind) {
        for (std::size_t v = 0; v + 1 < versionSections_.size(); ++v)
            PlanProblemPages(std::span<const Section>(problemSections_)
                                 .subspan(versionSections_[v], versionSections_[v + 1] - versionSections_[v]),
                             kind);
    };
    if (part != SheetPart::Key) planVersions(PageKind::Problems);
    if (part == SheetPart::Problems) return;
    if (content_.keyStyle == KeyStyle::Worked)
        PlanWorkedKeyPages();
    else if (content_.keyStyle == KeyStyle::InPlace)
        planVersions(PageKind::InPlaceKey);
    else
        PlanListKeyPages();
}

int Painter::Paint(SheetPart part) {
    LayOut(part);
    QPainter painter(&device_);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (i > 0) device_.newPage();
        PaintPage(painter, pages_[i]);
    }
    painter.end();
    return static_cast<int>(pages_.size());
}

} // namespace quorvel
