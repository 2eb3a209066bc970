// The print module: a handout laid out on A4 pages and painted into a PDF or onto a printer.
#include "ui/handout_printer.h"
#include "ui/printing/pdf_export.h"
#include "ui/printing/print_dialog.h"

namespace kalimbra {

namespace {

class QtHandoutPrinter : public HandoutPrinter {
  public:
    bool exportPdf(const PrintJob& job, const QString& path, QString& whyNot) override {
        return exportHandoutPdf(job, path, whyNot);
    }
    bool print(const PrintJob& job, QWidget* parent) override {
        return printHandoutWithDialog(job, parent);
    }
};

}  // namespace

}  // namespace kalimbra

extern "C" Q_DECL_EXPORT kalimbra::HandoutPrinter* kalimbraMakeHandoutPrinter() {
    return new kalimbra::QtHandoutPrinter;
}
