// Where the pieces of a printed journal go: a calculation whole on a page when it fits on one,
// flowing from page to page when it does not, headings never left at the foot of a page.
#include "printout/pagination.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace kalimbra {
namespace {

// Whole numbers, which a double holds exactly, so the expected tops can be compared with plain
// equality.
constexpr double PAGE = 100;
constexpr double GAP = 5;

// Section -1 belongs to no calculation. It still counts as a section of its own, so titles follow
// each other without a gap and the gap comes before section 0.
PrintPiece title(double height) {
    return {height, -1, false};
}
PrintPiece line(int section, double height) {
    return {height, section, false};
}
// The true binds the piece to the next one of its section. After two lines of 40, a heading of 15
// would end at 95 and fit on a page of 100, but the line of 30 after it would not, so both go to
// the next page.
PrintPiece heading(int section, double height) {
    return {height, section, true};
}

struct LayoutCase {
    const char* name;
    std::vector<PrintPiece> pieces;
    // One place for each piece, in the same order: the page, counted from 0, then the top measured
    // from the head of that page.
    std::vector<PiecePlace> places;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class Pagination : public testing::TestWithParam<LayoutCase> {};

// A calculation taller than a page, traced: 10 + 3 × 40 = 130 is over 100, so it leaves the
// title's page and starts page 1 at 0. Its lines lie at 10 and 50, the third would end at 130 and
// goes to page 2, and the next calculation follows there at 40 + 5 = 45.
TEST_P(Pagination, PlacesEachPiece) {
    EXPECT_EQ(paginate(GetParam().pieces, PAGE, GAP), GetParam().places);
}

// The first full case adds up as 8 + 2 = 10 for the titles, 15 after the gap, 35 after the
// heading, 65 after the line and 70 after the second gap. The limit is inclusive: 60 + 5 + 35 =
// 100 stays on the page, while 60 + 5 + 38 = 103 goes over and drops its gap.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Pagination,
    testing::Values(
        LayoutCase{"Nothing", {}, {}},
        LayoutCase{"EachCalculationBelowTheLastAfterAGap",
                   {title(8), title(2), heading(0, 20), line(0, 30), line(1, 25)},
                   {{0, 0}, {0, 8}, {0, 15}, {0, 35}, {0, 70}}},
        LayoutCase{"ACalculationThatFitsOnlyOnAFreshPageStartsOne",
                   {title(10), heading(0, 20), line(0, 30), heading(1, 10), line(1, 30)},
                   {{0, 0}, {0, 15}, {0, 35}, {1, 0}, {1, 10}}},
        LayoutCase{"TheGapIsNeverAtTheTopOfAPage",
                   {line(0, 60), line(1, 38), line(2, 30)},
                   {{0, 0}, {1, 0}, {1, 43}}},
        LayoutCase{"ACalculationEndingExactlyAtThePageFootStaysThere",
                   {line(0, 60), line(1, 35)},
                   {{0, 0}, {0, 65}}},
        LayoutCase{"ACalculationTallerThanAPageStartsAPageAndFlows",
                   {title(10), heading(0, 10), line(0, 40), line(0, 40), line(0, 40), line(1, 10)},
                   {{0, 0}, {1, 0}, {1, 10}, {1, 50}, {2, 0}, {2, 45}}},
        LayoutCase{"AHeadingGoesOverWithWhatFollowsIt",
                   {line(0, 40), line(0, 40), heading(0, 15), line(0, 30)},
                   {{0, 0}, {0, 40}, {1, 0}, {1, 15}}},
        LayoutCase{"HeadingsBoundInARowGoOverTogether",
                   {line(0, 60), heading(0, 10), heading(0, 10), line(0, 30)},
                   {{0, 0}, {1, 0}, {1, 10}, {1, 20}}},
        LayoutCase{"APieceTallerThanAPageHasAPageOfItsOwn",
                   {title(10), line(0, 10), line(0, 150), line(0, 10), line(1, 10)},
                   {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 15}}},
        LayoutCase{
            "ATitleTallerThanAPageHasAPageOfItsOwn", {title(120), line(0, 10)}, {{0, 0}, {1, 0}}}),
    [](const auto& info) { return std::string{info.param.name}; });

