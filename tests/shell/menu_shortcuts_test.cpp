// The menu's letters: distinct, each opening what a tile of the menu opens, every tile reached.
#include <gtest/gtest.h>

#include <set>

#include "shell/menu_shortcuts.h"
#include "shell/window_list.h"

namespace kalimbra {
namespace {

TEST(MenuShortcuts, EachLetterOpensWhatATileOfTheMenuOpens) {
    std::set<char> letters;
    for (const MenuShortcut& shortcut : menuShortcuts()) {
        // insert reports false for a letter already in the set, which is how a duplicate shows.
        EXPECT_TRUE(letters.insert(shortcut.letter).second) << shortcut.letter;
        // The lookup ends the process when no tile opens the destination, so such a shortcut stops
        // the run here instead of failing an expectation.
        const Control& control = menuControlOpening(shortcut.destination);
        EXPECT_EQ(control.click.target, shortcut.destination);
        EXPECT_FALSE(shortcut.label.empty());
    }
    EXPECT_EQ(letters, (std::set<char>{'M', 'P', 'C', 'A'}));
}

TEST(MenuShortcuts, EveryDestinationOfTheMenuHasALetter) {
    std::set<std::string_view> reached;
    for (const MenuShortcut& shortcut : menuShortcuts()) reached.insert(shortcut.destination);
    for (const Control& control : mainMenu().controls) {
        // Labels and the quitting button open no window and need no letter.
        if (control.click.kind != Click::Kind::Open) continue;
        EXPECT_TRUE(reached.contains(control.click.target)) << control.click.target;
    }
}

TEST(MenuShortcutsDeathTest, ADestinationNoTileOpensIsAProgrammerFault) {
    // The second argument is matched against what the dying process writes to its error output, so
    // the message must name the destination.
    EXPECT_DEATH(menuControlOpening("Nulle part"), "Nulle part");
}

}  // namespace
}  // namespace kalimbra
