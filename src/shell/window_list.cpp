// The windows of the application, each table taken from the subject that declares it.
#include "shell/window_list.h"

#include <array>
#include <string>

#include "chemistry/chimie_window.h"
#include "core/programmer_fault.h"
#include "math/math_window.h"
#include "physics/physique_window.h"
#include "shell/index_window.h"
#include "shell/zako_window.h"

namespace kalimbra {

std::span<const WindowTable* const> allWindows() {
    // Static because the returned span only points to the array. The size must grow with the list,
    // and a slot left unfilled would be a null pointer that windowTable dereferences.
    static const std::array<const WindowTable*, 5> windows{
        &indexWindow(), &mathWindow(), &physiqueWindow(), &chimieWindow(), &zakoWindow(),
    };
    return windows;
}

const WindowTable& windowTable(std::string_view name) {
    for (const WindowTable* table : allWindows())
        if (table->name == name) return *table;
    // No return follows, so this call must not come back.
    programmerFault("no window is named " + std::string{name});
}

const WindowTable& mainMenu() {
    return indexWindow();
}

}  // namespace kalimbra
