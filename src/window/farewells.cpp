// Farewell messages shared by several windows, with the contact details of the build.
// Wording kept as users know it, misspellings included.
#include "window/farewells.h"

#include "window/settings.h"

namespace kalimbra {

std::string helpOfferFarewell() {
    return "Eh! si t'as un probleme que je peux resoudre, suis toujours a ta dispo! Et si t'as des "
           "questions ou sugestions ecris ZAKO a " +
           std::string{CONTACT_EMAIL} + " ou sinon appelle le au " + std::string{CONTACT_PHONE} +
           ".";
}

}  // namespace kalimbra
