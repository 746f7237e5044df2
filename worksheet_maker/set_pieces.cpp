// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/set_pieces.h"

#include "worksheet_maker/lesson_draws.h"

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

// The typographic minus, the approximately-equal sign and a thin space, used in place of the plain
// characters.
const QString kMinus = QStringLiteral("\u2212");
const QString kAbout = QStringLiteral("\u2248");
const QChar kThinSpace(0x2009);

// "0.55", "20", "3.5": a leading zero, no trailing zeros.
QString DecimalText(int whole, int hundredths) {
    QString text = QString::number(whole);
    if (hundredths != 0) {
        // The hundredths are padded to two figures, then trailing zeros dropped: whole 3 and
        // hundredths 50 gives "50", then "5", then "3.5"; hundredths 5 gives "05" and "3.05";
        // hundredths 0 leaves "3".
        QString part = QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
        while (part.endsWith(u'0')) part.chop(1);
        text += u'.' + part;
    }
    return text;
}

QString SchoolNumber(const std::string &digits, const SheetNotation &notation) {
    return WrittenNumber(QString::fromStdString(digits), notation);
}

QString Bracket(int level, bool opening) {
    static const char *const kOpen[] = {"(", "[", "{"};
    static const char *const kClose[] = {")", "]", "}"};
    // Nesting levels 1, 2 and 3 give round, square and curly brackets, and level 4 starts again
    // with round; a level below 1 counts as 1. Level 5 gives (5 − 1) % 3 = 1, a square bracket.
    const int k = (std::max(level, 1) - 1) % 3;
    return QLatin1String(opening ? kOpen[k] : kClose[k]);
}

void AppendText(std::vector<SetPiece> &pieces, const QString &text, bool breakBefore = false) {
    // Text is joined onto a text piece before it unless a break is asked for, so "(", "−3" and ")"
    // become one piece and a line can break only where `breakBefore` was set.
    if (!breakBefore && !pieces.empty() && pieces.back().kind == SetPiece::Kind::Text) {
        pieces.back().text += text;
        return;
    }
    pieces.push_back({SetPiece::Kind::Text, text, {}, {}, breakBefore, false});
}

void AppendTerm(std::vector<SetPiece> &pieces, const ProblemTerm &term, const SheetNotation &notation) {
    const QString sign = term.negative ? kMinus : QString();
    switch (term.form) {
    case ProblemTerm::Form::Fraction:
        // The minus sign and the whole part close to the stacked fraction.
        AppendText(pieces, (term.negative ? QStringLiteral("(") : QString()) + sign +
                               (term.whole != 0 ? QString::number(term.whole) + kThinSpace : QString()));
        pieces.push_back({SetPiece::Kind::Fraction,
                          {},
                          QString::number(term.numerator),
                          QString::number(term.denominator),
                          false,
                          false});
        if (term.negative) AppendText(pieces, QStringLiteral(")"));
        return;
    case ProblemTerm::Form::Decimal: {
        // A negative decimal is bracketed with its sign, as "(−0.5)"; a positive one stands bare.
        const QString text = sign + WrittenNumber(DecimalText(term.whole, term.hundredths), notation);
        AppendText(pieces, term.negative ? u'(' + text + u')' : text);
        return;
    }
    case ProblemTerm::Form::Whole: break;
    }
    // A whole term is written the same way: −4 as "(−4)", 7 as "7".
    const QString text = sign + WrittenNumber(QString::number(term.whole), notation);
    AppendText(pieces, term.negative ? u'(' + text + u')' : text);
}

// "1  2/3" with the minus close: whole part and stacked fraction; "5/3" when the notation asks
// for improper fractions.
void AppendMixed(std::vector<SetPiece> &pieces, bool negative, std::string whole, std::string numerator,
                 const std::string &denominator, const SheetNotation &notation) {
    // Only a fraction with both a whole part and a numerator is made improper: 1 2/3 becomes
    // numerator 1 × 3 + 2 = 5 over 3 with no whole part. When the conversion fails, the mixed form
    // stays.
    if (notation.fractions == FractionStyle::Improper && !whole.empty() && !numerator.empty()) {
        if (auto improper = ImproperNumerator(whole, numerator, denominator)) {
            numerator = std::move(*improper);
            whole.clear();
        }
    }
    QString before = negative ? kMinus : QString();
    // The thin space goes after the whole part only when a fraction follows it.
    if (!whole.empty())
        before += WrittenNumber(QString::fromStdString(whole), notation) +
                  (numerator.empty() ? QString() : QString(kThinSpace));
    // With neither a sign nor a whole part no text piece is added, and the fraction stands alone.
    if (!before.isEmpty()) AppendText(pieces, before);
    if (!numerator.empty())
        pieces.push_back({SetPiece::Kind::Fraction,
                          {},
                          QString::fromStdString(numerator),
                          QString::fromStdString(denominator),
                          false,
                          false});
}

} // namespace

