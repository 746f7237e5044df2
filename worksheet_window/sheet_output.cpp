// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_window/sheet_output.h"

#include "worksheet/worksheet_files.h"
#include "worksheet_maker/sheet_files.h"
#include "worksheet_maker/sheet_maker.h"
#include "worksheet_maker/sheet_pdf.h"
#include "worksheet_window/print_job.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <new>

namespace quorvel {

namespace {

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

// "1 page" is singular; any other count, 0 included, uses the plural form.
QString Pages(int count) {
    return count == 1 ? QCoreApplication::translate("SheetOutput", "1 page")
                      : QCoreApplication::translate("SheetOutput", "%1 pages").arg(count);
}

} // namespace

// None sets noKey, and Separate gives the key its own file. Any other placement keeps the key in
// the sheet's file and clears keyFile.
SheetOptions WithKey(SheetOptions options, KeyPlacement key, const QString &keyFile) {
    options.noKey = key == KeyPlacement::None;
    options.keyFile = key == KeyPlacement::Separate ? keyFile : QString();
    return options;
}

// Without a key only the problem pages are laid out.
SheetPart PartOf(KeyPlacement key) { return key == KeyPlacement::None ? SheetPart::Problems : SheetPart::Both; }

QString QuestionsFileIn(const QString &folder) { return QDir(folder).filePath(QLatin1String(kQuestionsFileName)); }

QString AnswersFileIn(const QString &folder) { return QDir(folder).filePath(QLatin1String(kAnswersFileName)); }

namespace {

// `nothing` ("Nothing was written." or "Nothing was printed.") is appended, so the sentence ends
// by telling what was left untouched.
QString OutOfMemory(const QString &nothing) {
    return QCoreApplication::translate(
               "SheetOutput", "There was not enough memory to make the sheet; ask for fewer problems or versions. ") +
           nothing;
}

// Runs `make`, an output of the window, with running out of memory a sentence like any other
// failure: the window stays, and says so.
template <typename Make>
OutResult Guarded(const QString &nothing, Make make) {
    // A SheetError becomes a sentence with the error's own text, and running out of memory becomes
    // OutOfMemory's. Other exceptions pass out of this.
    try {
        return make();
    } catch (const SheetError &error) {
        return {false,
                QCoreApplication::translate("SheetOutput", "--numbers: no worksheet can be made with these options: %1")
                    .arg(QString::fromStdString(error.what()))};
    } catch (const std::bad_alloc &) {
        return {false, OutOfMemory(nothing)};
    }
}

// Functions, not constants: said in the language installed when they are said.
QString NothingWritten() { return QCoreApplication::translate("SheetOutput", "Nothing was written."); }
QString NothingPrinted() { return QCoreApplication::translate("SheetOutput", "Nothing was printed."); }

} // namespace

// Works on a copy of the options with the key placement, the PDF format and the chosen file. They
// are validated first, so the window refuses with the same sentences as the command line. The
// success sentence names the key file only when the key is separate.
OutResult SavePdf(const SheetOptions &options, KeyPlacement key, const QString &file, const QString &keyFile) {
    return Guarded(NothingWritten(), [&]() -> OutResult {
        SheetOptions o = WithKey(options, key, keyFile);
        o.format = SheetFormat::Pdf;
        o.output = file;
        if (const QStringList wrong = ValidateSheetOptions(o); !wrong.isEmpty())
            return {false, wrong.join(u' ') + u' ' + NothingWritten()};
        const SheetRun run = MakeSheet(o);
        if (run.exitCode != 0) return {false, run.message};
        if (key == KeyPlacement::Separate)
            return {true, QCoreApplication::translate("SheetOutput",
                                                      "Saved the sheet as \"%1\" and its answer key as \"%2\".")
                              .arg(Native(file), Native(keyFile))};
        return {true, QCoreApplication::translate("SheetOutput", "Saved \"%1\".").arg(Native(file))};
    });
}

// The options are built afresh, so only the fields copied here reach the text files, and every
// other field keeps its default. The seed is marked as given, and `replace` decides whether files
// already in the folder may be replaced.
OutResult SaveTextFiles(const SheetOptions &options, const QString &folder, bool replace) {
    return Guarded(NothingWritten(), [&]() -> OutResult {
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
            return {false, wrong.join(u' ') + u' ' + NothingWritten()};
        const SheetRun run = MakeSheet(o);
        if (run.exitCode != 0) return {false, run.message};
        QString sentence = QCoreApplication::translate("SheetOutput", "Saved \"%1\" and \"%2\".")
                               .arg(Native(o.output), Native(o.answers));
        // Only one version goes into the text files, so with more than one the teacher is told
        // which.
        if (options.versions > 1)
            sentence += QCoreApplication::translate("SheetOutput",
                                                    " The text files hold version A; the PDF holds every version.");
        return {true, sentence};
    });
}

// Splits the pages, in order, into sheet pages and key pages. The sheet pages are repeated once
// per copy and the keys come once at the end. For example, a three-page sheet with one key page,
// 30 copies and keys gives 90 + 1 = 91 pages, and 0 copies gives only the keys.
std::vector<int> ClassSetPages(const SheetPages &pages, const ClassSet &set) {
    std::vector<int> sheets, keys;
    for (int page = 0; page < pages.Count(); ++page) (pages.KeyPage(page) ? keys : sheets).push_back(page);
    std::vector<int> sent;
    for (int copy = 0; copy < set.copies; ++copy) sent.insert(sent.end(), sheets.begin(), sheets.end());
    if (set.keys) sent.insert(sent.end(), keys.begin(), keys.end());
    return sent;
}

namespace {

// What was sent, as a teacher counts it: "90 pages: 30 sheets, no keys".
QString WhatWasSent(const SheetPages &pages, const std::vector<int> &sent) {
    // Counts over the pages actually sent, so a page range is described by what it holds: sheets
    // by the pages that start one, keys by key pages.
    int sheets = 0, keys = 0;
    for (const int page : sent) {
        if (pages.StartsASheet(page)) ++sheets;
        if (pages.KeyPage(page)) ++keys;
    }
    const QString sheetCount = sheets == 1 ? QCoreApplication::translate("SheetOutput", "1 sheet")
                                           : QCoreApplication::translate("SheetOutput", "%1 sheets").arg(sheets);
    const QString keyCount = keys == 0   ? QCoreApplication::translate("SheetOutput", "no keys")
                             : keys == 1 ? QCoreApplication::translate("SheetOutput", "1 page of keys")
                                         : QCoreApplication::translate("SheetOutput", "%1 pages of keys").arg(keys);
    //: What was printed: "90 pages: 30 sheets, no keys".
    return QCoreApplication::translate("SheetOutput", "%1: %2, %3")
        .arg(Pages(static_cast<int>(sent.size())), sheetCount, keyCount);
}

// The pages of the printer's page range, from 0, or a sentence when the range is past the end.
QString ChoosePages(const QPrinter &printer, int count, int &first, int &last) {
    // The printer's range counts from 1 and is turned into indices from 0, and a range ending
    // before its start is raised to a single page. For example, with 91 pages, from 5 to 3 gives
    // first 4 and last max(4, 2) = 4, while from 100 gives first 99 > last 90 and so the sentence.
    // With 0 pages, last is −1 and the sentence is always given.
    first = 0;
    last = count - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = std::min(last, std::max(first, printer.toPage() - 1));
    }
    if (first <= last) return {};
    return QCoreApplication::translate(
               "SheetOutput", "The sheet has %1, so pages from %2 on cannot be printed; choose pages from 1 to %3. "
                              "Nothing was printed.")
        .arg(Pages(count))
        .arg(first + 1)
        .arg(count);
}

// Paints `sent` (pages of `pages`) on `device`, begun already by `painter`; false when the device
// stops taking pages.
bool PaintPages(QPagedPaintDevice &device, QPainter &painter, const SheetPages &pages, const std::vector<int> &sent) {
    // The device starts with a page already begun, so a new page is asked for only before the
    // second page and each one after it.
    for (std::size_t at = 0; at < sent.size(); ++at) {
        if (at > 0 && !device.newPage()) return false;
        pages.Paint(painter, sent[at]);
    }
    return true;
}

// The class set's pages within the printer's page range, or a sentence when the range is past the end.
QString PagesToSend(const QPrinter &printer, const SheetPages &pages, const ClassSet &set, std::vector<int> &sent) {
    // The printer's range applies to the class set's pages, copies included. For example, 30
    // copies of a three-page sheet with the range 4 to 6 gives the second copy.
    sent = ClassSetPages(pages, set);
    int first = 0, last = 0;
    if (QString wrong = ChoosePages(printer, static_cast<int>(sent.size()), first, last); !wrong.isEmpty())
        return wrong;
    // Keeps only the chosen range, from first to last inclusive.
    sent = std::vector<int>(sent.begin() + first, sent.begin() + last + 1);
    return {};
}

// Print to a file: the pages go into a PDF in memory, which is then written as Save PDF writes,
// so a failure (a full disk, a FIFO or a device chosen) keeps the old file and says why.
OutResult PrintToFile(const QPrinter &printer, const SheetOptions &options, KeyPlacement key, const ClassSet &set) {
    // The braces end the painter, writer and buffer before the bytes are used, so the PDF in
    // `bytes` is finished before it is written out.
    QByteArray bytes;
    QString what;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Uses the same resolution as the sheet's PDF, with the page size, margins and title the
        // print dialog chose.
        writer.setResolution(kSheetPdfResolution);
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(QStringLiteral("quorvel-worksheet"));
        const SheetPages pages(writer, ContentOf(options), PartOf(key));
        std::vector<int> sent;
        if (QString wrong = PagesToSend(printer, pages, set, sent); !wrong.isEmpty()) return {false, wrong};
        QPainter painter(&writer);
        PaintPages(writer, painter, pages, sent);
        what = WhatWasSent(pages, sent);
    }
    const QString file = printer.outputFileName();
    // An empty sentence means the file was written; any other sentence is the reason it was not,
    // and becomes the failure.
    if (const QString sentence = WriteFilesWhole({{file, bytes}}); !sentence.isEmpty()) return {false, sentence};
    return {true, QCoreApplication::translate("SheetOutput", "Printed %1, to \"%2\".").arg(what, Native(file))};
}

