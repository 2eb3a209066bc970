#include "working/complex_result.h"

#include <cmath>

#include "working/book_numbers.h"
#include "working/complex_text.h"
#include "working/exact_text.h"

namespace kalimbra {
namespace {

// Longer numerators or denominators would not fit beside an arrow.
constexpr std::size_t LONGEST_TERM = 15;

bool fitsALabel(const mpq_class& value) {
    return mpz_sizeinbase(value.get_num_mpz_t(), 10) <= LONGEST_TERM &&
           mpz_sizeinbase(value.get_den_mpz_t(), 10) <= LONGEST_TERM;
}

// "1,5 − 2i" rounded to 15 digits a part, for a number too long to write in full.
std::string roundedComplex(const mpq_class& real, const mpq_class& imaginary,
                           const NumberFormat& format) {
    const std::string minus{MINUS};
    std::string text = real != 0 || imaginary == 0 ? decimalText(real, format) : "";
    if (imaginary == 0) return text;
    const std::string term = decimalText(abs(imaginary), format) + "i";
    if (text.empty()) return (imaginary < 0 ? minus : "") + term;
    return text + (imaginary < 0 ? " " + minus + " " : " + ") + term;
}

// The number as the working writes it where it fits a label, else rounded: whether it is exact.
std::string labelText(const mpq_class& real, const mpq_class& imaginary, const std::string& exact,
                      const NumberFormat& format, bool& isExact) {
    isExact = fitsALabel(real) && fitsALabel(imaginary);
    return isExact ? exact : roundedComplex(real, imaginary, format);
}

}  // namespace

std::optional<TypedComplexOperation> typedComplexOperation(const ComplexOperationOutcome& found,
                                                           const NumberFormat& format) {
    const std::optional<TypedParts> parts = typedPartsOf(found, format);
    if (!parts || !parts->result) return std::nullopt;
    const auto& [real, imaginary] = *parts->result;
    // Only a record changed by hand holds parts beyond the doubles; such a one is not drawn.
    for (const double value : {parts->a.get_d(), parts->b.get_d(), parts->c.get_d(),
                               parts->d.get_d(), real.get_d(), imaginary.get_d()})
        if (!std::isfinite(value)) return std::nullopt;
    TypedComplexOperation operation;
    operation.first = {parts->a.get_d(), parts->b.get_d()};
    operation.second = {parts->c.get_d(), parts->d.get_d()};
    operation.result = {real.get_d(), imaginary.get_d()};
    operation.firstText = labelText(parts->a, parts->b, typedComplex(parts->a, parts->b, format),
                                    format, operation.firstExact);
    operation.secondText = labelText(parts->c, parts->d, typedComplex(parts->c, parts->d, format),
                                     format, operation.secondExact);
    operation.resultText =
        labelText(real, imaginary, resultText(*parts, format), format, operation.resultExact);
    operation.rounded = parts->rounded;
    return operation;
}

}  // namespace kalimbra
