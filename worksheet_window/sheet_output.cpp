// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_window/sheet_output.h"

#include "worksheet/worksheet_files.h"
#include "worksheet_maker/sheet_maker.h"

#include <QDir>
#include <QPainter>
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

OutResult SavePdf(const SheetOptions &options, KeyPlacement key, const QString &file, const QString &keyFile) {
    SheetOptions o = WithKey(options, key, keyFile);
    o.format = SheetFormat::Pdf;
    o.output = file;
    if (const QStringList wrong = ValidateSheetOptions(o); !wrong.isEmpty())
        return {false, wrong.join(u' ') + QStringLiteral(" Nothing was written.")};
    const SheetRun run = MakeSheet(o);
    if (run.exitCode != 0) return {false, run.message};
    if (key == KeyPlacement::Separate)
        return {true, QStringLiteral("Saved the sheet as \"%1\" and its answer key as \"%2\".")
                          .arg(Native(file), Native(keyFile))};
    return {true, QStringLiteral("Saved \"%1\".").arg(Native(file))};
}

OutResult SaveTextFiles(const SheetOptions &options, const QString &folder, bool replace) {
    // The text files are the drill's own: only what decides the problems goes with them.
    SheetOptions o;
    o.kind = options.kind;
    o.operation = options.operation;
    o.numbers = options.numbers;
    o.problems = options.problems;
    o.seed = options.seed;
    o.seedGiven = true;
    o.largest = options.largest;
    o.wholeQuotients = options.wholeQuotients;
    o.paper = options.paper;
    o.format = SheetFormat::Text;
    o.output = QuestionsFileIn(folder);
    o.answers = AnswersFileIn(folder);
    o.force = replace;
    if (const QStringList wrong = ValidateSheetOptions(o); !wrong.isEmpty())
        return {false, wrong.join(u' ') + QStringLiteral(" Nothing was written.")};
    const SheetRun run = MakeSheet(o);
    if (run.exitCode != 0) return {false, run.message};
    QString sentence = QStringLiteral("Saved \"%1\" and \"%2\".").arg(Native(o.output), Native(o.answers));
    if (options.versions > 1)
        sentence += QStringLiteral(" The text files hold version A; the PDF holds every version.");
    return {true, sentence};
}

OutResult PrintSheet(QPrinter &printer, const SheetOptions &options, KeyPlacement key) {
    try {
        if (const QStringList wrong = ValidateSheetOptions(WithKey(options, key, QString())); !wrong.isEmpty())
            return {false, wrong.join(u' ') + QStringLiteral(" Nothing was printed.")};
        if (const QString problem = FontProblem(); !problem.isEmpty())
            return {false, problem + QStringLiteral("; install the packages fonts-liberation2 and fonts-comic-neue "
                                                    "(Debian, Ubuntu) and try again. Nothing was printed.")};
        const SheetPages pages(printer, ContentOf(options), PartOf(key));
        int first = 0, last = pages.Count() - 1;
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            first = printer.fromPage() - 1;
            last = std::min(last, std::max(first, printer.toPage() - 1));
        }
        if (first > last)
            return {false, QStringLiteral("The sheet has %1, so pages from %2 on cannot be printed; choose pages "
                                          "from 1 to %3. Nothing was printed.")
                               .arg(Pages(pages.Count()))
                               .arg(first + 1)
                               .arg(pages.Count())};
        QPainter painter;
        if (!painter.begin(&printer))
            return {false, QStringLiteral("The printer \"%1\" could not be started; check that it is switched on "
                                          "and connected, or choose another. Nothing was printed.")
                               .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                       : Native(printer.outputFileName()))};
        for (int page = first; page <= last; ++page) {
            if (page > first && !printer.newPage()) {
                painter.end();
                return {false, QStringLiteral("The printer stopped taking pages after page %1; check the printer "
                                              "and its queue, and print again.")
                                   .arg(page)};
            }
            pages.Paint(painter, page);
        }
        const bool ended = painter.end();
        if (!ended || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
            return {false, QStringLiteral("The print job could not be finished; check the printer and its queue, "
                                          "and print again.")};
        const int count = last - first + 1;
        return {true,
                printer.outputFileName().isEmpty()
                    ? QStringLiteral("Sent %1 to \"%2\".").arg(Pages(count), printer.printerName())
                    : QStringLiteral("Printed %1 to \"%2\".").arg(Pages(count), Native(printer.outputFileName()))};
    } catch (const SheetError &error) {
        return {false, QStringLiteral("--numbers: no worksheet can be made with these options: %1")
                           .arg(QString::fromStdString(error.what()))};
    } catch (const std::bad_alloc &) {
        return {false, QStringLiteral("There was not enough memory to make the sheet; ask for fewer problems or "
                                      "versions. Nothing was printed.")};
    }
}

} // namespace quorvel
