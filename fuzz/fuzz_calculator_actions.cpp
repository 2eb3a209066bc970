// Every calculation with fuzzed answers and locale: one failure message at most, and last;
// no shown text holds an "inf" or "nan" number or a leftover placeholder.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator_action.h"
#include "scripted/scripted_dialogs.h"
#include "shell/action_catalog.h"

namespace {

using kalimbra::DialogLine;

void check(bool condition) {
    if (!condition) std::abort();
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Masks what the user typed (as typed, and without its blanks), whatever its case: a message
// may repeat an answer, and only the program's own text is checked. Every occurrence is found
// in the unmasked text, so one answer cannot hide another.
std::string withoutAnswers(std::string_view told, const std::vector<std::string>& answers) {
    const std::string text = lowered(told);
    std::vector<bool> typed(text.size(), false);
    for (const std::string& answer : answers) {
        const std::string whole = lowered(answer);
        const std::size_t first = whole.find_first_not_of(" \t");
        const std::size_t last = whole.find_last_not_of(" \t");
        const std::string trimmed =
            first == std::string::npos ? std::string{} : whole.substr(first, last - first + 1);
        for (const std::string& piece : {whole, trimmed}) {
            if (piece.empty()) continue;
            for (std::size_t at = text.find(piece); at != std::string::npos;
                 at = text.find(piece, at + 1))
                std::fill_n(typed.begin() + static_cast<std::ptrdiff_t>(at), piece.size(), true);
        }
    }
    std::string own = text;
    for (std::size_t i = 0; i < own.size(); ++i)
        if (typed[i]) own[i] = '\x01';
    return own;
}

// A word as a number formatter writes a non-finite double: inf, infinity or nan standing
// alone (French words such as "infinite" or "maintenant" merely contain the letters).
bool showsNonFiniteNumber(const std::string& text) {
    const auto isLetter = [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    };
    for (std::size_t at = 0; at < text.size();) {
        if (!isLetter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isLetter(text[end])) ++end;
        const std::string_view word(text.data() + at, end - at);
        if (word == "inf" || word == "infinity" || word == "nan") return true;
        at = end;
    }
    return false;
}

bool isFailureMessage(const std::string& text) {
    return text == kalimbra::BAD_NUMBER_MESSAGE || text == kalimbra::NO_SOLUTION_MESSAGE;
}

}  // namespace

// Input: one byte picks the action, one the locale, and the rest are the answers, a line each.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto& actions = kalimbra::allActions();
    const kalimbra::NamedAction& action = actions[data[0] % actions.size()];
    const kalimbra::NumberFormat& format =
        data[1] & 1 ? kalimbra::FRENCH_FORMAT : kalimbra::ENGLISH_FORMAT;
    const std::vector<std::string> answers =
        splitLines(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));

    kalimbra::ScriptedDialogs dialogs(answers, format);
    action.run(dialogs);

    const std::vector<DialogLine>& transcript = dialogs.transcript();
    std::size_t failureMessages = 0;
    for (std::size_t i = 0; i < transcript.size(); ++i) {
        const DialogLine& line = transcript[i];
        if (line.kind == DialogLine::Kind::Tell && isFailureMessage(line.text)) {
            ++failureMessages;
            check(i + 1 == transcript.size());
        }
        // A tell shows its text; an ask shows its prompt and its title.
        for (const std::string* shown : {&line.text, &line.title}) {
            const std::string own = withoutAnswers(*shown, answers);
            check(!showsNonFiniteNumber(own));
            check(own.find_first_of("{}%") == std::string::npos);
        }
    }
    check(failureMessages <= 1);
    return 0;
}
