// Applying a window's load step to its designed table.
#include <algorithm>
#include <string>

#include "core/programmer_fault.h"
#include "window/window_table.h"

namespace kalimbra {

// Works on a copy, so the designed table stays as it was and can be loaded again; changes are
// applied in the order the load step returns them, so the last one wins when two name the same
// control.
WindowTable loadedTable(const WindowTable& designed, const LoadContext& context) {
    WindowTable table = designed;
    if (!table.load) return table;
    for (const ControlChange& change : table.load(context)) {
        auto found = std::find_if(table.controls.begin(), table.controls.end(),
                                  [&](const Control& c) { return c.name == change.control; });
        if (found == table.controls.end())
            programmerFault("load step of " + std::string{table.name} +
                            " changes unknown control " + std::string{change.control});
        // An absent value keeps the design's, whereas an empty string given as caption does blank
        // the text.
        if (change.caption) found->caption = *change.caption;
        if (change.foreground) found->foreground = *change.foreground;
    }
    return table;
}

}  // namespace kalimbra
