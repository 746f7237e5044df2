// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked key: each problem, then one line per step down to its answer, set in the sheet's
// notation in columns, the part just worked underlined. A problem's steps stay together in one
// column unless the problem alone is taller than a column; a line wraps only before an operator.

#include "worksheet_maker/sheet_painter.h"
#include "worksheet_maker/sheet_words.h"
#include "worksheet_maker/worked_solution.h"

#include <QPainter>

#include <algorithm>

namespace quorvel {

namespace {

const QString kMinus = QStringLiteral("\u2212");
const QChar kThinSpace(0x2009);

// In the sheet's notation: its groups of digits and decimal mark. A stacked fraction's numbers are
// never grouped: they stand alone over and under their bar.
QString DigitsOf(ExactWhole size, const SheetNotation &notation) {
    return WrittenNumber(QString::fromStdString(WholeDigits(size)), notation);
}

// "12.050": every place of the working shown, a leading zero. The places of a long product, up to
// twenty, go in groups of three as the whole part does ("450.780 224 332 559 336 4"), so that a
// student can follow them from line to line.
QString DecimalText(const WorkedNumber &number, const SheetNotation &notation) {
    QString digits = QString::fromStdString(WholeDigits(number.scaled));
    while (digits.size() <= number.places) digits.prepend(u'0');
    QString places = digits.right(number.places);
    const QString separator = notation.groupSeparator.isEmpty() ? QString(kThinSpace) : notation.groupSeparator;
    if (places.size() > 4)
        for (qsizetype at = (places.size() - 1) / 3 * 3; at > 0; at -= 3) places.insert(at, separator);
    return WrittenNumber(digits.left(digits.size() - number.places) + u'.' + places, notation);
}

// The pieces of one line of working, each piece marked when it belongs to the part just worked.
struct MarkedLine {
    SetLine pieces;
    std::vector<bool> marked;

