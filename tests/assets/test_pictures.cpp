// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures as the window code gets them: from the program's resources, at the logical size
// the windows are laid out for, sharp on screens of either pixel density, and the very pixels of
// the committed PNG files.
#include "assets/picture_pixels.h"
#include "assets/pictures.h"

#include <QPixmap>
#include <QTest>

namespace {

QImage Comparable(const QImage &image) {
    QImage copy = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    copy.setDevicePixelRatio(1);
    return copy;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void pictureKeepsItsSizeAtEitherDensity_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("expectedRatio");
        const struct {
            const char *name;
            QSize size;
        } pictures[] = {
            {"main_background", {962, 772}},
            {"face_integer", {108, 54}},
            {"face_decimal", {108, 54}},
            {"face_fraction", {108, 54}},
            {"face_order_of_operations", {108, 54}},
            {"face_print_to_file", {108, 54}},
            {"face_check", {81, 41}},
            {"rules_background", {970, 635}},
            {"ornament", {42, 41}},
            {"ornament_row", {424, 62}},
            {"face_close_rules", {118, 58}},
        };
        for (const auto &picture : pictures) {
            for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
                const qreal expected = ratio >= 1.5 ? 2.0 : 1.0;
                QTest::addRow("%s at %.2f", picture.name, ratio)
                    << QString::fromLatin1(picture.name) << picture.size << ratio << expected;
            }
        }
    }

    void pictureKeepsItsSizeAtEitherDensity() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(qreal, expectedRatio);
        const QImage picture = quorvel::Picture(name, ratio);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.devicePixelRatio(), expectedRatio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);

        // Drawn, it shows what the committed file shows, pixel for pixel.
        const QString file = QStringLiteral(QUORVEL_ASSETS_DIR "/%1%2.png")
                                 .arg(name, expectedRatio == 2.0 ? QStringLiteral("@2x") : QString());
        const QImage committed(file);
        QVERIFY2(!committed.isNull(), qPrintable(file));
        QVERIFY(Comparable(picture) == Comparable(committed));

        // It lies over the program's own pixels: asked again, no new copy is made.
        QCOMPARE(quorvel::Picture(name, ratio).constBits(), picture.constBits());
    }

    // What the build makes of a picture is read back as that picture; anything else reads as none.
    void packedFormReadsBack_data() {
        QTest::addColumn<QImage>("image");
        QImage palette(5, 3, QImage::Format_Indexed8); // rows of 5 bytes, padded to 8
        palette.setColorTable({qRgb(255, 0, 0), qRgba(0, 0, 255, 128)});
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) palette.setPixel(x, y, uint((x + y) % 2));
        QImage translucent(3, 2, QImage::Format_ARGB32);
        translucent.fill(qRgba(200, 100, 50, 100));
        translucent.setPixel(1, 1, qRgba(0, 0, 0, 0));
        QImage opaque(2, 2, QImage::Format_RGB888);
        opaque.fill(QColor(1, 2, 3));
        QTest::newRow("palette") << palette;
        QTest::newRow("translucent") << translucent;
        QTest::newRow("opaque") << opaque;
    }

    void packedFormReadsBack() {
        QFETCH(QImage, image);
        namespace pixels = quorvel::picture_pixels;
        const QByteArray packed = pixels::Pack(image);
        QCOMPARE(packed.size() % 4, 0);
        const QImage read = pixels::Unpack(reinterpret_cast<const uchar *>(packed.constData()), packed.size());
        QVERIFY(Comparable(read) == Comparable(image));

        // Cut short, grown or with another magic it is refused, not read past its end.
        QVERIFY(pixels::Unpack(reinterpret_cast<const uchar *>(packed.constData()), packed.size() - 4).isNull());
        QByteArray longer = packed + QByteArray(4, '\0');
        QVERIFY(pixels::Unpack(reinterpret_cast<const uchar *>(longer.constData()), longer.size()).isNull());
        QByteArray wrongMagic = packed;
        wrongMagic[0] = 'X';
        QVERIFY(pixels::Unpack(reinterpret_cast<const uchar *>(wrongMagic.constData()), wrongMagic.size()).isNull());
        QVERIFY(pixels::Unpack(reinterpret_cast<const uchar *>(packed.constData()), 8).isNull());
    }

    // Every usual size is drawn; the window system is offered those up to 128, as the pixels of
    // each offered size go with every window made.
    void windowIconHasEveryUsualSize() {
        const QIcon icon = quorvel::WindowIcon();
        for (const int side : {16, 32, 48, 64, 128})
            QVERIFY2(icon.availableSizes().contains(QSize(side, side)), qPrintable(QString::number(side)));
        QVERIFY(!icon.availableSizes().contains(QSize(256, 256)));
        for (const int side : {16, 32, 48, 64, 128, 256}) {
            const QImage drawn = icon.pixmap(QSize(side, side), 1.0).toImage();
            const QImage file(QStringLiteral(QUORVEL_ASSETS_DIR "/icon_%1.png").arg(side));
            QVERIFY2(!file.isNull(), qPrintable(QString::number(side)));
            QCOMPARE(Comparable(drawn), Comparable(file));
        }
    }

    // Between the drawn sizes and beyond them, the icon still fills what is asked, up to its
    // largest size; on a doubled screen with twice the pixels.
    void windowIconFitsTheSizeAsked_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("pixels");
        QTest::newRow("24 between 16 and 32") << 24 << 1.0 << 24;
        QTest::newRow("300 beyond 256") << 300 << 1.0 << 256;
        QTest::newRow("32 doubled") << 32 << 2.0 << 64;
    }

    void windowIconFitsTheSizeAsked() {
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        QFETCH(int, pixels);
        const QPixmap pixmap = quorvel::WindowIcon().pixmap(QSize(side, side), ratio);
        QCOMPARE(pixmap.size(), QSize(pixels, pixels));
        QCOMPARE(pixmap.toImage().pixelColor(pixels / 2, pixels * 11 / 16), QColor(Qt::white));
    }

    // The icon is a white window under a cyan title bar: its middle is white, its top cyan.
    void windowIconShowsWhiteWindowUnderCyanBar() {
        const QImage icon = quorvel::WindowIcon().pixmap(QSize(64, 64)).toImage();
        const QColor body = icon.pixelColor(52, 44);
        QCOMPARE(body, QColor(Qt::white));
        const QColor bar = icon.pixelColor(32, 12);
        QVERIFY2(bar.blue() > 150 && bar.green() > 150 && bar.red() < 120, qPrintable(bar.name()));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
