// Printing the chosen calculations of the journal, or exporting them as a PDF, through the print
// module loaded the first time it is needed.
#include <QDateTime>

#include "ui/handout_printer.h"
#include "ui/journal_print_job.h"
#include "ui/journal_window.h"
#include "ui/save_file_dialog.h"

namespace kalimbra {

// Made once and kept; when the module cannot be loaded, the user is told why, each time.
HandoutPrinter* JournalWindow::printer() {
    if (!printer_) printer_.reset(makeHandoutPrinter());
    if (printer_) return printer_.get();
    tellFailure(this, QString::fromUtf8(NO_PRINTING) + QLatin1Char('\n') + whyNoHandoutPrinter());
    return nullptr;
}

void JournalWindow::printChosen() {
    const std::vector<CalculationRecord> chosen = chosenRecords();
    if (chosen.empty()) return;
    if (HandoutPrinter* handoutPrinter = printer())
        handoutPrinter->print(printJobOf(chosen, format_, QDateTime::currentDateTime()), this);
}

void JournalWindow::exportChosen() {
    const std::vector<CalculationRecord> chosen = chosenRecords();
    if (chosen.empty()) return;
    // A module that cannot be loaded is said before a name is asked for nothing.
    HandoutPrinter* handoutPrinter = printer();
    if (!handoutPrinter) return;
    const QString path = askWhereToSave(this, QString::fromUtf8(EXPORT_PDF_TITLE),
                                        QString::fromUtf8(EXPORT_PDF_FILTER), QStringLiteral("pdf"),
                                        QString::fromUtf8(EXPORT_PDF_NAME));
    if (path.isEmpty()) return;
    QString whyNot;
    if (handoutPrinter->exportPdf(printJobOf(chosen, format_, QDateTime::currentDateTime()), path,
                                  whyNot))
        return;
    tellFailure(this, QString::fromUtf8(PDF_NOT_EXPORTED) + QLatin1Char('\n') + whyNot);
}

}  // namespace kalimbra
