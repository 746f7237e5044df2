// Order-of-operations problems from any count text and draw sequence: made or refused, and a
// made problem, read with the usual precedence, has its answer.
#include "drill_event.h"
#include "expression_reader.h"
#include "fake_drill_view.h"
#include "fuzz_input.h"
#include "order_of_operations_problems.h"
#include "problem_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace quorvel;
    fuzz::FuzzInput input(data, size);
    testing::FakeDrillView view;
    view.operationChoice = kOrderOfOperations;
    view.termCount = input.Line();
    fuzz::BytesRandomSource random(input.Rest());
    DrillState state;
    const DrillState before = state;

    if (!RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) { MakeOrderOfOperationsProblem(s, v, random); })) {
        fuzz::Expect(state == before, "a refused problem changed the state");
        return 0;
    }
    fuzz::ExpectProblemShown(state, view);
    fuzz::Expect(state.TermCount >= 3 && state.TermCount <= 11, "term count outside 3..11");
    testing::ExpressionReader reader(state.ProblemString);
    double value = 0;
    fuzz::Expect(reader.Read(value), "the expression does not read", state.ProblemString);
    fuzz::Expect(reader.numbers() == state.TermCount && reader.allOneDigit(), "terms", state.ProblemString);
    fuzz::Expect(RoundTo(value, 3) == state.Answer, "the expression does not have its answer", state.ProblemString);
    return 0;
}
