#include "worksheet_files.h"

#include "drill_error.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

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

[[noreturn]] void ThrowCannotWrite(const fs::path &path) {
    throw DrillError(DrillError::Kind::File,
                     "The worksheet file \"" + PathText(path) +
                         "\" could not be written; make room on the disk or check the file, "
                         "then press Print to File again.");
}

// One worksheet file, open for appending during one press. Unless the press keeps what was
// written, the file is put back as it was before: cut back to its earlier size, or removed when
// this press created it. Something that is not a regular file (a device) is left alone.
class WorksheetFile {
public:
    explicit WorksheetFile(fs::path path) : path_(std::move(path)) {
        std::error_code error;
        const fs::file_status status = fs::status(path_, error);
        if (status.type() == fs::file_type::not_found) {
            created_ = true;
        } else if (status.type() == fs::file_type::regular) {
            const std::uintmax_t size = fs::file_size(path_, error);
            if (!error) earlierSize_ = size;
        }
        stream_.open(path_, std::ios::binary | std::ios::app);
        opened_ = stream_.is_open();
    }

    WorksheetFile(const WorksheetFile &) = delete;
    WorksheetFile &operator=(const WorksheetFile &) = delete;

    ~WorksheetFile() {
        if (!kept_) PutBack();
    }

    bool IsOpen() const { return opened_; }

    // Writes `text` and closes the file; false when any of it failed.
    bool AppendAndClose(const std::string &text) {
        stream_.write(text.data(), static_cast<std::streamsize>(text.size()));
        stream_.flush();
        const bool written = stream_.good();
        stream_.close();
        return written && !stream_.fail();
    }

    void Keep() { kept_ = true; }

private:
    void PutBack() noexcept {
        if (stream_.is_open()) stream_.close();
        // A file that could not be opened was neither created nor written.
        if (!opened_) return;
        std::error_code ignored;
        if (created_)
            fs::remove(path_, ignored);
        else if (earlierSize_)
            fs::resize_file(path_, *earlierSize_, ignored);
    }

    fs::path path_;
    bool created_ = false;
    std::optional<std::uintmax_t> earlierSize_;
    std::ofstream stream_;
    bool opened_ = false;
    bool kept_ = false;
};

} // namespace

std::string QuestionEntry(const DrillState &state) {
    return NumberText(state.QuestionNumber) + "     " + state.ProblemString + "=_______________" + kLineEnd + kLineEnd +
           kLineEnd + kLineEnd;
}

std::string AnswerEntry(const DrillState &state) {
    return NumberText(state.QuestionNumber) + "      " + NumberText(state.Answer) + kLineEnd + kLineEnd;
}

void PrintToFile(DrillState &state, const fs::path &folder) {
    if (state.QuestionNumber == std::numeric_limits<Integer>::max())
        throw DrillError(DrillError::Kind::Overflow,
                         "The worksheet question numbers are used up; restart the program to number the "
                         "questions from 1 again.");

    const std::string questionEntry = QuestionEntry(state);
    const std::string answerEntry = AnswerEntry(state);

    // Both files are opened before either is written, so that a press that fails leaves no
    // question without its answer.
    const fs::path questionsPath = folder / kQuestionsFileName;
    state.FileName = PathText(questionsPath);
    WorksheetFile questions(questionsPath);
    if (!questions.IsOpen()) ThrowCannotOpen(questionsPath);

    const fs::path answersPath = folder / kAnswersFileName;
    state.FileName = PathText(answersPath);
    WorksheetFile answers(answersPath);
    if (!answers.IsOpen()) ThrowCannotOpen(answersPath);

    if (!questions.AppendAndClose(questionEntry)) ThrowCannotWrite(questionsPath);
    if (!answers.AppendAndClose(answerEntry)) ThrowCannotWrite(answersPath);
    questions.Keep();
    answers.Keep();
    state.QuestionNumber = CheckedInteger(state.QuestionNumber + 1);
}

} // namespace quorvel
