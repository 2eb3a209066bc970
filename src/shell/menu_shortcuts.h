// The keys that open the main menu's destinations, whose tiles take no keyboard focus.
#pragma once

#include <span>
#include <string_view>

#include "window/window_table.h"

namespace kalimbra {

/// A letter that, alone or with Alt, opens one destination of the main menu.
struct MenuShortcut {
    char letter;                   ///< upper case, as shown beside the destination
    std::string_view destination;  ///< the name of the window it opens
    std::string_view label;        ///< how the menu's context menu names it
};

/// Mathematics, physics, chemistry and the author's page, in the menu's order.
std::span<const MenuShortcut> menuShortcuts();

/// The control of the main menu whose click opens that destination. A destination that no
/// control of the menu opens is a programmer fault.
const Control& menuControlOpening(std::string_view destination);

}  // namespace kalimbra
