// Opens, draws and closes every window many times offscreen, and shows that memory comes
// back to where it started: resident size and heap in use before, during and after.
// Usage: window_cycle_bench [CYCLES]
#include <malloc.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "shell/window_list.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_window_manager.h"
#include "window/window_table.h"

namespace kalimbra {
namespace {

struct Memory {
    double residentKilobytes;
    double heapKilobytes;
};

Memory measure() {
    // Freed blocks glibc still holds would otherwise look like growth.
    malloc_trim(0);
    std::ifstream status{"/proc/self/status"};
    double resident = 0;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) resident = std::stod(line.substr(6));
    return {resident, static_cast<double>(mallinfo2().uordblks) / 1024};
}

void print(const std::string& moment, Memory memory, Memory start) {
    std::printf("  %-16s %9.0f kB (%+6.0f)  %9.0f kB (%+6.0f)\n", moment.c_str(),
                memory.residentKilobytes, memory.residentKilobytes - start.residentKilobytes,
                memory.heapKilobytes, memory.heapKilobytes - start.heapKilobytes);
}

struct Step {
    enum class Kind { Show, Unload, Measure } kind;
    std::string_view window;
    std::string label;
};

/// Every window shown then unloaded `cycles` times, with measurements after the first tenth
/// and at the end of each window's turn; one round first loads what a process loads once.
std::vector<Step> plan(int cycles) {
    std::vector<Step> steps;
    auto cycle = [&steps](std::string_view window, int times) {
        for (int i = 0; i < times; ++i) {
            steps.push_back({Step::Kind::Show, window, {}});
            steps.push_back({Step::Kind::Unload, window, {}});
        }
    };
    for (const WindowTable* table : allWindows()) cycle(table->name, 1);
    steps.push_back({Step::Kind::Measure, {}, "before"});
    for (const WindowTable* table : allWindows()) {
        const std::string name{table->name};
        cycle(table->name, cycles / 10);
        steps.push_back({Step::Kind::Measure, {}, name + " 10%"});
        cycle(table->name, cycles - cycles / 10);
        steps.push_back({Step::Kind::Measure, {}, name + " 100%"});
    }
    return steps;
}

}  // namespace
}  // namespace kalimbra

int main(int argc, char** argv) {
    using namespace kalimbra;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns on every raise; thousands of lines would bury the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application{argc, argv};
    const int cycles = argc > 1 ? std::stoi(argv[1]) : 1000;
    QtDialogs dialogs{FRENCH_FORMAT};
    QtWindowManager windows{dialogs, [] {}};

    const std::vector<Step> steps = plan(cycles);
    std::size_t next = 0;
    Memory start{};
    std::printf("open+draw+close, %d times each  resident (change)     heap in use (change)\n",
                cycles);
    // One step per pass of the event loop, as clicks come: the window draws itself and
    // whatever it deletes later is gone before the next step.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (next == steps.size()) return QCoreApplication::quit();
        const Step& step = steps[next++];
        switch (step.kind) {
            case Step::Kind::Show:
                return windows.show(step.window);
            case Step::Kind::Unload:
                return windows.unload(step.window);
            case Step::Kind::Measure:
                if (step.label == "before") start = measure();
                return print(step.label, measure(), start);
        }
    });
    driver.start(0);
    return QApplication::exec();
}
