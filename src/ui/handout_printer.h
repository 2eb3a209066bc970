// Prints a handout or writes it as a PDF, through a module loaded the first time the journal is
// printed or exported, so that Qt's print support costs the program's start nothing.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "printout/handout.h"

namespace kalimbra {

/// The picture of one calculation, painted into any rectangle of its proportions.
struct HandoutPicture {
    QSizeF size;  ///< its natural size, in points: the painter keeps its proportions
    std::function<void(QPainter& painter, const QRectF& target)> paint;
};

/// A handout with the picture of each of its sections, where it has one (same order, same
/// count as handout.sections).
struct PrintJob {
    Handout handout;
    std::vector<std::optional<HandoutPicture>> pictures;
};

class HandoutPrinter {
  public:
    virtual ~HandoutPrinter() = default;
    /// Writes `job` as a PDF at `path`: A4 portrait, fonts embedded, text selectable. Written to
    /// a file beside it and renamed over `path` once whole: true when it was; otherwise nothing
    /// is left under `path` (a file there before stays as it was) and `whyNot` says why, in
    /// French for the user.
    virtual bool exportPdf(const PrintJob& job, const QString& path, QString& whyNot) = 0;
    /// Shows the system's print dialog over `parent` and prints `job` if it is accepted (on
    /// the dialog's paper, A4 portrait by default); false when nothing was printed.
    virtual bool print(const PrintJob& job, QWidget* parent) = 0;
};

/// The module's one entry point: makes a printer.
using MakeHandoutPrinter = HandoutPrinter* (*)();
inline constexpr const char* MAKE_HANDOUT_PRINTER = "kalimbraMakeHandoutPrinter";

/// The printer made by the module next to the program; null when the module cannot be loaded.
HandoutPrinter* makeHandoutPrinter();
/// Why the module next to the program could not be loaded, in the loader's words; empty when
/// it was.
QString whyNoHandoutPrinter();
/// The printer made by the module at `modulePath`; null, with the loader's reason in `whyNot`,
/// when that module cannot be loaded.
HandoutPrinter* makeHandoutPrinterFrom(const QString& modulePath, QString& whyNot);

}  // namespace kalimbra
