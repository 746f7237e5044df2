// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/worksheet_files.h"

#include "engine/drill_error.h"
#include "worksheet/appended_file.h"

#include <limits>
#include <string>
#include <vector>

namespace quorvel {

namespace fs = std::filesystem;

namespace {

constexpr const char *kLineEnd = "\r\n";

// Paths are shown and kept as UTF-8, like every other text of the engine.
std::string PathText(const fs::path &path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char *>(text.data()), text.size());
}

[[noreturn]] void ThrowCannotOpen(const fs::path &path) {
    throw DrillError(DrillError::Kind::File,
                     "The worksheet file \"" + PathText(path) +
                         "\" could not be opened; check that its folder exists and can be written to, "
                         "then press Print to File again.");
}

// `leftAsIs`: the files that still hold part of this entry, as something else wrote to them
// after this press began writing; cutting them back would have taken that with it.
[[noreturn]] void ThrowCannotWrite(const fs::path &path, const std::vector<fs::path> &leftAsIs) {
    std::string sentence = "The worksheet file \"" + PathText(path) + "\" could not be written";
    if (leftAsIs.empty()) {
        sentence += "; make room on the disk or check the file";
    } else {
        const bool both = leftAsIs.size() > 1;
        sentence += "; \"" + PathText(leftAsIs.front()) + "\"";
        if (both) sentence += " and \"" + PathText(leftAsIs.back()) + "\"";
        sentence += both ? " were left as they are, as something else wrote to them meanwhile: check their last entries"
                         : " was left as it is, as something else wrote to it meanwhile: check its last entry";
        sentence += ", make room on the disk";
    }
    throw DrillError(DrillError::Kind::File, sentence + ", then press Print to File again.");
}

} // namespace

std::string QuestionEntry(const DrillState &state) {
    return NumberText(state.questionNumber) + "     " + state.problemText + "=_______________" + kLineEnd + kLineEnd +
           kLineEnd + kLineEnd;
}

std::string AnswerEntry(const DrillState &state) {
    return NumberText(state.questionNumber) + "      " + NumberText(state.answer) + kLineEnd + kLineEnd;
}

std::string BusySentence(const std::string &path) {
    return "The worksheet file \"" + path + "\" is in use by another program; waiting for it to be free.";
}

std::string StayedBusySentence(const std::string &path) {
    return "The worksheet file \"" + path +
           "\" stayed in use by another program, so nothing was written; press Print to File again when "
           "that program is done with it.";
}

std::string NumbersUsedUpSentence() {
    return "The worksheet question numbers are used up; restart the program to number the questions from 1 "
           "again.";
}

PressResult TryPrintToFile(DrillState &state, const fs::path &folder) {
    const std::string questionEntry = QuestionEntry(state);
    const std::string answerEntry = AnswerEntry(state);

    // Both files are opened and locked before either is written, so that a press that fails or
    // waits leaves no question without its answer.
    const fs::path questionsPath = folder / kQuestionsFileName;
    AppendedFile questions(questionsPath);
    if (!questions.IsOpen()) ThrowCannotOpen(questionsPath);
    if (!questions.TryLock()) return {PressOutcome::Busy, PathText(questionsPath)};

    const fs::path answersPath = folder / kAnswersFileName;
    AppendedFile answers(answersPath);
    if (!answers.IsOpen()) ThrowCannotOpen(answersPath);
    // A second lock on the questions file under its other name would wait for this press itself.
    if (!answers.IsSameFileAs(questions) && !answers.TryLock()) return {PressOutcome::Busy, PathText(answersPath)};

    const bool questionWritten = questions.Append(questionEntry);
    if (!questionWritten || !answers.Append(answerEntry)) {
        // The answer first: where both names lead to one file, the answer lies after the question.
        std::vector<fs::path> leftAsIs;
        const bool answersRestored = answers.PutBack();
        if (!questions.PutBack()) leftAsIs.push_back(questionsPath);
        if (!answersRestored) leftAsIs.push_back(answersPath);
        ThrowCannotWrite(questionWritten ? answersPath : questionsPath, leftAsIs);
    }
    questions.Close();
    answers.Close();
    if (state.questionNumber == std::numeric_limits<Integer>::max())
        throw DrillError(DrillError::Kind::Overflow, NumbersUsedUpSentence());
    state.questionNumber = CheckedInteger(state.questionNumber + 1);
    return {PressOutcome::Written, {}};
}

void PrintToFile(DrillState &state, const fs::path &folder) {
    const PressResult result = TryPrintToFile(state, folder);
    if (result.outcome == PressOutcome::Busy)
        throw DrillError(DrillError::Kind::File, StayedBusySentence(result.busyFile));
}

} // namespace quorvel
