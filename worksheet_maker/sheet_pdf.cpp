// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_pdf.h"

#include "fonts.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>

namespace quorvel {

namespace {

// Device units per point: fine enough that font metrics are not rounded visibly.
constexpr int kResolution = 720;
constexpr double kUnitsPerPoint = kResolution / 72.0;
constexpr double kUnitsPerMm = kResolution / 25.4;

double Mm(double mm) { return mm * kUnitsPerMm; }

// The most that the title (up to three lines), name and date take at the top of the first page.
constexpr double kFirstPageHeadingMm = 60;

bool IsOperator(QChar c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/'; }
bool EndsOperand(QChar c) { return c.isDigit() || c == u')' || c == u']' || c == u'}' || c == u'.'; }

// Splits plain text into pieces at every binary operator (one that follows a number or a closing
// bracket), so that a long problem can be broken across lines there. `last` is the last
// character that is not a blank, carried over from the pieces before.
void AppendText(std::vector<SetPiece> &pieces, const QString &text, QChar &last) {
    QString run;
    bool breakBefore = false;
    for (const QChar c : text) {
        if (IsOperator(c) && EndsOperand(last) && !run.trimmed().isEmpty()) {
            pieces.push_back({SetPiece::Kind::Text, run, {}, {}, breakBefore});
            run.clear();
            breakBefore = true;
        } else if (IsOperator(c) && EndsOperand(last)) {
            breakBefore = true;
        }
        run += c;
        if (c != u' ') last = c;
    }
    if (!run.isEmpty()) pieces.push_back({SetPiece::Kind::Text, run, {}, {}, breakBefore});
}

// The drill's fonts: its prompts in Comic Sans MS, its problems and answers in MS Sans Serif at
// the size of the problem line (13.5 points).
struct Fonts {
    QFont title = DrillFont("Comic Sans MS", 18, true);
    QFont label = DrillFont("Comic Sans MS", 12);
    QFont problem = DrillFont("MS Sans Serif", 13.5);
    QFont fraction = DrillFont("MS Sans Serif", 12);
    QFont exponent = DrillFont("MS Sans Serif", 9);
    QFont foot = DrillFont("MS Sans Serif", 8.25);
};

// One line of pieces, measured and drawn at a baseline.
class Setter {
public:
    Setter(const Fonts &fonts, QPaintDevice *device)
        : fonts_(fonts), problem_(fonts.problem, device), fraction_(fonts.fraction, device),
          exponent_(fonts.exponent, device) {}

    double Width(const SetPiece &piece) const {
        switch (piece.kind) {
        case SetPiece::Kind::Fraction:
            return std::max(fraction_.horizontalAdvance(piece.numerator),
                            fraction_.horizontalAdvance(piece.denominator)) +
                   2 * Gap();
        case SetPiece::Kind::Exponent: return exponent_.horizontalAdvance(piece.text);
        case SetPiece::Kind::Text: break;
        }
        return problem_.horizontalAdvance(piece.text);
    }

    double Width(const std::vector<SetPiece> &pieces) const {
        double width = 0;
        for (const auto &piece : pieces) width += Width(piece);
        return width;
    }

    // Room above and below the baseline: a line with a stacked fraction needs more.
    double Ascent(bool stacked) const {
        return stacked ? AxisHeight() + fraction_.height() + Gap() : problem_.ascent();
    }
    double Descent(bool stacked) const {
        return stacked ? std::max(problem_.descent(), fraction_.height() + Gap() - AxisHeight()) : problem_.descent();
    }
    double LineGap() const { return problem_.leading() + problem_.height() * 0.25; }

    // Draws the pieces from x along the baseline y; returns the x after them.
    double Draw(QPainter &painter, const std::vector<SetPiece> &pieces, double x, double y) const {
        // Changing the painter's font looks the family up again: only when it changes.
        const QFont *current = nullptr;
        const auto use = [&](const QFont &font) {
            if (current != &font) painter.setFont(font);
            current = &font;
        };
        for (const auto &piece : pieces) {
            const double width = Width(piece);
            switch (piece.kind) {
            case SetPiece::Kind::Text:
                use(fonts_.problem);
                painter.drawText(QPointF(x, y), piece.text);
                break;
            case SetPiece::Kind::Exponent:
                use(fonts_.exponent);
                painter.drawText(QPointF(x, y - problem_.xHeight() * 0.9), piece.text);
                break;
            case SetPiece::Kind::Fraction: {
                use(fonts_.fraction);
                const double axis = y - AxisHeight();
                const double numeratorWidth = fraction_.horizontalAdvance(piece.numerator);
                const double denominatorWidth = fraction_.horizontalAdvance(piece.denominator);
                painter.drawText(QPointF(x + (width - numeratorWidth) / 2, axis - Gap() - fraction_.descent()),
                                 piece.numerator);
                painter.drawText(QPointF(x + (width - denominatorWidth) / 2, axis + Gap() + fraction_.ascent()),
                                 piece.denominator);
                painter.fillRect(QRectF(x + Gap() / 2, axis - BarThickness() / 2, width - Gap(), BarThickness()),
                                 Qt::black);
                break;
            }
            }
            x += width;
        }
        return x;
    }

private:
    // The bar sits where a minus sign sits: half the height of a small letter above the baseline.
    double AxisHeight() const { return problem_.xHeight() / 2; }
    double Gap() const { return fraction_.height() * 0.12; }
    double BarThickness() const { return 0.6 * kUnitsPerPoint; }

    const Fonts &fonts_;
    QFontMetricsF problem_, fraction_, exponent_;
};

bool Stacked(const std::vector<SetPiece> &pieces) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const SetPiece &p) { return p.kind == SetPiece::Kind::Fraction; });
}

