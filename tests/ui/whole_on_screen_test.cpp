// Where a window goes so that it lies whole, frame included, within the screen's available area.
#include <gtest/gtest.h>

#include <ostream>

#include "ui/whole_on_screen.h"

namespace kalimbra {
namespace {

// A frame as openbox draws it by default: a title bar and thin borders.
const QMargins TITLED{1, 23, 1, 2};

// Checks where placedWhole puts a window of a wanted size and position, given its frame margins
// and the screen's available area. Each row of the table is one such call with its expected
// rectangle. The single test compares the result exactly, then adds the frame back and checks that
// the whole lies inside the area, so a wrong expected value in a row is caught too.
struct PlacementCase {
    const char* name;
    QRect wanted;
    QMargins frame;
    QRect available;
    QRect expected;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c) {
    // GoogleTest prints a failing parameter through this operator, so the report shows the row's
    // name and not its raw bytes.
    return out << c.name;
}

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, LiesWholeWithItsFrameAndMovesNoMoreThanNeeded) {
    const PlacementCase& c = GetParam();
    const QRect placed = placedWhole(c.wanted, c.frame, c.available);
    EXPECT_EQ(placed, c.expected);
    // The rectangles leave the frame out, so it is added back before the check. For the low
    // window, (1, 246) sized 900 x 520 becomes (0, 223) sized 902 x 545. QRect's bottom is top +
    // height - 1, here 767, the last row of a 768 high screen.
    const QRect framed = placed.marginsAdded(c.frame);
    EXPECT_TRUE(c.available.contains(framed))
        << "frame from (" << framed.left() << ", " << framed.top() << ") to (" << framed.right()
        << ", " << framed.bottom() << ")";
}

// Expected values are written as sums to show which edge decides. Margins read left, top, right,
// bottom. The low window has its bottom at 768 - 2 - 520 = 246, two pixels above the wanted 248,
// and its left at 1 for the border. A window too large for the area loses size: 800 - 2 = 798 wide
// and 600 - 25 = 575 high. The second screen starts at x = 1024, so its right edge counts from
// there: 1024 + 1280 - 1 - 900 = 1403.
INSTANTIATE_TEST_SUITE_P(
    WholeOnScreen, Placement,
    ::testing::Values(PlacementCase{.name = "inside_stays",
                                    .wanted = {60, 80, 900, 600},
                                    .frame = TITLED,
                                    .available = {0, 0, 1024, 768},
                                    .expected = {60, 80, 900, 600}},
                      // Centred over a window in the bottom left corner, the frame's bottom edge is
                      // what crosses the screen's.
                      PlacementCase{.name = "low_over_the_bottom_left_window_rises_by_its_frame",
                                    .wanted = {-20, 248, 900, 520},
                                    .frame = TITLED,
                                    .available = {0, 0, 1024, 768},
                                    .expected = {1, 768 - 2 - 520, 900, 520}},
                      PlacementCase{.name = "past_the_right_edge_comes_left",
                                    .wanted = {300, 100, 900, 600},
                                    .frame = TITLED,
                                    .available = {0, 0, 1024, 768},
                                    .expected = {1024 - 1 - 900, 100, 900, 600}},
                      PlacementCase{.name = "above_the_top_comes_down_below_a_panel",
                                    .wanted = {50, 10, 900, 600},
                                    .frame = TITLED,
                                    .available = {0, 30, 1024, 738},
                                    .expected = {50, 30 + 23, 900, 600}},
                      PlacementCase{.name = "taller_than_the_screen_shrinks_to_it",
                                    .wanted = {0, 0, 900, 600},
                                    .frame = TITLED,
                                    .available = {0, 0, 800, 600},
                                    .expected = {1, 23, 800 - 2, 600 - 25}},
                      PlacementCase{.name = "without_a_frame_fills_the_screen_at_most",
                                    .wanted = {-100, -100, 1200, 900},
                                    .frame = {},
                                    .available = {0, 0, 1024, 768},
                                    .expected = {0, 0, 1024, 768}},
                      PlacementCase{.name = "on_a_second_screen",
                                    .wanted = {1900, 700, 900, 600},
                                    .frame = TITLED,
                                    .available = {1024, 0, 1280, 1024},
                                    .expected = {1024 + 1280 - 1 - 900, 1024 - 2 - 600, 900, 600}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kalimbra
