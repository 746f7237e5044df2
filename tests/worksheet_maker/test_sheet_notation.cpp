// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The notation a sheet is written in: each language's row, the locale names that find it, the
// teacher's overrides and the numbers and fractions written in a notation.
#include "worksheet_maker/sheet_notation.h"

#include <QtTest>

#include <set>

using namespace quorvel;

// Registers FractionStyle with Qt's meta-type system. Without it, the FractionStyle data columns
// and QFETCH calls in languageRows and fractions do not compile.
Q_DECLARE_METATYPE(quorvel::FractionStyle)

namespace {

// U+2212, the minus sign that every written negative number is expected to begin with in place of
// the ASCII hyphen.
const QString kMinus = QStringLiteral("\u2212");
// U+2009 thin space, the group separator these tests expect for every row except the French one.
const QString kThin = QStringLiteral("\u2009");
// U+202F narrow no-break space, the group separator of the French row.
const QString kNarrow = QStringLiteral("\u202f");

// Looked up through NotationForLanguage rather than built by hand, so the fractions test starts
// from whatever the table's English row holds and then changes only the fraction style.
SheetNotation English() { return NotationForLanguage(u"en"); }

} // namespace

// Qt Test runs each slot once for every row its _data slot adds. QFETCH reads the current row's
// column, and QTEST compares a value with the column of the same name.
class TestSheetNotation : public QObject {
    Q_OBJECT

private slots:
    void languageRows_data();
    void languageRows();
    void everyRowComplete();
    void readsOverrides();
    void refusesOtherValues_data();
    void refusesOtherValues();
    void writtenNumbers_data();
    void writtenNumbers();
    void fractions_data();
    void fractions();
    void fractionPiecesForPage();
    void optionsOverrideEveryRow();
    void refusedOptionLeavesNotation();
};

// The codes come in the spellings a system hands over: a bare language, a locale with an encoding
// suffix, a hyphenated tag, an @ modifier and a lower-case region. Each must land on its
// language's row; for example, de-AT and de_DE@euro both give comma, dot, colon and improper
// fractions.
void TestSheetNotation::languageRows_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("decimalMark");
    QTest::addColumn<QString>("groupSeparator");
    QTest::addColumn<QString>("times");
    QTest::addColumn<QString>("divide");
    QTest::addColumn<FractionStyle>("fractions");
    const QString cross = QStringLiteral("\u00d7"), dot = QStringLiteral("\u00b7"), obelus = QStringLiteral("\u00f7"),
                  colon = QStringLiteral(":");
    QTest::newRow("en") << "en"
                        << "." << kThin << cross << obelus << FractionStyle::Mixed;
    QTest::newRow("en_GB locale") << "en_GB.UTF-8"
                                  << "." << kThin << cross << obelus << FractionStyle::Mixed;
    QTest::newRow("de_DE locale") << "de_DE.UTF-8"
                                  << "," << kThin << dot << colon << FractionStyle::Improper;
    QTest::newRow("de-AT tag") << "de-AT"
                               << "," << kThin << dot << colon << FractionStyle::Improper;
    QTest::newRow("de euro locale") << "de_DE@euro"
                                    << "," << kThin << dot << colon << FractionStyle::Improper;
    // French differs from German in two columns only: the narrow space and the cross.
    QTest::newRow("fr_FR") << "fr_FR"
                           << "," << kNarrow << cross << colon << FractionStyle::Improper;
    // Spanish shares German's dot and colon but writes mixed fractions.
    QTest::newRow("es_ES") << "es_ES.UTF-8"
                           << "," << kThin << dot << colon << FractionStyle::Mixed;
    QTest::newRow("pt_BR") << "pt_BR.UTF-8"
                           << "," << kThin << cross << obelus << FractionStyle::Mixed;
    // The region in lower case still finds the pt_BR row, whose comma is paired with the cross and
    // the obelus.
    QTest::newRow("pt-br tag, any case") << "pt-br"
                                         << "," << kThin << cross << obelus << FractionStyle::Mixed;
    // A language without a row of its own is written as the English sheets are.
    QTest::newRow("sv_SE falls back") << "sv_SE.UTF-8"
                                      << "." << kThin << cross << obelus << FractionStyle::Mixed;
    // C and the empty code have no language part at all and still get the English row.
    QTest::newRow("C locale falls back") << "C"
                                         << "." << kThin << cross << obelus << FractionStyle::Mixed;
    QTest::newRow("empty falls back") << ""
                                      << "." << kThin << cross << obelus << FractionStyle::Mixed;
}

