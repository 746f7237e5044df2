// A million seeded problems of every kind and operation, each made, checked against its own text
// and answered right and wrong: not one may break an invariant.
#include "answer_checker.h"
#include "decimal_problems.h"
#include "drill_event.h"
#include "fake_drill_view.h"
#include "fraction_problems.h"
#include "integer_problems.h"
#include "order_of_operations_problems.h"
#include "problem_invariants.h"
#include "qt_strings.h"

#include <QtTest>

#include <cmath>
#include <functional>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

using Make = std::function<void(DrillState &, DrillView &, RandomSource &)>;
using Fault = std::function<std::string(const DrillState &, const std::string &)>;

constexpr int kProblems = 1'000'000;

// Types the answer as a student who knows it would: the number as shown, or the mixed number in
// the three boxes. `off` makes it wrong by a small amount.
void TypeAnswer(const DrillState &state, FakeDrillView &view, bool off) {
    if (!state.FractionMode) {
        view.solution = NumberText(off ? state.Answer + 0.5 + std::fabs(state.Answer) * 1e-3 : state.Answer);
        return;
    }
    view.wholepart = state.WholePart != 0 ? NumberText(state.WholePart) : (state.Answer < 0 ? "-" : "");
    view.numerator = NumberText(static_cast<Integer>(state.Numerator + (off ? 1 : 0)));
    view.denominator = NumberText(state.Denominator);
}

} // namespace

class TestManyProblems : public QObject {
    Q_OBJECT

private slots:
    void everyProblemHoldsTogether_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<Make>("make");
        QTest::addColumn<Fault>("fault");
        const Fault orderFault = [](const DrillState &state, const std::string &) { return OrderOfOperationsProblemFault(state); };
        for (const char *choice : {kAdditionOnly, kSubtractionOnly, kAddSubtractCombination, kMultiplicationOnly, kDivisionOnly}) {
            QTest::addRow("integer, %s", choice) << choice << Make(MakeIntegerProblem) << Fault(IntegerProblemFault);
            QTest::addRow("decimal, %s", choice) << choice << Make(MakeDecimalProblem) << Fault(DecimalProblemFault);
            QTest::addRow("fraction, %s", choice) << choice << Make(MakeFractionProblem) << Fault(FractionProblemFault);
        }
        QTest::newRow("order of operations") << QString(kOrderOfOperations) << Make(MakeOrderOfOperationsProblem) << orderFault;
    }
    void everyProblemHoldsTogether() {
        QFETCH(QString, choice);
        QFETCH(Make, make);
        QFETCH(Fault, fault);
        SeededRandomSource random(qHash(choice) ^ static_cast<std::uint64_t>(QTest::currentDataTag()[0]));
        FakeDrillView view;
        view.operationChoice = S(choice);
        DrillState state;
        const int problems = kProblems / 16;
        for (int i = 0; i < problems; ++i) {
            view.termCount = std::to_string(1 + i % 12);
            if (!RunDrillEvent(state, view, [&](DrillState &s, DrillView &v) { make(s, v, random); }))
                QFAIL(("refused: " + view.feedback).c_str());
            const std::string wrong = fault(state, view.operationChoice);
            QVERIFY2(wrong.empty(), (wrong + " in " + state.ProblemString).c_str());

            TypeAnswer(state, view, true);
            QVERIFY(RunDrillEvent(state, view, CheckAnswer));
            QVERIFY2(view.feedback == "Try Again!", (state.ProblemString + ": " + view.feedback).c_str());
            TypeAnswer(state, view, false);
            QVERIFY(RunDrillEvent(state, view, CheckAnswer));
            QVERIFY2(view.feedback == "Correct", (state.ProblemString + ": " + view.feedback).c_str());
        }
    }
};

QTEST_APPLESS_MAIN(TestManyProblems)
#include "test_many_problems.moc"
