// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How numbers and signs are written on paper in a teacher's language: the decimal mark, the space
// between groups of three digits, the multiplication and division signs, and whether a key gives
// mixed numbers or improper fractions. One row per language, each choice with where it comes from
// (the README's notation table says the same); the teacher's options may override any of them.
// The drill's window and its text files never use this: they keep the drill's own notation.

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

namespace quorvel {

enum class FractionStyle { Mixed, Improper };

struct SheetNotation {
    QString decimalMark;        // "." or ","
    QString groupSeparator;     // between groups of three digits, in numbers of five digits or more
    QString multiplicationSign; // "×" or "·"
    QString divisionSign;       // "÷" or ":"
    FractionStyle fractions = FractionStyle::Mixed;
};

// A language's row of the table: its code ("de", "pt_BR"), its notation, and the sources of the
// choices, for the README and for anyone who doubts one.
struct LanguageNotation {
    const char *code;
    SheetNotation notation;
    const char *sources;
};

std::span<const LanguageNotation> NotationTable();

// The notation for a language code as a locale gives it ("de", "de_DE", "de-AT", "pt_BR",
// "fr_FR.UTF-8"): the exact row, else the row of the language alone, else English.
SheetNotation NotationForLanguage(QStringView code);

// The teacher's overrides, read from the option values. Each takes the sign itself or its name:
// --decimal-mark point|comma|.|,   --multiplication-sign cross|dot|×|·
// --division-sign obelus|colon|÷|:   --fractions mixed|improper
// nullopt: not one of those; the refusal names them (NotationChoicesSentence).
std::optional<QString> ReadDecimalMark(QStringView value);
std::optional<QString> ReadMultiplicationSign(QStringView value);
std::optional<QString> ReadDivisionSign(QStringView value);
std::optional<FractionStyle> ReadFractionStyle(QStringView value);
// "--division-sign takes obelus (÷) or colon (:)." for the option's word.
QString NotationChoicesSentence(QStringView optionWord);

// The options that override the notation, as --help lists them.
inline constexpr std::array<const char *, 4> kNotationOptionWords{"decimal-mark", "multiplication-sign",
                                                                  "division-sign", "fractions"};
// Reads the value of one of those options into `notation`: an empty string when it was read, else
// the refusal (NotationChoicesSentence), and the notation is left as it was.
QString ReadNotationOption(SheetNotation &notation, QStringView optionWord, QStringView value);
// The value the command that makes the sheet again gives that option for `notation`, by name:
// "comma", "dot", "colon", "improper".
QString NotationOptionValue(const SheetNotation &notation, QStringView optionWord);

// A number given in plain digits ("-12345.678", "0.5", "20") written in the notation: the minus
// sign, groups of three before the decimal mark once there are five digits or more, the decimal
// mark. Digits after the mark are never grouped (a key has three at most).
QString WrittenNumber(QStringView plainNumber, const SheetNotation &notation);

// A fraction in lowest terms as the pieces a page sets: its sign, its whole part (empty when
// there is none), and the stacked numerator over denominator (both empty for a whole number),
// mixed or improper as the notation says, each number grouped as WrittenNumber groups it.
struct WrittenFraction {
    bool negative = false;
    QString whole;
    QString numerator, denominator;
};
WrittenFraction WriteFraction(long long numerator, long long denominator, const SheetNotation &notation);

// The same fraction on one line: "−2 1/3" or "−7/3" (a thin space between whole and fraction).
QString WrittenFractionLine(long long numerator, long long denominator, const SheetNotation &notation);

} // namespace quorvel
