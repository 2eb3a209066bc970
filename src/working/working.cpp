// The worked solution chosen by the kind of calculation.
#include "working/working.h"

#include <variant>

#include "working/kind_workings.h"

namespace kalimbra {
namespace {

// Picks the writer of the working from the type of result held in the outcome's variant. workingOf
// builds this visitor for one call, and std::visit selects the overload that matches the stored
// alternative. Each overload passes on the whole outcome as well, because the writers also need
// how the calculation ended. The visitor holds references only, so it must not outlive the
// arguments of workingOf. A new alternative in the variant needs an overload here.
struct ByKind {
    const Outcome& outcome;
    const NumberFormat& format;

    WorkingLines operator()(const FirstDegreeOutcome& found) const {
        return firstDegreeWorking(outcome, found, format);
    }
    WorkingLines operator()(const SecondDegreeOutcome& found) const {
        return secondDegreeWorking(outcome, found, format);
    }
    WorkingLines operator()(const SumProductOutcome& found) const {
        return sumProductWorking(outcome, found, format);
    }
    WorkingLines operator()(const LinearSystemOutcome& found) const {
        return linearSystemWorking(outcome, found, format);
    }
    WorkingLines operator()(const ComplexOperationOutcome& found) const {
        return complexOperationWorking(outcome, found, format);
    }
    WorkingLines operator()(const ModulusArgumentOutcome& found) const {
        return modulusArgumentWorking(outcome, found, format);
    }
    WorkingLines operator()(const SatelliteOutcome& found) const {
        return satelliteWorking(outcome, found, format);
    }
    WorkingLines operator()(const CombustionOutcome& found) const {
        return combustionWorking(outcome, found, format);
    }
    WorkingLines operator()(const ElementLookupOutcome& found) const {
        return elementLookupWorking(outcome, found, format);
    }
};

}  // namespace

std::vector<std::string> workingOf(const Outcome& outcome, const NumberFormat& format) {
    // Checked before the visit, so a calculation left midway gives no lines whatever its kind.
    if (outcome.ending == Ending::Unfinished) return {};
    return std::visit(ByKind{outcome, format}, outcome.found);
}

}  // namespace kalimbra