void TestSheetNotation::languageRows() {
    QFETCH(QString, code);
    const SheetNotation notation = NotationForLanguage(code);
    QTEST(notation.decimalMark, "decimalMark");
    QTEST(notation.groupSeparator, "groupSeparator");
    QTEST(notation.multiplicationSign, "times");
    QTEST(notation.divisionSign, "divide");
    QTEST(notation.fractions, "fractions");
}

// Checks the table itself rather than a lookup. Codes must be unique: insert reports false on a
// repeat, and the message names that code. Each row's sources text must also be longer than 40
// characters.
void TestSheetNotation::everyRowComplete() {
    std::set<QString> codes;
    for (const auto &row : NotationTable()) {
        QVERIFY2(codes.insert(QLatin1String(row.code)).second, row.code);
        QVERIFY2(qstrlen(row.sources) > 40, row.code);
        // A decimal mark that is also the group separator would make 12.345 two numbers.
        QVERIFY(row.notation.decimalMark != row.notation.groupSeparator);
        // size() counts UTF-16 units, so the decimal mark and both signs must each be one
        // character; the group separator is not held to this.
        QCOMPARE(row.notation.decimalMark.size(), 1);
        QCOMPARE(row.notation.multiplicationSign.size(), 1);
        QCOMPARE(row.notation.divisionSign.size(), 1);
    }
    // The languages the other tests look up must have rows of their own; Portuguese is present
    // only as pt_BR.
    for (const char *needed : {"en", "de", "fr", "es", "pt_BR"}) QVERIFY2(codes.count(QLatin1String(needed)), needed);
}

// Each override accepts its name or the symbol itself, and the cross is also accepted as a
// lower-case x. The fraction style is read from its names only.
void TestSheetNotation::readsOverrides() {
    QCOMPARE(ReadDecimalMark(u"comma"), QStringLiteral(","));
    QCOMPARE(ReadDecimalMark(u","), QStringLiteral(","));
    QCOMPARE(ReadDecimalMark(u"point"), QStringLiteral("."));
    QCOMPARE(ReadDecimalMark(u"."), QStringLiteral("."));
    QCOMPARE(ReadMultiplicationSign(u"dot"), QStringLiteral("\u00b7"));
    QCOMPARE(ReadMultiplicationSign(u"\u00b7"), QStringLiteral("\u00b7"));
    QCOMPARE(ReadMultiplicationSign(u"cross"), QStringLiteral("\u00d7"));
    QCOMPARE(ReadMultiplicationSign(u"x"), QStringLiteral("\u00d7"));
    QCOMPARE(ReadDivisionSign(u"colon"), QStringLiteral(":"));
    QCOMPARE(ReadDivisionSign(u":"), QStringLiteral(":"));
    QCOMPARE(ReadDivisionSign(u"obelus"), QStringLiteral("\u00f7"));
    QCOMPARE(ReadFractionStyle(u"mixed"), FractionStyle::Mixed);
    QCOMPARE(ReadFractionStyle(u"improper"), FractionStyle::Improper);
}

// Near misses are refused too: a capital X or Mixed shows that the reading is case-sensitive, and
// a space or an empty value is no choice. The sentence is the message the teacher sees, naming the
// option with its two dashes and both of its choices.
void TestSheetNotation::refusesOtherValues_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("decimal mark") << "decimal-mark"
                                  << ";"
                                  << "--decimal-mark takes point (.) or comma (,).";
    QTest::newRow("decimal mark, space") << "decimal-mark"
                                         << " "
                                         << "--decimal-mark takes point (.) or comma (,).";
    QTest::newRow("multiplication") << "multiplication-sign"
                                    << "*"
                                    << "--multiplication-sign takes cross (\u00d7) or dot (\u00b7).";
    QTest::newRow("multiplication, capital X") << "multiplication-sign"
                                               << "X"
                                               << "--multiplication-sign takes cross (\u00d7) or dot (\u00b7).";
    QTest::newRow("division") << "division-sign"
                              << "/"
                              << "--division-sign takes obelus (\u00f7) or colon (:).";
    QTest::newRow("division, empty") << "division-sign"
                                     << ""
                                     << "--division-sign takes obelus (\u00f7) or colon (:).";
    QTest::newRow("fractions") << "fractions"
                               << "proper"
                               << "--fractions takes mixed or improper.";
    QTest::newRow("fractions, capital") << "fractions"
                                        << "Mixed"
                                        << "--fractions takes mixed or improper.";
}

