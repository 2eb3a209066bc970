// The title rule of ask: absent shows APPLICATION_TITLE, a Value shows its text form.
#include "core/dialogs.h"

#include "core/conversions.h"

namespace kalimbra {

std::string Dialogs::ask(std::string_view prompt, const Title& title) {
    const std::string shown =
        title.value ? toText(*title.value, numberFormat()) : std::string{APPLICATION_TITLE};
    return askWithTitle(prompt, shown);
}

}  // namespace kalimbra
