// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting a page that is laid out: the header, the rows of problems or answers, and the foot.

#include "worksheet_maker/sheet_painter.h"
#include "worksheet_maker/sheet_words.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace quorvel {

namespace {

// The answers written in the sheet's blanks: a marking colour, apart from the black of the print.
const QColor kAnswerColour(0xb0, 0x10, 0x30);

} // namespace

// The letter of a page's version: versions are lettered A, B, ... in their order.
QChar Painter::VersionLetter(const Page &page) const {
    return QChar(u'A' + static_cast<int>(page.version - content_.versions.data()));
}

// "Page 2 of 3" or "Version B, page 2 of 3" in one line beside the title (the score box is on the
// line below); the key in place says "Answer key, page 1 of 2" or "Version B key, page 1 of 2"; a
// list key's page, which has no score box, "Answer key" over "Page 1 of 1", and a worked key's the same.
QString Painter::CornerText(const Page &page) const {
    const QString version = page.version ? page.version->label : QString();
    const QString pageOf = PageOfAfterComma(page.number, page.of);
    switch (page.kind) {
    case PageKind::ListKey: return AnswerKeyTitle() + u'\n' + PageOf(page.number, page.of);
    case PageKind::WorkedKey: return WorkedAnswerKeyTitle() + u'\n' + PageOf(page.number, page.of);
    case PageKind::InPlaceKey:
        return (version.isEmpty() ? AnswerKeyTitle() : VersionKeyTitle(VersionLetter(page))) + QStringLiteral(", ") +
               pageOf;
    case PageKind::Problems: break;
    }
    if (version.isEmpty()) return PageOf(page.number, page.of);
    return version + QStringLiteral(", ") + pageOf;
}

double Painter::CornerWidth() const {
    const QFontMetricsF corner(fonts_.corner, &device_);
    // The longest corner a sheet may have, in any language.
    const QString widest = VersionKeyTitle(u'W') + QStringLiteral(", ") + PageOfAfterComma(10, 10);
    return std::max({corner.horizontalAdvance(widest), corner.horizontalAdvance(WorkedAnswerKeyTitle()),
                     corner.horizontalAdvance(AnswerKeyTitle()), corner.horizontalAdvance(PageOf(10, 10))}) +
           Mm(2);
}

double Painter::TitleWidthBeside(PageKind kind) const {
    // The corner's lines, pages counted up to 10 of 10 and versions to W, the widest letter.
    const bool versions = content_.versions.size() > 1;
    const QString ofPages = QStringLiteral(", ") + PageOfAfterComma(10, 10);
    QStringList lines;
    if (kind == PageKind::ListKey || kind == PageKind::WorkedKey)
        lines = {AnswerKeyTitle(), WorkedAnswerKeyTitle(), PageOf(10, 10)};
    else if (versions)
        lines = {VersionLabel(u'W') + ofPages, VersionKeyTitle(u'W') + ofPages};
    else
        lines = {PageOf(10, 10), AnswerKeyTitle() + ofPages};
    const QFontMetricsF corner(fonts_.corner, &device_);
    double widest = 0;
    for (const QString &line : lines) widest = std::max(widest, corner.horizontalAdvance(line));
    return std::min(TitleWidth(), area_.width() - widest - Mm(3));
}

// The title, at most two lines, beside the page number and the version; returns the y under it.
double Painter::PaintTitle(QPainter &painter, const Page &page) const {
    const QFontMetricsF title(fonts_.title, &device_), corner(fonts_.corner, &device_);
    painter.setFont(fonts_.corner);
    const QRectF cornerBox(area_.right() - CornerWidth(), area_.top(), CornerWidth(), corner.height() * 2);
    painter.drawText(cornerBox, Qt::AlignRight | Qt::AlignTop, CornerText(page));
    painter.setFont(fonts_.title);
    // The key's title is the sheet's, wrapped at the same word; the corner says it is the key.
    const bool ownPages = page.kind == PageKind::ListKey || page.kind == PageKind::WorkedKey;
    const QRectF titleBox(area_.left(), area_.top(), TitleWidthBeside(ownPages ? PageKind::ListKey : page.kind),
                          title.height() * 2.05);
    const QRectF used = painter.boundingRect(titleBox, content_.title, Wrapping());
    painter.drawText(titleBox, content_.title, Wrapping());
    return std::min(used.bottom(), titleBox.bottom()) + Mm(2);
}

// Name (every page); Class, Date and the score box (first page).
void Painter::PaintFields(QPainter &painter, const Page &page, double y) const {
    const QFontMetricsF label(fonts_.label, &device_);
    painter.setFont(fonts_.label);
    const double baseline = y + label.ascent();
    const auto field = [&](const QString &name, double left, double right) {
        painter.drawText(QPointF(left, baseline), name);
        const double start = left + label.horizontalAdvance(name) + Mm(1.5);
        painter.drawLine(QPointF(start, baseline + Mm(0.8)), QPointF(right, baseline + Mm(0.8)));
    };
    const double left = area_.left();
    if (!page.first) {
        field(NameField(), left, left + area_.width() * 0.6);
        return;
    }
    const QString score = ScoreField() + QStringLiteral("       / %1").arg(page.version->problems.size());
    const double scoreWidth = label.horizontalAdvance(score) + Mm(4);
    const QRectF box(area_.right() - scoreWidth, y - Mm(1), scoreWidth, label.height() + Mm(2));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, score);
    // The lines share what the score box leaves: the name the most, the date enough for "12/12/2026".
    const double gap = Mm(4), room = box.left() - left - 3 * gap;
    const double nameRight = left + room * 0.44, classRight = nameRight + gap + room * 0.24;
    field(NameField(), left, nameRight);
    field(ClassField(), nameRight + gap, classRight);
    field(DateField(), classRight + gap, box.left() - gap);
}