    void Add(SetPiece piece, bool mark) {
        pieces.push_back(std::move(piece));
        marked.push_back(mark);
    }
    void AddText(const QString &text, bool mark, bool breakBefore = false) {
        Add({SetPiece::Kind::Text, text, {}, {}, breakBefore, false}, mark);
    }
};

void AddNumber(MarkedLine &line, WorkedNumber number, bool brackets, bool mark, const SheetNotation &notation) {
    const QString open = brackets ? QStringLiteral("(") : QString();
    const QString sign = number.negative ? kMinus : QString();
    // A mixed number is written as the improper fraction it is where the notation wants those.
    if (number.form == WorkedNumber::Form::Mixed && notation.fractions == FractionStyle::Improper) {
        if (const auto improper = ImproperNumerator(number.whole, number.numerator, number.denominator)) {
            number.form = WorkedNumber::Form::Fraction;
            number.numerator = *improper;
        }
    }
    switch (number.form) {
    case WorkedNumber::Form::Whole: line.AddText(open + sign + DigitsOf(number.whole, notation), mark); break;
    case WorkedNumber::Form::Decimal: line.AddText(open + sign + DecimalText(number, notation), mark); break;
    case WorkedNumber::Form::Mixed:
    case WorkedNumber::Form::Fraction: {
        QString before = open + sign;
        if (number.form == WorkedNumber::Form::Mixed) before += DigitsOf(number.whole, notation) + kThinSpace;
        if (!before.isEmpty()) line.AddText(before, mark);
        line.Add({SetPiece::Kind::Fraction,
                  {},
                  QString::fromStdString(WholeDigits(number.numerator)),
                  QString::fromStdString(WholeDigits(number.denominator)),
                  false,
                  false},
                 mark);
        break;
    }
    }
    if (brackets) line.AddText(QStringLiteral(")"), mark);
}

// The bracket of each group as the sheet prints it: ( ) for a group with no group inside, [ ] for
// one with a ( ) group inside, then { }; a bracketed negative number counts as a ( ) group.
std::vector<QString> BracketsOf(const std::vector<WorkedToken> &tokens) {
    std::vector<QString> brackets(tokens.size());
    std::vector<std::pair<std::size_t, int>> open; // index, deepest level inside
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const WorkedToken &token = tokens[i];
        if (token.kind == WorkedToken::Kind::Open) {
            open.emplace_back(i, 0);
        } else if (token.kind == WorkedToken::Kind::Close && !open.empty()) {
            const auto [at, inside] = open.back();
            open.pop_back();
            static const char *const kOpen[] = {"(", "[", "{"};
            static const char *const kClose[] = {")", "]", "}"};
            brackets[at] = QLatin1String(kOpen[inside % 3]);
            brackets[i] = QLatin1String(kClose[inside % 3]);
            if (!open.empty()) open.back().second = std::max(open.back().second, inside + 1);
        } else if (token.kind == WorkedToken::Kind::Number && !open.empty() && WrittenInBrackets(tokens, i)) {
            open.back().second = std::max(open.back().second, 1);
        }
    }
    return brackets;
}

MarkedLine WorkedPieces(const WorkedLine &worked, const SheetNotation &notation) {
    MarkedLine line;
    const std::vector<QString> brackets = BracketsOf(worked.tokens);
    if (worked.step != WorkedStep::Problem)
        line.AddText(worked.step == WorkedStep::Rounded ? QStringLiteral("\u2248 ") : QStringLiteral("= "), false);
    for (std::size_t i = 0; i < worked.tokens.size(); ++i) {
        const WorkedToken &token = worked.tokens[i];
        const bool mark = worked.step != WorkedStep::Problem && i >= worked.workedFirst && i < worked.workedLast;
        switch (token.kind) {
        case WorkedToken::Kind::Number:
            AddNumber(line, token.number, WrittenInBrackets(worked.tokens, i), mark, notation);
            break;
        case WorkedToken::Kind::Open:
        case WorkedToken::Kind::Close: line.AddText(brackets[i], mark); break;
        case WorkedToken::Kind::Square:
            line.Add({SetPiece::Kind::Exponent, QStringLiteral("2"), {}, {}, false, false}, mark);
            break;
        case WorkedToken::Kind::Operator: {
            line.AddText(u' ' + OperatorSign(token.symbol, notation) + u' ', mark, true);
            break;
        }
        }
    }
    return line;
}

MarkedLine Unmarked(const SetLine &pieces, const QString &before = QString()) {
    MarkedLine line;
    if (!before.isEmpty()) line.AddText(before, false);
    for (const auto &piece : pieces) line.Add(piece, false);
    return line;
}

// The line broken before operators into parts no wider than `width`, the parts after the first no
// wider than `width` less their `indent` (a part holds at least one unit: a number, a fraction or a
// group's bracket with what it touches, however wide).
std::vector<MarkedLine> BreakMarked(const MarkedLine &line, const PieceSetter &setter, double width,
                                    double indent = 0) {
    std::vector<MarkedLine> parts(1);
    double used = 0;
    std::size_t start = 0;
    const auto place = [&](std::size_t end) {
        double unit = 0;
        for (std::size_t i = start; i < end; ++i) unit += setter.Width(line.pieces[i]);
        if (!parts.back().pieces.empty() && used + unit > (parts.size() == 1 ? width : width - indent)) {
            parts.emplace_back();
            used = 0;
        }
        for (std::size_t i = start; i < end; ++i) parts.back().Add(line.pieces[i], line.marked[i]);
        used += unit;
        start = end;
    };
    for (std::size_t i = 1; i < line.pieces.size(); ++i)
        if (line.pieces[i].breakBefore) place(i);
    if (start < line.pieces.size()) place(line.pieces.size());
    return parts;
}

// Whether two lines of working read the same on paper, whatever part of them is underlined.
bool SameWriting(const MarkedLine &a, const MarkedLine &b) {
    const auto written = [](const MarkedLine &line) {
        QString text;
        for (const SetPiece &piece : line.pieces)
            text += piece.text + u'|' + piece.numerator + u'/' + piece.denominator;
        return text;
    };
    return written(a) == written(b);
}

// A problem's lines of working, each with whether it is a step (a step's "= " indents what wraps).
using ProblemWorking = std::vector<std::pair<MarkedLine, bool>>;

ProblemWorking WorkingOf(const SheetProblem &problem, const SheetNotation &notation) {
    ProblemWorking lines;
    if (const auto solution = WorkSolution(problem.state.problem, problem.answer)) {
        for (const WorkedLine &worked : solution->lines) {
            MarkedLine line = WorkedPieces(worked, notation);
            // The step to a mixed number says nothing where the key writes improper fractions.
            if (notation.fractions == FractionStyle::Improper && !lines.empty() &&
                SameWriting(lines.back().first, line))
                continue;
            lines.emplace_back(std::move(line), worked.step != WorkedStep::Problem);
        }
    } else {
        // Too long to work exactly: the problem and its answer alone.
        lines.emplace_back(Unmarked(ProblemPieces(problem.state.problem, notation)), false);
        lines.emplace_back(Unmarked(AnswerPieces(problem.answer, notation), QStringLiteral("= ")), true);
    }
    return lines;
}

// The widest part no break can split, its step's "= " included.
double WidestUnit(const ProblemWorking &lines, const PieceSetter &setter) {
    double widest = 0;
    for (const auto &[line, step] : lines)
        for (const auto &part : BreakMarked(line, setter, 0))
            widest = std::max(widest, setter.Width(part.pieces) + (step ? setter.Width(line.pieces.front()) : 0));
    return widest;
}

// One printed line of a problem: a line of working, or a part of one that wraps.
struct BrokenLine {
    MarkedLine line;
    double indent = 0;          // a wrapped part goes on under its "= "
    std::size_t partsAhead = 0; // on a line's first part, how many more parts its line has
};

// The lines broken to the column's width.
std::vector<BrokenLine> BrokenLines(const ProblemWorking &lines, const PieceSetter &setter, double width) {
    std::vector<BrokenLine> broken;
    for (const auto &[line, step] : lines) {
        const double indent = step ? setter.Width(line.pieces.front()) : 0;
        const auto parts = BreakMarked(line, setter, width, indent);
        for (std::size_t i = 0; i < parts.size(); ++i)
            broken.push_back({parts[i], i == 0 ? 0 : indent, i == 0 ? parts.size() - 1 : 0});
    }
    return broken;
}

// Where the worked key's lines go, column after column and page after page. A problem's lines stay
// together in one column unless the problem alone is taller than a column; then each step's
// wrapped parts stay together, and the part carried on into the next column starts with the
// problem's number and "(continued)", so that a student finds it.
class WorkedKeyFlow {
public:
    struct Geometry {
        double left = 0, columnWidth = 0, numberWidth = 0; // the first column's left edge
        double top = 0, bottom = 0, headingHeight = 0, headingBaseline = 0, gapAfterProblem = 0;
        std::size_t columns = 1;
    };
    WorkedKeyFlow(const PieceSetter &setter, const Geometry &geometry) : setter_(setter), geometry_(geometry) {
        NewPage();
    }