// Lengths that are not lengths stand for nothing, so that no top is negative or undefined.
TEST(PaginationTest, UnreadableLengthsCountAsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The heights -5 and NaN and the gap -3 all count as 0, so the three pieces share the same
    // top. NaN needs care because a comparison such as NaN < 0 is false and would let it through.
    EXPECT_EQ(paginate({line(0, -5), line(0, nan), line(1, 10)}, PAGE, -3),
              (std::vector<PiecePlace>{{0, 0}, {0, 0}, {0, 0}}));
    // A page height of NaN counts as 0, which makes both pieces taller than the page, and each
    // gets a page of its own.
    EXPECT_EQ(paginate({line(0, 10), line(1, 10)}, nan, GAP),
              (std::vector<PiecePlace>{{0, 0}, {1, 0}}));
}

struct CountCase {
    std::vector<PiecePlace> places;
    int pages;
};

// The count is one more than the last page index: a last piece on page 2 makes 3 pages. A journal
// without pieces still counts as one page.
TEST(PaginationTest, CountsThePagesFilled) {
    for (const CountCase& c : {CountCase{{}, 1}, CountCase{{{0, 0}, {0, 40}}, 1},
                               CountCase{{{0, 0}, {1, 0}, {2, 0}, {2, 30}}, 3}})
        EXPECT_EQ(pageCount(c.places), c.pages);
}

// Both numbers count from one here, unlike the page of a PiecePlace, where the first page is 0.
TEST(PaginationTest, NamesAPageAmongAllCountingFromOne) {
    EXPECT_EQ(pageLabel(1, 1), "page 1 / 1");
    EXPECT_EQ(pageLabel(2, 5), "page 2 / 5");
    EXPECT_EQ(pageLabel(12, 12), "page 12 / 12");
}

// A journal of random calculations: a title, then sections of lines and bound headings, some
// empty, a few taller than a page.
std::vector<PrintPiece> randomJournal(std::mt19937& random, double page) {
    std::uniform_int_distribution<int> count(0, 8);
    // Two ordinary pieces stay under 0.9 of a page, while three may pass it, so page breaks fall
    // at varied points.
    std::uniform_real_distribution<double> share(0, 0.45);
    std::bernoulli_distribution bound(0.35);
    std::bernoulli_distribution empty(0.05);
    std::bernoulli_distribution huge(0.03);
    const auto height = [&] {
        // Written 0.0 and not 0, since both returns of the lambda must have the same type, double.
        if (empty(random)) return 0.0;
        return (huge(random) ? 1.5 : share(random)) * page;
    };
    std::vector<PrintPiece> pieces;
    // Counts from 0 to 8 taken modulo 3 give none, one or two titles with equal chance. Titles may
    // be bound too, so runs are also tested outside the calculations.
    for (int i = count(random) % 3; i > 0; --i) pieces.push_back({height(), -1, bound(random)});
    // May be 0; without titles either, the journal is empty and the test has to allow for that.
    // Sections that do exist have 1 to 9 pieces.
    const int sections = count(random);
    for (int section = 0; section < sections; ++section)
        for (int i = 1 + count(random); i > 0; --i)
            pieces.push_back({height(), section, bound(random)});
    return pieces;
}

// The heights of pieces [first, end) stacked, summed as they would be laid.
double stacked(const std::vector<PrintPiece>& pieces, std::size_t first, std::size_t end) {
    double total = 0;
    for (std::size_t i = first; i < end; ++i) total += pieces[i].height;
    return total;
}

