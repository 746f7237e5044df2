// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_window/sheet_output.h"

#include "worksheet/worksheet_files.h"
#include "worksheet_maker/sheet_files.h"
#include "worksheet_maker/sheet_maker.h"
#include "worksheet_maker/sheet_pdf.h"
#include "worksheet_window/print_job.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <new>

namespace quorvel {

namespace {

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

QString Pages(int count) { return count == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(count); }

} // namespace

SheetOptions WithKey(SheetOptions options, KeyPlacement key, const QString &keyFile) {
    options.noKey = key == KeyPlacement::None;
    options.keyFile = key == KeyPlacement::Separate ? keyFile : QString();
    return options;
}

SheetPart PartOf(KeyPlacement key) { return key == KeyPlacement::None ? SheetPart::Problems : SheetPart::Both; }

QString QuestionsFileIn(const QString &folder) { return QDir(folder).filePath(QLatin1String(kQuestionsFileName)); }

QString AnswersFileIn(const QString &folder) { return QDir(folder).filePath(QLatin1String(kAnswersFileName)); }

namespace {

QString OutOfMemory(const QString &nothing) {
    return QStringLiteral("There was not enough memory to make the sheet; ask for fewer problems or versions. ") +
           nothing;
}

// Runs `make`, an output of the window, with running out of memory a sentence like any other
// failure: the window stays, and says so.
template <typename Make>
OutResult Guarded(const QString &nothing, Make make) {
    try {
        return make();
    } catch (const SheetError &error) {
        return {false, QStringLiteral("--numbers: no worksheet can be made with these options: %1")
                           .arg(QString::fromStdString(error.what()))};
    } catch (const std::bad_alloc &) {
        return {false, OutOfMemory(nothing)};
    }
}

const QString kNothingWritten = QStringLiteral("Nothing was written.");
const QString kNothingPrinted = QStringLiteral("Nothing was printed.");

} // namespace

OutResult SavePdf(const SheetOptions &options, KeyPlacement key, const QString &file, const QString &keyFile) {
    return Guarded(kNothingWritten, [&]() -> OutResult {
        SheetOptions o = WithKey(options, key, keyFile);
        o.format = SheetFormat::Pdf;
        o.output = file;
        if (const QStringList wrong = ValidateSheetOptions(o); !wrong.isEmpty())
            return {false, wrong.join(u' ') + u' ' + kNothingWritten};
        const SheetRun run = MakeSheet(o);
        if (run.exitCode != 0) return {false, run.message};
        if (key == KeyPlacement::Separate)
            return {true, QStringLiteral("Saved the sheet as \"%1\" and its answer key as \"%2\".")
                              .arg(Native(file), Native(keyFile))};
        return {true, QStringLiteral("Saved \"%1\".").arg(Native(file))};
    });
}

OutResult SaveTextFiles(const SheetOptions &options, const QString &folder, bool replace) {
    return Guarded(kNothingWritten, [&]() -> OutResult {
        // The text files are the drill's own: only what decides the problems goes with them.
        SheetOptions o;
        o.kind = options.kind;
        o.operation = options.operation;
        o.numbers = options.numbers;
        o.problems = options.problems;
        o.seed = options.seed;
        o.seedGiven = true;
        o.largest = options.largest;
        o.wholeAnswers = options.wholeAnswers;
        o.drillDraws = options.drillDraws;
        o.level = options.level;
        o.smallest = options.smallest;
        o.noZero = options.noZero;
        o.signs = options.signs;
        o.paper = options.paper;
        o.format = SheetFormat::Text;
        o.output = QuestionsFileIn(folder);
        o.answers = AnswersFileIn(folder);
        o.force = replace;
        if (const QStringList wrong = ValidateSheetOptions(o); !wrong.isEmpty())
            return {false, wrong.join(u' ') + u' ' + kNothingWritten};
        const SheetRun run = MakeSheet(o);
        if (run.exitCode != 0) return {false, run.message};
        QString sentence = QStringLiteral("Saved \"%1\" and \"%2\".").arg(Native(o.output), Native(o.answers));
        if (options.versions > 1)
            sentence += QStringLiteral(" The text files hold version A; the PDF holds every version.");
        return {true, sentence};
    });
}

namespace {

// The pages of the printer's page range, from 0, or a sentence when the range is past the end.
QString ChoosePages(const QPrinter &printer, int count, int &first, int &last) {
    first = 0;
    last = count - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = std::min(last, std::max(first, printer.toPage() - 1));
    }
    if (first <= last) return {};
    return QStringLiteral("The sheet has %1, so pages from %2 on cannot be printed; choose pages from 1 to %3. "
                          "Nothing was printed.")
        .arg(Pages(count))
        .arg(first + 1)
        .arg(count);
}

// Paints pages `first` to `last` of `pages` on `device`, begun already by `painter`; false when
// the device stops taking pages.
bool PaintPages(QPagedPaintDevice &device, QPainter &painter, const SheetPages &pages, int first, int last) {
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage()) return false;
        pages.Paint(painter, page);
    }
    return true;
}

