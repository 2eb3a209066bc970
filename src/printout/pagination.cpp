// Laying the pieces of a printed journal on pages.
#include "printout/pagination.h"

namespace kalimbra {

std::vector<PiecePlace> paginate(const std::vector<PrintPiece>&, double, double) {
    return {};
}

int pageCount(const std::vector<PiecePlace>&) {
    return 1;
}

std::string pageLabel(int, int) {
    return {};
}

}  // namespace kalimbra
