// The program's windows on a desktop whose clock stands still, in a French locale.
#include "support/fixed_desktop.h"

#include <QTest>

#include "support/widget_checks.h"

namespace kalimbra::testing {

void addWindowRows() {
    QTest::addColumn<std::string_view>("window");
    QTest::newRow("index") << std::string_view{"index"};
    QTest::newRow("Math") << std::string_view{"Math"};
    QTest::newRow("Physique") << std::string_view{"Physique"};
    QTest::newRow("Chimie") << std::string_view{"Chimie"};
    QTest::newRow("ZAKO") << std::string_view{"ZAKO"};
}

FixedDesktop::FixedDesktop()
    : windows_(std::make_unique<QtWindowManager>(
          dialogs_, [] {}, LoadContext{clock_, format_})) {}

FixedDesktop::~FixedDesktop() {
    windows_.reset();
    flushDeletions();
}

QWidget* FixedDesktop::open(std::string_view id) {
    windows_->show(id);
    QWidget* window = windows_->loadedWindow(id);
    if (window && QTest::qWaitForWindowExposed(window)) return window;
    return nullptr;
}

}  // namespace kalimbra::testing
