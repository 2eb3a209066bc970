// Scripted answers in, transcript out.
#include "scripted/scripted_dialogs.h"

#include <cstdio>

namespace kalimbra {

// Turns the list into an answer source: the lambda owns the script and its position, and is
// mutable so that each call can advance.
ScriptedDialogs::ScriptedDialogs(std::vector<std::string> answers, NumberFormat format)
    : ScriptedDialogs(
          [script = std::move(answers),
           next = std::size_t{0}]() mutable -> std::optional<std::string> {
              // With answers "2" and "-6", the third call and later ones find next at 2 and give
              // nothing, without moving past the end.
              if (next == script.size()) return std::nullopt;
              return script[next++];
          },
          std::move(format), nullptr) {}

ScriptedDialogs::ScriptedDialogs(AnswerSource answers, NumberFormat format, LineObserver observer)
    : answers_(std::move(answers)), format_(std::move(format)), observer_(std::move(observer)) {}

std::string ScriptedDialogs::askWithTitle(std::string_view prompt, std::string_view shownTitle) {
    // An ended script therefore looks the same as an empty answer, both to the calculation and in
    // the transcript.
    std::string answer = answers_().value_or(std::string{});
    record(DialogLine::ask(std::string{prompt}, std::string{shownTitle}, answer));
    return answer;
}

void ScriptedDialogs::tell(std::string_view text) {
    record(DialogLine::tell(std::string{text}));
}

void ScriptedDialogs::record(DialogLine line) {
    // The observer may be empty, as the list constructor passes nullptr, and calling an empty
    // std::function throws. It runs before the move, while the line is still whole.
    if (observer_) observer_(line);
    transcript_.push_back(std::move(line));
}

namespace {

// Length of the valid UTF-8 sequence starting at text[at], or 0 if it is not valid.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned codePoint = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    else
        return 0;
    // A sequence cut off by the end of the text is refused before the loop could read beyond it.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: for C3 A9 the lead gives 3, and 3 << 6 | 0x29 is
        // 0xE9.
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The minimum refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    return codePoint < minimum || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

// Bytes that are not UTF-8 become U+FFFD so the output stays valid.
std::string jsonString(std::string_view text) {
    std::string json = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            json += "\xEF\xBF\xBD";
            // Skips one byte only, so valid text right after a broken sequence survives: E2 82 41
            // gives two U+FFFD, then "A".
            ++at;
            continue;
        }
        const char c = text[at];
        if (length > 1) {
            json.append(text.substr(at, length));
        } else if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            json += escaped;
        } else {
            json += c;
        }
        at += length;
    }
    return json + "\"";
}

std::string toJsonLine(const DialogLine& line) {
    if (line.kind == DialogLine::Kind::Tell) return "{\"tell\": " + jsonString(line.text) + "}";
    return "{\"ask\": " + jsonString(line.text) + ", \"title\": " + jsonString(line.title) +
           ", \"answer\": " + jsonString(line.answer) + "}";
}

}  // namespace kalimbra
