// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_layout.h"

#include "fonts/fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

const QString kMinus = QStringLiteral("\u2212");
const QString kTimes = QStringLiteral("\u00d7");
const QString kDivide = QStringLiteral("\u00f7");
const QString kAbout = QStringLiteral("\u2248");

constexpr double kMarginMm = 12;
constexpr double kFootMm = 4;
// The share of the page's width that the title may take; the rest is the corner with the page number.
constexpr double kTitleShare = 0.74;

QMarginsF Margins() { return {15, kMarginMm, 15, kMarginMm}; }

struct Fonts {
    Fonts() = default;
    // Three or four columns are narrow: their problems are set a size smaller.
    explicit Fonts(int columns) {
        if (columns < 3) return;
        problem = DrillFont("MS Sans Serif", 11.5);
        fraction = DrillFont("MS Sans Serif", 10);
        exponent = DrillFont("MS Sans Serif", 7.5);
    }

    QFont title = DrillFont("Comic Sans MS", 16, true);
    QFont label = DrillFont("Comic Sans MS", 11);
    QFont note = DrillFont("Comic Sans MS", 10);
    QFont problem = DrillFont("MS Sans Serif", 13);
    QFont fraction = DrillFont("MS Sans Serif", 11);
    QFont exponent = DrillFont("MS Sans Serif", 8.5);
    QFont key = DrillFont("MS Sans Serif", 11);
    QFont keyFraction = DrillFont("MS Sans Serif", 9.5);
    QFont keyExponent = DrillFont("MS Sans Serif", 7.5);
    QFont foot = DrillFont("MS Sans Serif", 7);
};

// "0.55", "20", "3.5": a leading zero, no trailing zeros.
QString DecimalText(int whole, int hundredths) {
    QString text = QString::number(whole);
    if (hundredths != 0) {
        QString part = QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
        while (part.endsWith(u'0')) part.chop(1);
        text += u'.' + part;
    }
    return text;
}

QString SchoolNumber(const std::string &digits) {
    QString text = QString::fromStdString(digits);
    if (text.startsWith(u'-')) text.replace(0, 1, kMinus);
    return text;
}

// The bracket level of each group: 1 for a group with no group inside, one more for each group
// nested inside; a bracketed negative number counts as a level-1 group inside.
std::vector<int> GroupLevels(const std::vector<ProblemToken> &tokens) {
    std::vector<int> level(tokens.size(), 0);
    std::vector<std::pair<std::size_t, int>> open; // index, deepest level inside
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto &t = tokens[i];
        if (t.kind == ProblemToken::Kind::Open) {
            open.emplace_back(i, 0);
        } else if (t.kind == ProblemToken::Kind::Close && !open.empty()) {
            const auto [at, inside] = open.back();
            open.pop_back();
            level[at] = level[i] = inside + 1;
            if (!open.empty()) open.back().second = std::max(open.back().second, inside + 1);
        } else if (t.kind == ProblemToken::Kind::Term && t.term.negative && !open.empty()) {
            open.back().second = std::max(open.back().second, 1);
        }
    }
    return level;
}

QString Bracket(int level, bool opening) {
    static const char *const kOpen[] = {"(", "[", "{"};
    static const char *const kClose[] = {")", "]", "}"};
    const int k = (std::max(level, 1) - 1) % 3;
    return QLatin1String(opening ? kOpen[k] : kClose[k]);
}

void AppendText(std::vector<SetPiece> &pieces, const QString &text, bool breakBefore = false) {
    if (!breakBefore && !pieces.empty() && pieces.back().kind == SetPiece::Kind::Text) {
        pieces.back().text += text;
        return;
    }
    pieces.push_back({SetPiece::Kind::Text, text, {}, {}, breakBefore});
}

