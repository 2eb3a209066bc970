// The print dialog opens on A4 portrait; whatever paper it leaves is the one laid out.
#include "ui/printing/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include "ui/printing/handout_painting.h"
#include "ui/printing/page_frame.h"
#include "ui/printing/pdf_export.h"

namespace kalimbra {

bool printHandoutWithDialog(const PrintJob& job, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    setA4Portrait(printer);
    printer.setDocName(QString::fromStdString(job.handout.title));
    printer.setCreator(QString::fromLatin1(PDF_CREATOR));
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    return paintHandout(job, printer);
}

}  // namespace kalimbra
