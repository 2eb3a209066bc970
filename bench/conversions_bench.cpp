// Throughput of the number conversions and of a solver dialogue.
#include <benchmark/benchmark.h>

#include "core/conversions.h"
#include "core/scripted_dialogs.h"
#include "math/equation_solvers.h"

namespace kalimbra {
namespace {

void readNumberOfTypicalAnswers(benchmark::State& state) {
    const char* answers[] = {"2,5", " -32768 ", "6,67E-11", "0,000123", "40000", "1E308"};
    for (auto _ : state)
        for (const char* answer : answers)
            benchmark::DoNotOptimize(readNumber(answer, FRENCH_FORMAT));
}
BENCHMARK(readNumberOfTypicalAnswers);

void toTextOfTypicalResults(benchmark::State& state) {
    const double results[] = {1.0 / 3, 40960000000000.0, 6e24, 1.5e-7, -2.0, 3075.8};
    for (auto _ : state)
        for (double result : results) benchmark::DoNotOptimize(toText(result, FRENCH_FORMAT));
}
BENCHMARK(toTextOfTypicalResults);

void secondDegreeDialogue(benchmark::State& state) {
    for (auto _ : state) {
        ScriptedDialogs dialogs{{"1", "2", "5"}, FRENCH_FORMAT};
        solveSecondDegree(dialogs);
        benchmark::DoNotOptimize(dialogs.transcript());
    }
}
BENCHMARK(secondDegreeDialogue);

}  // namespace
}  // namespace kalimbra
