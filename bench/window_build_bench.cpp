// Time to build and discard each window offscreen: what a click on a tile or "SORTIR !" costs,
// and, for the menu, most of the start-up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include "core/number_format.h"
#include "shell/window_table.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_window_manager.h"

namespace kalimbra {
namespace {

void showAndUnload(benchmark::State& state, WindowId window) {
    QtDialogs dialogs{FRENCH_FORMAT};
    QtWindowManager windows{dialogs, [] {}};
    for (auto _ : state) {
        windows.show(window);
        windows.unload(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

BENCHMARK_CAPTURE(showAndUnload, index, WindowId::Index)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showAndUnload, Math, WindowId::Math)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showAndUnload, Physique, WindowId::Physique)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showAndUnload, Chimie, WindowId::Chimie)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showAndUnload, ZAKO, WindowId::Zako)->Unit(benchmark::kMillisecond);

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
