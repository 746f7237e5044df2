// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Reducing a fraction by the common factors 11, 7, 5, 3 and 2 only.
#include "engine/fraction_reduction.h"

#include <QtTest>

#include <numeric>

using quorvel::Integer;
using quorvel::ReduceBySmallPrimes;

// ReduceBySmallPrimes takes the denominator first and the numerator second and changes both in
// place.
class TestFractionReduction : public QObject {
    Q_OBJECT

private slots:
    void reducesByTheFivePrimes_data();
    void reducesByTheFivePrimes();
    void everyDrawableFractionEndsInLowestTermsWithItsValue();
    void bothZeroComeBackAtOnce();
};

void TestFractionReduction::reducesByTheFivePrimes_data() {
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("reducedDenominator");
    QTest::addColumn<int>("reducedNumerator");

    QTest::newRow("12, 8") << 12 << 8 << 3 << 2;
    QTest::newRow("11 first, then 2") << 66 << 44 << 3 << 2;
    // 360/108 divided by 3 twice gives 40/12, then by 2 twice gives 10/3.
    QTest::newRow("3 twice, then 2") << 360 << 108 << 10 << 3;
    QTest::newRow("equal values") << 30 << 30 << 1 << 1;
    // 13 and 19 are not among the five primes, so these fractions are left as they are.
    QTest::newRow("13 stays") << 26 << 13 << 26 << 13;
    QTest::newRow("19 stays") << 38 << 19 << 38 << 19;
    // Each value keeps its own sign: -26/-4 becomes -13/-2, not 13/2.
    QTest::newRow("both negative keep their signs") << -26 << -4 << -13 << -2;
    QTest::newRow("negative numerator") << 12 << -8 << 3 << -2;
    // With numerator 0 the denominator loses every factor from the five primes: 12 gives 1, while
    // 26 gives 13.
    QTest::newRow("numerator 0 strips the five primes") << 12 << 0 << 1 << 0;
    QTest::newRow("numerator 0 keeps 13") << 26 << 0 << 13 << 0;
    QTest::newRow("6/10") << 10 << 6 << 5 << 3;
    QTest::newRow("4/8") << 8 << 4 << 2 << 1;
    QTest::newRow("lowest terms 7/12") << 12 << 7 << 12 << 7;
    QTest::newRow("lowest terms 1/2") << 2 << 1 << 2 << 1;
    // 16807/2401 is 7^5/7^4, so 7 is divided out four times, leaving 7/1.
    QTest::newRow("largest power of 7") << 16807 << 2401 << 7 << 1;
    // -32768 is -2^15, so halving fifteen times leaves -1.
    QTest::newRow("smallest Integer, numerator 0") << -32768 << 0 << -1 << 0;
    QTest::newRow("smallest Integer twice") << -32768 << -32768 << -1 << -1;
    // Numerator 12 loses its factors 2, 2 and 3 down to 1 while the denominator stays 0.
    QTest::newRow("denominator 0 with a numerator") << 0 << 12 << 0 << 1;
}

void TestFractionReduction::reducesByTheFivePrimes() {
    QFETCH(int, denominator);
    QFETCH(int, numerator);
    QFETCH(int, reducedDenominator);
    QFETCH(int, reducedNumerator);

    auto s = static_cast<Integer>(denominator);
    auto t = static_cast<Integer>(numerator);
    ReduceBySmallPrimes(s, t);
    QCOMPARE(int{s}, reducedDenominator);
    QCOMPARE(int{t}, reducedNumerator);
}

// Every fraction the fraction problems can draw, with either sign, and every fraction part of an
// answer over a common denominator made of such denominators (here the products of two).
void TestFractionReduction::everyDrawableFractionEndsInLowestTermsWithItsValue() {
    // d covers every product of a drawable denominator 2 to 12 and a second factor 1 to 12; primes
    // in such products never exceed 11, so the five primes must reach lowest terms.
    for (int first = 2; first <= 12; ++first) {
        for (int second = 1; second <= 12; ++second) {
            const int d = first * second;
            for (int n = 1; n < d; ++n) {
                for (const int sign : {1, -1}) {
                    auto s = static_cast<Integer>(d);
                    auto t = static_cast<Integer>(sign * n);
                    ReduceBySmallPrimes(s, t);
                    const QString fraction = QString("%1/%2").arg(sign * n).arg(d);
                    QVERIFY2(std::gcd(int{s}, int{t}) == 1, qPrintable(fraction));
                    QVERIFY2(s > 0 && (t < 0) == (sign < 0), qPrintable(fraction));
                    // Cross-multiplication proves the reduced fraction has the original value,
                    // sign included.
                    QVERIFY2(long{s} * sign * n == long{t} * d, qPrintable(fraction));
                }
            }
        }
    }
}

// 0/0 must come back as 0/0, and the test ends only if the call returns.
void TestFractionReduction::bothZeroComeBackAtOnce() {
    Integer s = 0;
    Integer t = 0;
    ReduceBySmallPrimes(s, t);
    QCOMPARE(int{s}, 0);
    QCOMPARE(int{t}, 0);
}

QTEST_APPLESS_MAIN(TestFractionReduction)
#include "test_fraction_reduction.moc"
