// The four letters of the main menu, each doing exactly what a click on its tile does.
#include "shell/menu_shortcuts.h"

#include <array>
#include <string>

#include "core/programmer_fault.h"
#include "shell/window_list.h"

namespace kalimbra {

namespace {

constexpr std::array MENU_SHORTCUTS{
    MenuShortcut{'M', "Math", "Mathématiques"},
    MenuShortcut{'P', "Physique", "Physique"},
    MenuShortcut{'C', "Chimie", "Chimie"},
    MenuShortcut{'A', "ZAKO", "Page de l'auteur"},
};

}  // namespace

std::span<const MenuShortcut> menuShortcuts() {
    return MENU_SHORTCUTS;
}

const Control& menuControlOpening(std::string_view destination) {
    for (const Control& control : mainMenu().controls)
        if (control.click.kind == Click::Kind::Open && control.click.target == destination)
            return control;
    programmerFault("no control of the main menu opens " + std::string{destination});
}

}  // namespace kalimbra
