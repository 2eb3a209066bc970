// Throughput of the number layer against the standard library's raw conversions on the same
// inputs, and of a solver dialogue; ends with the ratios to raw.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "core/conversions.h"
#include "math/equation_solvers.h"
#include "scripted/scripted_dialogs.h"

namespace kalimbra {
namespace {

// Answers as typed, in the full-stop format so that std::from_chars reads the same bytes.
constexpr std::array<std::string_view, 6> ANSWERS{"2.5",      "-32768", "6.67E-11",
                                                  "0.000123", "40000",  "1E308"};
constexpr std::array<double, 6> RESULTS{1.0 / 3, 40960000000000.0, 6e24, 1.5e-7, -2.0, 3075.8};

void readNumberOfAnswers(benchmark::State& state) {
    for (auto _ : state)
        for (std::string_view answer : ANSWERS)
            benchmark::DoNotOptimize(readNumber(answer, ENGLISH_FORMAT));
}
BENCHMARK(readNumberOfAnswers);

void rawFromCharsOfAnswers(benchmark::State& state) {
    for (auto _ : state)
        for (std::string_view answer : ANSWERS) {
            double number = 0;
            std::from_chars(answer.data(), answer.data() + answer.size(), number);
            benchmark::DoNotOptimize(number);
        }
}
BENCHMARK(rawFromCharsOfAnswers);

void readNumberOfFrenchAnswers(benchmark::State& state) {
    const char* answers[] = {"2,5", " -32768 ", "6,67E-11", "0,000123", "40000", "1E308"};
    for (auto _ : state)
        for (const char* answer : answers)
            benchmark::DoNotOptimize(readNumber(answer, FRENCH_FORMAT));
}
BENCHMARK(readNumberOfFrenchAnswers);

void toTextOfResults(benchmark::State& state) {
    for (auto _ : state)
        for (double result : RESULTS) benchmark::DoNotOptimize(toText(result, ENGLISH_FORMAT));
}
BENCHMARK(toTextOfResults);

void rawToCharsOfResults(benchmark::State& state) {
    // The same 15 significant digits, into a buffer instead of a string.
    char text[32];
    for (auto _ : state)
        for (double result : RESULTS) {
            benchmark::DoNotOptimize(
                std::to_chars(text, text + sizeof text, result, std::chars_format::general, 15));
            benchmark::ClobberMemory();
        }
}
BENCHMARK(rawToCharsOfResults);

void secondDegreeDialogue(benchmark::State& state) {
    for (auto _ : state) {
        ScriptedDialogs dialogs{{"1", "2", "5"}, FRENCH_FORMAT};
        solveSecondDegree(dialogs);
        benchmark::DoNotOptimize(dialogs.transcript());
    }
}
BENCHMARK(secondDegreeDialogue);

/// The console table, remembering each benchmark's processor time per iteration for the
/// ratios: other load on the machine moves wall time more than processor time.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                nanoseconds_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }

    void printRatio(const char* label, const std::string& ours, const std::string& raw) const {
        const auto o = nanoseconds_.find(ours), r = nanoseconds_.find(raw);
        if (o == nanoseconds_.end() || r == nanoseconds_.end()) return;
        std::printf("%-28s %6.2f x raw  (%.1f ns against %.1f ns for six numbers)\n", label,
                    o->second / r->second, o->second, r->second);
    }

  private:
    std::map<std::string, double> nanoseconds_;
};

}  // namespace
}  // namespace kalimbra

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kalimbra::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("readNumber / from_chars", "readNumberOfAnswers", "rawFromCharsOfAnswers");
    reporter.printRatio("toText / to_chars", "toTextOfResults", "rawToCharsOfResults");
    benchmark::Shutdown();
    return 0;
}
