// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_problems.h"

#include "answer_checker.h"
#include "decimal_problems.h"
#include "drill_event.h"
#include "fraction_problems.h"
#include "integer_problems.h"
#include "new_problem.h"
#include "order_of_operations_problems.h"
#include "random_source.h"

#include <cmath>
#include <sstream>

namespace quorvel {

namespace {

// The main window without a window: the two choices as the teacher gave them, and the answer
// boxes as the sheet maker types into them.
class SheetView final : public DrillView {
public:
    SheetView(std::string operationChoice, std::string termCount)
        : operationChoice_(std::move(operationChoice)), termCount_(std::move(termCount)) {}

    std::string feedback, problem, solution, wholepart, numerator, denominator;

    void ClearFeedback() override { feedback.clear(); }
    void SetFeedback(const std::string &text) override { feedback = text; }
    void SetProblem(const std::string &text) override { problem = text; }
    void ShowSingleAnswerLayout() override { solution.clear(); }
    void ShowFractionAnswerLayout() override { wholepart.clear(), numerator.clear(), denominator.clear(); }
    std::string OperationChoiceText() const override { return operationChoice_; }
    std::string TermCountText() const override { return termCount_; }
    std::string SolutionText() const override { return solution; }
    std::string WholepartText() const override { return wholepart; }
    std::string NumeratorText() const override { return numerator; }
    std::string DenominatorText() const override { return denominator; }

private:
    std::string operationChoice_, termCount_;
};

ProblemMaker MakerOf(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::Decimals: return MakeDecimalProblem;
    case ProblemKind::Fractions: return MakeFractionProblem;
    case ProblemKind::OrderOfOperations: return MakeOrderOfOperationsProblem;
    case ProblemKind::Integers: break;
    }
    return MakeIntegerProblem;
}

// A draw the drill refuses every time is a choice of options it cannot work with; this many
// refusals in a row end the sheet.
constexpr int kRefusalsInARow = 1000;

std::string Trimmed(const std::string &text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Answers wrongly twice, as a student who gives up would: the drill then shows its sentence.
// A wrong answer lies at least half a unit away from the right one.
std::string SentenceAfterTwoMisses(const DrillState &made, SheetView view) {
    DrillState state = made;
    const std::string wrong = std::fabs(made.Answer) >= 0.5 ? "0" : "1";
    const auto missTwice = [&](DrillState &s, DrillView &v) {
        CheckAnswer(s, v);
        CheckAnswer(s, v);
    };
    if (made.FractionMode) {
        view.wholepart = wrong;
        view.numerator = "0";
        view.denominator = "1";
    } else {
        view.solution = wrong;
    }
    if (!RunDrillEvent(state, view, missTwice)) return {};
    return view.feedback;
}

// Whether the drill takes the key's answer, typed into its boxes, as correct.
bool DrillTakesAnswer(const DrillState &made, SheetView view, const SheetAnswer &answer) {
    DrillState state = made;
    if (made.FractionMode) {
        view.wholepart = answer.whole;
        view.numerator = answer.numerator;
        view.denominator = answer.denominator;
    } else {
        view.solution = answer.text;
    }
    return RunDrillEvent(state, view, [](DrillState &s, DrillView &v) { CheckAnswer(s, v); }) &&
           view.feedback == "Correct";
}

} // namespace

SheetAnswer ReadAnswerSentence(const std::string &sentence, bool fraction) {
    static const std::string kOpening = "The correct answer is";
    static const std::string kClosing = "Check the rules again.";
    SheetAnswer answer;
    answer.sentence = sentence;
    answer.text = sentence;
    if (sentence.rfind(kOpening, 0) != 0 || sentence.size() < kOpening.size() + kClosing.size() ||
        sentence.compare(sentence.size() - kClosing.size(), kClosing.size(), kClosing) != 0)
        return answer;
    answer.text = Trimmed(sentence.substr(kOpening.size(), sentence.size() - kOpening.size() - kClosing.size()));
    if (!fraction) return answer;

    const auto bar = answer.text.find('/');
    if (bar == std::string::npos) {
        answer.whole = answer.text;
        return answer;
    }
    answer.denominator = Trimmed(answer.text.substr(bar + 1));
    std::istringstream before(answer.text.substr(0, bar));
    std::vector<std::string> words;
    for (std::string word; before >> word;) words.push_back(word);
    if (!words.empty()) {
        answer.numerator = words.back();
        words.pop_back();
    }
    for (const auto &word : words) answer.whole += word;
    return answer;
}

std::vector<SheetProblem> MakeSheetProblems(const SheetRequest &request) {
    SeededRandomSource random(request.seed);
    SheetView view(request.operationChoice, request.termCountText);
    const ProblemMaker make = MakerOf(request.kind);
    const auto event = [&](DrillState &s, DrillView &v) { make(s, v, random); };

    std::vector<SheetProblem> sheet;
    sheet.reserve(static_cast<std::size_t>(request.problems));
    DrillState state;
    int refusals = 0;
    while (static_cast<int>(sheet.size()) < request.problems) {
        bool taken = RunDrillEvent(state, view, event);
        SheetAnswer answer;
        if (taken) {
            answer = ReadAnswerSentence(SentenceAfterTwoMisses(state, view), state.FractionMode);
            taken = DrillTakesAnswer(state, view, answer);
            if (!taken)
                view.feedback = "The drill's answer sentence for " + state.ProblemString +
                                " is not taken back as correct.";
        }
        if (!taken) {
            if (++refusals == kRefusalsInARow) throw SheetError(view.feedback);
            continue;
        }
        refusals = 0;
        SheetProblem problem{state, std::move(answer)};
        problem.state.QuestionNumber = CheckedInteger(static_cast<long long>(sheet.size()) + 1);
        sheet.push_back(std::move(problem));
    }
    return sheet;
}

} // namespace quorvel
