// Loads the chart module from its one place beside the program, never from a search path.
#include <QCoreApplication>
#include <QLibrary>

#include "ui/graph_chart.h"

namespace kalimbra {

GraphChart* makeGraphChart(QWidget* parent) {
    static QLibrary module;
    static MakeGraphChart make = nullptr;
    if (!make) {
        // An absolute path: the loader then looks nowhere else.
        module.setFileName(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" KALIMBRA_GRAPHS_MODULE_FROM_PROGRAM));
        make = reinterpret_cast<MakeGraphChart>(module.resolve(MAKE_GRAPH_CHART));
        if (!make) return nullptr;
    }
    return make(parent);
}

}  // namespace kalimbra
