// The click protocols of every window: run, open from the menu, leave, quit.
#include "shell/window_list.h"
#include "shell/window_manager.h"

namespace kalimbra {

void handleClick(const Click& click, std::string_view from, WindowManager& windows,
                 Dialogs& dialogs) {
    switch (click.kind) {
        case Click::Kind::None:
            return;
        case Click::Kind::Run:
            click.action.run(dialogs);
            return;
        case Click::Kind::Open:
            // The target is shown before the menu goes, so a window is always loaded.
            windows.show(click.target);
            windows.unload(from);
            return;
        case Click::Kind::Leave:
            if (!click.farewell.empty()) dialogs.tell(click.farewell);
            windows.unload(from);
            windows.show(mainMenu().name);
            return;
        case Click::Kind::Quit:
            dialogs.tell(click.farewell);
            windows.unload(from);
            return;
    }
}

}  // namespace kalimbra
