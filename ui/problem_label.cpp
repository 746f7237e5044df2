// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/problem_label.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {

// Points between the sizes tried, largest first.
constexpr qreal kSizeStep = 0.75;
// The longest stretch of a problem that can matter for the lines of one box.
constexpr qsizetype kEnoughCharacters = 400;

bool IsSign(QChar c) {
    return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/');
}

bool IsNumberCharacter(QChar c) { return c.isDigit() || c == QLatin1Char('.'); }

// The length of a bracketed number starting at `at` ("(-3)", "( 7)", "( 2 3/4)"), or 0.
qsizetype BracketedNumberLength(const QString &text, qsizetype at) {
    if (text[at] != QLatin1Char('(')) return 0;
    bool digits = false;
    for (qsizetype i = at + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(')')) return digits ? i + 1 - at : 0;
        if (IsNumberCharacter(c)) {
            digits = true;
        } else if (!IsSign(c) && c != QLatin1Char(' ')) {
            return 0;
        }
    }
    return 0;
}

// A line as drawn: without the blanks at its ends.
QString Trimmed(const QString &line) { return line.trimmed(); }

// Puts the pieces into lines no wider than `width`, as many to a line as fit; stops once there are
// more than `maxLines`.
QStringList BreakIntoLines(const QStringList &pieces, const QFontMetricsF &metrics, qreal width, qsizetype maxLines) {
    QStringList lines;
    QString line;
    for (const QString &piece : pieces) {
        const QString longer = line + piece;
        if (line.isEmpty() || metrics.horizontalAdvance(Trimmed(longer)) <= width) {
            line = longer;
            continue;
        }
        lines << Trimmed(line);
        if (lines.size() > maxLines) return lines;
        line = piece;
    }
    if (!Trimmed(line).isEmpty() || lines.isEmpty()) lines << Trimmed(line);
    return lines;
}

qsizetype LinesThatFit(const QFontMetricsF &metrics, qreal height) {
    if (metrics.height() > height) return 0;
    return 1 + static_cast<qsizetype>(std::floor((height - metrics.height()) / metrics.lineSpacing()));
}

bool FitsWidth(const QStringList &lines, const QFontMetricsF &metrics, qreal width) {
    for (const QString &line : lines)
        if (metrics.horizontalAdvance(line) > width) return false;
    return true;
}

} // namespace

QStringList ProblemPieces(const QString &problem) {
    QStringList pieces;
    QString piece;
    qsizetype i = 0;
    while (i < problem.size()) {
        const qsizetype bracketed = BracketedNumberLength(problem, i);
        qsizetype length = bracketed;
        if (length == 0) {
            length = 1;
            while (IsNumberCharacter(problem[i]) && i + length < problem.size() &&
                   IsNumberCharacter(problem[i + length]))
                ++length;
        }
        // A square belongs to the number it squares.
        if (problem.mid(i + length, 2) == QLatin1String("^2")) length += 2;
        const QString unit = problem.mid(i, length);
        i += length;
        piece += unit;
        // A line may break after a sign or a blank, but not before a further blank, nor between
        // a sign and the blank that stands for the plus of its number ("+ 97").
        const QString before = problem.left(i - length).trimmed();
        const bool afterTerm = !before.isEmpty() && !IsSign(before.back());
        const bool breakable = unit.size() == 1 && (IsSign(unit[0]) || (unit[0] == QLatin1Char(' ') && afterTerm));
        if (breakable && (i == problem.size() || problem[i] != QLatin1Char(' '))) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty()) pieces << piece;
    return pieces;
}

ProblemLayout LayOutProblem(const QString &problem, const QFont &font, const QSize &box, qreal smallestPoints) {
    ProblemLayout layout{font, {problem}, true};
    const QFontMetricsF full(font);
    if (full.horizontalAdvance(problem) <= box.width()) return layout;

    // Only the start of a very long problem can be shown; the rest need not be laid out.
    const QString start = problem.left(kEnoughCharacters);
    const QStringList pieces = ProblemPieces(start);
    for (qreal points = font.pointSizeF(); points >= smallestPoints - 0.01; points -= kSizeStep) {
        QFont smaller = font;
        smaller.setPointSizeF(points);
        const QFontMetricsF metrics(smaller);
        const qsizetype room = LinesThatFit(metrics, box.height());
        if (room == 0) break;
        const QStringList lines = BreakIntoLines(pieces, metrics, box.width(), room);
        layout.font = smaller;
        // A single piece wider than the box (a number of many digits) cannot be broken: it is cut.
        if (lines.size() <= room && start.size() == problem.size() && FitsWidth(lines, metrics, box.width())) {
            layout.lines = lines;
            return layout;
        }
        layout.lines = lines.mid(0, room);
    }

    // Even the smallest size cannot hold it all: the lines that fit, the last one ending in "…".
    layout.whole = false;
    const QFontMetricsF metrics(layout.font);
    if (layout.lines.isEmpty()) layout.lines << QString();
    QString rest = start;
    for (qsizetype l = 0; l + 1 < layout.lines.size(); ++l) {
        rest = rest.mid(rest.indexOf(layout.lines[l]) + layout.lines[l].size());
    }
    layout.lines.last() = metrics.elidedText(Trimmed(rest), Qt::ElideRight, box.width());
    return layout;
}

ProblemLabel::ProblemLabel(QWidget *parent) : QLabel(parent) {}

ProblemLayout ProblemLabel::Layout() const {
    return LayOutProblem(text(), font(), contentsRect().size(), kSmallestPoints);
}

void ProblemLabel::paintEvent(QPaintEvent *) {
    const ProblemLayout layout = Layout();
    QPainter painter(this);
    painter.setFont(layout.font);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(layout.font);
    QRectF line = contentsRect();
    line.setHeight(metrics.height());
    for (const QString &text : layout.lines) {
        painter.drawText(line, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
        line.translate(0, metrics.lineSpacing());
    }
}

} // namespace quorvel