void AppendTerm(std::vector<SetPiece> &pieces, const ProblemTerm &term) {
    const QString sign = term.negative ? kMinus : QString();
    switch (term.form) {
    case ProblemTerm::Form::Fraction:
        // The minus sign and the whole part close to the stacked fraction.
        AppendText(pieces, (term.negative ? QStringLiteral("(") : QString()) + sign +
                               (term.whole != 0 ? QString::number(term.whole) + QChar(0x2009) : QString()));
        pieces.push_back(
            {SetPiece::Kind::Fraction, {}, QString::number(term.numerator), QString::number(term.denominator), false});
        if (term.negative) AppendText(pieces, QStringLiteral(")"));
        return;
    case ProblemTerm::Form::Decimal: {
        const QString text = sign + DecimalText(term.whole, term.hundredths);
        AppendText(pieces, term.negative ? u'(' + text + u')' : text);
        return;
    }
    case ProblemTerm::Form::Whole: break;
    }
    const QString text = sign + QString::number(term.whole);
    AppendText(pieces, term.negative ? u'(' + text + u')' : text);
}

// "1  2/3" with the minus close: whole part and stacked fraction.
void AppendMixed(std::vector<SetPiece> &pieces, bool negative, const std::string &whole, const std::string &numerator,
                 const std::string &denominator) {
    QString before = negative ? kMinus : QString();
    if (!whole.empty())
        before += QString::fromStdString(whole) + (numerator.empty() ? QString() : QString(QChar(0x2009)));
    if (!before.isEmpty()) AppendText(pieces, before);
    if (!numerator.empty())
        pieces.push_back({SetPiece::Kind::Fraction,
                          {},
                          QString::fromStdString(numerator),
                          QString::fromStdString(denominator),
                          false});
}

class Setter {
public:
    Setter(const QFont &text, const QFont &fraction, const QFont &exponent, QPaintDevice *device, double unitsPerMm)
        : textFont_(text), fractionFont_(fraction), exponentFont_(exponent), text_(text, device),
          fraction_(fraction, device), exponent_(exponent, device), unitsPerMm_(unitsPerMm) {}

    double Width(const SetPiece &piece) const {
        switch (piece.kind) {
        case SetPiece::Kind::Fraction:
            return std::max(fraction_.horizontalAdvance(piece.numerator),
                            fraction_.horizontalAdvance(piece.denominator)) +
                   2 * Gap();
        case SetPiece::Kind::Exponent: return exponent_.horizontalAdvance(piece.text);
        case SetPiece::Kind::Text: break;
        }
        return text_.horizontalAdvance(piece.text);
    }
    double Width(const std::vector<SetPiece> &pieces) const {
        double width = 0;
        for (const auto &piece : pieces) width += Width(piece);
        return width;
    }
    double Ascent(bool stacked) const { return stacked ? AxisHeight() + fraction_.height() + Gap() : text_.ascent(); }
    double Descent(bool stacked) const {
        return stacked ? std::max(text_.descent(), fraction_.height() + Gap() - AxisHeight()) : text_.descent();
    }
    double LineGap() const { return text_.height() * 0.2; }

