// The worked solution of each kind of calculation; workingOf chooses among them.
#pragma once

#include <string>
#include <vector>

#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

using WorkingLines = std::vector<std::string>;

// Each takes the whole outcome for its ending and question, and the kind's own findings.
WorkingLines firstDegreeWorking(const Outcome& outcome, const FirstDegreeOutcome& found,
                                const NumberFormat& format);
WorkingLines secondDegreeWorking(const Outcome& outcome, const SecondDegreeOutcome& found,
                                 const NumberFormat& format);
WorkingLines sumProductWorking(const Outcome& outcome, const SumProductOutcome& found,
                               const NumberFormat& format);
// May come back empty: when the count of unknowns is outside 2 to 6, when the ending is
// Unfinished, or when an Answered, NoSolution or InfinitelyMany outcome holds a matrix of the
// wrong shape or with an unreadable entry. An Overflow ending gives the elimination and a closing
// sentence if the matrix can be read, else one sentence about the last equation typed.
WorkingLines linearSystemWorking(const Outcome& outcome, const LinearSystemOutcome& found,
                                 const NumberFormat& format);
WorkingLines complexOperationWorking(const Outcome& outcome, const ComplexOperationOutcome& found,
                                     const NumberFormat& format);
// Has at least one line: an ending other than Answered gives a single sentence, as does an
// answered z = 0.
WorkingLines modulusArgumentWorking(const Outcome& outcome, const ModulusArgumentOutcome& found,
                                    const NumberFormat& format);
WorkingLines satelliteWorking(const Outcome& outcome, const SatelliteOutcome& found,
                              const NumberFormat& format);
WorkingLines combustionWorking(const Outcome& outcome, const CombustionOutcome& found,
                               const NumberFormat& format);
WorkingLines elementLookupWorking(const Outcome& outcome, const ElementLookupOutcome& found,
                                  const NumberFormat& format);

}  // namespace kalimbra
