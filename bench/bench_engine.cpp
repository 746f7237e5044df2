// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Making and checking problems through the engine, the way a button press and a Check do it.
#include "engine/answer_checker.h"
#include "engine/decimal_problems.h"
#include "engine/fraction_problems.h"
#include "engine/integer_problems.h"
#include "engine/random_source.h"
#include "tests/support/fake_drill_view.h"

#include <benchmark/benchmark.h>

namespace {

using quorvel::DrillState;
using quorvel::testing::FakeDrillView;

template <auto MakeProblem>
void MakeAndCheck(benchmark::State &bench, const char *operation) {
    quorvel::SeededRandomSource random(20261212);
    DrillState state;
    FakeDrillView view;
    view.operationChoice = operation;
    view.termCount = std::to_string(bench.range(0));
    for (auto _ : bench) {
        MakeProblem(state, view, random);
        // A wrong answer in whichever boxes the problem uses, so the check goes all the way.
        view.solution = view.wholePart = view.numerator = view.denominator = "1";
        quorvel::CheckAnswer(state, view);
        benchmark::DoNotOptimize(state.answer);
    }
}

void IntegerAddition(benchmark::State &bench) {
    MakeAndCheck<quorvel::MakeIntegerProblem>(bench, quorvel::kAdditionOnly);
}
void IntegerMultiplication(benchmark::State &bench) {
    MakeAndCheck<quorvel::MakeIntegerProblem>(bench, quorvel::kMultiplicationOnly);
}

void DecimalAddition(benchmark::State &bench) {
    MakeAndCheck<quorvel::MakeDecimalProblem>(bench, quorvel::kAdditionOnly);
}
void DecimalMultiplication(benchmark::State &bench) {
    MakeAndCheck<quorvel::MakeDecimalProblem>(bench, quorvel::kMultiplicationOnly);
}
void FractionAddition(benchmark::State &bench) {
    MakeAndCheck<quorvel::MakeFractionProblem>(bench, quorvel::kAdditionOnly);
}
void FractionCombination(benchmark::State &bench) {
    MakeAndCheck<quorvel::MakeFractionProblem>(bench, quorvel::kAddSubtractCombination);
}

} // namespace

BENCHMARK(IntegerAddition)->Arg(2)->Arg(10);
BENCHMARK(IntegerMultiplication)->Arg(2)->Arg(10);
BENCHMARK(DecimalAddition)->Arg(2)->Arg(5);
BENCHMARK(DecimalMultiplication)->Arg(2)->Arg(5);
BENCHMARK(FractionAddition)->Arg(2)->Arg(5);
BENCHMARK(FractionCombination)->Arg(2)->Arg(5);
