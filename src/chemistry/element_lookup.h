// The periodic-table lookup: a symbol gives the name, mass and number; a name the symbol and mass.
#pragma once

#include <string>
#include <string_view>

#include "chemistry/periodic_table.h"
#include "core/dialogs.h"

namespace kalimbra {

/// What the lookup tells for the symbol of `element`.
std::string replyToSymbol(const Element& element);
/// What the lookup tells for the name of `element`.
std::string replyToName(const Element& element);

/// The reply to a typed key, compared exactly (case, blanks and accents count): symbols
/// first, then names, in table order; the not-found message when nothing matches.
std::string elementReply(std::string_view typed);

/// Introduces itself, asks for a symbol or a name, and tells the reply.
void lookUpElement(Dialogs& dialogs);

}  // namespace kalimbra
