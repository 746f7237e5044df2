// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_problems.h"

#include "engine/answer_checker.h"
#include "engine/decimal_problems.h"
#include "engine/drill_event.h"
#include "engine/fraction_problems.h"
#include "engine/integer_problems.h"
#include "engine/new_problem.h"
#include "engine/order_of_operations_problems.h"
#include "engine/random_source.h"

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

// The main window without a window: the two choices as the teacher gave them, and the answer
// boxes as the sheet maker types into them.
class SheetView final : public DrillView {
public:
    SheetView(std::string choice, std::string termCount)
        : operationChoice(std::move(choice)), termCount_(std::move(termCount)) {}

    std::string operationChoice;
    std::string feedback, problem, solution, wholepart, numerator, denominator;

    void ClearFeedback() override { feedback.clear(); }
    void SetFeedback(const std::string &text) override { feedback = text; }
    void SetProblem(const std::string &text) override { problem = text; }
    void ShowSingleAnswerLayout() override { solution.clear(); }
    void ShowFractionAnswerLayout() override { wholepart.clear(), numerator.clear(), denominator.clear(); }
    std::string OperationChoiceText() const override { return operationChoice; }
    std::string TermCountText() const override { return termCount_; }
    std::string SolutionText() const override { return solution; }
    std::string WholepartText() const override { return wholepart; }
    std::string NumeratorText() const override { return numerator; }
    std::string DenominatorText() const override { return denominator; }

private:
    std::string termCount_;
};

using LimitedMaker = void (*)(DrillState &, DrillView &, RandomSource &, const ProblemLimits &);

LimitedMaker MakerOf(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::Decimals: return MakeDecimalProblemWithin;
    case ProblemKind::Fractions: return MakeFractionProblemWithin;
    case ProblemKind::OrderOfOperations: return MakeOrderOfOperationsProblemWithin;
    case ProblemKind::Integers: break;
    }
    return MakeIntegerProblemWithin;
}

// A draw the drill refuses every time is a choice of options it cannot work with; this many
// refusals in a row end the sheet.
constexpr int kRefusalsInARow = 1000;

ExactWhole Magnitude(ExactWhole n) { return n < 0 ? -n : n; }

// The number of decimal places that `denominator` needs (it divides 10^places), or -1.
int DecimalPlaces(ExactWhole denominator) {
    ExactWhole power = 1;
    for (int places = 0; places <= 30; ++places, power *= 10)
        if (power % denominator == 0) return places;
    return -1;
}

