// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The random draws: their range, their repeatability, and fresh draws after every reseed.
#include "engine/random_source.h"
#include "tests/support/scripted_random_source.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace quorvel;
using quorvel::testing::ScriptedRandomSource;

namespace {

std::vector<float> Draws(RandomSource &source, int count) {
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) draws.push_back(source.DrawUniform());
    return draws;
}

} // namespace

class TestRandomSource : public QObject {
    Q_OBJECT

private slots:
    // The largest float below 1 times 100 rounds to 100 in single precision; the product must be
    // formed in double so that Int gives 99.
    void drawBelowUsesDoublePrecision() {
        const float largest = std::nextafter(1.0f, 0.0f);
        QCOMPARE(static_cast<float>(largest * 100.0f), 100.0f);
        ScriptedRandomSource source({largest, 0.0f, largest});
        QCOMPARE(DrawBelow(source, 100), 99);
        QCOMPARE(DrawBelow(source, 100), 0);
        QCOMPARE(DrawBelow(source, 11), 10);
    }

    void signDraw_data() {
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("sign");
        QTest::newRow("0 of 10") << 0.0f << 10 << 1;
        QTest::newRow("1 of 10") << 0.15f << 10 << -1;
        QTest::newRow("8 of 10") << 0.85f << 10 << 1;
        QTest::newRow("9 of 10") << 0.95f << 10 << -1;
        QTest::newRow("99 of 100") << 0.995f << 100 << -1;
        QTest::newRow("98 of 100") << 0.985f << 100 << 1;
    }
    void signDraw() {
        QFETCH(float, draw);
        QFETCH(int, n);
        QFETCH(int, sign);
        ScriptedRandomSource source({draw});
        QCOMPARE(SignDraw(source, n), sign);
    }

    void drawsStayBelowOne() {
        SeededRandomSource source(7);
        float smallest = 1.0f, largest = 0.0f;
        for (int i = 0; i < 1'000'000; ++i) {
            const float r = source.DrawUniform();
            smallest = std::min(smallest, r);
            largest = std::max(largest, r);
        }
        QVERIFY(smallest >= 0.0f);
        QVERIFY(smallest < 0.0001f);
        QVERIFY(largest < 1.0f);
        QVERIFY(largest > 0.9999f);
    }

    void seededSourceRepeats() {
        SeededRandomSource first(42), second(42), other(43);
        QCOMPARE(Draws(first, 20), Draws(second, 20));
        first.Reseed();
        second.Reseed();
        QCOMPARE(Draws(first, 20), Draws(second, 20));
        QVERIFY(Draws(first, 20) != Draws(other, 20));
    }

    // Problems are made one after another far faster than the clock ticks on some systems; every
    // reseed must still start a new sequence.
    void clockSourceNeverRepeatsAfterReseed() {
        ClockRandomSource source;
        std::vector<std::vector<float>> sequences;
        for (int i = 0; i < 1000; ++i) {
            source.Reseed();
            sequences.push_back(Draws(source, 4));
        }
        std::sort(sequences.begin(), sequences.end());
        QVERIFY(std::adjacent_find(sequences.begin(), sequences.end()) == sequences.end());

        ClockRandomSource a, b;
        QVERIFY(Draws(a, 4) != Draws(b, 4));
    }
};

QTEST_APPLESS_MAIN(TestRandomSource)
#include "test_random_source.moc"
