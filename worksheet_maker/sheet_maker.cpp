// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_maker.h"

#include "engine/number_rules.h"
#include "fonts/fonts.h"
#include "worksheet_maker/sheet_files.h"
#include "worksheet_maker/sheet_pdf.h"
#include "worksheet_maker/sheet_text.h"
#include "worksheet_maker/sheet_words.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

#include <algorithm>
#include <iterator>
#include <new>

namespace quorvel {

SheetVersion VersionOf(const SheetOptions &options, int version) {
    SheetVersion made;
    const int count = SectionCount(options);
    std::vector<std::vector<SheetProblem>> sections;
    for (int s = 0; s < count; ++s) {
        const SheetOptions section = SectionOf(options, s);
        sections.push_back(MakeSheetProblems(RequestOf(section, version, s)));
        const QString directions = DirectionsOf(section);
        // Dealt problems share one set of direction lines, over the first problem.
        const bool shown = std::any_of(made.directions.begin(), made.directions.end(),
                                       [&](const DirectionLine &line) { return line.text == directions; });
        if ((count > 1 || !section.directions.isEmpty()) && !(options.mix && shown))
            made.directions.push_back({options.mix ? 0 : made.problems.size(), directions});
        if (!options.mix) std::move(sections.back().begin(), sections.back().end(), std::back_inserter(made.problems));
    }
    if (options.mix) {
        // In turn: one of each section's, while any has problems left.
        for (std::size_t i = 0;; ++i) {
            bool dealt = false;
            for (auto &section : sections)
                if (i < section.size()) {
                    made.problems.push_back(std::move(section[i]));
                    dealt = true;
                }
            if (!dealt) break;
        }
    }
    for (std::size_t i = 0; i < made.problems.size(); ++i)
        made.problems[i].state.questionNumber = CheckedInteger(static_cast<long long>(i) + 1);
    return made;
}

SheetContent ContentOf(const SheetOptions &options) {
    SheetContent content;
    content.title = options.title.isEmpty() ? DefaultTitle(options) : options.title;
    content.command = CommandOf(options);
    // The code names the sheet, wherever its key is written.
    SheetOptions sheetAlone = options;
    sheetAlone.noKey = false;
    sheetAlone.keyFile.clear();
    content.sheetCode = SheetCodeOf(CommandOf(sheetAlone));
    content.paper = options.paper;
    content.columns = options.columns;
    content.space = options.space;
    content.printSize = options.printSize;
    content.keyStyle = options.keyStyle;
    content.notation = options.notation;
    for (int v = 0; v < options.versions; ++v) {
        SheetVersion version = VersionOf(options, v);
        if (options.versions > 1) version.label = VersionLabel(QChar(u'A' + v));
        content.versions.push_back(std::move(version));
    }
    // The teacher's own instructions replace the rules of the answers, which they would only repeat.
    content.instructions = options.instructions.isEmpty() ? AnswerRule(content.versions, content.notation)
                                                          : options.instructions;
    return content;
}

QString SheetErrorSentence(const SheetError &error) {
    // A problem too long for its column is helped by fewer columns, which is what the sentence suggests.
    return QCoreApplication::translate("SheetMaker", "--columns: no worksheet can be made with these options: %1")
        .arg(QString::fromStdString(error.what()));
}

QString FontProblem() {
    // Without any font Qt still "draws" text, as empty boxes that no PDF reader can show.
    const QStringList installed = QFontDatabase::families();
    if (installed.isEmpty()) return QCoreApplication::translate("SheetMaker", "No font was found to set the sheet in");
    for (const char *family : {"MS Sans Serif", "Comic Sans MS"}) {
        const QFont font = DrillFont(family, 12);
        const QString face = QFontInfo(font).family();
        if (face.isEmpty() || !installed.contains(face, Qt::CaseInsensitive))
            return QCoreApplication::translate("SheetMaker", "No font was found to set the sheet in");
        const QRawFont raw = QRawFont::fromFont(font);
        if (!raw.isValid()) return QCoreApplication::translate("SheetMaker", "No font was found to set the sheet in");
        for (const QChar c : QStringLiteral("0123456789+\u2212\u00d7\u00f7=()[]{}Name"))
            if (!raw.supportsCharacter(c))
                return QCoreApplication::translate("SheetMaker", "The font \"%1\" cannot draw \"%2\"")
                    .arg(face, QString(c));
    }
    return {};
}

SheetRun MakeSheet(const SheetOptions &options) {
    // Options filled by a form rather than the command line meet the same validation.
    if (const QStringList wrong = ValidateSheetOptions(options); !wrong.isEmpty()) return {2, wrong.join(u'\n')};
    std::vector<std::pair<QString, QByteArray>> files;
    try {
        if (options.format == SheetFormat::Text) {
            const TextSheet sheet = MakeTextSheet(VersionOf(options, 0).problems);
            files.emplace_back(options.output, QByteArray::fromStdString(sheet.questions));
            files.emplace_back(options.answers, QByteArray::fromStdString(sheet.answers));
        } else {
            if (const QString problem = FontProblem(); !problem.isEmpty())
                //: %1 says what is wrong with the fonts ("No font was found to set the sheet in"); the
                //: package names are typed as given.
                return {1, QCoreApplication::translate(
                               "SheetMaker", "%1; install the packages fonts-liberation2 and fonts-comic-neue "
                                             "(Debian, Ubuntu) and try again. Nothing was written.")
                               .arg(problem)};
            const SheetContent content = ContentOf(options);
            if (!options.keyFile.isEmpty()) {
                files.emplace_back(options.output, MakePdfSheet(content, SheetPart::Problems));
                files.emplace_back(options.keyFile, MakePdfSheet(content, SheetPart::Key));
            } else {
                files.emplace_back(options.output,
                                   MakePdfSheet(content, options.noKey ? SheetPart::Problems : SheetPart::Both));
            }
        }
    } catch (const SheetError &error) {
        return {2, SheetErrorSentence(error)};
    } catch (const std::bad_alloc &) {
        return {1, QCoreApplication::translate(
                       "SheetMaker", "There was not enough memory to make the sheet; ask for fewer problems or "
                                     "versions. Nothing was written.")};
    }
    FileWriteRules rules;
    rules.replaceExisting = options.format != SheetFormat::Text || options.force;
    if (QString sentence = WriteFilesWhole(files, rules); !sentence.isEmpty()) return {1, sentence};
    return {};
}

} // namespace quorvel
