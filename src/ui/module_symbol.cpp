// Loads a module through QLibrary, which never unloads it when it goes.
#include "ui/module_symbol.h"

#include <QCoreApplication>
#include <QLibrary>

namespace kalimbra {

ModuleSymbol symbolOfModule(const QString& path, const char* symbol) {
    QLibrary module(path);
    const QFunctionPointer address = module.resolve(symbol);
    return {address, address ? QString{} : module.errorString()};
}

QString besideProgram(const char* fromProgram) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           QString::fromUtf8(fromProgram);
}

}  // namespace kalimbra
