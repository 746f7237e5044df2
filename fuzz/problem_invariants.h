/*
 * Checks that must hold for any made problem, each raising a fuzz failure through Expect, without
 * reusing the generators' own code. OperationChoice turns one input byte into the operation text a
 * fuzz run presses with. ExpectProblemShown checks the window and the state after a problem was
 * made. ExpectIntegerProblem parses the problem text again term by term, recomputes the answer and
 * compares it with the stored answer as NumberText shows both.
 */
#pragma once

// What every made problem must satisfy, checked independently of the generators' own code.

#include "drill_state.h"
#include "fake_drill_view.h"
#include "fuzz_input.h"
#include "number_rules.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace quorvel::fuzz {

// One of the six operation choices, or (rarely) a typed text.
inline std::string OperationChoice(FuzzInput &input) {
    static const std::array<const char *, 6> choices = {kAdditionOnly,       kSubtractionOnly, kAddSubtractCombination,
                                                        kMultiplicationOnly, kDivisionOnly,    kOrderOfOperations};
    const std::uint8_t pick = input.Byte();
    // 240 is a multiple of 6, so bytes 0..239 give each choice 40 values; the 16 bytes 240..255
    // read a free line as the choice instead.
    if (pick < 240) return choices[pick % choices.size()];
    return input.Line();
}

inline void ExpectProblemShown(const DrillState &state, const testing::FakeDrillView &view) {
    Expect(view.problem == state.ProblemString, "the problem shown is not the problem made");
    Expect(state.Attempt == 1, "a new problem is not at its first try");
    Expect(view.feedback.empty(), "the feedback was not cleared");
    Expect(std::isfinite(state.Answer), "the answer is not finite");
    // Called only for its throw: NumberText raises DrillError on a number too large to show, which
    // would end the fuzz run.
    NumberText(state.Answer);  // must not raise
}

// An integer problem's text read term by term and worked from left to right gives its answer;
// every term lies in -99..99 and is not 0; there are TermCount terms.
inline void ExpectIntegerProblem(const DrillState &state, const std::string &choice) {
    const std::string &text = state.ProblemString;
    std::size_t i = 0;
    // A term is either "(-" then digits then ")" for a negative or a blank then digits for a
    // positive: "(-12)" reads -12 and " 7" reads 7, and i is left just past the term.
    const auto readTerm = [&]() -> int {
        const bool bracketed = i < text.size() && text[i] == '(';
        if (bracketed) {
            Expect(text.compare(i, 2, "(-") == 0, "bracket without a negative term", text);
            i += 2;
        } else {
            Expect(i < text.size() && text[i] == ' ', "positive term without its blank", text);
            ++i;
        }
        int value = 0, digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) value = value * 10 + (text[i++] - '0'), ++digits;
        Expect(digits >= 1 && digits <= 2 && value != 0, "term out of range", text);
        if (bracketed) {
            Expect(i < text.size() && text[i] == ')', "unclosed bracket", text);
            ++i;
            value = -value;
        }
        return value;
    };

    double answer = readTerm();
    int terms = 1;
    while (i < text.size()) {
        Expect(text[i] == ' ', "no blank before an operator", text);
        ++i;
        char op = 0;
        if (i < text.size() && std::string("+-*/").find(text[i]) != std::string::npos && text.compare(i, 2, "(-") != 0) op = text[i++];
        const double term = readTerm();
        Expect(i < text.size() && text[i] == ' ', "no blank after a term", text);
        ++i;
        ++terms;
        if (op == '+') answer += term;
        if (op == '-') answer -= term;
        if (op == '*') answer *= term;
        // Each quotient is rounded to three places at once, so 45 / (-7) carries on as -6.429 into
        // any later term.
        if (op == '/') answer = RoundTo(answer / term, 3);
        if (choice == kAddSubtractCombination) Expect(op == '+' || op == '-', "mixed problem with another operator", text);
    }
    Expect(terms == state.TermCount, "term count differs", text);
    // Compared as NumberText gives them, so the two agree exactly when they show the same digits.
    Expect(NumberText(RoundTo(answer, 3)) == NumberText(state.Answer), "answer differs", text);
}

} // namespace quorvel::fuzz
