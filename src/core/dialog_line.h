// One dialog of a calculation, as the journal keeps it and the dialogue tool prints it.
#pragma once

#include <string>

namespace kalimbra {

/// One dialog of a calculation as it happened: a question with the title shown and the answer
/// typed (empty when cancelled or left empty), or a message. The journal keeps its calculations
/// as these, the dialogue tool prints them, the tests compare them.
struct DialogLine {
    enum class Kind { Ask, Tell };
    Kind kind;
    std::string text;    ///< the prompt, or the message
    std::string title;   ///< Ask: the title shown
    std::string answer;  ///< Ask: the answer given

    static DialogLine ask(std::string prompt, std::string title, std::string answer) {
        return {Kind::Ask, std::move(prompt), std::move(title), std::move(answer)};
    }
    static DialogLine tell(std::string text) { return {Kind::Tell, std::move(text), {}, {}}; }
    friend bool operator==(const DialogLine&, const DialogLine&) = default;
};

}  // namespace kalimbra
