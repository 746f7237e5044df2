// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One fuzz run of a problem button: any operation text, count text and draw sequence. The
// problem is made or refused; a refused one changes nothing, a made one is shown and holds
// together.

#include "engine/drill_event.h"
#include "fuzz/fuzz_input.h"
#include "tests/support/fake_drill_view.h"

#include <string>

namespace quorvel::fuzz {

template <typename MakeProblem, typename Fault>
int FuzzProblemButton(const std::uint8_t *data, std::size_t size, MakeProblem make, Fault fault) {
    FuzzInput input(data, size);
    testing::FakeDrillView view;
    view.operationChoice = OperationChoice(input);
    view.termCount = input.Line();
    BytesRandomSource random(input.Rest());
    DrillState state;
    const DrillState before = state;

    if (!RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) { make(s, v, random); })) {
        Expect(state == before, "a refused problem changed the state");
        Expect(!view.feedback.empty(), "a refused problem said nothing");
        return 0;
    }
    Expect(view.problem == state.problemText, "the problem shown is not the problem made", view.problem);
    Expect(view.feedback.empty(), "the feedback was not cleared");
    ExpectNoFault(fault(state, view.operationChoice), state.problemText);
    return 0;
}

} // namespace quorvel::fuzz
