// The exact side of the quadratic solvers at its worst: the longest answers a field takes and
// roots whose factoring runs through every prime of the trial division.
#include <benchmark/benchmark.h>

#include <string>

#include "math/equation_solvers.h"
#include "math/exact/square_root.h"
#include "scripted/scripted_dialogs.h"

namespace kalimbra {
namespace {

// 255 characters: "0," and 253 digits that repeat no pattern a factor would like.
std::string longAnswer(char first) {
    std::string answer = "0,";
    for (int i = 0; answer.size() < 255; ++i)
        answer += static_cast<char>('0' + (first + i * 7) % 10);
    return answer;
}

void secondDegreeOfLongAnswers(benchmark::State& state) {
    const std::string a = longAnswer(1), b = longAnswer(4), c = "-" + longAnswer(7).substr(1);
    for (auto _ : state) {
        ScriptedDialogs dialogs{{a, b, c}, FRENCH_FORMAT};
        solveSecondDegree(dialogs);
        benchmark::DoNotOptimize(dialogs.outcome());
    }
}
BENCHMARK(secondDegreeOfLongAnswers)->Unit(benchmark::kMillisecond);

// Among the smallest numbers held exactly: ten thousand digits, a discriminant twice as long.
void secondDegreeOfTinyAnswers(benchmark::State& state) {
    for (auto _ : state) {
        ScriptedDialogs dialogs{{"1", "-3E-9999", "-7E-9999"}, FRENCH_FORMAT};
        solveSecondDegree(dialogs);
        benchmark::DoNotOptimize(dialogs.outcome());
    }
}
BENCHMARK(secondDegreeOfTinyAnswers)->Unit(benchmark::kMillisecond);

// Just under the longest number the roots are written for, with no factor below the bound: the
// trial division runs through every prime.
void squareRootOfTheLongestNumber(benchmark::State& state) {
    mpz_class number;
    mpz_ui_pow_ui(number.get_mpz_t(), 100003, 797);
    const mpq_class value{number};
    for (auto _ : state) benchmark::DoNotOptimize(squareRootOf(value));
}
BENCHMARK(squareRootOfTheLongestNumber)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalimbra

BENCHMARK_MAIN();
