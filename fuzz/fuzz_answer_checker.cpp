// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker on any box texts, in both modes: it never crashes, judges or refuses, never shows a
// number that is not finite, and never calls a box with no number in it right.
#include "engine/answer_checker.h"
#include "engine/drill_event.h"
#include "fuzz/fuzz_input.h"
#include "tests/support/fake_drill_view.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace quorvel;
    fuzz::FuzzInput input(data, size);
    DrillState state;
    state.fractionMode = input.Byte() % 2 == 1;
    state.attempt = static_cast<Integer>(input.Byte() % 3);
    MixedNumber &fraction = state.fractionAnswer;
    fraction.whole = static_cast<Integer>(static_cast<int8_t>(input.Byte()));
    fraction.numerator = static_cast<Integer>(input.Byte() % 120);
    fraction.denominator = static_cast<Integer>(input.Byte() % 120 + 1);
    state.answer = fraction.whole + (fraction.whole < 0 ? -1.0 : 1.0) * fraction.numerator / fraction.denominator;
    if (input.Byte() % 2 == 1) {
        // A quotient of two terms, as the integer and decimal generators keep it.
        state.quotientDividend = static_cast<Integer>(static_cast<int8_t>(input.Byte()));
        state.quotientDivisor = static_cast<Integer>(input.Byte() % 99 + 1);
        state.answer = RoundTo(static_cast<double>(state.quotientDividend) / state.quotientDivisor, 3);
    }

    testing::FakeDrillView view;
    view.solution = input.Line();
    view.wholePart = input.Line();
    view.numerator = input.Line();
    view.denominator = input.Line();
    const DrillState before = state;

    const bool judged = RunDrillEvent(state, view, CheckAnswer);

    const std::string &said = view.feedback;
    fuzz::Expect(said.find("inf") == std::string::npos && said.find("nan") == std::string::npos, "not a number", said);
    if (!judged) {
        fuzz::Expect(state == before, "a refused check changed the state");
        return 0;
    }
    const bool right = said == "Correct";
    if (!state.fractionMode)
        fuzz::Expect(!right || LeadingDigits(view.solution).has_value(), "no number judged right", view.solution);
    if (right) {
        fuzz::Expect(state.attempt == before.attempt, "a right answer moved the try");
    } else if (before.attempt == 1) {
        fuzz::Expect(said == "Try Again!" && state.attempt == 2, "first miss", said);
    } else {
        fuzz::Expect(said.rfind("The correct answer is ", 0) == 0 && state.attempt == 1, "second miss", said);
    }
    return 0;
}
