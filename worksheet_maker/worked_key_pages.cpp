// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked key: each problem, then one line per step down to its answer, set in the sheet's
// notation in columns, the part just worked underlined. A problem's steps stay together in one
// column unless the problem alone is taller than a column; a line wraps only before an operator.

#include "worksheet_maker/sheet_painter.h"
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

// "12.050": every place of the working shown, a leading zero.
QString DecimalText(const WorkedNumber &number, const SheetNotation &notation) {
    QString digits = QString::fromStdString(WholeDigits(number.scaled));
    while (digits.size() <= number.places) digits.prepend(u'0');
    digits.insert(digits.size() - number.places, u'.');
    return WrittenNumber(digits, notation);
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

MarkedLine Unmarked(const SetLine &pieces, const QString &before = QString()) {
    MarkedLine line;
    if (!before.isEmpty()) line.AddText(before, false);
    for (const auto &piece : pieces) line.Add(piece, false);
    return line;
}

// The line broken before operators into parts no wider than `width` (a part holds at least one
// unit: a number, a fraction or a group's bracket with what it touches, however wide).
std::vector<MarkedLine> BreakMarked(const MarkedLine &line, const PieceSetter &setter, double width) {
    std::vector<MarkedLine> parts(1);
    double used = 0;
    std::size_t start = 0;
    const auto place = [&](std::size_t end) {
        double unit = 0;
        for (std::size_t i = start; i < end; ++i) unit += setter.Width(line.pieces[i]);
        if (!parts.back().pieces.empty() && used + unit > width) {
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

} // namespace

// Two columns where each number, fraction and bracketed part of every line has room in one, else one.
std::size_t Painter::WorkedColumns(double widestUnit) const {
    const double two = area_.width() / 2 - NumberWidth(true) - Mm(3);
    return content_.columns >= 2 && widestUnit <= two ? 2 : 1;
}

void Painter::PlanWorkedKeyPages() {
    const PieceSetter &setter = setters_->keys;
    // Every problem's lines first, so that the columns are chosen for the widest part of any.
    std::vector<std::vector<std::pair<MarkedLine, bool>>> unbroken; // each line, and whether it is a step
    double widestUnit = 0;
    for (const auto &version : content_.versions)
        for (const SheetProblem &problem : version.problems) {
            auto &lines = unbroken.emplace_back();
            if (const auto solution = WorkSolution(problem.state.Problem, problem.answer)) {
                for (const WorkedLine &worked : solution->lines) {
                    MarkedLine line = WorkedPieces(worked, content_.notation);
                    // The step to a mixed number says nothing where the key writes improper fractions.
                    if (content_.notation.fractions == FractionStyle::Improper && !lines.empty() &&
                        SameWriting(lines.back().first, line))
                        continue;
                    lines.emplace_back(std::move(line), worked.step != WorkedStep::Problem);
                }
            } else {
                // Too long to work exactly: the problem and its answer alone.
                lines.emplace_back(Unmarked(ProblemPieces(problem.state.Problem, content_.notation)), false);
                lines.emplace_back(Unmarked(AnswerPieces(problem.answer, content_.notation), QStringLiteral("= ")),
                                   true);
            }
            for (const auto &line : lines)
                for (const auto &part : BreakMarked(line.first, setter, 0))
                    widestUnit = std::max(widestUnit, setter.Width(part.pieces) +
                                                          (line.second ? setter.Width(line.first.pieces.front()) : 0));
        }
    const std::size_t columns = WorkedColumns(widestUnit);
    const double columnWidth = area_.width() / static_cast<double>(columns);
    const double numberWidth = NumberWidth(true), width = columnWidth - numberWidth - Mm(3);
    const double top = HeaderHeight(PageKind::ListKey, false), bottom = areaBottom_;
    const double headingHeight = HeadingHeight();

    std::vector<Page> pages;
    std::size_t column = 0;
    double y = top;
    const auto newPage = [&] {
        pages.push_back(Page{PageKind::WorkedKey, nullptr, pages.empty(), 0, 0, {}, {}});
        column = 0;
        y = top;
    };
    const auto nextColumn = [&] {
        if (++column == columns)
            newPage();
        else
            y = top;
    };
    newPage();

    std::size_t done = 0;
    for (const auto &version : content_.versions) {
        const bool heading = content_.versions.size() > 1;
        for (std::size_t p = 0; p < version.problems.size(); ++p) {
            const SheetProblem &problem = version.problems[p];
            // The problem's lines, each with its indent: a wrapped line goes on under its "= ".
            std::vector<std::pair<MarkedLine, double>> lines;
            const auto addBroken = [&](const MarkedLine &line, bool step) {
                const double indent = step ? setter.Width(line.pieces.front()) : 0;
                const auto parts = BreakMarked(line, setter, width);
                for (std::size_t i = 0; i < parts.size(); ++i) lines.emplace_back(parts[i], i == 0 ? 0 : indent);
            };
            for (const auto &line : unbroken[done++]) addBroken(line.first, line.second);
            const auto lineHeight = [&](const MarkedLine &line) {
                const bool stacked = Stacked(line.pieces);
                return setter.Ascent(stacked) + setter.Descent(stacked) + setter.LineGap();
            };
            double height = p == 0 && heading ? headingHeight : 0;
            for (const auto &line : lines) height += lineHeight(line.first);
            // A problem goes whole to the next column unless it is taller than a column.
            if (y + height > bottom && y > top && height <= bottom - top) nextColumn();
            const double left = area_.left() + columnWidth * static_cast<double>(column);
            if (p == 0 && heading) {
                pages.back().worked.push_back({version.label, {}, {}, left, y + headingHeight - Mm(2), true});
                y += headingHeight;
            }
            for (std::size_t l = 0; l < lines.size(); ++l) {
                const bool stacked = Stacked(lines[l].first.pieces);
                if (y + setter.Ascent(stacked) + setter.Descent(stacked) > bottom && y > top) nextColumn();
                const double x = area_.left() + columnWidth * static_cast<double>(column);
                WorkedPlacedLine placed{l == 0 ? QStringLiteral("%1.").arg(problem.state.QuestionNumber) : QString(),
                                        lines[l].first.pieces,
                                        lines[l].first.marked,
                                        x + numberWidth + lines[l].second,
                                        y + setter.Ascent(stacked),
                                        false};
                pages.back().worked.push_back(std::move(placed));
                y += lineHeight(lines[l].first);
            }
            y += Mm(3);
        }
    }
    PlacePages(std::move(pages));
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