void TestSheetNotation::refusesOtherValues() {
    QFETCH(QString, option);
    QFETCH(QString, value);
    // Starts true so that an option name matching none of the four readers fails the QVERIFY below
    // instead of passing unread.
    bool read = true;
    if (option == u"decimal-mark") read = ReadDecimalMark(value).has_value();
    if (option == u"multiplication-sign") read = ReadMultiplicationSign(value).has_value();
    if (option == u"division-sign") read = ReadDivisionSign(value).has_value();
    if (option == u"fractions") read = ReadFractionStyle(value).has_value();
    QVERIFY(!read);
    // The message depends only on the option, not on the value that was refused.
    QTEST(NotationChoicesSentence(option), "sentence");
}

// The plain input always uses a point and may start with a hyphen; the written form swaps in the
// row's decimal mark and the minus sign. Grouping starts at five whole digits and never touches
// the digits after the mark: 12345.678 gives 12, thin space, 345.678 in English and 345,678 in
// German.
void TestSheetNotation::writtenNumbers_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("written");
    QTest::newRow("en whole") << "en"
                              << "20"
                              << "20";
    QTest::newRow("en four digits stay whole") << "en"
                                               << "1234"
                                               << "1234";
    QTest::newRow("en five digits grouped") << "en"
                                            << "12345"
                                            << "12" + kThin + "345";
    QTest::newRow("en six digits") << "en"
                                   << "123456"
                                   << "123" + kThin + "456";
    // Eighteen whole digits make six groups of three.
    QTest::newRow("en negative long") << "en"
                                      << "-549683662315788000"
                                      << kMinus + "549" + kThin + "683" + kThin + "662" + kThin + "315" + kThin +
                                             "788" + kThin + "000";
    QTest::newRow("en decimal") << "en"
                                << "-0.55" << kMinus + "0.55";
    QTest::newRow("en grouped decimal") << "en"
                                        << "12345.678"
                                        << "12" + kThin + "345.678";
    // An input that already carries the minus sign is kept as it is, not given a second one.
    QTest::newRow("en minus sign already") << "en" << kMinus + "3.5" << kMinus + "3.5";
    QTest::newRow("de decimal comma") << "de"
                                      << "-3.25" << kMinus + "3,25";
    QTest::newRow("de grouped") << "de"
                                << "12345.678"
                                << "12" + kThin + "345,678";
    // Seven whole digits give the groups 1, 234 and 567 joined by the narrow space, then the comma
    // and 5.
    QTest::newRow("fr narrow space") << "fr"
                                     << "-1234567.5" << kMinus + "1" + kNarrow + "234" + kNarrow + "567,5";
    QTest::newRow("es decimal") << "es"
                                << "0.125"
                                << "0,125";
    QTest::newRow("pt_BR decimal") << "pt_BR"
                                   << "106.667"
                                   << "106,667";
    QTest::newRow("zero") << "de"
                          << "0"
                          << "0";
}

void TestSheetNotation::writtenNumbers() {
    QFETCH(QString, code);
    QFETCH(QString, plain);
    QTEST(WrittenNumber(plain, NotationForLanguage(code)), "written");
}

// Mixed style splits off the whole part. 7/3 gives 2 and 1/3, and -320/3 gives 106 and 2/3 with
// the sign in front. A sign in the denominator also moves to the front, a proper fraction has no
// whole part, and 12/4 divides out to 3. Improper style keeps the numerator whole, and a
// denominator of one leaves just the integer.
void TestSheetNotation::fractions_data() {
    QTest::addColumn<FractionStyle>("style");
    QTest::addColumn<qlonglong>("numerator");
    QTest::addColumn<qlonglong>("denominator");
    QTest::addColumn<QString>("line");
    QTest::newRow("mixed") << FractionStyle::Mixed << 7LL << 3LL << "2" + kThin + "1/3";
    QTest::newRow("mixed negative") << FractionStyle::Mixed << -320LL << 3LL << kMinus + "106" + kThin + "2/3";
    QTest::newRow("mixed, sign below") << FractionStyle::Mixed << 7LL << -3LL << kMinus + "2" + kThin + "1/3";
    QTest::newRow("mixed proper") << FractionStyle::Mixed << -2LL << 3LL << kMinus + "2/3";
    QTest::newRow("mixed whole") << FractionStyle::Mixed << 12LL << 4LL << "3";
    QTest::newRow("improper") << FractionStyle::Improper << 7LL << 3LL << "7/3";
    QTest::newRow("improper negative") << FractionStyle::Improper << -320LL << 3LL << kMinus + "320/3";
    QTest::newRow("improper proper") << FractionStyle::Improper << 2LL << 3LL << "2/3";
    QTest::newRow("whole over one") << FractionStyle::Improper << -5LL << 1LL << kMinus + "5";
    QTest::newRow("zero") << FractionStyle::Mixed << 0LL << 7LL << "0";
    // The numerator is grouped like any written number: 123457 becomes 123, thin space, 457.
    QTest::newRow("long numerator grouped") << FractionStyle::Improper << 123457LL << 2LL << "123" + kThin + "457/2";
    // The magnitude of the smallest long long is one more than the largest long long, so the
    // expected line spells out all nineteen digits, grouped.
    QTest::newRow("smallest long long") << FractionStyle::Improper << std::numeric_limits<qlonglong>::min() << 1LL
                                        << kMinus + "9" + kThin + "223" + kThin + "372" + kThin + "036" + kThin +
                                               "854" + kThin + "775" + kThin + "808";
}

