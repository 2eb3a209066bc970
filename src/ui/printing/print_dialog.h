// A handout printed on the printer and paper the system's print dialog chooses.
#pragma once

#include <QWidget>

#include "ui/handout_printer.h"

namespace kalimbra {

/// Prints `job` as HandoutPrinter::print says.
bool printHandoutWithDialog(const PrintJob& job, QWidget* parent);

}  // namespace kalimbra
