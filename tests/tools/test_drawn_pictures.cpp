// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures in assets/ are drawn by tools/draw_pictures. Drawing them again must give the
// committed files, so that nobody edits a picture without its drawing or the drawing without
// running the tool: pixel for pixel but for the rounding noise of another processor (see
// RedrawTolerance and InFormOf in picture_difference.h).
#include "art/lettering.h"
#include "art/picture_catalogue.h"
#include "art/pinwheel.h"
#include "art/pixel_canvas.h"
#include "art/png_output.h"
#include "art/sky_tile.h"
#include "tests/tools/picture_difference.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

const QDir kAssets(QStringLiteral(QUORVEL_ASSETS_DIR));

using quorvel::art::BeyondTolerance;
using quorvel::art::ComparePixels;

// What a test does to a picture before comparing it with the committed file.
enum class Alteration {
    None,
    OneStepNoise, // one channel of every 100th pixel one step off, as another processor draws
    TwoStepNoise, // one channel of every 300th pixel two steps off
    ThreeStepsOnOnePixel,
    SmallSquare,        // a 3 x 3 square of another colour in the middle
    ShiftedOnePixel,    // everything one pixel to the right
    TwoStepsEverywhere, // a faint tint over the whole picture
    OneColumnLess,
};

// `value` moved by `steps` towards whichever side has room, staying a valid premultiplied
// channel under `alpha`.
int Nudge(int value, int alpha, int steps) { return value + steps <= alpha ? value + steps : value - steps; }

// Unchanged where the channel has no room for `steps` either way.
QRgb NudgeChannel(QRgb pixel, int channel, int steps) {
    int parts[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    parts[channel] = Nudge(parts[channel], qAlpha(pixel), steps);
    return parts[channel] < 0 ? pixel : qRgba(parts[0], parts[1], parts[2], qAlpha(pixel));
}

QImage Altered(const QImage &original, Alteration alteration) {
    QImage image = original.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto nudgeEvery = [&image](int stride, int steps) {
        for (qsizetype i = 0; i < qsizetype(image.width()) * image.height(); i += stride) {
            const int x = int(i % image.width()), y = int(i / image.width());
            image.setPixel(x, y, NudgeChannel(image.pixel(x, y), int(i % 3), steps));
        }
    };
    switch (alteration) {
    case Alteration::None: break;
    case Alteration::OneStepNoise: nudgeEvery(100, 1); break;
    case Alteration::TwoStepNoise: nudgeEvery(300, 2); break;
    case Alteration::ThreeStepsOnOnePixel: {
        const QPoint middle(image.width() / 2, image.height() / 2);
        image.setPixel(middle, NudgeChannel(image.pixel(middle), 1, 3));
        break;
    }
    case Alteration::SmallSquare: {
        QPainter painter(&image);
        painter.fillRect(QRect(image.width() / 2 - 1, image.height() / 2 - 1, 3, 3), QColor(255, 0, 255));
        break;
    }
    case Alteration::ShiftedOnePixel: {
        QImage shifted(image.size(), image.format());
        shifted.fill(Qt::transparent);
        QPainter painter(&shifted);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(1, 0, image);
        painter.end();
        image = shifted;
        break;
    }
    case Alteration::TwoStepsEverywhere: nudgeEvery(1, 2); break;
    case Alteration::OneColumnLess: image = image.copy(0, 0, image.width() - 1, image.height()); break;
    }
    return image;
}

// A picture of the catalogue drawn with a change.
quorvel::art::PictureFile DrawChanged(const QString &name, const std::function<void(QImage &canvas)> &paint) {
    for (const quorvel::art::PictureRecipe &recipe : quorvel::art::PictureRecipes()) {
        if (recipe.name != name) continue;
        QImage canvas = quorvel::art::NewCanvas(recipe.size, 1);
        paint(canvas);
        return {name + QStringLiteral(".png"), canvas, recipe.storage};
    }
    return {};
}

// A drawing against the committed file of its name, in the form of that file: as the tool stores
// it, or mapped onto the file's palette.
quorvel::art::PixelDifference CompareDrawing(const quorvel::art::PictureFile &drawing) {
    const QImage committed(kAssets.filePath(drawing.fileName));
    const QImage form = committed.format() == QImage::Format_Indexed8
                            ? quorvel::art::InFormOf(drawing.image, committed, quorvel::art::RedrawTolerance().steps)
                            : quorvel::art::CompactForm(drawing.image, drawing.storage);
    return ComparePixels(form, committed);
}

// A dot of about three pixels across, of a colour the picture has nowhere.
void PaintDot(QImage &canvas, QPointF centre) {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 200, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 1.5, 1.5);
}

QByteArray Contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Alteration)
Q_DECLARE_METATYPE(std::function<void(QImage &)>)

class TestDrawnPictures : public QObject {
    Q_OBJECT

private:
    QTemporaryDir drawn_;
    QStringList fileNames_;
    QHash<QString, quorvel::art::PictureFile> drawings_; // by file name, before they were stored