// Fills lines of at most `width`, breaking only before operators (a piece wider than a line gets
// a line of its own).
std::vector<std::vector<SetPiece>> BreakIntoLines(const std::vector<SetPiece> &pieces, const Setter &setter,
                                                  double width) {
    std::vector<std::vector<SetPiece>> lines(1);
    double used = 0;
    std::vector<SetPiece> unit; // pieces between two break points stay together
    const auto place = [&] {
        const double unitWidth = setter.Width(unit);
        if (!lines.back().empty() && used + unitWidth > width) {
            lines.emplace_back();
            used = 0;
        }
        lines.back().insert(lines.back().end(), unit.begin(), unit.end());
        used += unitWidth;
        unit.clear();
    };
    for (const auto &piece : pieces) {
        if (piece.breakBefore && !unit.empty()) place();
        unit.push_back(piece);
    }
    if (!unit.empty()) place();
    return lines;
}

// A block set in one column: a number and the lines of a problem or an answer.
struct Block {
    QString number;
    std::vector<std::vector<SetPiece>> lines;
    double height = 0;
};

class PageWriter {
public:
    PageWriter(QPdfWriter &writer, const PdfSheetLook &look) : writer_(writer), look_(look) {}

    // The painter's origin is the top left corner inside the margins.
    QRectF Page() const {
        return QRectF(QPointF(0, 0), writer_.pageLayout().paintRectPixels(writer_.resolution()).size());
    }
    QRectF Area() const { return Page().adjusted(0, 0, 0, -Mm(8)); } // the foot line below

    // Starts a page (the first one is open already) and draws its foot.
    void NewPage(QPainter &painter) {
        if (pages_++ > 0) writer_.newPage();
        const QRectF page = Page();
        painter.setFont(fonts_.foot);
        painter.setPen(Qt::darkGray);
        painter.drawText(QRectF(page.left(), page.bottom() - Mm(5), page.width(), Mm(5)),
                         Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Seed %1 \u00b7 page %2").arg(look_.seed).arg(pages_));
        painter.setPen(Qt::black);
    }

    const Fonts &fonts() const { return fonts_; }

private:
    QPdfWriter &writer_;
    const PdfSheetLook &look_;
    Fonts fonts_;
    int pages_ = 0;
};

// Draws `title` at the top of the area; returns the y below it.
double DrawTitle(QPainter &painter, const Fonts &fonts, const QRectF &area, const QString &title) {
    painter.setFont(fonts.title);
    const QFontMetricsF metrics(fonts.title, painter.device());
    const QRectF box(area.left(), area.top(), area.width(), metrics.height() * 3);
    const QRectF used = painter.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title);
    return used.bottom() + Mm(4);
}