// The end of the run of pieces from `first` bound by keepWithNext.
std::size_t boundRunEnd(const std::vector<PrintPiece>& pieces, std::size_t first) {
    // The last piece of the run need not be bound itself: for bound, bound, free in one section,
    // the run from 0 ends at 3. A bound piece at the end of its section binds nothing beyond it.
    std::size_t last = first;
    while (last + 1 < pieces.size() && pieces[last].keepWithNext &&
           pieces[last + 1].section == pieces[last].section)
        ++last;
    return last + 1;
}

TEST(PaginationTest, RandomJournalsAreLaidOutSoundly) {
    // A fixed seed, so a failing trial comes back on the next run. The standard fixes the numbers
    // of mt19937 but not those of the distributions, so another standard library may draw other
    // journals.
    std::mt19937 random{20261214};
    std::uniform_real_distribution<double> pageHeight(100, 800);
    std::uniform_real_distribution<double> gapHeight(0, 20);
    for (int trial = 0; trial < 400; ++trial) {
        const double page = pageHeight(random);
        const double gap = gapHeight(random);
        const std::vector<PrintPiece> pieces = randomJournal(random, page);
        SCOPED_TRACE("trial " + std::to_string(trial));
        const std::vector<PiecePlace> places = paginate(pieces, page, gap);
        ASSERT_EQ(places.size(), pieces.size());
        // front() on an empty vector is undefined, so this has to come before the check of the
        // first place.
        if (pieces.empty()) continue;
        EXPECT_EQ(places.front(), (PiecePlace{0, 0}));
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const PrintPiece& piece = pieces[i];
            const PiecePlace& at = places[i];
            EXPECT_GE(at.top, 0);
            if (piece.height > page) {
                EXPECT_EQ(at.top, 0) << "piece " << i << " taller than a page";
                if (i + 1 < pieces.size()) {
                    // Even a piece of height 0 may not share the page of one that is too tall.
                    EXPECT_GT(places[i + 1].page, at.page);
                }
            } else {
                EXPECT_LE(at.top + piece.height, page) << "piece " << i;
            }
            if (i + 1 == pieces.size()) continue;
            const PiecePlace& next = places[i + 1];
            const bool sameSection = pieces[i + 1].section == piece.section;
            if (next.page == at.page) {
                // In order, never overlapping; a gap before each calculation but the first.
                EXPECT_EQ(next.top, at.top + piece.height + (sameSection ? 0 : gap))
                    << "piece " << i + 1;
            } else {
                EXPECT_EQ(next.page, at.page + 1) << "no page left blank, piece " << i + 1;
                EXPECT_EQ(next.top, 0) << "piece " << i + 1 << " first on its page";
            }
            if (piece.keepWithNext && sameSection && next.page != at.page) {
                // A bound pair may be parted only when its whole run is too tall for a page. The
                // run is therefore measured from its first piece, not from this one: on a page of
                // 100, bound pieces of 30, 40 and 50 make 120 and may be split, while three of 30
                // make 90 and may not.
                std::size_t runStart = i;
                while (runStart > 0 && pieces[runStart - 1].keepWithNext &&
                       pieces[runStart - 1].section == piece.section)
                    --runStart;
                EXPECT_GT(stacked(pieces, runStart, boundRunEnd(pieces, runStart)), page)
                    << "piece " << i << " bound to the next, left at the foot of a page";
            }
        }
        // Each calculation whole on one page when it fits on one, else from the top of one.
        for (std::size_t first = 0, end = 0; first < pieces.size(); first = end) {
            end = first + 1;
            while (end < pieces.size() && pieces[end].section == pieces[first].section) ++end;
            // The gap is left out, since a calculation that starts a page has none above it.
            const bool fits = stacked(pieces, first, end) <= page;
            if (fits) {
                // Comparing the two ends is enough, because the checks above let the page stay or
                // grow by one from piece to piece.
                EXPECT_EQ(places[end - 1].page, places[first].page)
                    << "section " << pieces[first].section << " split";
            } else {
                EXPECT_EQ(places[first].top, 0) << "section " << pieces[first].section;
            }
        }
    }
}

}  // namespace
}  // namespace kalimbra
