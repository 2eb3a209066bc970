// What a printed or exported journal holds, before it is laid out on pages: a title, the date of
// the export, then each calculation with its heading, its dialogue and its worked solution.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "journal/calculation_record.h"

namespace kalimbra {

/// The document's title.
inline constexpr const char* HANDOUT_TITLE = "Calculs de KALIMBRA PLUS";

/// One line of a calculation as printed.
struct HandoutLine {
    enum class Kind {
        Question,        ///< `text` asked, `answer` typed (empty: none given)
        Message,         ///< `text` shown as the calculation showed it, line breaks kept
        WorkingHeading,  ///< « Démarche »
        Working          ///< one line of the worked solution
    };
    Kind kind = Kind::Message;
    std::string text;
    std::string answer;
    friend bool operator==(const HandoutLine&, const HandoutLine&) = default;
};

/// One calculation: its heading (date, window, calculation) and its lines; whether it has a
/// picture is for the painter to say.
struct HandoutSection {
    std::string heading;
    std::vector<HandoutLine> lines;
    friend bool operator==(const HandoutSection&, const HandoutSection&) = default;
};

struct Handout {
    std::string title;
    std::string exported;  ///< « Exporté le 14/12/2026 à 15:10 »
    std::vector<HandoutSection> sections;
    friend bool operator==(const Handout&, const Handout&) = default;
};

/// The handout of `records`, oldest first as given: each heading with its time as `shownWhen`
/// writes it, its window and its calculation; each question with the answer typed, each message
/// as shown, then the worked solution under « Démarche » where there is one, numbers in
/// `format`. `exportedAt` is the date and time of the export as the user's locale writes them.
Handout handoutOf(const std::vector<CalculationRecord>& records, const NumberFormat& format,
                  const std::function<std::string(const std::string& when)>& shownWhen,
                  const std::string& exportedAt);

}  // namespace kalimbra