// Only the style is overridden, so the thin space and the minus sign in the expected lines come
// from the English row.
void TestSheetNotation::fractions() {
    QFETCH(FractionStyle, style);
    QFETCH(qlonglong, numerator);
    QFETCH(qlonglong, denominator);
    SheetNotation notation = English();
    notation.fractions = style;
    QTEST(WrittenFractionLine(numerator, denominator, notation), "line");
}

// WriteFraction returns the pieces to be set stacked on the page: the sign as a flag and the
// digits without it. The style comes from the language's row. Spanish is mixed, so -7/3 gives
// whole 2 and 1/3; German is improper, so the whole part is empty and the numerator is 7.
void TestSheetNotation::fractionPiecesForPage() {
    const WrittenFraction mixed = WriteFraction(-7, 3, NotationForLanguage(u"es"));
    QVERIFY(mixed.negative);
    QCOMPARE(mixed.whole, QStringLiteral("2"));
    QCOMPARE(mixed.numerator, QStringLiteral("1"));
    QCOMPARE(mixed.denominator, QStringLiteral("3"));
    const WrittenFraction improper = WriteFraction(-7, 3, NotationForLanguage(u"de"));
    QVERIFY(improper.negative);
    QVERIFY(improper.whole.isEmpty());
    QCOMPARE(improper.numerator, QStringLiteral("7"));
    QCOMPARE(improper.denominator, QStringLiteral("3"));
}

void TestSheetNotation::optionsOverrideEveryRow() {
    // Each language's notation turned into every other's by the options alone, and written back
    // by name, so that the command that makes a sheet again makes the same notation.
    for (const auto &from : NotationTable()) {
        // Every ordered pair of rows is tried, including a row paired with itself.
        for (const auto &to : NotationTable()) {
            SheetNotation notation = from.notation;
            for (const char *word : kNotationOptionWords) {
                // The value must be a name starting with a letter, such as comma, never the symbol
                // itself.
                const QString value = NotationOptionValue(to.notation, QString::fromLatin1(word));
                QVERIFY2(!value.isEmpty() && value.front().isLetter(), word);
                // An empty result means the value was read and applied to the notation.
                QCOMPARE(ReadNotationOption(notation, QString::fromLatin1(word), value), QString());
            }
            QCOMPARE(notation.decimalMark, to.notation.decimalMark);
            QCOMPARE(notation.multiplicationSign, to.notation.multiplicationSign);
            QCOMPARE(notation.divisionSign, to.notation.divisionSign);
            QCOMPARE(notation.fractions, to.notation.fractions);
            // No option touches the group separator, so it stays the starting row's.
            QCOMPARE(notation.groupSeparator, from.notation.groupSeparator);
        }
    }
}

// ? is refused by every option, and the refusal returns the same sentence that
// NotationChoicesSentence gives. The German values checked afterwards show that no refused option
// changed any part of the notation.
void TestSheetNotation::refusedOptionLeavesNotation() {
    SheetNotation notation = NotationForLanguage(u"de");
    for (const char *word : kNotationOptionWords) {
        QCOMPARE(ReadNotationOption(notation, QString::fromLatin1(word), u"?"),
                 NotationChoicesSentence(QString::fromLatin1(word)));
    }
    QCOMPARE(notation.decimalMark, QStringLiteral(","));
    QCOMPARE(notation.multiplicationSign, QStringLiteral("\u00b7"));
    QCOMPARE(notation.divisionSign, QStringLiteral(":"));
    QCOMPARE(notation.fractions, FractionStyle::Improper);
}

// The guiless main creates only a core application, since reading and writing the notation needs
// no fonts and no painting.
QTEST_GUILESS_MAIN(TestSheetNotation)
#include "test_sheet_notation.moc"
