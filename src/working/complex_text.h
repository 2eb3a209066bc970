// Complex numbers and their parts written as an exercise book writes them.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/outcome.h"

namespace kalimbra {

/// "3 − 4i", "−i", "14i/17", "−5/17 + 14i/17", "0".
std::string algebraicText(const mpq_class& real, const mpq_class& imaginary);

/// A number inside a product or a sum: "(−4)" for a negative one, "3" otherwise.
std::string bracketedFactor(const mpq_class& value);

/// The whole number the calculation worked with for a part; none when it could not read it.
std::optional<mpq_class> wholeNumberOf(const Reading& reading);

/// A sentence when the typed part was rounded to the whole number used; none otherwise.
std::optional<std::string> roundedAnswerSentence(const Reading& reading, std::string_view what,
                                                 const NumberFormat& format);

/// "−32 768 à 32 767": the whole numbers the calculations on complex numbers work with.
std::string wholeRangeText();

/// "1,5 + 2i", "−i": a complex number of typed parts, its decimals as typed.
std::string typedComplex(const mpq_class& real, const mpq_class& imaginary,
                         const NumberFormat& format);

/// The operands of a sum, product or quotient as typed (each part read exactly where it can be,
/// else the whole number used) and the exact result of the operation on them.
struct TypedParts {
    mpq_class a, b, c, d;                                   // z₁ = a + ib, z₂ = c + id
    std::optional<std::pair<mpq_class, mpq_class>> result;  // none for a quotient by 0
    bool rounded = false;   // whether a part typed differs from the whole number used
    bool decimals = false;  // whether a part typed is not a whole number
};

/// The typed parts of an answered operation; none where a part was not read.
std::optional<TypedParts> typedPartsOf(const ComplexOperationOutcome& found,
                                       const NumberFormat& format);

/// The result as a class writes it: in decimals where the parts were typed so and it is short
/// ("0,65 + 0,45i"), else in fractions ("1/2 + i/2").
std::string resultText(const TypedParts& parts, const NumberFormat& format);

}  // namespace kalimbra