    // The problem's lines, under its version's heading when `heading` is not empty.
    void PlaceProblem(int number, const std::vector<BrokenLine> &lines, const QString &heading = QString()) {
        const double column = geometry_.bottom - geometry_.top;
        double height = heading.isEmpty() ? 0 : geometry_.headingHeight;
        for (const auto &line : lines) height += LineHeight(line.line.pieces);
        if (!Fits(height) && height <= column) NextColumn();
        if (!heading.isEmpty()) {
            pages_.back().worked.push_back({heading, {}, {}, ColumnLeft(), y_ + geometry_.headingBaseline, true});
            y_ += geometry_.headingHeight;
        }
        const QString label = QStringLiteral("%1.").arg(number);
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const auto &[line, indent, partsAhead] = lines[l];
            double stepHeight = Height(lines[l + partsAhead].line.pieces);
            for (std::size_t k = l; k < l + partsAhead; ++k) stepHeight += LineHeight(lines[k].line.pieces);
            if (!Fits(stepHeight < column ? stepHeight : Height(line.pieces))) {
                NextColumn();
                if (l > 0) PlaceLine(label, Unmarked({TextPiece(ContinuedLabel())}), 0);
            }
            PlaceLine(l == 0 ? label : QString(), line, indent);
        }
        y_ += geometry_.gapAfterProblem;
    }

    std::vector<Page> TakePages() { return std::move(pages_); }

private:
    static SetPiece TextPiece(const QString &text) { return {SetPiece::Kind::Text, text, {}, {}, false, false}; }
    double Height(const SetLine &pieces) const {
        const bool stacked = Stacked(pieces);
        return setter_.Ascent(stacked) + setter_.Descent(stacked);
    }
    double LineHeight(const SetLine &pieces) const { return Height(pieces) + setter_.LineGap(); }
    // Whether `height` more fits in the column; anything fits at the top of one.
    bool Fits(double height) const { return y_ + height <= geometry_.bottom || y_ <= geometry_.top; }
    double ColumnLeft() const { return geometry_.left + geometry_.columnWidth * static_cast<double>(column_); }

