// What a printed journal holds: each calculation recorded as the journal keeps it, with its
// heading, its dialogue as it happened and its worked solution.
#include "printout/handout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "scripted/recorded_calculation.h"
#include "working/working.h"

namespace kalimbra {
namespace {

// Already written out as text, so the title test can expect "Exporté le 14/12/2026 à 15:10" with
// no formatting on the way.
constexpr const char* EXPORTED_AT = "14/12/2026 à 15:10";

// Stands for the locale's writing of a time: anything but the time as kept.
std::string shownWhen(const std::string& when) {
    // A time kept as "2026-12-14T05:02:03+01:00" comes back in square brackets, so a heading that
    // copied the kept time without calling this function would fail the comparison.
    return "[" + when + "]";
}

struct RecordCase {
    const char* action;
    // Given to the calculation in this order. An empty string is still an answer in its place, as
    // the third one of computeEnergies, and becomes a question with nothing after it.
    std::vector<std::string> answers;
    const char* window;
};

void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.action << " in " << c.window;
}

// The recording is made without a window, so the window is put on the finished record. That gives
// the heading its middle part; tests that call recordedCalculation directly get a heading of two
// parts.
CalculationRecord recorded(const RecordCase& c) {
    CalculationRecord record = recordedCalculation(c.action, c.answers, FRENCH_FORMAT);
    record.window = c.window;
    return record;
}

// Compares only the first steps.size() lines, so a caller that cares about what follows the
// dialogue must check the number of lines itself. The ASSERT below guards the indexing, but it
// leaves this helper alone: the calling test goes on after it and needs its own check before it
// reads further lines.
void expectDialogue(const HandoutSection& section, const CalculationRecord& record) {
    ASSERT_GE(section.lines.size(), record.steps.size());
    for (std::size_t i = 0; i < record.steps.size(); ++i) {
        const DialogLine& step = record.steps[i];
        const HandoutLine& line = section.lines[i];
        SCOPED_TRACE("step " + std::to_string(i));
        if (step.kind == DialogLine::Kind::Ask) {
            EXPECT_EQ(line.kind, HandoutLine::Kind::Question);
            EXPECT_EQ(line.answer, step.answer);
        } else {
            // A message and a question left unanswered both have an empty answer, so the kind is
            // what tells them apart here.
            EXPECT_EQ(line.kind, HandoutLine::Kind::Message);
            EXPECT_EQ(line.answer, "");
        }
        EXPECT_EQ(line.text, step.text);
    }
}

class HandoutOfRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(HandoutOfRecord, HoldsItsHeadingDialogueAndWorking) {
    const CalculationRecord record = recorded(GetParam());
    // The expected solution comes from workingOf itself, with the same outcome and format as the
    // handout. The test thus checks where the lines go and that they are unchanged, not whether
    // the mathematics is right.
    const std::vector<std::string> working = workingOf(*record.outcome, FRENCH_FORMAT);
    // With no working there would be no heading for it either, and the counts below would be
    // wrong; such records have their own test.
    ASSERT_FALSE(working.empty());
    const Handout handout = handoutOf({record}, FRENCH_FORMAT, shownWhen, EXPORTED_AT);
    ASSERT_EQ(handout.sections.size(), 1u);
    const HandoutSection& section = handout.sections.front();
    EXPECT_EQ(section.heading,
              shownWhen(record.when) + " — " + GetParam().window + " — " + record.calculation);
    expectDialogue(section, record);
    // Dialogue, one heading, then the working, with nothing else between or after. With 4 steps
    // and 3 lines of working that makes 8 lines: the heading at index 4 and the working at 5 to 7.
    // The exact count must be asserted before those indexes are used.
    ASSERT_EQ(section.lines.size(), record.steps.size() + 1 + working.size());
    const HandoutLine& workingHeading = section.lines[record.steps.size()];
    EXPECT_EQ(workingHeading.kind, HandoutLine::Kind::WorkingHeading);
    EXPECT_EQ(workingHeading.text, "Démarche");
    for (std::size_t i = 0; i < working.size(); ++i) {
        const HandoutLine& line = section.lines[record.steps.size() + 1 + i];
        EXPECT_EQ(line.kind, HandoutLine::Kind::Working);
        EXPECT_EQ(line.text, working[i]);
    }
}

// One of each window, a message written over several lines, a question left unanswered.
INSTANTIATE_TEST_SUITE_P(
    EachWindow, HandoutOfRecord,
    testing::Values(RecordCase{"solveSecondDegree", {"2", "-3", "-2"}, "Math"},
                    RecordCase{"addComplex", {"1", "2", "3", "4"}, "Math"},
                    RecordCase{"solveSystem2", {"1;2;3", "3;-1;1"}, "Math"},
                    RecordCase{"computeEnergies", {"1000", "7000", ""}, "Physique"},
                    RecordCase{"balanceHydrocarbonCombustion", {"1", "4"}, "Chimie"}));

// Spaces and line breaks as the calculation showed them, an answer left empty as none.
TEST(HandoutTest, KeepsEachMessageLetterForLetterAndEachEmptyAnswer) {
    // Built by hand so that the texts can hold what trimming or joining lines would spoil: a
    // leading space, an indented second line and two line breaks at the end. With no outcome there
    // is no working, so the three steps must give exactly three lines.
    CalculationRecord record{.when = "2026-12-14T05:02:03+01:00",
                             .id = "1",
                             .window = "Chimie",
                             .calculation = "Combustion",
                             .action = "balanceAlcoholCombustion",
                             .steps = {DialogLine::ask("Saisissez n", "Alcool", ""),
                                       DialogLine::tell(" Z = \n  3 + 4i \n\n"),
                                       DialogLine::ask("Encore ?", "Alcool", "oui")},
                             .outcome = {}};
    const Handout handout = handoutOf({record}, FRENCH_FORMAT, shownWhen, EXPORTED_AT);
    ASSERT_EQ(handout.sections.size(), 1u);
    EXPECT_EQ(handout.sections[0].lines.size(), record.steps.size());
    expectDialogue(handout.sections[0], record);
}

TEST(HandoutTest, HasTheTitleTheDateOfTheExportAndTheCalculationsInTheOrderGiven) {
    // The second record is a day older than the two around it, so sorting by time in either
    // direction would change the order and fail the headings below.
    const std::vector<CalculationRecord> records{
        recordedCalculation("solveFirstDegree", {"2", "-6"}, FRENCH_FORMAT,
                            "2026-12-14T05:02:03+01:00"),
        recordedCalculation("lookUpElement", {"H"}, FRENCH_FORMAT, "2026-12-13T09:00:00+01:00"),
        recordedCalculation("solveSumProduct", {"5", "6"}, FRENCH_FORMAT,
                            "2026-12-14T05:03:00+01:00")};
    const Handout handout = handoutOf(records, FRENCH_FORMAT, shownWhen, EXPORTED_AT);
    EXPECT_EQ(handout.title, HANDOUT_TITLE);
    EXPECT_EQ(handout.exported, std::string{"Exporté le "} + EXPORTED_AT);
    ASSERT_EQ(handout.sections.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].action);
        // Recorded without a window: the heading leaves it out with its dash.
        EXPECT_EQ(handout.sections[i].heading,
                  shownWhen(records[i].when) + " — " + records[i].calculation);
        expectDialogue(handout.sections[i], records[i]);
    }
    // An empty journal is accepted and gives a handout without sections.
    EXPECT_TRUE(handoutOf({}, FRENCH_FORMAT, shownWhen, EXPORTED_AT).sections.empty());
}