    void DrawInto(const QString &folder, QHash<QString, quorvel::art::PictureFile> *drawings = nullptr) {
        for (const quorvel::art::PictureFile &file : quorvel::art::DrawAllPictures()) {
            if (drawings) drawings->insert(file.fileName, file);
            QString error;
            QVERIFY2(
                quorvel::art::WriteCompactPng(file.image, file.storage, QDir(folder).filePath(file.fileName), &error),
                qPrintable(error));
        }
    }

private slots:
    void initTestCase() {
        const QString missing = quorvel::art::MissingLetteringFaces();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("the lettering needs %1 (fonts-comic-neue)").arg(missing)));
        QVERIFY(drawn_.isValid());
        DrawInto(drawn_.path(), &drawings_);
        fileNames_ = QDir(drawn_.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    }

    void redrawnPictureMatchesCommittedFile_data() {
        QTest::addColumn<QString>("fileName");
        for (const QString &name : std::as_const(fileNames_)) QTest::newRow(qPrintable(name)) << name;
    }

    void redrawnPictureMatchesCommittedFile() {
        QFETCH(QString, fileName);
        QVERIFY(drawings_.contains(fileName));
        const quorvel::art::PixelDifference difference = CompareDrawing(drawings_[fileName]);
        const QString beyond = BeyondTolerance(difference);
        QVERIFY2(beyond.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2; after changing a drawing, redraw assets/ with the build "
                                           "target redraw_pictures and commit both")
                                .arg(fileName, beyond)));
        if (difference.differing > 0)
            qInfo("%s: rounding noise: %s", qPrintable(fileName), qPrintable(quorvel::art::Describe(difference)));
    }

    // The tolerance lets through what another processor does to a picture and nothing that a
    // change of the drawing does.
    void toleranceTellsNoiseFromChange_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<Alteration>("alteration");
        QTest::addColumn<bool>("within");
        const std::pair<const char *, Alteration> noise[] = {
            {"unaltered", Alteration::None},
            {"one step on every 100th pixel", Alteration::OneStepNoise},
            {"two steps on every 300th pixel", Alteration::TwoStepNoise},
        };
        const std::pair<const char *, Alteration> changes[] = {
            {"three steps on one pixel", Alteration::ThreeStepsOnOnePixel},
            {"a small square", Alteration::SmallSquare},
            {"shifted one pixel", Alteration::ShiftedOnePixel},
            {"two steps everywhere", Alteration::TwoStepsEverywhere},
            {"one column less", Alteration::OneColumnLess},
        };
        // An opaque picture, one with soft edges over transparency, one stored as a palette.
        for (const char *file : {"face_check.png", "ornament.png", "ornament_row.png"}) {
            for (const auto &[name, alteration] : noise)
                QTest::addRow("%s, %s", file, name) << QString::fromLatin1(file) << alteration << true;
            for (const auto &[name, alteration] : changes)
                QTest::addRow("%s, %s", file, name) << QString::fromLatin1(file) << alteration << false;
        }
    }

    void toleranceTellsNoiseFromChange() {
        QFETCH(QString, fileName);
        QFETCH(Alteration, alteration);
        QFETCH(bool, within);
        const QImage committed(kAssets.filePath(fileName));
        QVERIFY(!committed.isNull());
        const QString beyond = BeyondTolerance(ComparePixels(Altered(committed, alteration), committed));
        QVERIFY2(beyond.isEmpty() == within, qPrintable(beyond.isEmpty() ? QStringLiteral("passed") : beyond));
    }

    // What another processor does happens before a picture is stored, and a picture stored as a
    // palette gets a palette of its own from a drawing with noise in it.
    void noiseBeforeStoringStaysWithinTolerance_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<Alteration>("alteration");
        for (const char *file : {"face_close_rules.png", "ornament_row.png", "ornament_row@2x.png"}) {
            QTest::addRow("%s, one step", file) << QString::fromLatin1(file) << Alteration::OneStepNoise;
            QTest::addRow("%s, two steps", file) << QString::fromLatin1(file) << Alteration::TwoStepNoise;
        }
    }

    void noiseBeforeStoringStaysWithinTolerance() {
        QFETCH(QString, fileName);
        QFETCH(Alteration, alteration);
        QVERIFY(drawings_.contains(fileName));
        quorvel::art::PictureFile noisy = drawings_[fileName];
        noisy.image = Altered(noisy.image, alteration);
        const quorvel::art::PixelDifference difference = CompareDrawing(noisy);
        const QString beyond = BeyondTolerance(difference);
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond));
        qInfo("%s", qPrintable(quorvel::art::Describe(difference)));
    }

    // A deliberately changed drawing, stored as the tool stores it, fails against the committed file.
    void changedDrawingFails_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::function<void(QImage &)>>("paint");
        QTest::newRow("ornament with a dot") << QStringLiteral("ornament") << std::function([](QImage &canvas) {
            quorvel::art::PaintOrnament(canvas);
            PaintDot(canvas, QPointF(21, 20));
        });
        QTest::newRow("ornament drawn half a pixel lower")
            << QStringLiteral("ornament") << std::function([](QImage &canvas) {
                   QImage lower = canvas;
                   quorvel::art::PaintOrnament(lower);
                   QPainter painter(&canvas);
                   painter.setRenderHint(QPainter::SmoothPixmapTransform);
                   painter.drawImage(QPointF(0, 0.5), lower);
               });
        QTest::newRow("ornament_row with a dot") << QStringLiteral("ornament_row") << std::function([](QImage &canvas) {
            quorvel::art::PaintOrnamentRow(canvas);
            PaintDot(canvas, QPointF(212, 31));
        });
        QTest::newRow("face_check with other lettering")
            << QStringLiteral("face_check") << std::function([](QImage &canvas) {
                   quorvel::art::PaintSkyTile(canvas, {QStringLiteral("Chock")}, 606);
               });
    }

    void changedDrawingFails() {
        QFETCH(QString, name);
        QFETCH(std::function<void(QImage &)>, paint);
        const quorvel::art::PictureFile changed = DrawChanged(name, paint);
        QVERIFY(!changed.image.isNull());
        const quorvel::art::PixelDifference difference = CompareDrawing(changed);
        const QString beyond = BeyondTolerance(difference);
        QVERIFY2(!beyond.isEmpty(), qPrintable(quorvel::art::Describe(difference)));
        qInfo("caught: %s", qPrintable(beyond));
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
            if (!recipe.doubled) continue;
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
