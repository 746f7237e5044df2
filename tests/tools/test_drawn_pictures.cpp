// The pictures in assets/ are drawn by tools/draw_pictures. Drawing them again must give the
// committed files pixel for pixel, so that nobody edits a picture without its drawing or the
// drawing without running the tool.
#include "lettering.h"
#include "picture_catalogue.h"
#include "png_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDir kAssets(QStringLiteral(QUORVEL_ASSETS_DIR));

// Where two pictures differ, in words; empty when they are the same.
QString Difference(const QImage &drawn, const QImage &committed) {
    if (committed.isNull())
        return QStringLiteral("the committed file is missing or unreadable");
    if (drawn.size() != committed.size())
        return QStringLiteral("drawn %1 x %2, committed %3 x %4")
            .arg(drawn.width()).arg(drawn.height()).arg(committed.width()).arg(committed.height());
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32);
    qsizetype differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    if (differing == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at (%2, %3): drawn %4, committed %5")
        .arg(differing).arg(first.x()).arg(first.y())
        .arg(a.pixel(first), 8, 16, QLatin1Char('0')).arg(b.pixel(first), 8, 16, QLatin1Char('0'));
}

QByteArray Contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDrawnPictures : public QObject {
    Q_OBJECT

private:
    QTemporaryDir drawn_;
    QStringList fileNames_;

    void DrawInto(const QString &folder) {
        for (const quorvel::art::PictureFile &file : quorvel::art::DrawAllPictures()) {
            QString error;
            QVERIFY2(quorvel::art::WriteCompactPng(file.image, file.storage, QDir(folder).filePath(file.fileName), &error),
                     qPrintable(error));
        }
    }

private slots:
    void initTestCase() {
        const QString missing = quorvel::art::MissingLetteringFaces();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("the lettering needs %1 (fonts-comic-neue)").arg(missing)));
        QVERIFY(drawn_.isValid());
        DrawInto(drawn_.path());
        fileNames_ = QDir(drawn_.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    }

    void redrawnPictureMatchesCommittedFile_data() {
        QTest::addColumn<QString>("fileName");
        for (const QString &name : std::as_const(fileNames_))
            QTest::newRow(qPrintable(name)) << name;
    }

    void redrawnPictureMatchesCommittedFile() {
        QFETCH(QString, fileName);
        const QString difference = Difference(QImage(QDir(drawn_.path()).filePath(fileName)),
                                              QImage(kAssets.filePath(fileName)));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2; after changing a drawing, redraw assets/ with the build "
                                           "target redraw_pictures and commit both")
                                .arg(fileName, difference)));
    }

    // A picture in assets/ that the tool does not draw would be a hand-made file nobody can redraw.
    void everyCommittedPictureIsDrawn() {
        const QStringList committed = kAssets.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(committed, fileNames_);
    }

    // Every picture comes at its size and, where it is used in a window, at twice its size.
    void everyPictureHasItsDoubleSizeTwin() {
        for (const quorvel::art::PictureRecipe &recipe : quorvel::art::PictureRecipes()) {
            const QImage single(QDir(drawn_.path()).filePath(recipe.name + QStringLiteral(".png")));
            QCOMPARE(single.size(), recipe.size);
            if (!recipe.doubled)
                continue;
            const QImage twin(QDir(drawn_.path()).filePath(recipe.name + QStringLiteral("@2x.png")));
            QCOMPARE(twin.size(), recipe.size * 2);
        }
    }

    // Nothing in the drawing may depend on chance or on memory left over: a second drawing in the
    // same process writes the same bytes.
    void drawingAgainWritesTheSameFiles() {
        QTemporaryDir again;
        QVERIFY(again.isValid());
        DrawInto(again.path());
        for (const QString &name : std::as_const(fileNames_))
            QVERIFY2(Contents(QDir(drawn_.path()).filePath(name)) == Contents(QDir(again.path()).filePath(name)),
                     qPrintable(name));
    }

    void committedPicturesStayWellUnderTwoMegabytes() {
        qint64 total = 0;
        for (const QString &name : kAssets.entryList({QStringLiteral("*.png")}, QDir::Files))
            total += QFileInfo(kAssets.filePath(name)).size();
        QVERIFY2(total < 1'500'000, qPrintable(QStringLiteral("%1 bytes").arg(total)));
    }
};

QTEST_MAIN(TestDrawnPictures)

#include "test_drawn_pictures.moc"