// The dialogue alone: a record kept without an outcome, or a calculation left before its end.
TEST(HandoutTest, ACalculationWithoutWorkingHasItsDialogueAlone) {
    CalculationRecord withoutOutcome =
        recordedCalculation("solveSecondDegree", {"2", "-3", "-2"}, FRENCH_FORMAT);
    // The first way to have no working: the optional outcome is empty, so handoutOf must test it
    // before reading it.
    withoutOutcome.outcome.reset();
    CalculationRecord leftBefore =
        recordedCalculation("solveSecondDegree", {"2", "-3", "-2"}, FRENCH_FORMAT);
    leftBefore.steps.pop_back();
    // The second way: the outcome is still present but marked unfinished, and workingOf answers
    // with an empty list. The assertion below confirms this, so that the handout is tested on an
    // empty working and not on a missing outcome.
    leftBefore.outcome->ending = Ending::Unfinished;
    ASSERT_TRUE(workingOf(*leftBefore.outcome, FRENCH_FORMAT).empty());
    for (const CalculationRecord& record : {withoutOutcome, leftBefore}) {
        const Handout handout = handoutOf({record}, FRENCH_FORMAT, shownWhen, EXPORTED_AT);
        ASSERT_EQ(handout.sections.size(), 1u);
        // Equal counts also rule out a "Démarche" heading standing with nothing under it.
        EXPECT_EQ(handout.sections[0].lines.size(), record.steps.size());
        expectDialogue(handout.sections[0], record);
    }
}

