// Checked 16-bit arithmetic: exact results in range, Overflow outside.
#include <gtest/gtest.h>

#include "core/failure.h"
#include "core/integer16.h"

namespace kalimbra {
namespace {

// Runs the checked operations at and just past the ends of the range -32768 to 32767; a Failure of
// another kind, or none, counts as no overflow.
bool overflows(auto&& operation) {
    try {
        operation();
    } catch (const Failure& failure) {
        return failure.kind == FailureKind::Overflow;
    }
    return false;
}

TEST(Integer16, ExactResultsInRange) {
    EXPECT_EQ(multiply16(100, 300), 30000);
    EXPECT_EQ(add16(32766, 1), 32767);
    EXPECT_EQ(subtract16(-32767, 1), -32768);
    EXPECT_EQ(negate16(32767), -32767);
    EXPECT_EQ(multiply16(-128, 256), -32768);
}

TEST(Integer16, OverflowNeverWraps) {
    EXPECT_TRUE(overflows([] { multiply16(200, 200); }));
    // The range has no 32768, so its smallest value has no negation; the product with -1 below
    // meets the same limit.
    EXPECT_TRUE(overflows([] { negate16(-32768); }));
    EXPECT_TRUE(overflows([] { add16(32767, 1); }));
    EXPECT_TRUE(overflows([] { subtract16(-32768, 1); }));
    EXPECT_TRUE(overflows([] { multiply16(-32768, -1); }));
}

}  // namespace
}  // namespace kalimbra
