// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvel-worksheet's work for a class set: 1000 problems made by the engine and set as a PDF with
// its answer key, for each kind of problem at its longest.
#include "worksheet_maker/sheet_maker.h"
#include "worksheet_maker/sheet_pdf.h"
#include "worksheet_maker/sheet_problems.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

quorvel::SheetOptions ClassSet(std::int64_t kind) {
    quorvel::SheetOptions options;
    options.problems = 1000;
    options.seed = 20261213;
    switch (kind) {
    case 0: options.kind = quorvel::ProblemKind::Integers, options.numbers = 10; break;
    case 1: options.kind = quorvel::ProblemKind::Decimals, options.numbers = 10; break;
    case 2:
        options.kind = quorvel::ProblemKind::Fractions, options.numbers = 5;
        options.operation = QStringLiteral("mixed");
        break;
    default:
        options.kind = quorvel::ProblemKind::OrderOfOperations, options.numbers = 11;
        options.operation = QStringLiteral("order");
        break;
    }
    return options;
}

void SetKindLabel(benchmark::State &bench) {
    static const char *const names[] = {"integers, 10 numbers", "decimals, 10 numbers", "fractions, 5 numbers",
                                        "order of operations, 11 numbers"};
    bench.SetLabel(names[bench.range(0)]);
}

// The problems alone: generator, exact key answer, each key entry checked by the drill's checker.
void MakeProblems(benchmark::State &bench) {
    const quorvel::SheetRequest request = quorvel::RequestOf(ClassSet(bench.range(0)));
    for (auto _ : bench) benchmark::DoNotOptimize(quorvel::MakeSheetProblems(request));
    SetKindLabel(bench);
}

// The whole sheet as the program makes it: problems, then the PDF in memory.
void MakeProblemsAndPdf(benchmark::State &bench) {
    const quorvel::SheetOptions options = ClassSet(bench.range(0));
    std::int64_t bytes = 0;
    for (auto _ : bench) {
        const QByteArray pdf = quorvel::MakePdfSheet(quorvel::ContentOf(options), quorvel::SheetPart::Both);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    bench.counters["PDF bytes"] = static_cast<double>(bytes);
    SetKindLabel(bench);
}

BENCHMARK(MakeProblems)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(MakeProblemsAndPdf)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
