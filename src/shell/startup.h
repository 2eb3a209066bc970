// What the application does when it starts.
#pragma once

#include "shell/window_list.h"
#include "shell/window_manager.h"

namespace kalimbra {

/// Shows the main menu; everything else happens in reaction to the user.
inline void startApplication(WindowManager& windows) {
    windows.show(mainMenu().name);
}

}  // namespace kalimbra
