// Where the window tables live, by window.
#include <stdexcept>

#include "../chemistry/chimie_window.h"
#include "../math/math_window.h"
#include "../physics/physique_window.h"
#include "index_window.h"
#include "window_manager.h"
#include "zako_window.h"

namespace kalimbra {

const WindowTable& windowTable(WindowId window) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when WindowId gains a value.
    switch (window) {
        case WindowId::Index:
            return indexWindow();
        case WindowId::Physique:
            return physiqueWindow();
        case WindowId::Chimie:
            return chimieWindow();
        case WindowId::Math:
            return mathWindow();
        case WindowId::Zako:
            return zakoWindow();
    }
    // Reached when the value matches no case, such as an integer cast to WindowId.
    throw std::logic_error("unknown window");
}

}  // namespace kalimbra
