// Loads the print module from its one place beside the program, never from a search path.
#include "ui/handout_printer.h"
#include "ui/module_symbol.h"

namespace kalimbra {

namespace {

MakeHandoutPrinter maker(const ModuleSymbol& symbol) {
    return reinterpret_cast<MakeHandoutPrinter>(symbol.address);
}

// Loaded, or found missing, once in a run.
const ModuleSymbol& programModule() {
    static const ModuleSymbol loaded =
        symbolOfModule(besideProgram(KALIMBRA_PRINT_MODULE_FROM_PROGRAM), MAKE_HANDOUT_PRINTER);
    return loaded;
}

}  // namespace

HandoutPrinter* makeHandoutPrinter() {
    const MakeHandoutPrinter make = maker(programModule());
    return make ? make() : nullptr;
}

QString whyNoHandoutPrinter() {
    return programModule().whyNot;
}

HandoutPrinter* makeHandoutPrinterFrom(const QString& modulePath, QString& whyNot) {
    const ModuleSymbol symbol = symbolOfModule(modulePath, MAKE_HANDOUT_PRINTER);
    whyNot = symbol.whyNot;
    const MakeHandoutPrinter make = maker(symbol);
    return make ? make() : nullptr;
}

}  // namespace kalimbra
