// The pictures as the window code gets them: from the program's resources, at the logical size
// the windows are laid out for, sharp on screens of either pixel density.
#include "pictures.h"

#include <QPixmap>
#include <QTest>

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
            {"main_background", {962, 772}}, {"face_integer", {108, 54}},
            {"face_decimal", {108, 54}},     {"face_fraction", {108, 54}},
            {"face_order_of_operations", {108, 54}}, {"face_print_to_file", {108, 54}},
            {"face_check", {81, 41}},        {"rules_background", {970, 635}},
            {"ornament", {42, 41}},          {"ornament_row", {424, 62}},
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
        const QPixmap picture = quorvel::Picture(name, ratio);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.devicePixelRatio(), expectedRatio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    }

    void windowIconHasEveryUsualSize() {
        const QIcon icon = quorvel::WindowIcon();
        for (const int side : {16, 32, 48, 64, 128, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(side, side)), qPrintable(QString::number(side)));
            QCOMPARE(icon.pixmap(QSize(side, side)).size(), QSize(side, side));
        }
    }

    // The icon is a white window under a cyan title bar: its middle is white, its top cyan.
    void windowIconShowsWhiteWindowUnderCyanBar() {
        const QImage icon = quorvel::WindowIcon().pixmap(QSize(64, 64)).toImage();
        const QColor body = icon.pixelColor(52, 44);
        QCOMPARE(body, QColor(Qt::white));
        const QColor bar = icon.pixelColor(32, 12);
        QVERIFY2(bar.blue() > 150 && bar.green() > 150 && bar.red() < 120,
                 qPrintable(bar.name()));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