// "Name ______  Date ______": the labels in the drill's prompt font, the lines to write on.
double DrawNameAndDate(QPainter &painter, const Fonts &fonts, const QRectF &area, double y) {
    painter.setFont(fonts.label);
    const QFontMetricsF metrics(fonts.label, painter.device());
    const double baseline = y + metrics.ascent() + Mm(2);
    const auto field = [&](const QString &label, double left, double right) {
        painter.drawText(QPointF(left, baseline), label);
        const double lineStart = left + metrics.horizontalAdvance(label) + Mm(2);
        painter.drawLine(QPointF(lineStart, baseline + Mm(0.8)), QPointF(right, baseline + Mm(0.8)));
    };
    const double dateStart = area.left() + area.width() * 0.65;
    field(QStringLiteral("Name"), area.left(), dateStart - Mm(8));
    field(QStringLiteral("Date"), dateStart, area.right());
    const double below = baseline + metrics.descent() + Mm(5);
    painter.drawLine(QPointF(area.left(), below), QPointF(area.right(), below));
    return below + Mm(5);
}

// Lays blocks out in `columns` columns, row by row, each row as tall as its tallest block plus
// `room`; a row that does not fit starts a new page, headed by `heading`.
void DrawBlocks(QPainter &painter, PageWriter &pages, const Setter &setter, std::vector<Block> &blocks, int columns,
                double room, const std::function<double(QPainter &)> &heading) {
    const QRectF area = pages.Area();
    const QFontMetricsF numberMetrics(pages.fonts().problem, painter.device());
    const double columnWidth = area.width() / columns;
    const double numberWidth = numberMetrics.horizontalAdvance(QStringLiteral("1000. "));
    double y = heading(painter);
    for (std::size_t first = 0; first < blocks.size(); first += static_cast<std::size_t>(columns)) {
        const std::size_t end = std::min(blocks.size(), first + static_cast<std::size_t>(columns));
        double rowHeight = 0;
        for (std::size_t i = first; i < end; ++i) rowHeight = std::max(rowHeight, blocks[i].height);
        if (y + rowHeight > area.bottom() && first > 0) {
            pages.NewPage(painter);
            y = heading(painter);
        }
        for (std::size_t i = first; i < end; ++i) {
            const double left = area.left() + columnWidth * static_cast<double>(i - first);
            double top = y;
            bool firstLine = true;
            for (const auto &line : blocks[i].lines) {
                const bool stacked = Stacked(line);
                const double baseline = top + setter.Ascent(stacked);
                if (firstLine) {
                    painter.setFont(pages.fonts().problem);
                    painter.drawText(
                        QRectF(left, baseline - numberMetrics.ascent(), numberWidth - Mm(1), numberMetrics.height()),
                        Qt::AlignRight | Qt::AlignTop, blocks[i].number);
                    firstLine = false;
                }
                setter.Draw(painter, line, left + numberWidth, baseline);
                top = baseline + setter.Descent(stacked) + setter.LineGap();
            }
        }
        y += rowHeight + room;
    }
}

double LinesHeight(const Setter &setter, const std::vector<std::vector<SetPiece>> &lines) {
    double height = 0;
    for (const auto &line : lines) {
        const bool stacked = Stacked(line);
        height += setter.Ascent(stacked) + setter.Descent(stacked) + setter.LineGap();
    }
    return height;
}

