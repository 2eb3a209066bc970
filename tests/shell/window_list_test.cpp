// The one list of windows: every window once, found by its name, every opening click aimed at a
// listed window, and every calculation of the catalogue behind a button that carries its entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "shell/action_catalog.h"
#include "shell/window_list.h"

namespace kalimbra {
namespace {

TEST(WindowList, StartsWithTheMainMenuAndNamesEachWindowOnce) {
    // Stops here on an empty list, for which front() is undefined.
    ASSERT_FALSE(allWindows().empty());
    // Addresses are compared, so the list must hold the menu itself and not a copy of it.
    EXPECT_EQ(allWindows().front(), &mainMenu());
    EXPECT_EQ(mainMenu().name, "index");
    std::set<std::string_view> names;
    for (const WindowTable* table : allWindows()) {
        // insert reports false in second when the name is already there, which is how a duplicate
        // shows.
        EXPECT_TRUE(names.insert(table->name).second) << "twice: " << table->name;
        // The lookup must lead back to this very table, not to one that merely looks alike.
        EXPECT_EQ(&windowTable(table->name), table);
    }
}

TEST(WindowList, EveryOpeningClickNamesAListedWindow) {
    // All names are gathered before any click is checked, because a window may open one that
    // stands later in the list.
    std::set<std::string_view> names;
    for (const WindowTable* table : allWindows()) names.insert(table->name);
    for (const WindowTable* table : allWindows()) {
        for (const Control& control : table->controls) {
            // The target is looked at for opening clicks only; the other kinds are passed over.
            if (control.click.kind != Click::Kind::Open) continue;
            EXPECT_TRUE(names.contains(control.click.target))
                << table->name << "." << control.name << " opens " << control.click.target;
        }
    }
}

// Counts the menu's own buttons: a window that can be reached only through another window fails.
TEST(WindowList, EveryWindowButTheMenuIsOpenedFromTheMenu) {
    std::set<std::string_view> opened;
    for (const Control& control : mainMenu().controls)
        if (control.click.kind == Click::Kind::Open) opened.insert(control.click.target);
    for (const WindowTable* table : allWindows()) {
        // The menu is told apart by its address and is not expected to open itself.
        if (table == &mainMenu()) continue;
        EXPECT_TRUE(opened.contains(table->name)) << table->name;
    }
}

// The entries that the windows' buttons run.
std::vector<NamedAction> runClicks() {
    // One entry for each button that runs something, repeats included, in the order of windows and
    // controls.
    std::vector<NamedAction> runs;
    for (const WindowTable* table : allWindows())
        for (const Control& control : table->controls)
            if (control.click.kind == Click::Kind::Run) runs.push_back(control.click.action);
    return runs;
}

TEST(WindowList, TheCatalogueNamesEachCalculationOnce) {
    std::set<std::string_view> names;
    for (const NamedAction& entry : allActions())
        EXPECT_TRUE(names.insert(entry.name).second) << "twice: " << entry.name;
}

// The name leads to the catalogue entry, then the functions are compared. This catches a button
// with the right name that runs another calculation.
TEST(WindowList, EveryRunClickCarriesItsCatalogueEntry) {
    for (const NamedAction& run : runClicks()) {
        const NamedAction* entry = findAction(run.name);
        // Has to stop the test, as entry is dereferenced on the next line.
        ASSERT_NE(entry, nullptr) << "not in the catalogue: \"" << run.name << '"';
        EXPECT_EQ(entry->run, run.run) << run.name << " runs another calculation";
    }
}

// The opposite direction of the test before: there no button may lack an entry, here no entry may
// lack a button. Two buttons for one entry are accepted.
TEST(WindowList, EveryCatalogueEntryIsRunBySomeButton) {
    const std::vector<NamedAction> runs = runClicks();
    for (const NamedAction& entry : allActions())
        EXPECT_TRUE(std::ranges::find(runs, entry) != runs.end())
            << "no button runs " << entry.name;
}

// The suite's name ends in DeathTest so that googletest runs it ahead of the others. The call is
// made in a child process, which must end with this message.
TEST(WindowListDeathTest, AnUnknownNameIsAProgrammerFault) {
    EXPECT_DEATH(windowTable("Musique"), "programmer fault: no window is named Musique");
}

}  // namespace
}  // namespace kalimbra
