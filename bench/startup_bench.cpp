// Start-up of a program against a yardstick Qt Widgets program, both under the same X server:
// time from process start to the first drawing into its window, resident memory at that
// moment, and peak resident memory. Both programs are first copied afresh, so neither starts
// from pages the linker just left in the page cache.
// Usage: startup_bench [--runs N] YARDSTICK PROGRAM
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "x_first_paint.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    double paintKilobytes;
    double peakKilobytes;
};

struct Figures {
    std::vector<double> milliseconds, paintKilobytes, peakKilobytes;
    void add(const Sample& sample) {
        milliseconds.push_back(sample.milliseconds);
        paintKilobytes.push_back(sample.paintKilobytes);
        peakKilobytes.push_back(sample.peakKilobytes);
    }
};

double statusKilobytes(pid_t pid, const std::string& field) {
    std::ifstream status{"/proc/" + std::to_string(pid) + "/status"};
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size()));
    throw std::runtime_error("no " + field + " for process " + std::to_string(pid));
}

Sample startOnce(kalimbra::bench::FirstPaintWatcher& watcher, const std::string& program) {
    watcher.drain();
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto painted = watcher.waitForFirstPaint(start + std::chrono::seconds(20));
    // Read as soon as the paint is seen: what the program holds to show its first look.
    const double atPaint = painted ? statusKilobytes(pid, "VmRSS:") : 0;
    // Whatever the first paint sets off (a second paint, deferred work) belongs to start-up.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double peak = statusKilobytes(pid, "VmHWM:");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!painted) throw std::runtime_error(program + " drew nothing in 20 s");
    return {std::chrono::duration<double, std::milli>(*painted - start).count(), atPaint, peak};
}

/// The value below which `share` of the values lie, 0.5 for the median.
double quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const double position = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] +
           (position - static_cast<double>(below)) * (values[above] - values[below]);
}

double median(const std::vector<double>& values) {
    return quantile(values, 0.5);
}

void printRow(const char* name, const Figures& figures) {
    const auto& time = figures.milliseconds;
    std::printf("  %-13s %7.1f ms (quartiles %5.1f–%5.1f, range %5.1f–%5.1f)  %6.1f MB  %6.1f MB\n",
                name, median(time), quantile(time, 0.25), quantile(time, 0.75),
                *std::min_element(time.begin(), time.end()),
                *std::max_element(time.begin(), time.end()), median(figures.paintKilobytes) / 1024,
                median(figures.peakKilobytes) / 1024);
}

/// A fresh copy of the program with the same file name, in a folder of its own under
/// `directory`: two programs of one name must not overwrite each other.
std::string freshCopy(const std::filesystem::path& program, const std::filesystem::path& directory,
                      const char* role) {
    std::filesystem::create_directories(directory / role);
    const auto copy = directory / role / program.filename();
    std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
    return copy.string();
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::stoi(argv[2]);
        first = 3;
    }
    if (argc - first != 2 || runs < 1) {
        std::fprintf(stderr, "usage: %s [--runs N] YARDSTICK PROGRAM\n", argv[0]);
        return 2;
    }
    std::filesystem::path directory;
    try {
        char pattern[] = "/tmp/startup_bench.XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("no temporary directory");
        directory = pattern;
        const std::string yardstick = freshCopy(argv[first], directory, "yardstick");
        const std::string program = freshCopy(argv[first + 1], directory, "program");
        kalimbra::bench::FirstPaintWatcher watcher;
        startOnce(watcher, yardstick);  // warms the file cache and the font cache for both
        startOnce(watcher, program);
        Figures yardstickFigures, programFigures;
        for (int run = 0; run < runs; ++run) {
            // Alternating which goes first keeps drift from favouring one of them.
            for (int turn = 0; turn < 2; ++turn) {
                const bool yardstickTurn = (turn == 0) == (run % 2 == 0);
                const Sample sample = startOnce(watcher, yardstickTurn ? yardstick : program);
                (yardstickTurn ? yardstickFigures : programFigures).add(sample);
            }
        }
        std::vector<double> ratios;
        for (int run = 0; run < runs; ++run)
            ratios.push_back(programFigures.milliseconds[run] / yardstickFigures.milliseconds[run]);
        std::printf(
            "start-up, median of %d interleaved runs     first paint"
            "                        RSS at paint  peak RSS\n",
            runs);
        printRow(argv[first], yardstickFigures);
        printRow(argv[first + 1], programFigures);
        std::printf(
            "  ratio         %7.2f x  (of medians; pair by pair: median %.2f, quartiles "
            "%.2f–%.2f)\n",
            median(programFigures.milliseconds) / median(yardstickFigures.milliseconds),
            median(ratios), quantile(ratios, 0.25), quantile(ratios, 0.75));
        std::printf(
            "  memory        %+7.1f MB at paint, %+.1f MB at peak\n",
            (median(programFigures.paintKilobytes) - median(yardstickFigures.paintKilobytes)) /
                1024,
            (median(programFigures.peakKilobytes) - median(yardstickFigures.peakKilobytes)) / 1024);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        if (!directory.empty()) std::filesystem::remove_all(directory);
        return 1;
    }
    std::filesystem::remove_all(directory);
    return 0;
}
