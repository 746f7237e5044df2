// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window's Print sends out tells the truth: a print to a file is written as Save PDF
// writes (the old file kept when it cannot be written whole; a FIFO or a device refused), and a
// job that the print scheduler refuses is a failure with its reason; one in a paused queue says
// it waits. The scheduler's queues come from print_through_cups.sh; without it those tests skip.
#include "worksheet_window/sheet_output.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

quorvel::SheetOptions SmallSheet() {
    quorvel::SheetOptions options;
    options.problems = 4;
    options.seed = 5;
    options.seedGiven = true;
    options.output = QStringLiteral("worksheet.pdf"); // as the window's options always name one
    return options;
}

QByteArray Bytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A limit on the size of the files this process writes, for the time it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, SIG_IGN);
        if (bytes == 0) return;
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
};

quorvel::OutResult PrintTo(const QString &file) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return quorvel::PrintSheet(printer, SmallSheet(), quorvel::KeyPlacement::WithSheet);
}

quorvel::OutResult PrintOn(const QString &queue) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    return quorvel::PrintSheet(printer, SmallSheet(), quorvel::KeyPlacement::None);
}

} // namespace

class TestSheetOutput : public QObject {
    Q_OBJECT

private slots:
    void printsToAFile() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("printed.pdf"));
        const quorvel::OutResult result = PrintTo(file);
        QVERIFY2(result.done, qPrintable(result.sentence));
        QVERIFY(result.sentence.startsWith(QLatin1String("Printed ")));
        QVERIFY(Bytes(file).startsWith("%PDF-"));
        QVERIFY(Bytes(file).trimmed().endsWith("%%EOF"));
    }

    // A file that cannot take the whole sheet: the old file stays, and the sentence says why.
    void aFileThatCannotTakeThePrintIsASentence_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("size limit") << "old file" << 2000 << "larger than this session may write";
        QTest::newRow("FIFO") << "fifo" << 0 << "FIFO";
        QTest::newRow("device, through a link") << "device" << 0 << "a device";
    }
    void aFileThatCannotTakeThePrintIsASentence() {
        QFETCH(QString, kind);
        QFETCH(int, limit);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("printed.pdf"));
        if (kind == QLatin1String("old file")) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write("old"), qint64(3));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), file));
        }
        quorvel::OutResult result;
        {
            const FileSizeLimit limited(static_cast<rlim_t>(limit));
            result = PrintTo(file);
        }
        QVERIFY(!result.done);
        QVERIFY2(result.sentence.contains(reason) && result.sentence.contains(QLatin1String("Nothing was written")),
                 qPrintable(result.sentence));
        QVERIFY2(!result.sentence.contains(QLatin1String("printer")), qPrintable(result.sentence));
        if (kind == QLatin1String("old file")) QCOMPARE(Bytes(file), QByteArray("old"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{"printed.pdf"});
    }

    void aQueueThatRefusesJobsIsAFailure() {
        const QString queue = qEnvironmentVariable("QUORVEL_CUPS_REFUSING_QUEUE");
        if (queue.isEmpty()) QSKIP("No print scheduler of the test's own (print_through_cups.sh starts one)");
        const quorvel::OutResult result = PrintOn(queue);
        QVERIFY2(!result.done, qPrintable(result.sentence));
        QVERIFY2(result.sentence.contains(QLatin1String("not accepting jobs")) &&
                     result.sentence.contains(QLatin1String("closed for the test")),
                 qPrintable(result.sentence));
    }

    void aPausedQueueSaysTheJobWaits() {
        const QString queue = qEnvironmentVariable("QUORVEL_CUPS_PAUSED_QUEUE");
        if (queue.isEmpty()) QSKIP("No print scheduler of the test's own (print_through_cups.sh starts one)");
        const quorvel::OutResult result = PrintOn(queue);
        QVERIFY2(result.done, qPrintable(result.sentence));
        QVERIFY2(result.sentence.contains(QLatin1String("paused")), qPrintable(result.sentence));
    }
};

QTEST_MAIN(TestSheetOutput)
#include "test_sheet_output.moc"
