// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The number rules every problem, check and worksheet line goes through.
#include "engine/drill_error.h"
#include "engine/number_rules.h"
#include "tests/support/qt_strings.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace quorvel;
using quorvel::testing::S;

// Each private slot is a Qt test function. A "_data" slot supplies the rows its namesake reads
// with QFETCH.
class TestNumberRules : public QObject {
    Q_OBJECT

private slots:
    // Whole numbers get a leading blank when non-negative and a minus sign otherwise, across the
    // full -32768..32767 range.
    void integerText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("positive") << 57 << " 57";
        QTest::newRow("negative") << -3 << "-3";
        QTest::newRow("zero") << 0 << " 0";
        QTest::newRow("largest") << 32767 << " 32767";
        QTest::newRow("smallest") << -32768 << "-32768";
    }
    void integerText() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText(static_cast<Integer>(value)), S(text));
    }

    // A Double is shown with at most fifteen significant digits and no zero before the point. It
    // turns to exponent form below .0001 and from 1E15 up, with an exponent of at least two digits
    // and a sign.
    void doubleText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("two places") << 13.47 << " 13.47";
        QTest::newRow("half, no zero before the point") << 0.5 << " .5";
        QTest::newRow("negative below one") << -0.25 << "-.25";
        QTest::newRow("whole") << 66.0 << " 66";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative zero is not negative") << -0.0 << " 0";
        // 1/3 keeps fifteen 3s after the point, and 2/3 rounds its fifteenth digit up.
        QTest::newRow("one third, 15 digits") << 1.0 / 3.0 << " .333333333333333";
        QTest::newRow("two thirds, rounded") << 2.0 / 3.0 << " .666666666666667";
        QTest::newRow("ten thousandth, plain") << 0.0001 << " .0001";
        QTest::newRow("hundred thousandth, exponent") << 0.00001 << " 1E-05";
        QTest::newRow("1E14, plain") << 1e14 << " 100000000000000";
        QTest::newRow("1E15, exponent") << 1e15 << " 1E+15";
        QTest::newRow("99 to the 10th") << std::pow(99.0, 10) << " 9.04382075008804E+19";
        QTest::newRow("thousandths") << 2.333 << " 2.333";
        QTest::newRow("negative thousandths") << -6.429 << "-6.429";
        QTest::newRow("sum of decimals") << 1.1 + 2.2 << " 3.3";
        QTest::newRow("15 digits kept") << 16548235.1234567 << " 16548235.1234567";
        // Eighteen digits are rounded to fifteen, which forces exponent form.
        QTest::newRow("17 digits rounded") << 123456789012345678.0 << " 1.23456789012346E+17";
        QTest::newRow("three-digit exponent") << 1e-100 << " 1E-100";
        QTest::newRow("large negative exponent form") << -1.5e300 << "-1.5E+300";
        QTest::newRow("rounding carries into a new digit") << 9.9999999999999999e14 << " 1E+15";
        // Fifteen nines still fit in fifteen digits below 1E15, so this stays plain.
        QTest::newRow("just below 1E15 stays plain") << 999999999999999.0 << " 999999999999999";
    }
    void doubleText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText(value), S(text));
    }

    // Each value must raise DrillError rather than give a text.
    void textOfNonFiniteIsRefused_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
        // -max is refused too: LeadingNumberTooLarge shows that the largest Double's own text does
        // not read back.
        QTest::newRow("largest Double") << -std::numeric_limits<double>::max();
    }
    void textOfNonFiniteIsRefused() {
        QFETCH(double, value);
        QVERIFY_THROWS_EXCEPTION(DrillError, NumberText(value));
    }

    // Blanks, tabs and line feeds inside the number are skipped, but a carriage return, comma,
    // slash, second point or non-ASCII digit ends it. E, e, D and d start an exponent, which is
    // ignored when no digits follow. Text with no leading number, including "--3", reads as 0, and
    // an underflow reads as 0.
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("sign, point, trailing letter") << " -3.5x" << -3.5;
        QTest::newRow("blank inside") << "1 2" << 12.0;
        QTest::newRow("comma ends the number") << "3,5" << 3.0;
        QTest::newRow("slash ends the number") << "1/2" << 1.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("lone minus") << "-" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("blank after sign") << "- 3" << -3.0;
        QTest::newRow("second point ends") << "2.5.1" << 2.5;
        QTest::newRow("exponent e") << "1e2" << 100.0;
        QTest::newRow("exponent D") << "1D2" << 100.0;
        QTest::newRow("negative exponent d") << "25d-2" << 0.25;
        QTest::newRow("exponent letter without digits") << "7E" << 7.0;
        QTest::newRow("exponent sign without digits") << "7E+x" << 7.0;
        QTest::newRow("plus sign") << "+66" << 66.0;
        QTest::newRow("leading zero") << "066" << 66.0;
        QTest::newRow("exponent form") << "6.6E1" << 66.0;
        QTest::newRow("words after") << "66 apples" << 66.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("tab and line feed") << "\t7\n8" << 78.0;
        QTest::newRow("carriage return ends the number") << "7\r8" << 7.0;
        QTest::newRow("double sign") << "--3" << 0.0;
        QTest::newRow("blank between digits and exponent") << "2 e 3" << 2000.0;
        QTest::newRow("underflow reads as zero") << "1E-400" << 0.0;
        QTest::newRow("non-ASCII digit ends the number") << QString::fromUtf8("5\u0663") << 5.0;
        QTest::newRow("many digits") << "00000000000000000000000000000012.50000000000000000000000" << 12.5;
        // kLargestNumber is exactly what this fifteen-digit text reads as.
        QTest::newRow("largest number") << "1.79769313486231E308" << kLargestNumber;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LeadingNumber(S(text)), value);
    }

    // The digits as written, for judging typed digits beyond what a Double holds.
    void leadingDigits_data() {
        // digits holds the significant digits without leading or trailing zeros, and power is the
        // exponent of the first one. For example, " -00.037500" gives 375 and -2, that is 3.75 ×
        // 10^-2. A zero keeps its sign and gives empty digits.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("power");
        QTest::newRow("plain") << "40.1931" << true << false << "401931" << 1;
        QTest::newRow("zeros around") << " -00.037500 " << true << true << "375" << -2;
        QTest::newRow("exponent") << "9.04382075008804E+19" << true << false << "904382075008804" << 19;
        QTest::newRow("D exponent, blanks") << "1 2 d-3" << true << false << "12" << -2;
        QTest::newRow("trailing zeros of a whole number") << "-3229155072000" << true << true << "3229155072" << 12;
        QTest::newRow("beyond a Double") << "3.30000000000000001" << true << false << "330000000000000001" << 0;
        QTest::newRow("zero") << "-0.000" << true << true << "" << 0;
        QTest::newRow("point then digit") << ".5x" << true << false << "5" << -1;
        QTest::newRow("empty") << "" << false << false << "" << 0;
        QTest::newRow("lone minus") << "-" << false << false << "" << 0;
        QTest::newRow("lone point") << "." << false << false << "" << 0;
        QTest::newRow("words") << "abc" << false << false << "" << 0;
        // An exponent with no digits before it is not a number.
        QTest::newRow("exponent alone") << "E5" << false << false << "" << 0;
    }
    // Sign, digits and power are compared only when a number was read.
    void leadingDigits() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(bool, negative);
        QFETCH(QString, digits);
        QFETCH(int, power);
        const auto read = LeadingDigits(S(text));
        QCOMPARE(read.has_value(), number);
        if (!read) return;
        QCOMPARE(read->negative, negative);
        QCOMPARE(read->digits, S(digits));
        QCOMPARE(read->power, power);
    }

    // Each text is past the largest Double or would not read back. TryLeadingNumber must give
    // nothing, and LeadingNumber must throw DrillError.
    void leadingNumberTooLarge_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("1E400") << "1E400";
        QTest::newRow("negative") << "-1e309";
        QTest::newRow("400 digits") << "1" + QString(400, '0');
        QTest::newRow("huge exponent") << "1E99999999999999999999999";
        QTest::newRow("just past the largest Double") << "1.8E308";
        QTest::newRow("largest Double, whose text would not read back") << "1.7976931348623157E308";
    }
    void leadingNumberTooLarge() {
        QFETCH(QString, text);
        QVERIFY(!TryLeadingNumber(S(text)).has_value());
        QVERIFY_THROWS_EXCEPTION(DrillError, LeadingNumber(S(text)));
    }

    // Rounding goes half to even on the stored Double: 0.0625 is an exact half and gives .062,
    // while 2.675 is stored just below a half and gives 2.67. A value already whole at that scale,
    // or whose scaling would overflow, comes back unchanged.
    void roundTo_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("rounded");
        QTest::newRow("to thousandths") << -6.428571 << 3 << -6.429;
        QTest::newRow("exact half to even") << 0.0625 << 3 << 0.062;
        QTest::newRow("stored just below a half") << 2.675 << 2 << 2.67;
        QTest::newRow("half to even, down") << 2.5 << 0 << 2.0;
        QTest::newRow("half to even, up") << 3.5 << 0 << 4.0;
        QTest::newRow("negative half to even") << -2.5 << 0 << -2.0;
        QTest::newRow("already whole at this scale") << 9.04382075008804e19 << 3 << 9.04382075008804e19;
        QTest::newRow("scaling would overflow") << 1e300 << 12 << 1e300;
        QTest::newRow("twelve places") << 1.0 / 3.0 << 12 << 0.333333333333;
    }
    void roundTo() {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(double, rounded);
        QCOMPARE(RoundTo(value, places), rounded);
    }

    // Halves go to the even whole number, so -32768.5 still lands inside the range at -32768.
    void toInteger_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("whole");
        QTest::newRow("half to even zero") << 0.5 << 0;
        QTest::newRow("one and a half") << 1.5 << 2;
        QTest::newRow("two and a half") << 2.5 << 2;
        QTest::newRow("three and a half") << 3.5 << 4;
        QTest::newRow("negative half") << -2.5 << -2;
        QTest::newRow("top of the range") << 32767.4 << 32767;
        QTest::newRow("bottom of the range") << -32768.5 << -32768;
    }
    void toInteger() {
        QFETCH(double, value);
        QFETCH(int, whole);
        QCOMPARE(int{ToInteger(value)}, whole);
    }

    // 32767.5 rounds half to even up to 32768, and -32768.6 rounds to -32769, both outside the
    // range. TryToInteger must give nothing and ToInteger must throw.
    void toIntegerOverflows_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("half above the top rounds out") << 32767.5;
        QTest::newRow("40000") << 40000.0;
        QTest::newRow("below the bottom") << -32768.6;
        QTest::newRow("1E9") << 1e9;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    }
    void toIntegerOverflows() {
        QFETCH(double, value);
        QVERIFY(!TryToInteger(value).has_value());
        QVERIFY_THROWS_EXCEPTION(DrillError, ToInteger(value));
    }

    // CheckedInteger accepts exactly -32768..32767 and throws one step past either end.
    void checkedIntegerRefusesWrapping() {
        QCOMPARE(int{CheckedInteger(32767)}, 32767);
        QCOMPARE(int{CheckedInteger(-32768)}, -32768);
        QVERIFY_THROWS_EXCEPTION(DrillError, CheckedInteger(32768));
        QVERIFY_THROWS_EXCEPTION(DrillError, CheckedInteger(-32769));
    }

    // Every Double the engine can show reads back as itself, to 15 digits.
    void textReadsBack_data() {
        // The values cover plain, exponent, negative and tiny Doubles.
        QTest::addColumn<double>("value");
        for (const double v : {13.47, -0.25, 1.0 / 3.0, 1e-5, 1e15, -9.04382075008804e19, 123.456e-7, 4.9e-300})
            QTest::addRow("%g", v) << v;
    }
    // The text read back must give the same text and a value within a relative 1e-14 of the
    // original.
    void textReadsBack() {
        QFETCH(double, value);
        const double back = LeadingNumber(NumberText(value));
        QCOMPARE(NumberText(back), NumberText(value));
        QVERIFY(std::fabs(back - value) <= std::fabs(value) * 1e-14);
    }
};

// Qt builds main() from this class without creating a QApplication.
QTEST_APPLESS_MAIN(TestNumberRules)
#include "test_number_rules.moc"
