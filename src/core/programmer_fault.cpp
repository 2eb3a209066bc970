// Ends the program on a programmer fault, saying which.
#include "core/programmer_fault.h"

#include <cstdio>
#include <cstdlib>

namespace kalimbra {

void programmerFault(std::string_view what) {
    std::fprintf(stderr, "KALIMBRA PLUS: programmer fault: %.*s\n", static_cast<int>(what.size()),
                 what.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace kalimbra
