// The two modal dialogs through which every calculation talks to its user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/number_format.h"
#include "core/outcome.h"
#include "core/value.h"

namespace kalimbra {

/// The title of every tell, and of an ask given no title.
inline constexpr std::string_view APPLICATION_TITLE = "KALIMBRA PLUS";

/// The title argument of ask: the application's title, or a variable shown by its text form.
struct Title {
    std::optional<Value> value;  ///< none: APPLICATION_TITLE

    /// APPLICATION_TITLE.
    static Title application() { return Title{std::nullopt}; }
    /// The title of a variable that was never given a value (it shows the empty text).
    static Title empty() { return Title{Value{}}; }
    /// The title of a variable: its number or text.
    static Title of(const Value& variable) { return Title{variable}; }
    /// The title of a 16-bit integer variable (it shows its number).
    static Title of(std::int16_t variable) { return Title{Value::integer(variable)}; }
};

/// The dialog service of the user-interface layer. Both operations block until answered.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    /// Asks one line of text; Cancel or any other way out gives the empty text.
    std::string ask(std::string_view prompt, const Title& title = Title::application());
    /// Shows a message with APPLICATION_TITLE and one OK; a line feed starts a new line.
    virtual void tell(std::string_view text) = 0;
    /// The user's number format, for reading answers and showing numbers.
    virtual const NumberFormat& numberFormat() const = 0;
    /// What the calculation found, stated once before its last message (or as it ends without
    /// one). Shows nothing: the dialogs that keep a record of the calculation keep this too.
    virtual void state(const Outcome& outcome) { static_cast<void>(outcome); }

  protected:
    /// The toolkit's input dialog, given the title text as it must appear.
    virtual std::string askWithTitle(std::string_view prompt, std::string_view shownTitle) = 0;
};

}  // namespace kalimbra
