// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two worksheet files: every press of Print to File appends the problem on screen to the
// questions file and its answer to the answers file, under the same question number.

#include "drill_state.h"

#include <filesystem>
#include <string>

namespace quorvel {

inline constexpr const char *kQuestionsFileName = "Quorvel Questions.txt";
inline constexpr const char *kAnswersFileName = "Quorvel Answers.txt";

// One press of Print to File into `folder`: appends the question entry (number item, four
// blanks, ProblemString, "=" and 15 underscores, three empty lines) and the answer entry (number
// item, five blanks, the text of Answer, one empty line), ASCII with CR LF line ends, creating
// either file when it is missing; then raises QuestionNumber. FileName ends up as the answers
// file's path.
// A press either writes both entries or neither: a file that cannot be opened (also anything that
// is not a regular file: a FIFO, a socket, a device, a folder) or written raises DrillError (File)
// naming that file, after both files are put back as they were. Where something else appended to
// a file after this press wrote to it, that file is left as it is and the sentence says so. An
// entry starts on a line of its own also after a file that ends inside an earlier entry. A
// QuestionNumber that cannot be raised any more raises DrillError (Overflow) before anything is
// written.
void PrintToFile(DrillState &state, const std::filesystem::path &folder);

// The two entries that one press appends for the problem in `state`, numbered with its
// QuestionNumber, exactly as they stand in the files.
std::string QuestionEntry(const DrillState &state);
std::string AnswerEntry(const DrillState &state);

} // namespace quorvel