void Painter::PaintAnswerInBlank(QPainter &painter, const Block &block, double left, double baseline) const {
    const PieceSetter &setter = setters_->problems;
    const SetLine &line = block.lines.back();
    const SetPiece &blank = line.back();
    const QString before = blank.text.left(blank.text.indexOf(u'_'));
    const double x = left + setter.Width(line) - setter.Width(blank) + setter.metrics().horizontalAdvance(before);
    const SetLine answer = AnswerPieces(block.problem->answer, content_.notation);
    const double room = left + TextWidth(false) + Mm(2) - x, width = setters_->answers.Width(answer);
    painter.save();
    painter.setPen(kAnswerColour);
    painter.translate(x + Mm(0.5), baseline);
    // An answer longer than its room is written narrower, never into the next column.
    if (width > room - Mm(0.5)) painter.scale((room - Mm(0.5)) / width, 1);
    setters_->answers.Draw(painter, answer, 0, 0);
    painter.restore();
}

void Painter::PaintRow(QPainter &painter, const Page &page, const PlacedRow &placed) const {
    const Section &section = *placed.section;
    const bool key = section.key;
    const PieceSetter &setter = key ? setters_->keys : setters_->problems;
    if (placed.heading) {
        painter.setFont(fonts_.heading);
        const QFontMetricsF metrics(fonts_.heading, &device_);
        const QStringList lines = section.heading.split(u'\n');
        double baseline = placed.top - Mm(2) - metrics.descent() -
                          metrics.height() * static_cast<double>(lines.size() - 1);
        for (const QString &line : lines) {
            painter.drawText(QPointF(area_.left(), baseline), line);
            baseline += metrics.height();
        }
    }
    const double columnWidth = ColumnWidth(key), numberWidth = NumberWidth(key);
    for (std::size_t i = section.RowStart(placed.row); i < section.RowEnd(placed.row); ++i) {
        const Block &block = section.blocks[i];
        const double left = area_.left() + columnWidth * static_cast<double>(i - section.RowStart(placed.row));
        double top = placed.top, baseline = 0;
        for (std::size_t l = 0; l < block.lines.size(); ++l) {
            const bool stacked = Stacked(block.lines[l]);
            baseline = top + (l == 0 ? section.rowAscents[placed.row] : setter.Ascent(stacked));
            if (l == 0) {
                painter.setFont(setter.font());
                const double numberRight = left + numberWidth - Mm(key ? 1.5 : 3);
                painter.drawText(QPointF(numberRight - setter.metrics().horizontalAdvance(block.number), baseline),
                                 block.number);
            }
            if (page.kind == PageKind::InPlaceKey && l + 1 == block.lines.size()) {
                // The answer takes the blank's place: its line would strike through a fraction.
                SetLine line = block.lines[l];
                line.back().text.remove(u'_');
                setter.Draw(painter, line, left + numberWidth, baseline);
            } else {
                setter.Draw(painter, block.lines[l], left + numberWidth, baseline);
            }
            top = baseline + setter.Descent(stacked) + setter.LineGap();
        }
        if (page.kind == PageKind::InPlaceKey) PaintAnswerInBlank(painter, block, left + numberWidth, baseline);
    }
}

// The sheet code; on the key's pages with the command that makes the sheet again.
void Painter::PaintFoot(QPainter &painter, const Page &page) const {
    const QFontMetricsF foot(fonts_.foot, &device_);
    painter.setFont(fonts_.foot);
    painter.setPen(Qt::darkGray);
    const QStringList lines = page.kind == PageKind::Problems ? QStringList{SheetCodeLine(sheetCode_)} : footLines_;
    double baseline = area_.bottom() - foot.descent() - foot.lineSpacing() * static_cast<double>(lines.size() - 1);
    for (const QString &line : lines) {
        painter.drawText(QPointF(area_.left(), baseline), line);
        baseline += foot.lineSpacing();
    }
    painter.setPen(Qt::black);
}

void Painter::PaintPage(QPainter &painter, const Page &page) const {
    // Lines to write on and the score box: a quarter of a millimetre, as a printer draws it.
    painter.setPen(QPen(Qt::black, Mm(0.25)));
    const double y = PaintTitle(painter, page);
    // A key of its own pages has neither the fields to fill in nor the instructions.
    const bool ownPages = page.kind == PageKind::ListKey || page.kind == PageKind::WorkedKey;
    if (!ownPages) PaintFields(painter, page, y);
    if (page.first && !ownPages && !content_.instructions.isEmpty()) {
        const QFontMetricsF label(fonts_.label, &device_), note(fonts_.note, &device_);
        painter.setFont(fonts_.note);
        const QRectF box(area_.left(), y + label.height() + Mm(3), area_.width(), note.height() * 2.1);
        painter.drawText(box, content_.instructions, Wrapping());
    }
    const double ruleY = HeaderHeight(ownPages ? PageKind::ListKey : page.kind, page.first) - Mm(2.5);
    painter.setPen(QPen(Qt::gray, Mm(0.25)));
    painter.drawLine(QPointF(area_.left(), ruleY), QPointF(area_.right(), ruleY));
    painter.setPen(Qt::black);
    for (const auto &placed : page.rows) PaintRow(painter, page, placed);
    for (const auto &line : page.worked) PaintWorkedLine(painter, line);
    PaintFoot(painter, page);
}

} // namespace quorvel
