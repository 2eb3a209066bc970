// The page arithmetic every picture shares: boxes, colour contrast, label widths.
#include <gtest/gtest.h>

#include "picture/figure.h"

namespace kalimbra {
namespace {

TEST(ContrastRatio, SpansOneToTwentyOneAndIsSymmetric) {
    const Colour black{0, 0, 0};
    const Colour white{255, 255, 255};
    EXPECT_NEAR(contrastRatio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(white, black), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(white, white), 1.0, 1e-9);
}

TEST(ContrastRatio, PutsTheGreysEitherSideOfFourAndAHalfOnWhite) {
    // #767676 is the lightest grey that passes on white, #777777 the first that fails.
    const Colour white{255, 255, 255};
    EXPECT_GE(contrastRatio({0x76, 0x76, 0x76}, white), 4.5);
    EXPECT_LT(contrastRatio({0x77, 0x77, 0x77}, white), 4.5);
}

TEST(PageBox, OverlapsOnlyWhereTheyShareMoreThanAnEdge) {
    const PageBox box{10, 10, 20, 10};
    EXPECT_TRUE(box.overlaps({29, 19, 5, 5}));
    EXPECT_FALSE(box.overlaps({30, 10, 5, 5}));   // side by side
    EXPECT_FALSE(box.overlaps({10, 20, 20, 5}));  // one above the other
    EXPECT_TRUE(box.overlaps({0, 0, 100, 100}));  // inside the other
    EXPECT_TRUE(box.contains({30, 20}));
    EXPECT_FALSE(box.contains({30.5, 20}));
}

TEST(LabelWidth, CountsCharactersNotBytes) {
    EXPECT_DOUBLE_EQ(labelWidth("π/4", 10), labelWidth("a/4", 10));
    EXPECT_DOUBLE_EQ(labelWidth("−3", 10), 2 * LABEL_EM * 10);
    EXPECT_DOUBLE_EQ(labelWidth("", 10), 0);
}

TEST(Label, ReadsItsRunsInOrder) {
    Label label;
    label.runs = {{"CO", TextRun::Position::Normal},
                  {"2", TextRun::Position::Subscript},
                  {" + H", TextRun::Position::Normal}};
    EXPECT_EQ(label.text(), "CO2 + H");
}

}  // namespace
}  // namespace kalimbra