OutResult PrintToPrinter(QPrinter &printer, const SheetOptions &options, KeyPlacement key, const ClassSet &set) {
    // The pages are laid out on the printer itself, so they follow its page size and resolution.
    const SheetPages pages(printer, ContentOf(options), PartOf(key));
    std::vector<int> sent;
    if (QString wrong = PagesToSend(printer, pages, set, sent); !wrong.isEmpty()) return {false, wrong};
    // The queue is marked before painting begins, so a job newer than the mark can only be this
    // print.
    const QueueMark mark = MarkQueue(printer.printerName());
    QPainter painter;
    if (!painter.begin(&printer))
        return {false, QCoreApplication::translate(
                           "SheetOutput", "The printer \"%1\" could not be started; check that it is switched on and "
                                          "connected, or choose another. Nothing was printed.")
                           .arg(printer.printerName())};
    if (!PaintPages(printer, painter, pages, sent)) {
        // The painter is ended before the failure is returned, which closes the job on the
        // printer.
        painter.end();
        return {false,
                QCoreApplication::translate(
                    "SheetOutput", "The printer stopped taking pages; check the printer and its queue, and print "
                                   "again.")};
    }
    // Both the result of ending and the printer's state are checked, because either can report a
    // job that did not finish.
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return {false, QCoreApplication::translate(
                           "SheetOutput", "The print job could not be finished; check the printer and its queue, and "
                                          "print again.")};
    // The scheduler is asked only after the painter has ended and Qt has handed over the job.
    const JobOutcome job = OutcomeOfJob(printer.printerName(), mark);
    if (job.failed) return {false, job.sentence};
    QString sentence = QCoreApplication::translate("SheetOutput", "Sent %1, to \"%2\".")
                           .arg(WhatWasSent(pages, sent), printer.printerName());
    // A job that was taken may still carry a note, such as a paused queue, which is added to the
    // success sentence.
    if (!job.sentence.isEmpty()) sentence += u' ' + job.sentence;
    return {true, sentence};
}

} // namespace

// Options are validated with the key placement but without a key file, since a printed key goes
// with the pages. The fonts are checked before anything is laid out. A print dialog that set an
// output file name prints to that file; otherwise the sheet goes to the printer.
OutResult PrintSheet(QPrinter &printer, const SheetOptions &options, KeyPlacement key, const ClassSet &set) {
    return Guarded(NothingPrinted(), [&]() -> OutResult {
        if (const QStringList wrong = ValidateSheetOptions(WithKey(options, key, QString())); !wrong.isEmpty())
            return {false, wrong.join(u' ') + u' ' + NothingPrinted()};
        if (const QString problem = FontProblem(); !problem.isEmpty())
            return {false, problem + QCoreApplication::translate(
                                         "SheetOutput", "; install the packages fonts-liberation2 and fonts-comic-neue "
                                                        "(Debian, Ubuntu) and try again. Nothing was printed.")};
        if (!printer.outputFileName().isEmpty()) return PrintToFile(printer, options, key, set);
        return PrintToPrinter(printer, options, key, set);
    });
}

} // namespace quorvel
