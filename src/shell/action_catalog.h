// Every calculation by name, for the dialogue tool.
#pragma once

#include <string_view>
#include <vector>

#include "core/calculator_action.h"

namespace kalimbra {

/// All actions, subject by subject, in the order of their windows.
const std::vector<NamedAction>& allActions();

/// The action of that name, or nullptr.
const NamedAction* findAction(std::string_view name);

}  // namespace kalimbra
