// Start-up of a program against a bare Qt Widgets program, both under the same X server:
// time from process start to the first drawing into its window, and peak resident memory.
// Usage: startup_bench [--runs N] BARE_PROGRAM PROGRAM
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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
    double peakKilobytes;
};

double peakResidentKilobytes(pid_t pid) {
    std::ifstream status{"/proc/" + std::to_string(pid) + "/status"};
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
    throw std::runtime_error("no VmHWM for process " + std::to_string(pid));
}

Sample startOnce(kalimbra::bench::FirstPaintWatcher& watcher, const char* program) {
    watcher.drain();
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto painted = watcher.waitForFirstPaint(start + std::chrono::seconds(20));
    // Whatever the first paint sets off (a second paint, deferred work) belongs to start-up.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double peak = peakResidentKilobytes(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!painted) throw std::runtime_error(std::string{program} + " drew nothing in 20 s");
    return {std::chrono::duration<double, std::milli>(*painted - start).count(), peak};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::stoi(argv[2]);
        first = 3;
    }
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: %s [--runs N] BARE_PROGRAM PROGRAM\n", argv[0]);
        return 2;
    }
    const char* bare = argv[first];
    const char* program = argv[first + 1];
    try {
        kalimbra::bench::FirstPaintWatcher watcher;
        startOnce(watcher, bare);  // warms the file cache and the font cache for both
        startOnce(watcher, program);
        std::vector<double> bareTimes, bareMemory, programTimes, programMemory;
        for (int run = 0; run < runs; ++run) {
            // Alternating which goes first keeps drift from favouring one of them.
            for (int turn = 0; turn < 2; ++turn) {
                const bool bareTurn = (turn == 0) == (run % 2 == 0);
                const Sample sample = startOnce(watcher, bareTurn ? bare : program);
                (bareTurn ? bareTimes : programTimes).push_back(sample.milliseconds);
                (bareTurn ? bareMemory : programMemory).push_back(sample.peakKilobytes);
            }
        }
        const double bareTime = median(bareTimes), programTime = median(programTimes);
        const double bareRss = median(bareMemory) / 1024, programRss = median(programMemory) / 1024;
        std::printf("start-up, median of %d runs   first paint    peak RSS\n", runs);
        std::printf("  bare Qt window             %8.1f ms  %8.1f MB\n", bareTime, bareRss);
        std::printf("  %-26s %8.1f ms  %8.1f MB\n", "program", programTime, programRss);
        std::printf("  program / bare             %8.2f x   %+8.1f MB\n", programTime / bareTime,
                    programRss - bareRss);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
