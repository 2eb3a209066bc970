#include "working/complex_result.h"

#include <cmath>

#include "working/complex_text.h"

namespace kalimbra {

std::optional<TypedComplexOperation> typedComplexOperation(const ComplexOperationOutcome& found,
                                                           const NumberFormat& format) {
    const std::optional<TypedParts> parts = typedPartsOf(found, format);
    if (!parts || !parts->result) return std::nullopt;
    const auto& [real, imaginary] = *parts->result;
    // Only a record changed by hand holds parts beyond the doubles; such a one is not drawn.
    for (const double value : {parts->a.get_d(), parts->b.get_d(), parts->c.get_d(),
                               parts->d.get_d(), real.get_d(), imaginary.get_d()})
        if (!std::isfinite(value)) return std::nullopt;
    return TypedComplexOperation{{parts->a.get_d(), parts->b.get_d()},
                                 {parts->c.get_d(), parts->d.get_d()},
                                 {real.get_d(), imaginary.get_d()},
                                 typedComplex(parts->a, parts->b, format),
                                 typedComplex(parts->c, parts->d, format),
                                 resultText(*parts, format),
                                 parts->rounded};
}

}  // namespace kalimbra
