// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two worksheet files: every press of Print to File appends the problem on screen to the
// questions file and its answer to the answers file, under the same question number.

#include "engine/drill_state.h"

#include <filesystem>
#include <string>

namespace quorvel {

inline constexpr const char *kQuestionsFileName = "Quorvel Questions.txt";
inline constexpr const char *kAnswersFileName = "Quorvel Answers.txt";

// One press of Print to File into `folder`: appends the question entry (number item, four
// blanks, problemText, "=" and 15 underscores, three empty lines) and the answer entry (number
// item, five blanks, the text of Answer, one empty line), where the number item is the question
// number between blanks (" 7 "), ASCII with CR LF line ends, creating either file when it is
// missing; then raises questionNumber.
// A press either writes both entries or neither: a file that cannot be opened (also anything that
// is not a regular file: a FIFO, a socket, a device, a folder) or written raises DrillError (File)
// naming that file, after both files are put back as they were. Where something else appended to
// a file after this press wrote to it, that file is left as it is and the sentence says so. An
// entry starts on a line of its own also after a file that ends inside an earlier entry.
// The entry numbered 32767 is written like any other; as no number follows it, DrillError
// (Overflow) is raised after it is in both files, and questionNumber stays at 32767.
//
// The press never waits: while another program holds the lock of either file (another copy of
// the program pressing at the same moment, or anything else that locks it), nothing is written,
// and the result is Busy with the busy file's path. Two names for one file (a symbolic or a hard
// link from one worksheet to the other) are one file with one lock.
enum class PressOutcome { Written, Busy };
struct PressResult {
    PressOutcome outcome = PressOutcome::Written;
    std::string busyFile; // UTF-8, when Busy
};
PressResult TryPrintToFile(DrillState &state, const std::filesystem::path &folder);

// One try, as above, for a caller that cannot try again: a busy file raises DrillError (File)
// with StayedBusySentence, nothing written.
void PrintToFile(DrillState &state, const std::filesystem::path &folder);

// What the feedback line says while a press waits for the busy file `path`, and when the press
// gives up waiting for it.
std::string BusySentence(const std::string &path);
std::string StayedBusySentence(const std::string &path);

// Raised once the entry numbered 32767 is written: every later press is refused with it.
std::string NumbersUsedUpSentence();

// The two entries that one press appends for the problem in `state`, numbered with its
// questionNumber, exactly as they stand in the files.
std::string QuestionEntry(const DrillState &state);
std::string AnswerEntry(const DrillState &state);

} // namespace quorvel