    void PlaceLine(const QString &number, const MarkedLine &line, double indent) {
        const double x = ColumnLeft() + geometry_.numberWidth + indent;
        pages_.back().worked.push_back(
            {number, line.pieces, line.marked, x, y_ + setter_.Ascent(Stacked(line.pieces)), false});
        y_ += LineHeight(line.pieces);
    }
    void NewPage() {
        pages_.push_back(Page{PageKind::WorkedKey, nullptr, pages_.empty(), 0, 0, {}, {}});
        column_ = 0;
        y_ = geometry_.top;
    }
    void NextColumn() {
        if (++column_ == geometry_.columns)
            NewPage();
        else
            y_ = geometry_.top;
    }

    const PieceSetter &setter_;
    const Geometry geometry_;
    std::vector<Page> pages_;
    std::size_t column_ = 0;
    double y_ = 0;
};

} // namespace

// Two columns where each number, fraction and bracketed part of every line has room in one, else one.
std::size_t Painter::WorkedColumns(double widestUnit) const {
    const double two = area_.width() / 2 - NumberWidth(true) - Mm(3);
    return content_.columns >= 2 && widestUnit <= two ? 2 : 1;
}

void Painter::PlanWorkedKeyPages() {
    const PieceSetter &setter = setters_->keys;
    // Every problem's lines first, so that the columns are chosen for the widest part of any.
    std::vector<ProblemWorking> working;
    double widestUnit = 0;
    for (const auto &version : content_.versions)
        for (const SheetProblem &problem : version.problems)
            widestUnit = std::max(widestUnit,
                                  WidestUnit(working.emplace_back(WorkingOf(problem, content_.notation)), setter));

    WorkedKeyFlow::Geometry geometry;
    geometry.columns = WorkedColumns(widestUnit);
    geometry.left = area_.left();
    geometry.columnWidth = area_.width() / static_cast<double>(geometry.columns);
    geometry.numberWidth = NumberWidth(true);
    geometry.top = HeaderHeight(PageKind::ListKey, false);
    geometry.bottom = areaBottom_;
    geometry.headingHeight = HeadingHeight();
    geometry.headingBaseline = geometry.headingHeight - Mm(2);
    geometry.gapAfterProblem = Mm(3);
    const double width = geometry.columnWidth - geometry.numberWidth - Mm(3);
    WorkedKeyFlow flow(setter, geometry);

    auto next = working.begin();
    for (const auto &version : content_.versions) {
        const bool heading = content_.versions.size() > 1;
        for (std::size_t p = 0; p < version.problems.size(); ++p) {
            flow.PlaceProblem(version.problems[p].state.questionNumber, BrokenLines(*next++, setter, width),
                              p == 0 && heading ? version.label : QString());
        }
    }
    PlacePages(flow.TakePages());
}

void Painter::PaintWorkedLine(QPainter &painter, const WorkedPlacedLine &line) const {
    const PieceSetter &setter = setters_->keys;
    if (line.heading) {
        painter.setFont(fonts_.heading);
        painter.drawText(QPointF(line.x, line.baseline), line.number);
        return;
    }
    if (!line.number.isEmpty()) {
        painter.setFont(setter.font());
        const double numberRight = line.x - Mm(1.5);
        painter.drawText(QPointF(numberRight - setter.metrics().horizontalAdvance(line.number), line.baseline),
                         line.number);
    }
    setter.Draw(painter, line.pieces, line.x, line.baseline);
    // The part just worked, underlined under its lowest figures.
    const bool stacked = Stacked(line.pieces);
    const double under = line.baseline + setter.Descent(stacked) + setter.LineGap() * 0.3;
    painter.save();
    painter.setPen(QPen(Qt::black, Mm(0.2)));
    double x = line.x, start = -1;
    for (std::size_t i = 0; i <= line.pieces.size(); ++i) {
        const bool marked = i < line.pieces.size() && line.marked[i];
        if (marked && start < 0) start = x;
        if (!marked && start >= 0) {
            painter.drawLine(QPointF(start, under), QPointF(x, under));
            start = -1;
        }
        if (i < line.pieces.size()) x += setter.Width(line.pieces[i]);
    }
    painter.restore();
}

} // namespace quorvel
