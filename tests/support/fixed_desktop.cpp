// The program's windows on a desktop whose clock stands still, in a French locale.
#include "fixed_desktop.h"

#include <QTest>

#include "support/widget_checks.h"

namespace kalimbra::testing {

void addWindowRows() {
    QTest::addColumn<WindowId>("window");
    QTest::newRow("index") << WindowId::Index;
    QTest::newRow("Math") << WindowId::Math;
    QTest::newRow("Physique") << WindowId::Physique;
    QTest::newRow("Chimie") << WindowId::Chimie;
    QTest::newRow("ZAKO") << WindowId::Zako;
}

FixedDesktop::FixedDesktop()
    : windows_(std::make_unique<QtWindowManager>(
          dialogs_, [] {}, LoadContext{clock_, format_})) {}

FixedDesktop::~FixedDesktop() {
    windows_.reset();
    flushDeletions();
}

QWidget* FixedDesktop::open(WindowId id) {
    windows_->show(id);
    QWidget* window = windows_->loadedWindow(id);
    if (window && QTest::qWaitForWindowExposed(window)) return window;
    return nullptr;
}

}  // namespace kalimbra::testing
