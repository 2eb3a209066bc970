// One sentence each, in the tone of the worked solutions.
#include "working/answer_sentences.h"

#include "working/decimal_steps.h"
#include "working/exact_text.h"

namespace kalimbra {

std::string notANumberSentence(std::string_view what, int question, std::string_view typed) {
    const std::string asked = std::string{what} + " (question " + std::to_string(question) + ")";
    if (typed.find_first_not_of(" \t") == std::string_view::npos)
        return "Rien n'a été tapé pour " + asked + std::string{NARROW_SPACE} +
               ": il fallait un nombre.";
    return "Un nombre était attendu pour " + asked + std::string{NARROW_SPACE} + ": " +
           quoted(typed) + " n'en est pas un.";
}

std::string endingSentence(Ending ending) {
    switch (ending) {
        case Ending::DivisionByZero:
            return "Le calcul demande une division par zéro, qui n'a pas de sens.";
        case Ending::Overflow:
            return "Un nombre du calcul dépasse ce que le programme sait écrire.";
        case Ending::InvalidArgument:
            return "Le calcul demande la racine carrée d'un nombre négatif, qui n'existe pas "
                   "parmi les réels.";
        case Ending::Refused:
            return "Une réponse a été refusée par le calcul.";
        default:
            break;
    }
    return "Le calcul n'a pas abouti.";
}

}  // namespace kalimbra