// Qt stamps every PDF with the time it was made and a random document id; both are replaced, in
// place and at the same length, by values that follow from the sheet alone, so that the same
// sheet gives the same bytes.
void MakeRepeatable(QByteArray &pdf, const QByteArray &identity) {
    static const QRegularExpression date(QStringLiteral("D:\\d{14}[^)]*"));
    static const QRegularExpression dateXmp(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[^<\"]*"));
    static const QRegularExpression uuid(
        QStringLiteral("[0-9a-fA-F]{8}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{12}"));
    static const QRegularExpression id(QStringLiteral("/ID \\[ ?<([0-9a-fA-F]+)> ?<([0-9a-fA-F]+)> ?\\]"));
    const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex();
    const auto replaceAll = [&pdf](const QRegularExpression &pattern, const auto &with) {
        QString text = QString::fromLatin1(pdf);
        for (auto match = pattern.globalMatch(text); match.hasNext();) {
            const auto m = match.next();
            for (int group = m.lastCapturedIndex() == 0 ? 0 : 1; group <= m.lastCapturedIndex(); ++group) {
                const QByteArray replacement = with(m.captured(group).size());
                pdf.replace(m.capturedStart(group), replacement.size(), replacement);
            }
        }
    };
    // 2000-01-01, the time of every sheet.
    // The zone after the time ("Z", "+01'00'") keeps its shape, at offset 0.
    replaceAll(date, [](qsizetype size) {
        QByteArray text = QByteArray("D:20000101000000").leftJustified(size, '0', true);
        for (qsizetype i = 16; i < size; ++i) text[i] = i == 16 ? '+' : i == 19 || i == size - 1 ? '\'' : '0';
        return size == 17 ? QByteArray("D:20000101000000Z") : text;
    });
    replaceAll(dateXmp,
               [](qsizetype size) { return QByteArray("2000-01-01T00:00:00").leftJustified(size, ' ', true); });
    replaceAll(uuid, [&hash](qsizetype size) {
        QByteArray text = hash.left(size);
        for (int dash : {8, 13, 18, 23})
            if (size == 36) text[dash] = '-';
        return text;
    });
    replaceAll(id, [&hash](qsizetype size) { return hash.repeated(4).left(size); });
}

} // namespace

std::vector<SetPiece> SetPieces(const QString &text, bool fractions) {
    // A fraction term as the drill writes it: "( 3  2/ 3)", "(-  1/ 4)", "(  2/ 3)"; the part
    // before the numerator stays plain text, without its trailing blanks.
    static const QRegularExpression fraction(QStringLiteral("(\\(-?\\s*\\d*)\\s+(-?\\d+)/\\s*(-?\\d+)\\)"));
    static const QRegularExpression square(QStringLiteral("\\^(\\d+)"));
    std::vector<SetPiece> pieces;
    QChar last;
    qsizetype at = 0;
    const auto plain = [&](qsizetype end) {
        QString part = text.mid(at, end - at);
        // Exponents: "^2" is set raised, without the caret.
        qsizetype from = 0;
        for (auto match = square.globalMatch(part); match.hasNext();) {
            const auto m = match.next();
            AppendText(pieces, part.mid(from, m.capturedStart() - from), last);
            pieces.push_back({SetPiece::Kind::Exponent, m.captured(1), {}, {}, false});
            from = m.capturedEnd();
        }
        AppendText(pieces, part.mid(from), last);
    };
    if (fractions) {
        for (auto match = fraction.globalMatch(text); match.hasNext();) {
            const auto m = match.next();
            plain(m.capturedStart());
            at = m.capturedEnd();
            QString before = m.captured(1);
            while (before.endsWith(u' ')) before.chop(1);
            AppendText(pieces, before, last);
            pieces.push_back({SetPiece::Kind::Fraction, {}, m.captured(2).trimmed(), m.captured(3).trimmed(), false});
            AppendText(pieces, QStringLiteral(")"), last);
        }
    }
    plain(text.size());
    return pieces;
}

