// A sum, product or quotient of complex numbers as the working explains it, for what is drawn
// beside it: the operands as typed and their exact result.
#pragma once

#include <optional>
#include <string>

#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

struct TypedComplexOperation {
    ComputedComplex first, second, result;  // the nearest doubles, to draw them
    std::string firstText, secondText;      // "1,5 + 2i", as typed
    std::string resultText;                 // "1/2 + i/2", exact
    // Whether each text is the number itself; a number too long for a label is rounded.
    bool firstExact = true, secondExact = true, resultExact = true;
    bool rounded = false;  // whether the calculation worked on other numbers
};

/// The operation of an answered calculation; none where a part was not read or z₂ is 0.
std::optional<TypedComplexOperation> typedComplexOperation(const ComplexOperationOutcome& found,
                                                           const NumberFormat& format);

}  // namespace kalimbra
