// A handout written as a PDF file, whole or not at all.
#pragma once

#include <QString>

#include "ui/handout_printer.h"

namespace kalimbra {

/// The creator a PDF of the journal names.
inline constexpr const char* PDF_CREATOR = "KALIMBRA PLUS";

/// Writes `job` at `path` as HandoutPrinter::exportPdf says.
bool exportHandoutPdf(const PrintJob& job, const QString& path, QString& whyNot);

}  // namespace kalimbra
