// Applying a window's load step to its designed table.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "window_table.h"

namespace kalimbra {

WindowTable loadedTable(const WindowTable& designed, const LoadContext& context) {
    WindowTable table = designed;
    if (!table.load) return table;
    for (const ControlChange& change : table.load(context)) {
        auto found = std::find_if(table.controls.begin(), table.controls.end(),
                                  [&](const Control& c) { return c.name == change.control; });
        // A load step naming a control its window lacks is a fault of the table.
        if (found == table.controls.end())
            throw std::logic_error("load step changes unknown control " +
                                   std::string{change.control});
        if (change.caption) found->caption = *change.caption;
        if (change.foreground) found->foreground = *change.foreground;
    }
    return table;
}

}  // namespace kalimbra
