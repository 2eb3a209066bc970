// Time to build and discard each window offscreen: what a click on a tile or "SORTIR !" costs,
// and, for the menu, most of the start-up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include "core/number_format.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_window_manager.h"
#include "window/window_table.h"

namespace kalimbra {
namespace {

void showAndUnload(benchmark::State& state, std::string_view window) {
    QtDialogs dialogs{FRENCH_FORMAT};
    QtWindowManager windows{dialogs, [] {}};
    for (auto _ : state) {
        windows.show(window);
        windows.unload(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

BENCHMARK_CAPTURE(showAndUnload, index, std::string_view{"index"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showAndUnload, Math, std::string_view{"Math"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showAndUnload, Physique, std::string_view{"Physique"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showAndUnload, Chimie, std::string_view{"Chimie"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showAndUnload, ZAKO, std::string_view{"ZAKO"})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalimbra

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns on every raise; thousands of lines would bury the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application{argc, argv};
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
