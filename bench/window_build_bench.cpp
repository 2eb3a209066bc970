// Time to build and discard each window offscreen: what a click on a tile or "SORTIR !" costs,
// and, for the menu, most of the start-up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include "core/number_format.h"
#include "shell/window_list.h"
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

}  // namespace
}  // namespace kalimbra

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns on every raise; thousands of lines would bury the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    for (const kalimbra::WindowTable* table : kalimbra::allWindows())
        benchmark::RegisterBenchmark(("showAndUnload/" + std::string{table->name}).c_str(),
                                     kalimbra::showAndUnload, table->name)
            ->Unit(benchmark::kMillisecond);
    QApplication application{argc, argv};
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