// magnitude / 10^places as digits with a leading zero and, unless `keepZeros`, no trailing zeros
// after the point.
std::string WithPoint(ExactWhole magnitude, int places, bool negative, bool keepZeros = false) {
    std::string digits = WholeDigits(magnitude);
    if (places > 0) {
        if (static_cast<int>(digits.size()) <= places)
            digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
        while (!keepZeros && digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return (negative && digits != "0" ? "-" : "") + digits;
}

bool HasDivision(const ProblemData &problem) {
    return std::any_of(problem.tokens.begin(), problem.tokens.end(),
                       [](const ProblemToken &t) { return t.kind == ProblemToken::Kind::Operator && t.symbol == '/'; });
}

// Whether the drill takes `typed` as correct for the problem, in the single box or in the three.
bool DrillTakes(const DrillState &made, SheetView view, const std::string &whole, const std::string &numerator,
                const std::string &denominator) {
    DrillState state = made;
    if (made.FractionMode) {
        view.wholepart = whole;
        view.numerator = numerator;
        view.denominator = denominator;
    } else {
        view.solution = whole;
    }
    return RunDrillEvent(state, view, [](DrillState &s, DrillView &v) { CheckAnswer(s, v); }) &&
           view.feedback == "Correct";
}

// Every entry of the key, typed as a student would copy it, is right by the drill's checker.
bool DrillTakesKey(const DrillState &made, const SheetView &view, const SheetAnswer &answer) {
    if (made.FractionMode) {
        const std::string whole = (answer.negative ? "-" : "") + answer.whole;
        return DrillTakes(made, view, whole, answer.numerator, answer.denominator);
    }
    // The answer the sheet asks for: rounded to thousandths where the key shows a rounding (the
    // drill takes an exact decimal of more than 15 digits only as it shows it, to 15), else exact.
    int typed = 0;
    for (const std::string *form : {&answer.approximate, &answer.equalDecimal}) {
        if (form->empty()) continue;
        ++typed;
        if (!DrillTakes(made, view, *form, {}, {})) return false;
    }
    if (typed == 0 && !answer.decimal.empty()) return DrillTakes(made, view, answer.decimal, {}, {});
    return typed > 0;
}

// The seed of each problem's operation under --operation any, apart from the drill's draws.
constexpr std::uint64_t kOperationSeedMix = 0x9e3779b97f4a7c15ULL;

} // namespace

std::string RoundedDecimal(const ExactRatio &value, int places) {
    ExactWhole scale = 1;
    for (int k = 0; k < places; ++k) scale *= 10;
    const ExactWhole scaled = Magnitude(value.numerator) * scale;
    ExactWhole rounded = scaled / value.denominator;
    if (2 * (scaled % value.denominator) >= value.denominator) ++rounded;
    // "1.130": a rounding to thousandths shows all three places.
    return WithPoint(rounded, places, value.numerator < 0 && rounded != 0, true);
}

SheetAnswer KeyAnswerOf(const DrillState &state) {
    const ExactRatio &value = state.Problem.answer;
    SheetAnswer answer;
    answer.negative = value.numerator < 0;
    const ExactWhole magnitude = Magnitude(value.numerator);
    const ExactWhole whole = magnitude / value.denominator, rest = magnitude % value.denominator;
    const auto mixed = [&] {
        if (whole != 0 || rest == 0) answer.whole = WholeDigits(whole);
        if (rest != 0) answer.numerator = WholeDigits(rest), answer.denominator = WholeDigits(value.denominator);
    };
    if (state.FractionMode) {
        mixed();
        return answer;
    }
    const int places = DecimalPlaces(value.denominator);
    const auto decimal = [&] {
        ExactWhole scale = 1;
        for (int k = 0; k < places; ++k) scale *= 10;
        return WithPoint(magnitude * (scale / value.denominator), places, answer.negative);
    };
    if (value.denominator == 1 || (places >= 0 && !HasDivision(state.Problem))) {
        answer.decimal = decimal();
        if (places > 3) answer.approximate = RoundedDecimal(value, 3);
        return answer;
    }
    mixed();
    if (places >= 0 && places <= 3)
        answer.equalDecimal = decimal();
    else
        answer.approximate = RoundedDecimal(value, 3);
    return answer;
}

std::vector<SheetProblem> MakeSheetProblems(const SheetRequest &request) {
    SeededRandomSource random(request.seed);
    SeededRandomSource operations(request.seed ^ kOperationSeedMix);
    SheetView view(request.operationChoice, request.termCountText);
    const LimitedMaker make = MakerOf(request.kind);
    const auto event = [&](DrillState &s, DrillView &v) { make(s, v, random, request.limits); };
    static const std::array<const char *, 4> kFour = {kAdditionOnly, kSubtractionOnly, kMultiplicationOnly,
                                                      kDivisionOnly};

    std::vector<SheetProblem> sheet;
    sheet.reserve(static_cast<std::size_t>(request.problems));
    DrillState state;
    int refusals = 0;
    while (static_cast<int>(sheet.size()) < request.problems) {
        if (request.anyOperation) view.operationChoice = kFour[static_cast<std::size_t>(DrawBelow(operations, 4))];
        bool taken = RunDrillEvent(state, view, event) && state.Problem.answer.known;
        SheetAnswer answer;
        if (taken) {
            answer = KeyAnswerOf(state);
            taken = DrillTakesKey(state, view, answer);
            if (!taken) view.feedback = "The key's answer to " + state.ProblemString + " is not taken as correct.";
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
