// The two modal dialogs through which every calculation talks to its user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/number_format.h"
#include "core/value.h"

namespace kalimbra {

/// The title of every tell, and of an ask given no title.
inline constexpr std::string_view ApplicationTitle = "KALIMBRA PLUS";

/// The title argument of ask: absent (ApplicationTitle) or a Value shown by its text form.
struct Title {
    std::optional<Value> value;
};
/// The title of a 16-bit integer variable (it shows its number).
inline Title titleOf(std::int16_t variable) {
    return Title{Value::integer(variable)};
}
inline Title titleOf(const Value& variable) {
    return Title{variable};
}

/// The dialog service of the user-interface layer. Both operations block until answered.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    /// Asks one line of text; Cancel or any other way out gives the empty text.
    std::string ask(std::string_view prompt, const Title& title = {});
    /// Shows a message with ApplicationTitle and one OK; a line feed starts a new line.
    virtual void tell(std::string_view text) = 0;
    /// The user's number format, for reading answers and showing numbers.
    virtual const NumberFormat& numberFormat() const = 0;

  protected:
    /// The toolkit's input dialog, given the title text as it must appear.
    virtual std::string askWithTitle(std::string_view prompt, std::string_view shownTitle) = 0;
};

}  // namespace kalimbra
