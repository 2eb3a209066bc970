// The complex numbers of the complex plane's pictures, in French typography.
#include "picture/complex_plane_text.h"

#include <cmath>

#include "core/conversions.h"
#include "working/exact_words.h"

namespace kalimbra {

// Writes z term by term: a zero part is left out, and the sign of the imaginary part is kept apart
// from its magnitude.
std::string algebraicText(ComputedComplex z, const NumberFormat& format) {
    const auto imaginaryTerm = [&](double magnitude) {
        // One is not written before i: an imaginary part of −1 gives "−i".
        return magnitude == 1 ? std::string("i") : toText(magnitude, format) + "i";
    };
    // Tested first, so that zero itself still comes out as a number.
    if (z.imaginary == 0) return shownText(z.real, format);
    const std::string sign = z.imaginary < 0 ? std::string{MINUS} : "";
    if (z.real == 0) return sign + imaginaryTerm(std::abs(z.imaginary));
    return shownText(z.real, format) +
           (z.imaginary < 0 ? " " + std::string{MINUS} + " " : std::string{" + "}) +
           imaginaryTerm(std::abs(z.imaginary));
}

}  // namespace kalimbra
