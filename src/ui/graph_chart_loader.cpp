// Loads the chart module from its one place beside the program, never from a search path.
#include <QCoreApplication>
#include <QLibrary>

#include "ui/graph_chart.h"

namespace kalimbra {

namespace {

struct LoadedModule {
    MakeGraphChart make = nullptr;
    QString whyNot;  ///< the loader's reason, when `make` could not be had
};

// A module once loaded stays loaded: QLibrary never unloads it when it goes.
LoadedModule load(const QString& path) {
    QLibrary module(path);
    const auto make = reinterpret_cast<MakeGraphChart>(module.resolve(MAKE_GRAPH_CHART));
    return {make, make ? QString{} : module.errorString()};
}

// Loaded, or found missing, once in a run.
const LoadedModule& programModule() {
    // An absolute path: the loader then looks nowhere else.
    static const LoadedModule loaded =
        load(QCoreApplication::applicationDirPath() +
             QStringLiteral("/" KALIMBRA_GRAPHS_MODULE_FROM_PROGRAM));
    return loaded;
}

}  // namespace

GraphChart* makeGraphChart(QWidget* parent) {
    const LoadedModule& module = programModule();
    return module.make ? module.make(parent) : nullptr;
}

QString whyNoGraphChart() {
    return programModule().whyNot;
}

GraphChart* makeGraphChartFrom(const QString& modulePath, QWidget* parent, QString& whyNot) {
    const LoadedModule module = load(modulePath);
    whyNot = module.whyNot;
    return module.make ? module.make(parent) : nullptr;
}

}  // namespace kalimbra
