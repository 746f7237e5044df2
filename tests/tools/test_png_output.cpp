// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a picture of assets/: whole or not at all, never half a PNG over the committed one.
#include "art/png_output.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

namespace {

QByteArray Contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pixels that no compression shrinks much: a PNG of this is some hundreds of kilobytes.
QImage Noise(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, (static_cast<quint32>(x) * 2654435761u) ^ (static_cast<quint32>(y) * 40503u * 69069u));
    return image;
}

} // namespace

class TestPngOutput : public QObject {
    Q_OBJECT

private slots:
    void writtenPictureReadsBack() {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("noise.png"));
        const QImage noise = Noise(64);
        QString error;
        QVERIFY2(quorvel::art::WriteCompactPng(noise, quorvel::art::Storage::Exact, path, &error), qPrintable(error));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32), noise);
    }

    // A size limit (ulimit -f) stops the write as a full disk would: the old picture stays, and
    // nothing else is left in its folder.
    void failedWriteKeepsTheOldFile() {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("picture.png"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the old picture") == 15);
        }
        const QImage noise = Noise(400);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit low = saved;
        low.rlim_cur = 16 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &low), 0);
        QString error;
        const bool written = quorvel::art::WriteCompactPng(noise, quorvel::art::Storage::Exact, path, &error);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(Contents(path), QByteArray("the old picture"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("picture.png")});
    }
};

QTEST_GUILESS_MAIN(TestPngOutput)

#include "test_png_output.moc"
