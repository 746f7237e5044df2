// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QStringList>

namespace quorvel {

// How a problem is drawn in a box: in `font`, one string per line, each line right-aligned.
// `whole` is false only when even the smallest font cannot hold it; the lines then show its start
// and end in "…".
struct ProblemLayout {
    QFont font;
    QStringList lines;
    bool whole = true;
};

// The pieces of a problem between which a line may break: each piece ends after an operation
// sign or a blank, so a number, a bracketed number such as "(-12.5)" or "( 2 3/4)" and a square
// such as "(-3)^2" never split. The pieces put together give the problem back.
QStringList ProblemPieces(const QString &problem);

// One line in `font` when the problem fits the width, exactly as given (it then ends next to the
// "=" as ever). Otherwise as few lines as the box holds, broken only between pieces, in `font` or,
// when `font` holds too few lines, in the largest smaller size down to `smallestPoints` that
// holds the whole problem.
ProblemLayout LayOutProblem(const QString &problem, const QFont &font, const QSize &box, qreal smallestPoints);

// The problem label: right-aligned from the top of its box, like any label, as long as the
// problem fits one line; a longer problem continues on further lines and, if need be, in a
// smaller size, so that it is always whole, or at least its start is seen. text() stays the
// problem itself, for the accessibility interface.
class ProblemLabel final : public QLabel {
    Q_OBJECT

public:
    // The smallest size a problem is drawn in, in points: still easy to read at arm's length.
    static constexpr qreal kSmallestPoints = 9.75;

    explicit ProblemLabel(QWidget *parent);

    // How the current text is drawn in the current font and box.
    ProblemLayout Layout() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quorvel
