// Where each piece of a printed journal goes: which page, how far down, so that a calculation and
// its picture are never split across a page when they fit on one.
#pragma once

#include <string>
#include <vector>

namespace kalimbra {

/// One piece of the document, in the order it is printed, with its height as laid out.
struct PrintPiece {
    double height = 0;
    /// The calculation the piece belongs to (its index in the handout); the title's pieces
    /// belong to none (-1).
    int section = -1;
    /// Never the last piece of a page when a piece of the same calculation follows (a heading,
    /// the « Démarche » heading).
    bool keepWithNext = false;
};

/// Where a piece is printed: its page (from 0) and its top, measured from the top of the page's
/// printable area.
struct PiecePlace {
    int page = 0;
    double top = 0;
    friend bool operator==(const PiecePlace&, const PiecePlace&) = default;
};

/// The place of every piece on pages whose printable area is `pageHeight` high, with `gap`
/// between two calculations. A calculation that fits on one page but not on what is left of the
/// current one starts a new page; one taller than a page starts on a new page and flows from
/// page to page, never leaving a keepWithNext piece last on a page. A piece taller than a page
/// has a page of its own (the painter scales it down).
std::vector<PiecePlace> paginate(const std::vector<PrintPiece>& pieces, double pageHeight,
                                 double gap);

/// The number of pages the places fill (at least 1).
int pageCount(const std::vector<PiecePlace>& places);

/// « page 2 / 5 ».
std::string pageLabel(int page, int pages);

}  // namespace kalimbra
