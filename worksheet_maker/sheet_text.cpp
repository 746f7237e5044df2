// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_text.h"

#include "worksheet/worksheet_files.h"

namespace quorvel {

// Appends each problem's question and answer entries in one pass, keeping the list's order in both
// strings; an empty list gives two empty strings.
TextSheet MakeTextSheet(const std::vector<SheetProblem> &problems) {
    TextSheet sheet;
    for (const auto &problem : problems) {
        sheet.questions += QuestionEntry(problem.state);
        sheet.answers += AnswerEntry(problem.state);
    }
    return sheet;
}

} // namespace quorvel
