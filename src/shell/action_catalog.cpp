// Every calculation by name, gathered from the subjects.
#include "shell/action_catalog.h"

#include "chemistry/chemistry_actions.h"
#include "math/math_actions.h"
#include "physics/physics_actions.h"

namespace kalimbra {

// The list is put together on the first call and kept until the program ends, so the pointers
// findAction gives out into it stay valid.
const std::vector<NamedAction>& allActions() {
    static const std::vector<NamedAction> actions = [] {
        std::vector<NamedAction> all;
        for (const auto& subject : {mathActions(), physicsActions(), chemistryActions()})
            all.insert(all.end(), subject.begin(), subject.end());
        return all;
    }();
    return actions;
}

const NamedAction* findAction(std::string_view name) {
    // Names are compared whole, case included; should two subjects share a name, the earlier
    // subject's action is found.
    for (const NamedAction& action : allActions())
        if (action.name == name) return &action;
    return nullptr;
}

}  // namespace kalimbra
