// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_problems.h"

#include "engine/answer_checker.h"
#include "engine/drill_error.h"
#include "engine/number_rules.h"
#include "engine/problem_request.h"
#include "engine/random_source.h"

#include <algorithm>
#include <optional>

namespace quorvel {

namespace {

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

// Whether the drill's checker takes `typed` as right for the problem; an answer it cannot read is
// not taken.
bool DrillTakes(const DrillState &made, const TypedAnswer &typed) {
    try {
        return IsAnswerRight(made, typed);
    } catch (const DrillError &) {
        return false;
    }
}

TypedAnswer InSingleBox(const std::string &text) {
    TypedAnswer typed;
    typed.single = text;
    return typed;
}

// Every entry of the key, typed as a student would copy it, is right by the drill's checker.
bool DrillTakesKey(const DrillState &made, const SheetAnswer &answer) {
    if (made.fractionMode) {
        TypedAnswer typed;
        typed.wholePart = (answer.negative ? "-" : "") + answer.whole;
        typed.numerator = answer.numerator;
        typed.denominator = answer.denominator;
        return DrillTakes(made, typed);
    }
    // The answer the sheet asks for: rounded to thousandths where the key shows a rounding (the
    // drill takes an exact decimal of more than 15 digits only as it shows it, to 15), else exact.
    int typed = 0;
    for (const std::string *form : {&answer.approximate, &answer.equalDecimal}) {
        if (form->empty()) continue;
        ++typed;
        if (!DrillTakes(made, InSingleBox(*form))) return false;
    }
    if (typed == 0 && !answer.decimal.empty()) return DrillTakes(made, InSingleBox(answer.decimal));
    return typed > 0;
}

// One problem of the sheet drawn afresh (by `draw`, as a press of the drill's button draws it),
// into `state` when it is made and its key's answer is taken back; otherwise the reason it was
// passed over: the drill's sentence for a refused draw, or what was wrong with the key.
template <typename Draw>
std::optional<std::string> TryProblem(Draw draw, RandomSource &random, DrillState &state, SheetAnswer &answer) {
    DrillState made = state;
    random.Reseed();
    try {
        draw(made);
    } catch (const DrillError &error) {
        return std::string(error.what());
    }
    state = std::move(made);
    // A problem with no exact answer leaves nothing to say, as the drill's cleared feedback did.
    if (!state.problem.answer.known) return std::string();
    answer = KeyAnswerOf(state);
    if (!DrillTakesKey(state, answer)) return "The key's answer to " + state.problemText + " is not taken as correct.";
    return std::nullopt;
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

DrillState DrillStateOf(const ProblemData &problem) {
    DrillState state;
    state.problem = problem;
    state.problemText = DrillProblemText(problem);
    state.attempt = 1;
    state.fractionMode = problem.kind == ProblemKind::Fractions;
    const ExactRatio &value = problem.answer;
    if (!value.known) return state;
    // Divided in long double and rounded once more to the Double: the nearest Double, or next to it.
    const double nearest = static_cast<double>(static_cast<long double>(value.numerator) /
                                               static_cast<long double>(value.denominator));
    state.answer = state.fractionMode ? nearest : RoundTo(nearest, 3);
    int terms = 0;
    for (const ProblemToken &token : problem.tokens) terms += token.kind == ProblemToken::Kind::Term ? 1 : 0;
    state.termCount = CheckedInteger(terms);
    const ExactWhole magnitude = Magnitude(value.numerator);
    const auto fits = [](ExactWhole n) { return n >= -32768 && n <= 32767; };
    if (state.fractionMode && fits(magnitude / value.denominator) && fits(value.denominator)) {
        const auto sign = static_cast<ExactWhole>(value.numerator < 0 ? -1 : 1);
        state.fractionAnswer = {static_cast<Integer>(sign * (magnitude / value.denominator)),
                                static_cast<Integer>(sign * (magnitude % value.denominator)),
                                static_cast<Integer>(magnitude % value.denominator != 0 ? value.denominator : 1)};
    }
    // The checker takes a rounding of a two-term quotient against the exact quotient, in the drill's
    // 16-bit whole numbers (decimals counted in hundredths); a dividend past them (a lesson's
    // whole-answer decimal division reaches 400.00) leaves the checker the answer as shown, which
    // then ends within its places.
    const bool twoTermDivision = terms == 2 && problem.tokens.size() == 3 && problem.tokens[1].symbol == '/' &&
                                 problem.kind != ProblemKind::Fractions;
    if (twoTermDivision) {
        const auto counted = [](const ProblemTerm &term) {
            const ExactWhole size = ExactWhole{term.whole} * (term.form == ProblemTerm::Form::Decimal ? 100 : 1) +
                                    term.hundredths;
            return term.negative ? -size : size;
        };
        const ExactWhole dividend = counted(problem.tokens[0].term), divisor = counted(problem.tokens[2].term);
        if (fits(dividend) && fits(divisor) && divisor != 0) {
            state.currentOperation = Operation::Divide;
            state.quotientDividend = static_cast<Integer>(dividend);
            state.quotientDivisor = static_cast<Integer>(divisor);
        }
    }
    return state;
}

SheetAnswer KeyAnswerOf(const DrillState &state) {
    const ExactRatio &value = state.problem.answer;
    SheetAnswer answer;
    answer.negative = value.numerator < 0;
    const ExactWhole magnitude = Magnitude(value.numerator);
    const ExactWhole whole = magnitude / value.denominator, rest = magnitude % value.denominator;
    const auto mixed = [&] {
        if (whole != 0 || rest == 0) answer.whole = WholeDigits(whole);
        if (rest != 0) answer.numerator = WholeDigits(rest), answer.denominator = WholeDigits(value.denominator);
    };
    if (state.fractionMode) {
        mixed();
        return answer;
    }
    const int places = DecimalPlaces(value.denominator);
    const auto decimal = [&] {
        ExactWhole scale = 1;
        for (int k = 0; k < places; ++k) scale *= 10;
        return WithPoint(magnitude * (scale / value.denominator), places, answer.negative);
    };
    if (value.denominator == 1 || (places >= 0 && !HasDivision(state.problem))) {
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
    ProblemRequest each{request.kind, request.operation, request.termCount, request.limits};

    std::vector<SheetProblem> sheet;
    sheet.reserve(static_cast<std::size_t>(request.problems));
    DrillState state;
    int refusals = 0;
    const auto draw = [&](DrillState &made) {
        if (!request.lesson) return GenerateProblem(each, random, made);
        try {
            made = DrillStateOf(MakeLessonProblem(*request.lesson, random));
        } catch (const LessonDrawError &error) {
            // Asking again cannot help: the options themselves leave nothing to draw.
            throw SheetError(error.what());
        }
    };
    while (static_cast<int>(sheet.size()) < request.problems) {
        if (request.anyOperation && !request.lesson) each.operation = DrawAnyOperation(operations);
        SheetAnswer answer;
        if (const auto refusal = TryProblem(draw, random, state, answer)) {
            if (++refusals == kRefusalsInARow) throw SheetError(*refusal);
            continue;
        }
        refusals = 0;
        SheetProblem problem{state, std::move(answer)};
        problem.state.questionNumber = CheckedInteger(static_cast<long long>(sheet.size()) + 1);
        sheet.push_back(std::move(problem));
    }
    return sheet;
}

} // namespace quorvel