std::optional<ExactWhole> ImproperNumerator(ExactWhole whole, ExactWhole numerator, ExactWhole denominator) {
    ExactWhole product = 0, sum = 0;
    // An overflowing product or sum gives no value rather than a wrapped number.
    if (__builtin_mul_overflow(whole, denominator, &product) || __builtin_add_overflow(product, numerator, &sum))
        return std::nullopt;
    return sum;
}

std::optional<std::string> ImproperNumerator(const std::string &whole, const std::string &numerator,
                                             const std::string &denominator) {
    // Only the figures 0 to 9 are read; any other character, or a value too large for ExactWhole,
    // gives no value.
    const auto read = [](const std::string &digits) -> std::optional<ExactWhole> {
        ExactWhole value = 0;
        for (const char digit : digits) {
            if (digit < '0' || digit > '9' || __builtin_mul_overflow(value, ExactWhole{10}, &value) ||
                __builtin_add_overflow(value, ExactWhole{digit - '0'}, &value))
                return std::nullopt;
        }
        return value;
    };
    const auto w = read(whole), n = read(numerator), d = read(denominator);
    if (!w || !n || !d) return std::nullopt;
    const auto improper = ImproperNumerator(*w, *n, *d);
    if (!improper) return std::nullopt;
    return WholeDigits(*improper);
}

QString GroupedNumber(const QString &number) {
    qsizetype first = 0;
    while (first < number.size() && !number[first].isDigit()) ++first;
    qsizetype end = first;
    while (end < number.size() && number[end].isDigit()) ++end;
    // Four figures or fewer stay ungrouped, so "2026" keeps no space.
    if (end - first <= 4) return number;
    QString text = number;
    // Spaces go in from the right, so positions still to be used keep their place: in "−12345.6"
    // the figures run from 1 to 6, one space goes in at 3, giving "−12 345.6".
    for (qsizetype at = end - 3; at > first; at -= 3) text.insert(at, kThinSpace);
    return text;
}

std::vector<SetPiece> ProblemPieces(const ProblemData &problem, const SheetNotation &notation) {
    std::vector<SetPiece> pieces;
    const auto &tokens = problem.tokens;
    const std::vector<int> levels = BracketLevels(tokens);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const ProblemToken &token = tokens[i];
        switch (token.kind) {
        case ProblemToken::Kind::Term: AppendTerm(pieces, token.term, notation); break;
        case ProblemToken::Kind::Open: AppendText(pieces, Bracket(levels[i], true)); break;
        case ProblemToken::Kind::Close: AppendText(pieces, Bracket(levels[i], false)); break;
        case ProblemToken::Kind::Square:
            pieces.push_back({SetPiece::Kind::Exponent, QStringLiteral("2"), {}, {}, false, false});
            break;
        case ProblemToken::Kind::Operator: {
            // Each operator starts a breakable piece with a space on both sides, so a long problem
            // wraps just before an operator.
            AppendText(pieces, u' ' + OperatorSign(token.symbol, notation) + u' ', true);
            break;
        }
        }
    }
    return pieces;
}

QString OperatorSign(char symbol, const SheetNotation &notation) {
    switch (symbol) {
    case '-': return kMinus;
    case '*': return notation.multiplicationSign;
    case '/': return notation.divisionSign;
    // Any symbol other than '-', '*' or '/' is written as a plus.
    default: return QStringLiteral("+");
    }
}

std::vector<SetPiece> WrittenAnswerPieces(const SheetAnswer &answer, const SheetNotation &notation) {
    std::vector<SetPiece> pieces;
    // A decimal answer is written as it is, and the fraction fields are then not used.
    if (!answer.decimal.empty())
        AppendText(pieces, SchoolNumber(answer.decimal, notation));
    else
        AppendMixed(pieces, answer.negative, answer.whole, answer.numerator, answer.denominator, notation);
    return pieces;
}

std::vector<SetPiece> AnswerPieces(const SheetAnswer &answer, const SheetNotation &notation) {
    std::vector<SetPiece> pieces = WrittenAnswerPieces(answer, notation);
    // The equal decimal and the approximation follow the written answer as breakable pieces, so
    // each one may wrap onto a line of its own.
    if (!answer.equalDecimal.empty())
        AppendText(pieces, QStringLiteral(" = ") + SchoolNumber(answer.equalDecimal, notation), true);
    if (!answer.approximate.empty())
        AppendText(pieces, u' ' + kAbout + u' ' + SchoolNumber(answer.approximate, notation), true);
    return pieces;
}

} // namespace quorvel
