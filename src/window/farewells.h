// Farewell messages that more than one window tells when the user leaves it.
#pragma once

#include <string>

namespace kalimbra {

/// The offer of help with the author's contact details, told when leaving the Physique and
/// Chimie windows.
std::string helpOfferFarewell();

}  // namespace kalimbra
