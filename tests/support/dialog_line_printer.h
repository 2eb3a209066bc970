// Readable transcripts in test failures: each dialog line as its JSON line.
#pragma once

#include <ostream>

#include "scripted/scripted_dialogs.h"

namespace kalimbra {

inline void PrintTo(const DialogLine& line, std::ostream* out) {
    *out << toJsonLine(line);
}

}  // namespace kalimbra
