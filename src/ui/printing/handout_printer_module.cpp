// The print module: a handout laid out on A4 pages and painted into a PDF or onto a printer.
#include "ui/handout_printer.h"

namespace kalimbra {

namespace {

class QtHandoutPrinter : public HandoutPrinter {
  public:
    bool exportPdf(const PrintJob&, const QString&, QString& whyNot) override {
        whyNot = QStringLiteral("not yet");
        return false;
    }
    bool print(const PrintJob&, QWidget*) override { return false; }
};

}  // namespace

}  // namespace kalimbra

extern "C" Q_DECL_EXPORT kalimbra::HandoutPrinter* kalimbraMakeHandoutPrinter() {
    return new kalimbra::QtHandoutPrinter;
}
