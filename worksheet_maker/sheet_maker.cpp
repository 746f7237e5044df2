// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_maker.h"

#include "sheet_files.h"
#include "sheet_pdf.h"
#include "sheet_text.h"

namespace quorvel {

QString DefaultTitle(const SheetRequest &request) {
    switch (request.kind) {
    case ProblemKind::OrderOfOperations: return QStringLiteral("Order of Operations");
    case ProblemKind::Decimals:
        return QStringLiteral("Decimal problems: %1").arg(QString::fromStdString(request.operationChoice));
    case ProblemKind::Fractions:
        return QStringLiteral("Fraction problems: %1").arg(QString::fromStdString(request.operationChoice));
    case ProblemKind::Integers: break;
    }
    return QStringLiteral("Integer problems: %1").arg(QString::fromStdString(request.operationChoice));
}

SheetRun MakeSheet(const SheetOptions &options) {
    std::vector<std::pair<QString, QByteArray>> files;
    try {
        const std::vector<SheetProblem> problems = MakeSheetProblems(options.request);
        if (options.format == SheetFormat::Text) {
            const TextSheet sheet = MakeTextSheet(problems);
            files.emplace_back(options.output, QByteArray::fromStdString(sheet.questions));
            files.emplace_back(options.answers, QByteArray::fromStdString(sheet.answers));
        } else {
            const QString title = options.title.isEmpty() ? DefaultTitle(options.request) : options.title;
            files.emplace_back(options.output, MakePdfSheet(problems, {title, options.paper, options.request.seed}));
        }
    } catch (const SheetError &error) {
        // Every refusal comes down to how many numbers a problem has.
        return {2, QStringLiteral("--numbers: no worksheet can be made with these options: %1 (--numbers takes how "
                                  "many numbers a problem has, as in the drill's list: 2 to 10)")
                       .arg(QString::fromStdString(error.what()))};
    }
    if (QString sentence = WriteFilesWhole(files); !sentence.isEmpty()) return {1, sentence};
    return {};
}

} // namespace quorvel
