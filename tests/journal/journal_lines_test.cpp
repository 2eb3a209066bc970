// A record survives its JSON line whatever its texts hold; a line that is not a record is refused.
#include <gtest/gtest.h>

#include "journal/journal_lines.h"

namespace kalimbra {
namespace {

TEST(JournalLinesTest, RecordComesBackFromItsLine) {
    const CalculationRecord record{
        "2026-12-14T05:02:03+01:00",
        {},
        "Physique",
        "Vitesse",
        "computeSpeed",
        {JournalStep::question("Comment s'appelle votre satellite ?", "Jean \"d'Arc\"\\ <b>é</b>"),
         JournalStep::question("Encore ?", ""), JournalStep::message("ligne 1\nligne 2\t😀")}};
    const QByteArray line = toJournalLine(record);
    EXPECT_FALSE(line.contains('\n'));
    EXPECT_EQ(fromJournalLine(line), record);
}

TEST(JournalLinesTest, UnknownFieldsAreIgnored) {
    const auto record = fromJournalLine(
        R"({"when":"w","calculation":"c","steps":[{"message":"m","colour":"red"}],"extra":[1]})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->window, "");
    EXPECT_EQ(record->action, "");
    EXPECT_EQ(record->steps, std::vector<JournalStep>{JournalStep::message("m")});
}

class NotARecord : public testing::TestWithParam<const char*> {};

TEST_P(NotARecord, IsRefused) {
    EXPECT_FALSE(fromJournalLine(QByteArrayView(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NotARecord,
    testing::Values("", "{", "[]", "\"text\"", "\x89PNG\r\n\x1a",
                    R"({"when":"w","calculation":"c","steps":[{"message":"m"}])",
                    R"({"calculation":"c","steps":[]})",
                    R"({"when":1,"calculation":"c","steps":[]})",
                    R"({"when":"w","calculation":"c","steps":{}})",
                    R"({"when":"w","calculation":"c","steps":[{"question":"q"}]})",
                    R"({"when":"w","calculation":"c","steps":[{"question":"q","answer":2}]})",
                    R"({"when":"w","calculation":"c","steps":["m"]})"));

}  // namespace
}  // namespace kalimbra
