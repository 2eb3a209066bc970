// The one list of windows: every window once, found by its name, and every opening click
// aimed at a listed window.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/window_list.h"

namespace kalimbra {
namespace {

TEST(WindowList, StartsWithTheMainMenuAndNamesEachWindowOnce) {
    ASSERT_FALSE(allWindows().empty());
    EXPECT_EQ(allWindows().front(), &mainMenu());
    EXPECT_EQ(mainMenu().name, "index");
    std::set<std::string_view> names;
    for (const WindowTable* table : allWindows()) {
        EXPECT_TRUE(names.insert(table->name).second) << "twice: " << table->name;
        EXPECT_EQ(&windowTable(table->name), table);
    }
}

TEST(WindowList, EveryOpeningClickNamesAListedWindow) {
    std::set<std::string_view> names;
    for (const WindowTable* table : allWindows()) names.insert(table->name);
    for (const WindowTable* table : allWindows()) {
        for (const Control& control : table->controls) {
            if (control.click.kind != Click::Kind::Open) continue;
            EXPECT_TRUE(names.contains(control.click.target))
                << table->name << "." << control.name << " opens " << control.click.target;
        }
    }
}

TEST(WindowList, EveryWindowButTheMenuIsOpenedFromTheMenu) {
    std::set<std::string_view> opened;
    for (const Control& control : mainMenu().controls)
        if (control.click.kind == Click::Kind::Open) opened.insert(control.click.target);
    for (const WindowTable* table : allWindows()) {
        if (table == &mainMenu()) continue;
        EXPECT_TRUE(opened.contains(table->name)) << table->name;
    }
}

TEST(WindowListDeathTest, AnUnknownNameIsAProgrammerFault) {
    EXPECT_DEATH(windowTable("Musique"), "programmer fault: no window is named Musique");
}

}  // namespace
}  // namespace kalimbra
