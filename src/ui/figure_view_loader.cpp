// Loads the picture module from its one place beside the program, never from a search path.
#include "ui/figure_view.h"
#include "ui/module_symbol.h"

namespace kalimbra {

namespace {

MakeFigureView maker(const ModuleSymbol& symbol) {
    return reinterpret_cast<MakeFigureView>(symbol.address);
}

// Loaded, or found missing, once in a run.
const ModuleSymbol& programModule() {
    static const ModuleSymbol loaded =
        symbolOfModule(besideProgram(KALIMBRA_PICTURES_MODULE_FROM_PROGRAM), MAKE_FIGURE_VIEW);
    return loaded;
}

}  // namespace

FigureView* makeFigureView(QWidget* parent) {
    const MakeFigureView make = maker(programModule());
    return make ? make(parent) : nullptr;
}

QString whyNoFigureView() {
    return programModule().whyNot;
}

FigureView* makeFigureViewFrom(const QString& modulePath, QWidget* parent, QString& whyNot) {
    const ModuleSymbol symbol = symbolOfModule(modulePath, MAKE_FIGURE_VIEW);
    whyNot = symbol.whyNot;
    const MakeFigureView make = maker(symbol);
    return make ? make(parent) : nullptr;
}

}  // namespace kalimbra
