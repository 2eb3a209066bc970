// The program's windows on a desktop whose clock stands still, in a French locale.
#include "support/fixed_desktop.h"

#include <QTest>
#include <string>

#include "shell/window_list.h"
#include "support/modal_driver.h"
#include "support/widget_checks.h"

namespace kalimbra::testing {

// Supplies window tests with their data rows and with a window manager whose clock, formats and
// dialogs the test controls. The constructor picks recorded or real dialogs and builds the manager
// on them; open then shows a window directly, while openFromTheMenu clicks its way there. The menu
// rows and that click share openerInTheMenu, so a window listed as a row has a control to click.
void addWindowRows(const std::function<bool(const WindowTable&)>& keep) {
    QTest::addColumn<std::string_view>("window");
    for (const WindowTable* table : allWindows())
        if (!keep || keep(*table)) QTest::newRow(std::string{table->name}.c_str()) << table->name;
}

void addWindowsOfTheMenuRows() {
    addWindowRows([](const WindowTable& table) { return openerInTheMenu(table.name); });
}

const Control* openerInTheMenu(std::string_view window) {
    for (const Control& control : mainMenu().controls)
        if (control.click.kind == Click::Kind::Open && control.click.target == window)
            return &control;
    return nullptr;
}

FixedDesktop::FixedDesktop(DialogAnswers answers, const QLocale& locale) : format_(locale) {
    Dialogs* dialogs = &recorded_;
    if (answers == DialogAnswers::RealDialogs) {
        realDialogs_.emplace(FRENCH_FORMAT);
        // windows_ is still null here; the lambda reads it only when a dialog asks for its parent.
        realDialogs_->setParentSource([this] { return windows_->dialogParent(); });
        dialogs = &*realDialogs_;
    }
    // Where the program would end, only the counter rises, and the test runs on.
    windows_ = std::make_unique<QtWindowManager>(
        *dialogs, [this] { ++ends_; }, LoadContext{clock_, format_});
}

FixedDesktop::~FixedDesktop() {
    // Reset by hand so the windows go while the clock, format and dialogs they were given still
    // exist.
    windows_.reset();
    flushDeletions();
}

QWidget* FixedDesktop::open(std::string_view name) {
    windows_->show(name);
    QWidget* window = windows_->loadedWindow(name);
    if (window && QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window))
        return window;
    return nullptr;
}

QWidget* FixedDesktop::openFromTheMenu(std::string_view name) {
    QWidget* menu = open(mainMenu().name);
    const Control* opener = openerInTheMenu(name);
    if (!menu || !opener) return nullptr;
    clickThroughWindow(menu, std::string{opener->name}.c_str());
    // A control missing from the menu window ends only clickThroughWindow, so this lookup still
    // runs.
    QWidget* window = windows_->loadedWindow(name);
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

WindowTable FixedDesktop::loadedTable(std::string_view name) {
    // Qualified because the member of the same name hides the free function.
    return kalimbra::loadedTable(windowTable(name), loadContext());
}

}  // namespace kalimbra::testing
