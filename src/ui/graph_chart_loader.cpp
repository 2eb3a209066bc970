// Loads the chart module from its one place beside the program, never from a search path.
#include "ui/graph_chart.h"
#include "ui/module_symbol.h"

namespace kalimbra {

namespace {

MakeGraphChart maker(const ModuleSymbol& symbol) {
    return reinterpret_cast<MakeGraphChart>(symbol.address);
}

// Loaded, or found missing, once in a run.
const ModuleSymbol& programModule() {
    static const ModuleSymbol loaded =
        symbolOfModule(besideProgram(KALIMBRA_GRAPHS_MODULE_FROM_PROGRAM), MAKE_GRAPH_CHART);
    return loaded;
}

}  // namespace

GraphChart* makeGraphChart(QWidget* parent) {
    const MakeGraphChart make = maker(programModule());
    return make ? make(parent) : nullptr;
}

QString whyNoGraphChart() {
    return programModule().whyNot;
}

GraphChart* makeGraphChartFrom(const QString& modulePath, QWidget* parent, QString& whyNot) {
    const ModuleSymbol symbol = symbolOfModule(modulePath, MAKE_GRAPH_CHART);
    whyNot = symbol.whyNot;
    const MakeGraphChart make = maker(symbol);
    return make ? make(parent) : nullptr;
}

}  // namespace kalimbra
