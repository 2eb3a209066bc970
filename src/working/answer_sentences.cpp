// One sentence each, in the tone of the worked solutions.
#include "working/answer_sentences.h"

#include <string>

#include "working/decimal_steps.h"
#include "working/exact_text.h"

namespace kalimbra {
namespace {

// Turns an unusable answer, or the way a calculation ended, into a French sentence. Both builders
// of answer sentences deal with a blank answer first, then place the reason from whyNotANumber
// after "car", which is why its reasons are bare clauses without capital or full stop. That
// function tries its causes in order and the first match wins. No state is kept between calls.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Goes through readingOf with the same format, so a correction is suggested only when the
// corrected text would be read.
bool readable(std::string_view text, const NumberFormat& format) {
    return readingOf(std::string{text}, format).used.has_value();
}

// The search resumes after the inserted text, so `to` may contain `from`; an empty `from` would
// match forever.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result{text};
    for (std::size_t at = result.find(from); at != std::string::npos;
         at = result.find(from, at + to.size()))
        result.replace(at, from.size(), to);
    return result;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // For "  12 " the first kept index is 2 and the last 3, giving length 3 - 2 + 1 = 2. The
    // result is a view into the caller's text.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool hasLetter(std::string_view text) {
    // Bytes from 0x80 up count as letters, so an accented letter in UTF-8 is caught; the cast
    // matters where char is signed.
    for (const char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
            static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

}  // namespace

std::string whyNotANumber(std::string_view typed, const NumberFormat& format) {
    const std::string_view otherSeparator = format.decimalSeparator == "," ? "." : ",";
    if (isBlank(typed)) return "rien n’a été tapé";
    if (typed.find(MINUS) != std::string_view::npos)
        return "le signe moins y est écrit " + quoted(MINUS) +
               ", alors que la calculatrice ne lit que le tiret " + quoted("-") + " du clavier";
    if (typed.find('/') != std::string_view::npos)
        return "la calculatrice ne lit pas les fractions" + std::string{NARROW_SPACE} +
               "; le nombre se tape en décimal, par exemple " +
               quoted("0" + format.decimalSeparator + "333333") + " pour 1/3";
    // Blanks are blamed only if removing them is enough: " 12x" goes on to the letter test.
    if (trimmed(typed) != typed && readable(trimmed(typed), format))
        return "un blanc précède ou suit le nombre, et la calculatrice ne le lit que sans blanc";
    // With a decimal comma, "3.5" is retried as "3,5"; if that still cannot be read, the separator
    // is not the cause given.
    if (typed.find(otherSeparator) != std::string_view::npos &&
        readable(replaced(typed, otherSeparator, format.decimalSeparator), format))
        return "la virgule des décimales s’écrit ici " + quoted(format.decimalSeparator) +
               ", pas " + quoted(otherSeparator);
    if (hasLetter(typed)) return "une lettre a été tapée à la place d’un nombre";
    return "ce n’est pas un nombre que la calculatrice sait lire";
}

std::string badNumberSentence(std::string_view questionName, std::string_view typed,
                              const NumberFormat& format) {
    const std::string where = questionName.empty()
                                  ? std::string{"Une réponse"}
                                  : "La réponse à la question " + std::string{questionName};
    // Answered here because the sentence below would quote an empty or invisible text.
    if (isBlank(typed))
        return where + " est vide" + std::string{NARROW_SPACE} +
               ": rien n’a été tapé, ou la question a été annulée.";
    return where + ", " + quoted(typed) + ", n’est pas lue comme un nombre, car " +
           whyNotANumber(typed, format) + ".";
}

std::string notANumberSentence(std::string_view what, int question, std::string_view typed,
                               const NumberFormat& format) {
    const std::string asked = std::string{what} + " (question " + std::to_string(question) + ")";
    if (isBlank(typed))
        return "Rien n’a été tapé pour " + asked + std::string{NARROW_SPACE} +
               ": il fallait un nombre.";
    return "Un nombre était attendu pour " + asked + std::string{NARROW_SPACE} + ": " +
           quoted(typed) + " n’en est pas un pour la calculatrice, car " +
           whyNotANumber(typed, format) + ".";
}

std::string endingSentence(Ending ending) {
    switch (ending) {
        case Ending::DivisionByZero:
            return "Le calcul demande une division par zéro, qui n’a pas de sens.";
        case Ending::Overflow:
            return "Un nombre du calcul dépasse ce que le programme sait écrire.";
        case Ending::InvalidArgument:
            return "Le calcul demande la racine carrée d’un nombre négatif, qui n’existe pas "
                   "parmi les réels.";
        case Ending::Refused:
            return "Une réponse a été refusée par le calcul.";
        default:
            break;
    }
    // An ending without its own case gets this general sentence, including one added to the enum
    // later.
    return "Le calcul n’a pas abouti.";
}

}  // namespace kalimbra
