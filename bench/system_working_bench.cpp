// The worked solution of the largest system at its heaviest: six unknowns, every coefficient a
// fraction of six-digit terms, so that the elimination's fractions grow as far as they can.
#include <benchmark/benchmark.h>

#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "working/elimination_steps.h"
#include "working/working.h"

namespace kalimbra {
namespace {

constexpr int UNKNOWNS = 6;

Rational rationalOf(const mpq_class& value) {
    return {value.get_num().get_str(), value.get_den().get_str()};
}

// A solved 6×6 outcome as the journal keeps it, its solution shown as decimals.
Outcome sixDigitSystem() {
    std::mt19937 random{6};
    std::uniform_int_distribution<int> sixDigits{100000, 999999};
    ExactRows rows;
    LinearSystemOutcome found;
    found.unknowns = UNKNOWNS;
    for (int row = 0; row < UNKNOWNS; ++row) {
        auto& exact = rows.emplace_back();
        auto& kept = found.matrix.emplace_back();
        for (int k = 0; k <= UNKNOWNS; ++k) {
            mpq_class entry{sixDigits(random) * (k % 2 ? -1 : 1), sixDigits(random)};
            entry.canonicalize();
            exact.push_back(entry);
            kept.push_back(rationalOf(entry));
        }
    }
    const Elimination solved = eliminate(rows, UNKNOWNS);
    found.rank = solved.rank;
    found.augmentedRank = solved.augmentedRank;
    for (const mpq_class& value : solved.solution)
        found.solution.push_back({rationalOf(value), value.get_d(), true});
    return {Ending::Answered, 0, found};
}

void workingOfASixDigitSystem(benchmark::State& state) {
    const Outcome outcome = sixDigitSystem();
    for (auto _ : state) benchmark::DoNotOptimize(workingOf(outcome, FRENCH_FORMAT));
    // How much there is to read: its lines and the bytes of the longest.
    const std::vector<std::string> working = workingOf(outcome, FRENCH_FORMAT);
    std::size_t longest = 0;
    for (const std::string& line : working) longest = std::max(longest, line.size());
    state.counters["lines"] = static_cast<double>(working.size());
    state.counters["longest"] = static_cast<double>(longest);
}
BENCHMARK(workingOfASixDigitSystem)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalimbra

BENCHMARK_MAIN();
