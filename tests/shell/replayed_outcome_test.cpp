// Records kept without an outcome get the one their calculation states when run again, and only
// when the run meets the record step for step.
#include "shell/replayed_outcome.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "journal/calculation_record.h"
#include "scripted/recorded_calculation.h"
#include "shell/action_catalog.h"

namespace kalimbra {
namespace {

// The steps as a journal written before outcomes kept them: without titles, which a replay
// does not compare.
std::vector<DialogLine> stepsOf(const CalculationRecord& record) {
    // The titles are cleared in a copy, as the caller still needs its record whole.
    std::vector<DialogLine> steps = record.steps;
    for (DialogLine& step : steps) step.title.clear();
    return steps;
}

// One calculation to record and replay: its catalogue name, then the answers in the order they are
// given. The format is a pointer with a default, so a row names one only when it departs from
// French.
struct ReplayCase {
    std::string action;
    std::vector<std::string> answers;
    const NumberFormat* format = &FRENCH_FORMAT;
};

// googletest finds this by the type of its argument, so it has to stay in the namespace of
// ReplayCase. Answers are cut at 16 bytes: the row with 255 nines prints sixteen of them and an
// ellipsis.
void PrintTo(const ReplayCase& c, std::ostream* out) {
    *out << c.action;
    for (const std::string& answer : c.answers)
        *out << " | " << answer.substr(0, 16) << (answer.size() > 16 ? "…" : "");
}

// Holds no state; it ties the test below to the rows of ReplayCase.
class ReplayOfRecord : public testing::TestWithParam<ReplayCase> {};

// The calculation is run once to record it, then again from nothing but its action, its steps and
// the number format, and both outcomes must agree.
TEST_P(ReplayOfRecord, GivesTheOutcomeTheCalculationStated) {
    const ReplayCase& c = GetParam();
    CalculationRecord record = recordedCalculation(c.action, c.answers, *c.format);
    // Stops the test here, since reading an empty optional on the next line would be undefined.
    ASSERT_TRUE(record.outcome) << "the calculation states no outcome";
    // Copied out, because the record's own outcome is cleared next.
    const Outcome stated = *record.outcome;
    record.outcome.reset();  // as a program that kept none wrote it
    // An empty optional differs from every value, so a replay that gives no outcome fails here as
    // well.
    EXPECT_EQ(replayedOutcome(record.action, stepsOf(record), *c.format), stated);
}

// Every calculation of the catalogue, then endings of each kind and long answers.
INSTANTIATE_TEST_SUITE_P(
    EveryCalculation, ReplayOfRecord,
    testing::Values(
        ReplayCase{"solveFirstDegree", {"2", "-6"}},
        ReplayCase{"solveSecondDegree", {"2", "-3", "-2"}},
        ReplayCase{"solveSystem2", {"0,1;0,2;0,3", "0,3;-0,1;0,1"}},
        ReplayCase{"solveSystem3", {"-2;9;8;-5", "2;6;9;-7", "-9;6;-1;8"}},
        ReplayCase{"solveSystem4", {"-2;0;-6;3;6", "-5;-7;-7;-9;3", "8;0;-8;-2;7", "8;2;-1;-4;-6"}},
        ReplayCase{"solveSystem5",
                   {"-1;2;7;-9;5;-2", "-8;-4;-6;2;6;-2", "3;8;-6;9;-2;-9", "-3;4;-1;-4;3;-4",
                    "-7;-5;5;-5;-5;-9"}},
        ReplayCase{"solveSystem6",
                   {"9;-7;6;-1;-8;-9;-5", "9;6;2;1;-9;-1;6", "-3;4;8;8;-6;-3;9", "8;-1;-7;4;1;-7;2",
                    "4;-1;5;-6;-3;0;-6", "-8;9;-3;2;6;-3;7"}},
        ReplayCase{"solveSumProduct", {"5", "6"}}, ReplayCase{"addComplex", {"1", "2", "3", "4"}},
        ReplayCase{"multiplyComplex", {"1", "2", "3", "4"}},
        ReplayCase{"divideComplex", {"1", "2", "3", "4"}},
        ReplayCase{"modulusAndArgument", {"1", "1"}}, ReplayCase{"computeSpeed", {"7000", "Sat"}},
        ReplayCase{"computeAltitude", {"7000", "Sat"}},
        ReplayCase{"computePeriod", {"7000", "Sat"}},
        ReplayCase{"computeEnergies", {"1000", "7000", "Sat"}},
        ReplayCase{"computeAcceleration", {"1", "7000", "7000", "Sat"}},
        ReplayCase{"lookUpElement", {"H"}}, ReplayCase{"balanceHydrocarbonCombustion", {"1", "4"}},
        ReplayCase{"balanceAlcoholCombustion", {"1"}},
        ReplayCase{"solveSecondDegree", {"1", "2", "5"}, &ENGLISH_FORMAT},
        ReplayCase{"solveSecondDegree", {"1", "x", "2"}},
        ReplayCase{"solveSecondDegree", {"0", "1", "1"}},
        ReplayCase{"solveFirstDegree", {"0", "4"}}, ReplayCase{"solveSystem2", {"1;1;1", "2;2;5"}},
        ReplayCase{"solveSystem2", {"1;2", "1;1;1"}},
        ReplayCase{"solveSumProduct", {"1", std::string(255, '9')}}));

// Answers as long and as strange as the journal keeps them, the same in every question: each
// calculation runs again to the same end, states the same outcome, and stops.
TEST(ReplayOfRecordTest, HostileAnswersReplayToWhatWasStated) {
    // Besides the empty and the overlong, there are numbers outside the range of a double (-1E400
    // above it in size, 1E-400 below it), a negative zero, separators with nothing between them,
    // and text with a two-byte letter and control characters.
    const std::vector<std::string> hostile{"",      std::string(255, '9'), "-1E400", "1E-400",
                                           ";;;;;", "0;0;0;0;0;0;0",       "é\n\t",  "NaN",
                                           "-0",    std::string(255, ';')};
    for (const NamedAction& action : allActions())
        for (const std::string& answer : hostile) {
            // Puts the calculation and the start of the answer into a failure message; from inside
            // two loops the line alone would not tell which pair failed.
            SCOPED_TRACE(std::string{action.name} + " | " + answer.substr(0, 16));
            // Seven copies of the answer, one more than the longest list above, the six rows of
            // solveSystem6.
            const CalculationRecord record = recordedCalculation(
                action.name, std::vector<std::string>(7, answer), FRENCH_FORMAT);
            // Both sides are compared as optionals: a calculation that states no outcome for such
            // answers must replay to none, and two empty optionals are equal.
            EXPECT_EQ(replayedOutcome(record.action, stepsOf(record), FRENCH_FORMAT),
                      record.outcome);
        }
}

// A second degree equation, recorded in French, then changed before it is replayed.
struct PartingCase {
    // Also becomes the last part of the test's name, so it must be unique and hold just letters,
    // digits or underscores.
    const char* name;
    // Changes the action or the steps in place, after the unedited record has been replayed.
    std::function<void(std::string& action, std::vector<DialogLine>& steps)> edit;
    // Used for the replay after the edit; the recording and the first replay are in French for
    // every row.
    const NumberFormat* format = &FRENCH_FORMAT;
};

// Without this googletest would print the row as raw bytes.
void PrintTo(const PartingCase& c, std::ostream* out) {
    *out << c.name;
}

class PartingReplay : public testing::TestWithParam<PartingCase> {};

// The same record is replayed twice, as it was kept and then with one change, so the change alone
// accounts for the missing outcome.
TEST_P(PartingReplay, GivesNoOutcome) {
    const PartingCase& c = GetParam();
    // The third answer is written with a decimal comma, as in French.
    const CalculationRecord record =
        recordedCalculation("solveSecondDegree", {"2", "-3", "-2,5"}, FRENCH_FORMAT);
    std::string action = record.action;
    std::vector<DialogLine> steps = stepsOf(record);
    // Proves that the record can be replayed at all. Without it, a replay that refused everything
    // would pass all the rows.
    ASSERT_TRUE(replayedOutcome(action, steps, FRENCH_FORMAT)) << "the record as it was kept";
    c.edit(action, steps);
    EXPECT_FALSE(replayedOutcome(action, steps, *c.format));
}

// The edits count on the layout of this recording: steps 0 to 2 are the three questions and the
// last step is a message. OtherNumberFormat leaves action and steps alone and changes the format
// of the second replay.
INSTANTIATE_TEST_SUITE_P(
    Edited, PartingReplay,
    testing::Values(
        PartingCase{"MessageEdited",
                    [](auto&, auto& steps) { steps.back().text.replace(0, 3, "Des"); }},
        PartingCase{"AnswerEdited", [](auto&, auto& steps) { steps[0].answer = "3"; }},
        PartingCase{"QuestionEdited",
                    [](auto&, auto& steps) { steps[1].text = "Saisissez la valeur de B"; }},
        PartingCase{"MessageLeftOut", [](auto&, auto& steps) { steps.pop_back(); }},
        PartingCase{"MessageAdded",
                    [](auto&, auto& steps) { steps.push_back(DialogLine::tell("Fin")); }},
        PartingCase{"QuestionLeftOut", [](auto&, auto& steps) { steps.erase(steps.begin()); }},
        PartingCase{"QuestionTold",
                    [](auto&, auto& steps) { steps[2].kind = DialogLine::Kind::Tell; }},
        PartingCase{"NothingRecorded", [](auto&, auto& steps) { steps.clear(); }},
        PartingCase{"UnknownAction", [](auto& action, auto&) { action = "solveThirdDegree"; }},
        PartingCase{"NoAction", [](auto& action, auto&) { action.clear(); }},
        PartingCase{"OtherNumberFormat", [](auto&, auto&) {}, &ENGLISH_FORMAT}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace kalimbra
