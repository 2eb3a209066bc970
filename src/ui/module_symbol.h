// The modules the program loads on demand, each from its one place beside the program.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kalimbra {

/// A function of a module, or why it could not be had.
struct ModuleSymbol {
    QFunctionPointer address = nullptr;
    QString whyNot;  ///< the loader's reason, when `address` is null
};

/// `symbol` of the module at `path`, an absolute path: the loader then looks nowhere else. A
/// module once loaded stays loaded.
ModuleSymbol symbolOfModule(const QString& path, const char* symbol);

/// The absolute path of a module at `fromProgram`, relative to the program's folder.
QString besideProgram(const char* fromProgram);

}  // namespace kalimbra