    double Draw(QPainter &painter, const std::vector<SetPiece> &pieces, double x, double y) const {
        for (const auto &piece : pieces) {
            const double width = Width(piece);
            switch (piece.kind) {
            case SetPiece::Kind::Text:
                painter.setFont(textFont_);
                painter.drawText(QPointF(x, y), piece.text);
                break;
            case SetPiece::Kind::Exponent:
                painter.setFont(exponentFont_);
                painter.drawText(QPointF(x, y - text_.xHeight() * 0.95), piece.text);
                break;
            case SetPiece::Kind::Fraction: {
                painter.setFont(fractionFont_);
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
    const QFontMetricsF &metrics() const { return text_; }
    const QFont &font() const { return textFont_; }

private:
    double AxisHeight() const { return text_.xHeight() / 2; }
    double Gap() const { return fraction_.height() * 0.12; }
    double BarThickness() const { return 0.18 * unitsPerMm_; }

    QFont textFont_, fractionFont_, exponentFont_;
    QFontMetricsF text_, fraction_, exponent_;
    double unitsPerMm_;
};

bool Stacked(const std::vector<SetPiece> &pieces) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const SetPiece &p) { return p.kind == SetPiece::Kind::Fraction; });
}

std::vector<std::vector<SetPiece>> BreakIntoLines(const std::vector<SetPiece> &pieces, const Setter &setter,
                                                  double width) {
    std::vector<std::vector<SetPiece>> lines(1);
    double used = 0;
    std::vector<SetPiece> unit;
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

struct Block {
    QString number;
    std::vector<std::vector<SetPiece>> lines;
    double height = 0;
};

double LinesHeight(const Setter &setter, const std::vector<std::vector<SetPiece>> &lines) {
    double height = 0;
    for (const auto &line : lines) height += setter.Ascent(Stacked(line)) + setter.Descent(Stacked(line));
    return height + setter.LineGap() * static_cast<double>(lines.size() - 1);
}

// One page to paint: its blocks, from `first` to `end`, of one version's problems or key.
struct Page {
    const SheetVersion *version = nullptr;
    bool key = false;
    bool first = false; // the first page of its version's problems: Class line, score box, instructions
    int number = 0, of = 0;
    std::size_t firstBlock = 0, endBlock = 0;
    std::vector<double> rowTops; // one for each row, from the top of the area under the header
};

double WorkSpaceMm(WorkSpace space) {
    switch (space) {
    case WorkSpace::Small: return 6;
    case WorkSpace::Large: return 26;
    case WorkSpace::Normal: break;
    }
    return 12;
}

QRectF PaintRectOf(QPageSize::PageSizeId paper, double unitsPerMm) {
    const QPageLayout layout(QPageSize(paper), QPageLayout::Portrait, Margins(), QPageLayout::Millimeter);
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    return QRectF(0, 0, mm.width() * unitsPerMm, mm.height() * unitsPerMm);
}

// Titles and instructions wrap at words, and inside a word longer than the line.
QTextOption Wrapping() {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

int LinesOf(const QString &text, const QFont &font, double width) {
    QTextLayout layout(text, font);
    layout.setTextOption(Wrapping());
    layout.beginLayout();
    int lines = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

} // namespace

// The page painter itself.
class Painter {
public:
    Painter(QPagedPaintDevice &device, const SheetContent &content)
        : device_(device), content_(content), unitsPerMm_(device.logicalDpiX() / 25.4),
          area_(PaintRectOf(content.paper, unitsPerMm_)),
          problems_(fonts_.problem, fonts_.fraction, fonts_.exponent, &device, unitsPerMm_),
          keys_(fonts_.key, fonts_.keyFraction, fonts_.keyExponent, &device, unitsPerMm_) {}

    int Paint(SheetPart part) {
        LayOut(part);
        QPainter painter(&device_);
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            if (i > 0) device_.newPage();
            PaintPage(painter, pages_[i]);
        }
        painter.end();
        return static_cast<int>(pages_.size());
    }

    void LayOut(SheetPart part) {
        keyColumns_ = FitKeyColumns();
        footLines_ = FootLines();
        areaBottom_ = area_.bottom() -
                      QFontMetricsF(fonts_.foot, &device_).lineSpacing() * static_cast<double>(footLines_.size()) -
                      Mm(kFootMm);
        if (part != SheetPart::Key)
            for (const auto &version : content_.versions) Paginate(version, false);
        if (part != SheetPart::Problems)
            for (const auto &version : content_.versions) Paginate(version, true);
    }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    bool KeyPage(int page) const { return pages_.at(static_cast<std::size_t>(page)).key; }
    void PaintPageAt(QPainter &painter, int page) { PaintPage(painter, pages_.at(static_cast<std::size_t>(page))); }

private:
    double Mm(double mm) const { return mm * unitsPerMm_; }
    double ColumnWidth(bool key) const { return area_.width() / (key ? KeyColumns() : content_.columns); }
    int KeyColumns() const { return keyColumns_; }
    // As many key columns as the widest answer leaves room for, up to four.
    int FitKeyColumns() const {
        double widest = 0;
        for (const auto &version : content_.versions)
            for (const auto &problem : version.problems)
                widest = std::max(widest, keys_.Width(AnswerPieces(problem.answer)));
        const double column = widest + keys_.metrics().horizontalAdvance(QStringLiteral("1000.")) + Mm(1.5) + Mm(5);
        return std::clamp(static_cast<int>(area_.width() / column), 1, 4);
    }
    double NumberWidth(bool key) const {
        return (key ? keys_ : problems_).metrics().horizontalAdvance(QStringLiteral("1000.")) + Mm(key ? 1.5 : 3);
    }

    // "Version B\nPage 2 of 3": the corner of the header, at the right of the title.
    // "Version B, page 2 of 3" in one line beside the title (the score box is on the line below);
    // on a key page, "Version B, answer key" over "Page 1 of 1".
    static QString CornerText(const Page &page) {
        const QString &version = page.version->label;
        if (page.key)
            return (version.isEmpty() ? QString() : version + QStringLiteral(", ")) + QStringLiteral("Answer key\n") +
                   QStringLiteral("Page %1 of %2").arg(page.number).arg(page.of);
        if (version.isEmpty()) return QStringLiteral("Page %1 of %2").arg(page.number).arg(page.of);
        return version + QStringLiteral(", page %1 of %2").arg(page.number).arg(page.of);
    }
    double CornerWidth() const {
        const QFontMetricsF label(fonts_.label, &device_);
        return std::max(label.horizontalAdvance(QStringLiteral("Version W, page 10 of 10")),
                        label.horizontalAdvance(QStringLiteral("Version W, Answer key"))) +
               Mm(2);
    }
    // The title's width: the page less the corner; TitleLines measures with the same share.
    double TitleWidth() const { return area_.width() * kTitleShare; }

    // The header: the title (one or two lines) beside the corner; on a problem page the Name line
    // (with Class and the score box on the first), and there the instructions; then a rule.
    double HeaderHeight(bool first, bool key = false) const {
        const QFontMetricsF title(fonts_.title, &device_), label(fonts_.label, &device_), note(fonts_.note, &device_);
        const double toScreen = 96.0 / device_.logicalDpiX();
        const int titleLines = std::min(2, std::max(1, LinesOf(content_.title, fonts_.title, TitleWidth() * toScreen)));
        if (key) return std::max(title.height() * titleLines, label.height() * 2) + Mm(2) + Mm(5);
        double height = title.height() * titleLines + Mm(2) + label.height() + Mm(3);
        if (first && !content_.instructions.isEmpty())
            height += note.height() *
                          std::max(1, LinesOf(content_.instructions, fonts_.note, area_.width() * toScreen)) +
                      Mm(1.5);
        return height + Mm(5);
    }
    // The command at the foot, broken at blanks only, so that no option is split at its dashes.
    QStringList FootLines() const {
        const QFontMetricsF foot(fonts_.foot, &device_);
        QStringList lines{QString()};
        for (const QString &word : (QStringLiteral("To make this sheet again, run: ") + content_.command).split(u' ')) {
            const QString longer = lines.back().isEmpty() ? word : lines.back() + u' ' + word;
            if (!lines.back().isEmpty() && foot.horizontalAdvance(longer) > area_.width())
                lines << word;
            else
                lines.back() = longer;
        }
        return lines;
    }
    // The problems end above the foot and a gap of kFootMm.
    double AreaBottom() const { return areaBottom_; }

    Block MakeBlock(const SheetProblem &problem, bool key) const {
        const Setter &setter = key ? keys_ : problems_;
        std::vector<SetPiece> pieces = key ? AnswerPieces(problem.answer) : ProblemPieces(problem.state.Problem);
        const double width = ColumnWidth(key) - NumberWidth(key) - Mm(2);
        auto lines = BreakIntoLines(pieces, setter, width);
        if (!key) {
            // The answer line after the problem: as long as fits the last line, down to half its
            // length; shorter than that, on a line of its own.
            const double used = setter.Width(lines.back());
            SetPiece blank{SetPiece::Kind::Text, QStringLiteral(" = ________"), {}, {}, true};
            while (used + setter.Width(blank) > width && blank.text.size() > 9) blank.text.chop(1);
            if (used + setter.Width(blank) > width) {
                blank.text = QStringLiteral("= ________");
                lines.push_back({blank});
            } else {
                lines.back().push_back(blank);
            }
        }
        Block block{QStringLiteral("%1.").arg(problem.state.QuestionNumber), std::move(lines), 0};
        block.height = LinesHeight(setter, block.lines);
        return block;
    }

    void Paginate(const SheetVersion &version, bool key) {
        std::vector<Block> &blocks = blocks_[{&version, key}];
        for (const auto &problem : version.problems) blocks.push_back(MakeBlock(problem, key));
        const int columns = key ? KeyColumns() : content_.columns;
        const double room = key ? Mm(3) : Mm(WorkSpaceMm(content_.space));
        const std::size_t firstPage = pages_.size();
        Page page{&version, key, !key, 0, 0, 0, 0, {}};
        double y = HeaderHeight(page.first, key);
        for (std::size_t row = 0; row < blocks.size(); row += static_cast<std::size_t>(columns)) {
            const std::size_t end = std::min(blocks.size(), row + static_cast<std::size_t>(columns));
            const Setter &setter = key ? keys_ : problems_;
            double rowAscent = 0, height = 0;
            for (std::size_t i = row; i < end; ++i)
                rowAscent = std::max(rowAscent, setter.Ascent(Stacked(blocks[i].lines.front())));
            for (std::size_t i = row; i < end; ++i)
                height = std::max(height,
                                  blocks[i].height + rowAscent - setter.Ascent(Stacked(blocks[i].lines.front())));
            if (height > AreaBottom() - HeaderHeight(true))
                throw SheetError("A problem with this many numbers is longer than a page; choose fewer numbers.");
            // The room to work under the last row may run into the foot margin.
            if (y + height > AreaBottom() && !page.rowTops.empty()) {
                page.endBlock = row;
                pages_.push_back(page);
                page = Page{&version, key, false, 0, 0, row, 0, {}};
                y = HeaderHeight(false, key);
            }
            page.rowTops.push_back(y);
            y += height + room;
        }
        page.endBlock = blocks.size();
        pages_.push_back(page);
        const int count = static_cast<int>(pages_.size() - firstPage);
        for (std::size_t i = firstPage; i < pages_.size(); ++i) {
            pages_[i].number = static_cast<int>(i - firstPage) + 1;
            pages_[i].of = count;
        }
    }

    void PaintPage(QPainter &painter, const Page &page) {
        // Lines to write on and the score box: a quarter of a millimetre, as a printer draws it.
        painter.setPen(QPen(Qt::black, Mm(0.25)));
        const QFontMetricsF titleMetrics(fonts_.title, &device_), label(fonts_.label, &device_),
            note(fonts_.note, &device_), foot(fonts_.foot, &device_);
        // Title, at most two lines, beside the page number and the version.
        painter.setFont(fonts_.label);
        const QString corner = CornerText(page);
        const QRectF cornerBox(area_.right() - CornerWidth(), area_.top(), CornerWidth(), label.height() * 2);
        painter.drawText(cornerBox, Qt::AlignRight | Qt::AlignTop, corner);
        painter.setFont(fonts_.title);
        // The key's title is the sheet's, wrapped at the same word; the corner says it is the key.
        const QString &title = content_.title;
        const QRectF titleBox(area_.left(), area_.top(), TitleWidth(), titleMetrics.height() * 2.05);
        const QRectF used = painter.boundingRect(titleBox, title, Wrapping());
        painter.drawText(titleBox, title, Wrapping());
        double y = std::min(used.bottom(), titleBox.bottom()) + Mm(2);

        // Name (every page); Class and the score box (first page).
        if (!page.key) {
            painter.setFont(fonts_.label);
            const double baseline = y + label.ascent();
            const auto field = [&](const QString &name, double left, double right) {
                painter.drawText(QPointF(left, baseline), name);
                const double start = left + label.horizontalAdvance(name) + Mm(1.5);
                painter.drawLine(QPointF(start, baseline + Mm(0.8)), QPointF(right, baseline + Mm(0.8)));
            };
            const double w = area_.width();
            if (page.first) {
                field(QStringLiteral("Name"), area_.left(), area_.left() + w * 0.48);
                field(QStringLiteral("Class"), area_.left() + w * 0.52, area_.left() + w * 0.74);
                const QString score = QStringLiteral("Score       / %1").arg(page.version->problems.size());
                const double scoreWidth = label.horizontalAdvance(score) + Mm(4);
                const QRectF box(area_.right() - scoreWidth, y - Mm(1), scoreWidth, label.height() + Mm(2));
                painter.drawRect(box);
                painter.drawText(box, Qt::AlignCenter, score);
            } else {
                field(QStringLiteral("Name"), area_.left(), area_.left() + w * 0.6);
            }
        }
        y += label.height() + Mm(3);
        if (page.first && !content_.instructions.isEmpty()) {
            painter.setFont(fonts_.note);
            const QRectF box(area_.left(), y, area_.width(), note.height() * 2.1);
            const QRectF usedNote = painter.boundingRect(box, content_.instructions, Wrapping());
            painter.drawText(box, content_.instructions, Wrapping());
            y = usedNote.bottom() + Mm(1.5);
        }
        const double ruleY = HeaderHeight(page.first, page.key) - Mm(2.5);
        painter.setPen(QPen(Qt::gray, Mm(0.25)));
        painter.drawLine(QPointF(area_.left(), ruleY), QPointF(area_.right(), ruleY));
        painter.setPen(Qt::black);

        // The blocks.
        const std::vector<Block> &blocks = blocks_.at({page.version, page.key});
        const Setter &setter = page.key ? keys_ : problems_;
        const int columns = page.key ? KeyColumns() : content_.columns;
        const double columnWidth = ColumnWidth(page.key), numberWidth = NumberWidth(page.key);
        for (std::size_t i = page.firstBlock; i < page.endBlock; ++i) {
            const std::size_t row = (i - page.firstBlock) / static_cast<std::size_t>(columns);
            const std::size_t column = (i - page.firstBlock) % static_cast<std::size_t>(columns);
            const double left = area_.left() + columnWidth * static_cast<double>(column);
            // The first lines of a row share their baseline, stacked fractions or not.
            const std::size_t rowStart = page.firstBlock + row * static_cast<std::size_t>(columns);
            double rowAscent = 0;
            for (std::size_t j = rowStart; j < std::min(page.endBlock, rowStart + static_cast<std::size_t>(columns));
                 ++j)
                rowAscent = std::max(rowAscent, setter.Ascent(Stacked(blocks[j].lines.front())));
            double top = page.rowTops[row];
            bool firstLine = true;
            for (const auto &line : blocks[i].lines) {
                const bool stacked = Stacked(line);
                const double baseline = top + (firstLine ? rowAscent : setter.Ascent(stacked));
                if (firstLine) {
                    painter.setFont(setter.font());
                    const double numberRight = left + numberWidth - Mm(page.key ? 1.5 : 3);
                    painter.drawText(
                        QPointF(numberRight - setter.metrics().horizontalAdvance(blocks[i].number), baseline),
                        blocks[i].number);
                    firstLine = false;
                }
                setter.Draw(painter, line, left + numberWidth, baseline);
                top = baseline + setter.Descent(stacked) + setter.LineGap();
            }
        }

        // The foot: the command that makes this sheet again.
        painter.setFont(fonts_.foot);
        painter.setPen(Qt::darkGray);
        const QStringList &lines = footLines_;
        double baseline = area_.bottom() - foot.descent() - foot.lineSpacing() * static_cast<double>(lines.size() - 1);
        for (const QString &line : lines) {
            painter.drawText(QPointF(area_.left(), baseline), line);
            baseline += foot.lineSpacing();
        }
        painter.setPen(Qt::black);
    }

    QPagedPaintDevice &device_;
    const SheetContent &content_;
    Fonts fonts_{content_.columns};
    double unitsPerMm_;
    QRectF area_;
    Setter problems_, keys_;
    int keyColumns_ = 4;
    QStringList footLines_;
    double areaBottom_ = 0;
    std::vector<Page> pages_;
    std::map<std::pair<const SheetVersion *, bool>, std::vector<Block>> blocks_;
};

namespace {} // namespace

std::vector<SetPiece> ProblemPieces(const ProblemData &problem) {
    std::vector<SetPiece> pieces;
    const auto &tokens = problem.tokens;
    const std::vector<int> levels = GroupLevels(tokens);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const ProblemToken &token = tokens[i];
        switch (token.kind) {
        case ProblemToken::Kind::Term: AppendTerm(pieces, token.term); break;
        case ProblemToken::Kind::Open: AppendText(pieces, Bracket(levels[i], true)); break;
        case ProblemToken::Kind::Close: AppendText(pieces, Bracket(levels[i], false)); break;
        case ProblemToken::Kind::Square:
            pieces.push_back({SetPiece::Kind::Exponent, QStringLiteral("2"), {}, {}, false});
            break;
        case ProblemToken::Kind::Operator: {
            QString symbol = QStringLiteral("+");
            if (token.symbol == '-') symbol = kMinus;
            if (token.symbol == '*') symbol = kTimes;
            if (token.symbol == '/') symbol = kDivide;
            AppendText(pieces, u' ' + symbol + u' ', true);
            break;
        }
        }
    }
    return pieces;
}

std::vector<SetPiece> AnswerPieces(const SheetAnswer &answer) {
    std::vector<SetPiece> pieces;
    if (!answer.decimal.empty())
        AppendText(pieces, SchoolNumber(answer.decimal));
    else
        AppendMixed(pieces, answer.negative, answer.whole, answer.numerator, answer.denominator);
    if (!answer.equalDecimal.empty())
        AppendText(pieces, QStringLiteral(" = ") + SchoolNumber(answer.equalDecimal), true);
    if (!answer.approximate.empty()) AppendText(pieces, u' ' + kAbout + u' ' + SchoolNumber(answer.approximate), true);
    return pieces;
}

QString AnswerRule(const std::vector<SheetVersion> &versions) {
    bool rounded = false, fractions = false;
    for (const auto &version : versions)
        for (const auto &problem : version.problems) {
            rounded = rounded || !problem.answer.approximate.empty();
            fractions = fractions || problem.state.FractionMode;
        }
    QStringList rules;
    if (fractions) rules << QStringLiteral("Write fraction answers as mixed numbers in lowest terms.");
    if (rounded) rules << QStringLiteral("Round decimal answers to the nearest thousandth.");
    return rules.join(u' ');
}

int TitleLines(const QString &title, QPageSize::PageSizeId paper) {
    // At 96 units an inch, as the painter's fonts scale to any resolution; 3% kept for rounding.
    const Fonts fonts;
    return LinesOf(title, fonts.title, PaintRectOf(paper, 96 / 25.4).width() * kTitleShare * 0.97);
}

int InstructionLines(const QString &instructions, QPageSize::PageSizeId paper) {
    const Fonts fonts;
    return LinesOf(instructions, fonts.note, PaintRectOf(paper, 96 / 25.4).width() * 0.97);
}

SheetPages::SheetPages(QPagedPaintDevice &device, SheetContent content, SheetPart part) : content_(std::move(content)) {
    device.setPageSize(QPageSize(content_.paper));
    device.setPageMargins(Margins(), QPageLayout::Millimeter);
    layout_ = device.pageLayout();
    painter_ = std::make_unique<Painter>(device, content_);
    painter_->LayOut(part);
}

SheetPages::~SheetPages() = default;

int SheetPages::Count() const { return painter_->PageCount(); }

bool SheetPages::KeyPage(int page) const { return painter_->KeyPage(page); }

void SheetPages::Paint(QPainter &painter, int page) const { painter_->PaintPageAt(painter, page); }

int PaintSheet(QPagedPaintDevice &device, const SheetContent &content, SheetPart part) {
    device.setPageSize(QPageSize(content.paper));
    device.setPageMargins(Margins(), QPageLayout::Millimeter);
    return Painter(device, content).Paint(part);
}

} // namespace quorvel
