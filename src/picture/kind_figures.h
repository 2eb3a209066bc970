// The picture of each kind of calculation, one file each; figureOf chooses among them.
#pragma once

#include <optional>

#include "core/number_format.h"
#include "core/outcome.h"
#include "picture/figure.h"

namespace kalimbra {

// Each function takes the way a calculation ended, its outcome and the number format, and may
// return no figure. Where an answer exists but cannot be drawn, as with a number too large for the
// plane, the result can be a figure holding only a note.
std::optional<Figure> complexOperationFigure(Ending ending, const ComplexOperationOutcome& found,
                                             const NumberFormat& format);
std::optional<Figure> modulusArgumentFigure(Ending ending, const ModulusArgumentOutcome& found,
                                            const NumberFormat& format);
std::optional<Figure> satelliteFigure(Ending ending, const SatelliteOutcome& found,
                                      const NumberFormat& format);
// Also draws a lookup without a match, when it ended as Answered or NoSolution.
std::optional<Figure> elementLookupFigure(Ending ending, const ElementLookupOutcome& found,
                                          const NumberFormat& format);
std::optional<Figure> combustionFigure(Ending ending, const CombustionOutcome& found,
                                       const NumberFormat& format);

}  // namespace kalimbra
