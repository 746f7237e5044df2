// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_notation.h"

#include "worksheet_maker/sheet_language.h"

#include <QCoreApplication>

#include <array>

namespace quorvel {

namespace {

// The typographic minus put before every negative number; WrittenNumber also takes it as the sign
// of its input, beside the ASCII hyphen, and since it is one UTF-16 unit, dropping one unit
// removes it.
const QString kMinus = QStringLiteral("\u2212");
// Group separator of most rows, and the gap WrittenFractionLine puts between a whole part and its
// fraction.
const QString kThinSpace = QStringLiteral("\u2009");
// Only the French row groups digits with this narrow no-break space.
const QString kNarrowNoBreakSpace = QStringLiteral("\u202f");
// The sign constants are shared by the table rows and the spelling lists below, so a sign read
// from an option compares equal to a row's sign and NotationOptionValue can turn it back into its
// name.
const QString kCross = QStringLiteral("\u00d7");
const QString kDot = QStringLiteral("\u00b7");
const QString kObelus = QStringLiteral("\u00f7");
const QString kColon = QStringLiteral(":");

// The sources are the reasons a teacher of that language would give; the README's notation table
// repeats them.
const std::array<LanguageNotation, 5> kNotationTable{{
    {"en",
     {QStringLiteral("."), kThinSpace, kCross, kObelus, FractionStyle::Mixed},
     "The point and groups of three set apart by a thin space, never a comma: the SI Brochure (BIPM, "
     "9th edition, 5.4.4). The cross, the obelus and mixed numbers such as 2 1/3: the Common Core State "
     "Standards (grade 4, 4.NF.B.3) and the national curriculum of England, as English-speaking "
     "classrooms write them."},
    {"de",
     {QStringLiteral(","), kThinSpace, kDot, kColon, FractionStyle::Improper},
     "The decimal comma and groups of three set apart by a space: DIN 1333 and DIN 5008. The raised dot "
     "and the colon for multiplying and dividing: DIN 1302, as German classrooms write 3 \u00b7 4 and "
     "12 : 3. Improper fractions in keys: in German secondary school a whole number beside a fraction "
     "reads as a product, so answers are written 7/3 rather than as a mixed number."},
    {"fr",
     {QStringLiteral(","), kNarrowNoBreakSpace, kCross, kColon, FractionStyle::Improper},
     "The decimal comma and groups of three set apart by a narrow no-break space: the Lexique des "
     "r\u00e8gles typographiques en usage \u00e0 l'Imprimerie nationale. The cross and the colon (45 : 5): "
     "the Education ministry's programmes for cycles 2 and 3 and their Eduscol resources. Improper "
     "fractions in keys: the cycle 3 programmes write 7/3 = 2 + 1/3, and French schools do not set a "
     "whole number beside a fraction."},
    {"es",
     {QStringLiteral(","), kThinSpace, kDot, kColon, FractionStyle::Mixed},
     "The decimal comma as Spain's schools write it; groups of three set apart by a space, not a point, "
     "from five digits on: the Ortograf\u00eda de la lengua espa\u00f1ola (RAE and ASALE, 2010). The "
     "raised dot and the colon in secondary school (1\u00ba ESO), where signed numbers are taught: "
     "(\u22123) \u00b7 (+4) and (\u221212) : (+3). Mixed numbers (n\u00fameros mixtos) are taught in primary "
     "school."},
    {"pt_BR",
     {QStringLiteral(","), kThinSpace, kCross, kObelus, FractionStyle::Mixed},
     "The decimal comma and groups of three set apart by a space: Brazil's legal units (Inmetro, Quadro "
     "Geral de Unidades de Medida). The cross and the obelus, the signs of multiplying and dividing in "
     "the BNCC's primary years. Mixed numbers (n\u00fameros mistos) are taught in the 6\u00ba ano."},
}};

// Linear scan that compares the whole code without regard to case, so "pt_br" finds the pt_BR row
// but "pt" alone matches no row. The pointer is into the static table; nullptr when nothing
// matches.
const LanguageNotation *FindRow(QStringView code) {
    for (const auto &row : kNotationTable) {
        if (code.compare(QLatin1String(row.code), Qt::CaseInsensitive) == 0) return &row;
    }
    return nullptr;
}

// One of the spellings, by the name or by the sign itself.
struct Spelling {
    const char *name;
    QString sign;
};

// Accepts the ASCII name (case-sensitive) or the sign itself and returns the sign, so "comma" and
// "," both give ","; the first matching spelling wins.
template <std::size_t N>
std::optional<QString> ReadSpelling(QStringView value, const std::array<Spelling, N> &spellings) {
    for (const auto &spelling : spellings) {
        if (value == QLatin1String(spelling.name) || value == spelling.sign) return spelling.sign;
    }
    return std::nullopt;
}

// Each list's first spelling comes first in the refusal sentence and is the one
// NotationOptionValue finds first.
const std::array<Spelling, 2> kDecimalMarks{{{"point", QStringLiteral(".")}, {"comma", QStringLiteral(",")}}};
const std::array<Spelling, 2> kMultiplicationSigns{{{"cross", kCross}, {"dot", kDot}}};
const std::array<Spelling, 2> kDivisionSigns{{{"obelus", kObelus}, {"colon", kColon}}};

// Four digits or fewer stay as they are ("1234"). Longer runs get a separator wherever the digits
// left to copy are a multiple of three: "12345" takes one before index 2, giving "12 345", and
// "1234567" gives "1 234 567". Empty input comes back empty.
QString Grouped(const QString &digits, const QString &separator) {
    if (digits.size() <= 4) return digits;
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}

} // namespace

std::span<const LanguageNotation> NotationTable() { return kNotationTable; }

// Looks up the code after LanguageAndCountry, then the part before its first underscore, so
// "de_AT" falls back to the "de" row. Without an underscore, indexOf gives -1, left(-1) is the
// whole view, and the second lookup only repeats the first. When neither lookup matches, the
// table's first row, English, is used.
SheetNotation NotationForLanguage(QStringView code) {
    const QString wanted = LanguageAndCountry(code);
    if (const auto *row = FindRow(wanted)) return row->notation;
    if (const auto *row = FindRow(QStringView(wanted).left(wanted.indexOf(u'_')))) return row->notation;
    return kNotationTable.front().notation;
}

std::optional<QString> ReadDecimalMark(QStringView value) { return ReadSpelling(value, kDecimalMarks); }

std::optional<QString> ReadMultiplicationSign(QStringView value) {
    // The letter x is what a keyboard offers; it is read as the cross it stands for.
    if (value == QLatin1String("x")) return kCross;
    return ReadSpelling(value, kMultiplicationSigns);
}

std::optional<QString> ReadDivisionSign(QStringView value) { return ReadSpelling(value, kDivisionSigns); }

// Only the two lowercase words are read; unlike the signs, a fraction style has no symbol
// spelling.
std::optional<FractionStyle> ReadFractionStyle(QStringView value) {
    if (value == QLatin1String("mixed")) return FractionStyle::Mixed;
    if (value == QLatin1String("improper")) return FractionStyle::Improper;
    return std::nullopt;
}

// The three sign options share one sentence filled from their spelling lists. Any other word, not
// only "fractions", gets the mixed-or-improper sentence.
QString NotationChoicesSentence(QStringView optionWord) {
    const auto two = [&](const auto &spellings) {
        //: A refusal: an option of the notation given a value it does not take. %1 is the option,
        //: %2 and %4 the names of the two signs (typed as given, not translated), %3 and %5 the signs.
        return QCoreApplication::translate("SheetNotation", "--%1 takes %2 (%3) or %4 (%5).")
            .arg(optionWord.toString(), QLatin1String(spellings[0].name), spellings[0].sign,
                 QLatin1String(spellings[1].name), spellings[1].sign);
    };
    if (optionWord == QLatin1String("decimal-mark")) return two(kDecimalMarks);
    if (optionWord == QLatin1String("multiplication-sign")) return two(kMultiplicationSigns);
    if (optionWord == QLatin1String("division-sign")) return two(kDivisionSigns);
    //: A refusal: --fractions given another value. "mixed" and "improper" are typed as given.
    return QCoreApplication::translate("SheetNotation", "--%1 takes mixed or improper.").arg(optionWord.toString());
}

// take stores into the field only after a successful read, so a refused value leaves the notation
// as it was. Any word other than the three sign options is read as --fractions.
QString ReadNotationOption(SheetNotation &notation, QStringView optionWord, QStringView value) {
    const auto take = [&](const auto &read, auto &into) {
        const auto got = read(value);
        if (!got) return NotationChoicesSentence(optionWord);
        into = *got;
        return QString();
    };
    if (optionWord == QLatin1String("decimal-mark")) return take(ReadDecimalMark, notation.decimalMark);
    if (optionWord == QLatin1String("multiplication-sign"))
        return take(ReadMultiplicationSign, notation.multiplicationSign);
    if (optionWord == QLatin1String("division-sign")) return take(ReadDivisionSign, notation.divisionSign);
    return take(ReadFractionStyle, notation.fractions);
}

// Maps a stored sign back to its name, so the remade command says "colon" rather than ":"; a sign
// that is in no list comes back as itself. Any word other than the three sign options is answered
// as --fractions.
QString NotationOptionValue(const SheetNotation &notation, QStringView optionWord) {
    const auto name = [](const auto &spellings, const QString &sign) {
        for (const auto &spelling : spellings) {
            if (spelling.sign == sign) return QString::fromLatin1(spelling.name);
        }
        return sign;
    };
    if (optionWord == QLatin1String("decimal-mark")) return name(kDecimalMarks, notation.decimalMark);
    if (optionWord == QLatin1String("multiplication-sign"))
        return name(kMultiplicationSigns, notation.multiplicationSign);
    if (optionWord == QLatin1String("division-sign")) return name(kDivisionSigns, notation.divisionSign);
    return notation.fractions == FractionStyle::Improper ? QStringLiteral("improper") : QStringLiteral("mixed");
}

// Strips one leading hyphen or minus, splits at the first '.', groups only the whole part and
// copies the decimals after the notation's mark unchanged. "-12345.678" with the German row
// becomes "−12 345,678" (thin space); "0.5" becomes "0,5".
QString WrittenNumber(QStringView plainNumber, const SheetNotation &notation) {
    QStringView rest = plainNumber;
    bool negative = false;
    if (rest.startsWith(u'-') || rest.startsWith(kMinus)) {
        negative = true;
        rest = rest.mid(1);
    }
    const auto point = rest.indexOf(u'.');
    const QString whole = (point < 0 ? rest : rest.left(point)).toString();
    QString text = negative ? kMinus : QString();
    text += Grouped(whole, notation.groupSeparator);
    if (point >= 0) text += notation.decimalMark + rest.mid(point + 1).toString();
    return text;
}

// Moves the sign onto the numerator first, so 7/−3 and −7/3 both come out negative; a zero
// numerator is never negative.
WrittenFraction WriteFraction(long long numerator, long long denominator, const SheetNotation &notation) {
    WrittenFraction written;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    written.negative = numerator < 0;
    // Unsigned, so that the smallest long long has a magnitude too.
    const unsigned long long top = written.negative ? 0ULL - static_cast<unsigned long long>(numerator)
                                                    : static_cast<unsigned long long>(numerator);
    const auto bottom = static_cast<unsigned long long>(denominator);
    const auto number = [&](unsigned long long value) { return WrittenNumber(QString::number(value), notation); };
    // A denominator of 1, or a zero numerator, gives just the whole number and leaves numerator
    // and denominator empty.
    if (bottom <= 1 || top == 0) {
        written.whole = number(top);
        return written;
    }
    // With mixed style, 7/3 gives whole "2", numerator "1", denominator "3"; 6/3 stops at whole
    // "2". Improper style, and any proper fraction, keep the whole part empty and set the full
    // numerator: 7/3 stays "7" over "3".
    if (notation.fractions == FractionStyle::Mixed && top >= bottom) {
        written.whole = number(top / bottom);
        if (top % bottom == 0) return written;
        written.numerator = number(top % bottom);
    } else {
        written.numerator = number(top);
    }
    written.denominator = number(bottom);
    return written;
}

// Joins WriteFraction's pieces: −7/3 becomes "−2 1/3" in mixed style (thin space) and "−7/3" in
// improper style; a whole number is its digits alone. Nothing is reduced here.
QString WrittenFractionLine(long long numerator, long long denominator, const SheetNotation &notation) {
    const WrittenFraction written = WriteFraction(numerator, denominator, notation);
    QString text = written.negative ? kMinus : QString();
    text += written.whole;
    if (!written.numerator.isEmpty()) {
        if (!written.whole.isEmpty()) text += kThinSpace;
        text += written.numerator + u'/' + written.denominator;
    }
    return text;
}

} // namespace quorvel