QByteArray MakePdfSheet(const std::vector<SheetProblem> &problems, const PdfSheetLook &look) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageSize(QPageSize(look.paper));
        writer.setPageMargins(QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter);
        writer.setTitle(look.title);
        writer.setCreator(QStringLiteral("quorvel-worksheet"));

        QPainter painter(&writer);
        PageWriter pages(writer, look);
        const Fonts &fonts = pages.fonts();
        const Setter setter(fonts, &writer);
        const QRectF area = pages.Area();
        const double numberWidth = QFontMetricsF(fonts.problem, &writer).horizontalAdvance(QStringLiteral("1000. "));

        // The problems: two columns, each problem followed by "=" and a line for the answer, and
        // room to work below.
        std::vector<Block> blocks;
        const double problemWidth = area.width() / 2 - numberWidth - Mm(4);
        bool anyStacked = false;
        for (const auto &problem : problems) {
            auto pieces = SetPieces(QString::fromStdString(problem.state.ProblemString), problem.state.FractionMode);
            pieces.push_back({SetPiece::Kind::Text, QStringLiteral("= ________"), {}, {}, true});
            Block block{QStringLiteral("%1.").arg(problem.state.QuestionNumber),
                        BreakIntoLines(pieces, setter, problemWidth), 0};
            block.height = LinesHeight(setter, block.lines);
            anyStacked = anyStacked || Stacked(pieces);
            // Cut off at the foot of a page, a problem would be printed wrong: refused instead.
            if (block.height > area.height() - Mm(kFirstPageHeadingMm))
                throw SheetError("A problem with this many numbers is longer than a page; choose fewer numbers.");
            blocks.push_back(std::move(block));
        }
        pages.NewPage(painter);
        bool firstPage = true;
        DrawBlocks(painter, pages, setter, blocks, 2, Mm(anyStacked ? 30 : 24), [&](QPainter &p) {
            double y = area.top();
            if (firstPage) {
                y = DrawNameAndDate(p, fonts, area, DrawTitle(p, fonts, area, look.title));
                firstPage = false;
            }
            return y;
        });

        // The answer key on pages of its own, in three columns.
        std::vector<Block> answers;
        const double answerWidth = area.width() / 3 - numberWidth - Mm(2);
        for (const auto &problem : problems) {
            const SheetAnswer &a = problem.answer;
            std::vector<SetPiece> pieces;
            if (problem.state.FractionMode && !a.numerator.empty()) {
                QChar last;
                if (!a.whole.empty()) AppendText(pieces, QString::fromStdString(a.whole + " "), last);
                pieces.push_back({SetPiece::Kind::Fraction,
                                  {},
                                  QString::fromStdString(a.numerator),
                                  QString::fromStdString(a.denominator),
                                  false});
            } else {
                pieces.push_back({SetPiece::Kind::Text, QString::fromStdString(a.text), {}, {}, false});
            }
            Block block{QStringLiteral("%1.").arg(problem.state.QuestionNumber),
                        BreakIntoLines(pieces, setter, answerWidth), 0};
            block.height = LinesHeight(setter, block.lines);
            answers.push_back(std::move(block));
        }
        pages.NewPage(painter);
        bool firstKeyPage = true;
        DrawBlocks(painter, pages, setter, answers, 3, Mm(2), [&](QPainter &p) {
            const QString heading = firstKeyPage ? QStringLiteral("Answer key: %1").arg(look.title)
                                                 : QStringLiteral("Answer key: %1 (continued)").arg(look.title);
            firstKeyPage = false;
            return DrawTitle(p, fonts, area, heading);
        });
        painter.end();
    }
    QByteArray identity = QByteArray::number(static_cast<qulonglong>(look.seed)) + look.title.toUtf8();
    for (const auto &problem : problems) identity += QByteArray::fromStdString(problem.state.ProblemString);
    MakeRepeatable(bytes, identity);
    return bytes;
}

} // namespace quorvel
