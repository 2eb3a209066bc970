// The contents of a printed journal, from the records and their worked solutions.
#include "printout/handout.h"

namespace kalimbra {

Handout handoutOf(const std::vector<CalculationRecord>&, const NumberFormat&,
                  const std::function<std::string(const std::string& when)>&, const std::string&) {
    return {};
}

}  // namespace kalimbra
