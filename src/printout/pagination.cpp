// Laying the pieces of a printed journal on pages. The pieces of one calculation follow each
// other with no space between them (the painter puts what space it wants into their heights);
// a calculation stands `gap` below what precedes it on its page, never at a page's top.
#include "printout/pagination.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace kalimbra {

namespace {

// A height, gap or page as a length: what is not a number or below zero counts as nothing, so
// that no top is ever negative and every comparison below means what it says.
double lengthOf(double value) {
    return std::isnan(value) || value < 0 ? 0 : value;
}

class Layout {
  public:
    Layout(const std::vector<PrintPiece>& pieces, double pageHeight, double gap)
        : pieces_(pieces),
          pageHeight_(lengthOf(pageHeight)),
          gap_(lengthOf(gap)),
          places_(pieces.size()) {}

    std::vector<PiecePlace> run() {
        for (std::size_t first = 0; first < pieces_.size();) {
            std::size_t end = first + 1;
            while (end < pieces_.size() && pieces_[end].section == pieces_[first].section) ++end;
            placeCalculation(first, end);
            first = end;
        }
        return std::move(places_);
    }

  private:
    const std::vector<PrintPiece>& pieces_;
    double pageHeight_;
    double gap_;
    std::vector<PiecePlace> places_;
    int page_ = 0;
    double bottom_ = 0;  // where the next piece would go on page_
    bool pageEmpty_ = true;

    double height(std::size_t i) const { return lengthOf(pieces_[i].height); }

    // Where pieces [first, end) would end, stacked from `top`: summed as they are placed, so
    // that what is found to fit does fit once placed.
    double bottomOf(std::size_t first, std::size_t end, double top) const {
        for (std::size_t i = first; i < end; ++i) top += height(i);
        return top;
    }

    bool fitsOnAPage(std::size_t first, std::size_t end) const {
        return bottomOf(first, end, 0) <= pageHeight_;
    }

    void startPage() {
        if (pageEmpty_) return;
        ++page_;
        bottom_ = 0;
        pageEmpty_ = true;
    }

    void place(std::size_t i) {
        places_[i] = {page_, bottom_};
        bottom_ += height(i);
        pageEmpty_ = false;
    }

    void placeCalculation(std::size_t first, std::size_t end) {
        if (fitsOnAPage(first, end)) {
            const double top = pageEmpty_ ? 0 : bottom_ + gap_;
            if (bottomOf(first, end, top) <= pageHeight_) {
                bottom_ = top;
            } else {
                startPage();
            }
            for (std::size_t i = first; i < end; ++i) place(i);
            return;
        }
        startPage();
        for (std::size_t i = first; i < end;) {
            const std::size_t glued = gluedEnd(i, end);
            placeGlued(i, glued);
            i = glued;
        }
    }

    // The end of the run from `first` that a keepWithNext piece binds to what follows it.
    std::size_t gluedEnd(std::size_t first, std::size_t end) const {
        std::size_t last = first;
        while (last + 1 < end && pieces_[last].keepWithNext) ++last;
        return last + 1;
    }

    // Pieces [first, end) that must share a page: here, or at the top of the next one; when
    // they cannot share any, they fill page after page as they come. A piece taller than a page
    // starts one and leaves nothing below it: whatever follows overflows it.
    void placeGlued(std::size_t first, std::size_t end) {
        if (bottomOf(first, end, bottom_) > pageHeight_ && fitsOnAPage(first, end)) startPage();
        for (std::size_t i = first; i < end; ++i) {
            if (bottomOf(i, i + 1, bottom_) > pageHeight_) startPage();
            place(i);
        }
    }
};

}  // namespace

std::vector<PiecePlace> paginate(const std::vector<PrintPiece>& pieces, double pageHeight,
                                 double gap) {
    return Layout{pieces, pageHeight, gap}.run();
}

int pageCount(const std::vector<PiecePlace>& places) {
    int last = 0;
    for (const PiecePlace& place : places) last = std::max(last, place.page);
    return last + 1;
}

// `page` counts from 1, as the reader does: the painter writes pageLabel(index + 1, count).
std::string pageLabel(int page, int pages) {
    return "page " + std::to_string(page) + " / " + std::to_string(pages);
}

}  // namespace kalimbra
