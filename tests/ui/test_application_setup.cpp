// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The application as the program sets it up: the menu bar's overflow button has an arrow drawn
// in the palette of the moment, and making and showing the main window loads no image-format
// plugin (reading the icon of that button from a file used to load them all).

#include "tests/ui/main_window_fixture.h"

#include "ui/application_setup.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPalette>
#include <QToolButton>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

QToolButton *OverflowButton(MainWindow &window) {
    const auto buttons = window.menuBar()->findChildren<QToolButton *>();
    if (buttons.size() != 1) qFatal("the menu bar has %d tool buttons", int(buttons.size()));
    return buttons.first();
}

QPalette DarkPalette() {
    QPalette dark(QColor(45, 45, 45), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    return dark;
}

} // namespace

class TestApplicationSetup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    // First, while nothing else in this process has read a picture.
    void mainWindowLoadsNoImagePlugin();
    void overflowArrowIsDrawnInThePalette_data();
    void overflowArrowIsDrawnInThePalette();

private:
    TemporarySettings settings_;
};

void TestApplicationSetup::mainWindowLoadsNoImagePlugin() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) QSKIP("no /proc/self/maps to read the loaded libraries from");
    ScriptedMainWindow window;
    QVERIFY(ShowAndActivate(*window));
    maps.close();
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    QVERIFY2(!loaded.contains("/imageformats/"), loaded.constData());
}

void TestApplicationSetup::overflowArrowIsDrawnInThePalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << DarkPalette();
}

// The arrow's pixels are nearer the palette's text colour than its button colour.
void TestApplicationSetup::overflowArrowIsDrawnInThePalette() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    ScriptedMainWindow window;
    const QImage arrow = OverflowButton(*window)->icon().pixmap(QSize(16, 16)).toImage();
    QCOMPARE(arrow.size(), QSize(16, 16));
    const QColor text = palette.color(QPalette::ButtonText), button = palette.color(QPalette::Button);
    const auto distance = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    int drawn = 0;
    for (int y = 0; y < arrow.height(); ++y) {
        for (int x = 0; x < arrow.width(); ++x) {
            const QColor pixel = arrow.pixelColor(x, y);
            if (pixel.alpha() < 128) continue;
            ++drawn;
            const QColor opaque = pixel.toRgb();
            QVERIFY2(distance(opaque, text) < distance(opaque, button), qPrintable(opaque.name()));
        }
    }
    QVERIFY2(drawn >= 4, qPrintable(QString::number(drawn)));
}

QTEST_MAIN(TestApplicationSetup)
#include "test_application_setup.moc"
