// Integer problems from any operation text, count text and draw sequence: they are made or
// refused, never crash or hang, and a made problem holds together.
#include "drill_event.h"
#include "fake_drill_view.h"
#include "fuzz_input.h"
#include "integer_problems.h"
#include "problem_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace quorvel;
    fuzz::FuzzInput input(data, size);
    testing::FakeDrillView view;
    view.operationChoice = fuzz::OperationChoice(input);
    view.termCount = input.Line();
    fuzz::BytesRandomSource random(input.Rest());
    DrillState state;
    const DrillState before = state;

    if (!RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) { MakeIntegerProblem(s, v, random); })) {
        fuzz::Expect(state == before, "a refused problem changed the state");
        return 0;
    }
    fuzz::ExpectProblemShown(state, view);
    fuzz::ExpectIntegerProblem(state, view.operationChoice);
    return 0;
}
