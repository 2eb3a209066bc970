// One sentence per way a calculation can fail, worded for the person who typed the answers.
#include "working/failure_sentence.h"

#include "working/exact_text.h"

namespace kalimbra {
namespace {

// " à la question b", or nothing where no question is named.
std::string atQuestion(std::string_view questionName) {
    if (questionName.empty()) return "";
    return " à la question " + std::string{questionName};
}

}  // namespace

// Only BadNumber and Refused use questionName; the other endings give the same text whatever is
// passed.
std::string failureSentence(Ending ending, std::string_view questionName) {
    // The narrow no-break space keeps the colon from being wrapped alone onto the next line.
    const std::string colon = std::string{NARROW_SPACE} + ":";
    switch (ending) {
        case Ending::BadNumber:
            return "Une lettre a été tapée à la place d’un nombre" + atQuestion(questionName) + ".";
        case Ending::Refused:
            return refusedSentence(questionName, "");
        case Ending::DivisionByZero:
            return "Le calcul a dû diviser par zéro" + colon + " il s’est arrêté là.";
        case Ending::Overflow:
            return "Un nombre est devenu trop grand pour la calculatrice" + colon +
                   " le calcul s’est arrêté là.";
        case Ending::InvalidArgument:
            return "Le calcul a dû élever un nombre négatif à une puissance qui n’est pas "
                   "entière" +
                   colon + " il s’est arrêté là.";
        // Listed one by one with no default, so a compiler that checks enum switches can point out
        // a new Ending without a sentence.
        case Ending::Unfinished:
        case Ending::Answered:
        case Ending::NoSolution:
        case Ending::InfinitelyMany:
            return "";
    }
    // Reached only by a value matching no case; without it, control would run off the end, which
    // is undefined behaviour.
    return "";
}

// The final period is added here, so reason comes without one: "b" and "trop grand" give "La
// réponse à la question b n’a pas été acceptée : trop grand."
std::string refusedSentence(std::string_view questionName, std::string_view reason) {
    std::string sentence =
        questionName.empty()
            ? std::string{"Une réponse n’a pas été acceptée"}
            : "La réponse à la question " + std::string{questionName} + " n’a pas été acceptée";
    if (!reason.empty()) sentence += std::string{NARROW_SPACE} + ": " + std::string{reason};
    return sentence + ".";
}

}  // namespace kalimbra
