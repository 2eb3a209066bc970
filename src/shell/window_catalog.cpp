// Where the window tables live, by window.
#include <stdexcept>

#include "index_window.h"
#include "window_manager.h"

namespace kalimbra {

const WindowTable& windowTable(WindowId window) {
    switch (window) {
        case WindowId::Index:
            return indexWindow();
        case WindowId::Math:
        case WindowId::Physique:
        case WindowId::Chimie:
        case WindowId::Zako:
            break;
    }
    throw std::logic_error("window not built yet");
}

}  // namespace kalimbra
