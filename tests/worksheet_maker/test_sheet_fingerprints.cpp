// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every sheet, text file and sentence of quorvel-worksheet stays what it was: a table of command
// lines run by the program, their exit status, standard output, standard error and every file
// they leave compared with what was recorded (record_sheet_fingerprints.py). The bytes of a PDF
// hold the fonts it is set in, so they are compared where the fonts and Qt are those the
// fingerprints were recorded with; everything else is compared everywhere.

#include "fonts/fonts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>
#include <vector>

namespace {

struct FileFingerprint {
    const char *name;
    const char *sha256;
};

struct Fingerprint {
    const char *name;
    std::vector<const char *> arguments;
    int status;
    const char *out, *err;
    std::vector<FileFingerprint> files;
};

const std::vector<Fingerprint> kFingerprints = {
#include "sheet_fingerprints.inc"
};

// The fonts and Qt the PDF fingerprints were recorded with (FontsAndQt below).
constexpr const char *kRecordedFontsAndQt = "7faaae5b6942a03450ac3111b0516853";

QByteArray Sha256(const QByteArray &bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// What the PDF's bytes depend on besides the program: Qt's version and the fonts the sheet is set
// in (their header tables name the version and checksum of each).
QByteArray FontsAndQt() {
    QByteArray stamp = qVersion();
    for (const char *family : {"MS Sans Serif", "Comic Sans MS"})
        stamp += QRawFont::fromFont(quorvel::DrillFont(family, 12)).fontTable("head");
    return QCryptographicHash::hash(stamp, QCryptographicHash::Md5).toHex();
}

QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestSheetFingerprints : public QObject {
    Q_OBJECT

private slots:
    void sameAsRecorded_data() {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < kFingerprints.size(); ++row)
            QTest::newRow(kFingerprints[row].name) << static_cast<int>(row);
    }
    void sameAsRecorded() {
        QFETCH(int, row);
        const Fingerprint &expected = kFingerprints[static_cast<std::size_t>(row)];
        QTemporaryDir folder;
        QProcess program;
        program.setWorkingDirectory(folder.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        program.setProcessEnvironment(environment);
        QStringList arguments;
        for (const char *argument : expected.arguments) arguments << QString::fromUtf8(argument);
        program.start(QStringLiteral(QUORVEL_WORKSHEET_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(-1));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QByteArray err = program.readAllStandardError();
        QVERIFY2(Sha256(err) == expected.err, err.constData());
        QCOMPARE(program.exitCode(), expected.status);
        // The help's first line names the program as it was started: here, by its name alone.
        const QByteArray out = program.readAllStandardOutput().replace(QUORVEL_WORKSHEET_PROGRAM, "quorvel-worksheet");
        QVERIFY2(Sha256(out) == expected.out, out.constData());

        QStringList names, expectedNames;
        for (const FileFingerprint &file : expected.files) expectedNames << QString::fromUtf8(file.name);
        names = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(names, expectedNames);
        const bool samePdfMaking = FontsAndQt() == kRecordedFontsAndQt;
        for (const FileFingerprint &file : expected.files) {
            const QString name = QString::fromUtf8(file.name);
            if (name.endsWith(QLatin1String(".pdf")) && !samePdfMaking) continue;
            QVERIFY2(Sha256(FileBytes(folder.filePath(name))) == file.sha256, file.name);
        }
        if (!samePdfMaking && names.join(u' ').contains(QLatin1String(".pdf")))
            QSKIP(qPrintable(QStringLiteral("the PDF's bytes were recorded with other fonts or another Qt (%1 here)")
                                 .arg(QString::fromLatin1(FontsAndQt()))));
    }
};

QTEST_MAIN(TestSheetFingerprints)
#include "test_sheet_fingerprints.moc"
