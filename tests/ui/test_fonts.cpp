// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Which face a font name of the program is drawn in: the named family where it is installed, its
// free stand-in where it is not; the fonts the program makes name a face that is drawn as such;
// and reading the font configuration early does not disturb Qt's own first reading.

#include "fonts/fonts.h"
#include "ui/font_configuration.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using namespace quorvel;

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    // First, while Qt has read no font configuration in this process.
    void earlyReadingRacesQtsFirstUse();
    void faceForName_data();
    void faceForName();
    void drillFontIsDrawnInTheFaceItNames_data();
    void drillFontIsDrawnInTheFaceItNames();
};

// Qt's first look at the fonts while the reader still runs gets the whole configuration.
void TestFonts::earlyReadingRacesQtsFirstUse() {
    FontConfigurationReader reader;
    const QStringList whileReading = QFontDatabase::families();
    reader.Wait();
    reader.Wait();
    QVERIFY(whileReading.contains(QStringLiteral("Comic Neue")));
    QVERIFY(whileReading.contains(QStringLiteral("Liberation Sans")));
    QCOMPARE(QFontDatabase::families(), whileReading);
}

void TestFonts::faceForName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("face");
    const QStringList freeOnly{QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans"),
                               QStringLiteral("DejaVu Sans")};
    QTest::newRow("Comic Sans MS missing") << "Comic Sans MS" << freeOnly << "Comic Neue";
    QTest::newRow("Arial missing") << "Arial" << freeOnly << "Liberation Sans";
    QTest::newRow("MS Sans Serif missing") << "MS Sans Serif" << freeOnly << "Liberation Sans";
    QTest::newRow("Comic Sans MS installed")
        << "Comic Sans MS" << (freeOnly + QStringList{"Comic Sans MS"}) << "Comic Sans MS";
    QTest::newRow("installed in other case") << "Arial" << QStringList{"arial"} << "Arial";
    QTest::newRow("installed by two foundries")
        << "Arial" << QStringList{"Arial [Monotype]", "Arial [Other]"} << "Arial";
    QTest::newRow("only a longer name installed")
        << "Arial" << QStringList{"Arial Black", "Arial Narrow"} << "Liberation Sans";
    QTest::newRow("nothing installed") << "MS Sans Serif" << QStringList{} << "Liberation Sans";
    QTest::newRow("a name without a stand-in") << "DejaVu Serif" << freeOnly << "DejaVu Serif";
}

void TestFonts::faceForName() {
    QFETCH(QString, name);
    QFETCH(QStringList, installed);
    QFETCH(QString, face);
    QCOMPARE(DrillFace(name, installed), face);
}

void TestFonts::drillFontIsDrawnInTheFaceItNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Comic Sans MS 12") << "Comic Sans MS" << 12.0 << false;
    QTest::newRow("Comic Sans MS 15.75 bold") << "Comic Sans MS" << 15.75 << true;
    QTest::newRow("Arial 12 bold") << "Arial" << 12.0 << true;
    QTest::newRow("MS Sans Serif 8.25") << "MS Sans Serif" << 8.25 << false;
}

// The packages the program depends on bring the faces; a font that fell back to another family
// would change every layout.
void TestFonts::drillFontIsDrawnInTheFaceItNames() {
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, bold);
    const QFont font = DrillFont(name.toLatin1().constData(), points, bold);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    const QFontInfo drawn(font);
    QCOMPARE(drawn.family(), font.family());
    QCOMPARE(drawn.bold(), bold);
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