// Print to a file: the pages go into a PDF in memory, which is then written as Save PDF writes,
// so a failure (a full disk, a FIFO or a device chosen) keeps the old file and says why.
OutResult PrintToFile(const QPrinter &printer, const SheetOptions &options, KeyPlacement key) {
    QByteArray bytes;
    int count = 0;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kSheetPdfResolution);
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(QStringLiteral("quorvel-worksheet"));
        const SheetPages pages(writer, ContentOf(options), PartOf(key));
        int first = 0, last = 0;
        if (QString wrong = ChoosePages(printer, pages.Count(), first, last); !wrong.isEmpty()) return {false, wrong};
        QPainter painter(&writer);
        PaintPages(writer, painter, pages, first, last);
        count = last - first + 1;
    }
    const QString file = printer.outputFileName();
    if (const QString sentence = WriteFilesWhole({{file, bytes}}); !sentence.isEmpty()) return {false, sentence};
    return {true, QStringLiteral("Printed %1 to \"%2\".").arg(Pages(count), Native(file))};
}

OutResult PrintToPrinter(QPrinter &printer, const SheetOptions &options, KeyPlacement key) {
    const SheetPages pages(printer, ContentOf(options), PartOf(key));
    int first = 0, last = 0;
    if (QString wrong = ChoosePages(printer, pages.Count(), first, last); !wrong.isEmpty()) return {false, wrong};
    const QueueMark mark = MarkQueue(printer.printerName());
    QPainter painter;
    if (!painter.begin(&printer))
        return {false, QStringLiteral("The printer \"%1\" could not be started; check that it is switched on and "
                                      "connected, or choose another. Nothing was printed.")
                           .arg(printer.printerName())};
    if (!PaintPages(printer, painter, pages, first, last)) {
        painter.end();
        return {false, QStringLiteral("The printer stopped taking pages; check the printer and its queue, and print "
                                      "again.")};
    }
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return {false, QStringLiteral("The print job could not be finished; check the printer and its queue, and "
                                      "print again.")};
    const JobOutcome job = OutcomeOfJob(printer.printerName(), mark);
    if (job.failed) return {false, job.sentence};
    QString sentence = QStringLiteral("Sent %1 to \"%2\".").arg(Pages(last - first + 1), printer.printerName());
    if (!job.sentence.isEmpty()) sentence += u' ' + job.sentence;
    return {true, sentence};
}

} // namespace

OutResult PrintSheet(QPrinter &printer, const SheetOptions &options, KeyPlacement key) {
    return Guarded(kNothingPrinted, [&]() -> OutResult {
        if (const QStringList wrong = ValidateSheetOptions(WithKey(options, key, QString())); !wrong.isEmpty())
            return {false, wrong.join(u' ') + u' ' + kNothingPrinted};
        if (const QString problem = FontProblem(); !problem.isEmpty())
            return {false, problem + QStringLiteral("; install the packages fonts-liberation2 and fonts-comic-neue "
                                                    "(Debian, Ubuntu) and try again. Nothing was printed.")};
        if (!printer.outputFileName().isEmpty()) return PrintToFile(printer, options, key);
        return PrintToPrinter(printer, options, key);
    });
}

} // namespace quorvel
