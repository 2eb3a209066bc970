// A piece made from a record is what its maker returns, or nothing when the maker throws.
#include "core/made_from_record.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/failure.h"

namespace kalimbra {
namespace {

TEST(MadeFromRecordTest, IsWhatTheMakerReturns) {
    EXPECT_EQ(madeFromRecord([] { return std::string{"Démarche"}; }), "Démarche");
    // A maker that may return nothing gives its own optional, not an optional of it.
    const std::optional<int> none = madeFromRecord([] { return std::optional<int>{}; });
    EXPECT_FALSE(none);
    EXPECT_EQ(madeFromRecord([] { return std::optional<int>{7}; }), 7);
}

TEST(MadeFromRecordTest, IsNothingWhenTheMakerThrows) {
    EXPECT_FALSE(madeFromRecord([]() -> std::vector<std::string> {
        throw std::invalid_argument{"not a whole number in decimal"};
    }));
    EXPECT_FALSE(madeFromRecord([]() -> std::optional<int> { throw std::length_error{"long"}; }));
    EXPECT_FALSE(madeFromRecord([]() -> int { throw Failure{FailureKind::Overflow}; }));
}

}  // namespace
}  // namespace kalimbra