// The worked solution writes its numbers in the format asked for.
// A record whose working cannot be made (a number no calculation writes, "010") is printed with
// its dialogue alone, and the calculations around it whole.
TEST(HandoutTest, ACalculationWhoseWorkingCannotBeMadeHasItsDialogueAlone) {
    CalculationRecord spoiled =
        recordedCalculation("modulusAndArgument", {"1", "1"}, FRENCH_FORMAT);
    // std::get throws if the outcome holds another type, so this line depends on the action
    // recorded above. Only the numerator is spoiled; the dialogue was recorded before and stays as
    // it was.
    std::get<ModulusArgumentOutcome>(spoiled.outcome->found).argumentOverPi = Rational{"010", "4"};
    // Shows that workingOf does throw for this record. Without it the test could pass although
    // nothing had failed, and handoutOf must keep this exception from reaching its caller.
    ASSERT_THROW(workingOf(*spoiled.outcome, FRENCH_FORMAT), std::invalid_argument);
    // Placed after the spoiled record, so that giving up on the whole handout at the first failure
    // would be noticed.
    const CalculationRecord sound = recorded({"solveSecondDegree", {"2", "-3", "-2"}, "Math"});
    const Handout handout = handoutOf({spoiled, sound}, FRENCH_FORMAT, shownWhen, EXPORTED_AT);
    ASSERT_EQ(handout.sections.size(), 2u);
    EXPECT_EQ(handout.sections[0].lines.size(), spoiled.steps.size());
    expectDialogue(handout.sections[0], spoiled);
    EXPECT_EQ(handout.sections[1].lines.size(),
              sound.steps.size() + 1 + workingOf(*sound.outcome, FRENCH_FORMAT).size());
}

TEST(HandoutTest, TheWorkingIsInTheFormatGiven) {
    const CalculationRecord record =
        recordedCalculation("solveSecondDegree", {"1", "2.5", "-3"}, ENGLISH_FORMAT);
    const std::vector<std::string> working = workingOf(*record.outcome, ENGLISH_FORMAT);
    // The two formats must write this record differently, which the 2.5 is there to bring about;
    // otherwise the comparison at the end could not tell which format was used.
    ASSERT_NE(working, workingOf(*record.outcome, FRENCH_FORMAT));
    const Handout handout = handoutOf({record}, ENGLISH_FORMAT, shownWhen, EXPORTED_AT);
    ASSERT_EQ(handout.sections.size(), 1u);
    const std::vector<HandoutLine>& lines = handout.sections[0].lines;
    // At least one line must come before the working. The check also keeps the unsigned
    // subtraction below from wrapping round to a huge index.
    ASSERT_GT(lines.size(), working.size());
    std::vector<std::string> written;
    // The working is the tail of the section: with 9 lines of which 4 are working, reading starts
    // at index 5.
    for (std::size_t i = lines.size() - working.size(); i < lines.size(); ++i)
        written.push_back(lines[i].text);
    EXPECT_EQ(written, working);
}

}  // namespace
}  // namespace kalimbra
