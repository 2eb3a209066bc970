// The recording dialogs change nothing the user sees and keep every question, answer and message.
#include <gtest/gtest.h>

#include "journal/journaling_dialogs.h"
#include "math/equation_solvers.h"
#include "scripted/scripted_dialogs.h"

namespace kalimbra {
namespace {

// These texts have to match what the solver asks and says to the letter, since whole dialog lines
// are compared.
constexpr const char* ASK_A = "Saisissez la valeur de a";
constexpr const char* ASK_B = "Saisissez la valeur de b";
constexpr const char* BAD_NUMBER =
    "Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un chiffre !";

// The record as it is before the first dialog: the calculation is named, but there are no steps
// and no outcome. The recording dialogs start from it and add to it.
CalculationRecord started() {
    return {.when = "2026-12-14T05:02:03+01:00",
            .id = {},
            .window = "Math",
            .calculation = "aX + b = 0",
            .action = "solveFirstDegree",
            .steps = {},
            .outcome = {}};
}

// The answers are fed to the solver in order; the steps are what the record must then hold. An
// answer that is never asked for leaves no step.
struct RecordedCase {
    const char* name;
    std::vector<std::string> answers;
    std::vector<DialogLine> steps;
};

void PrintTo(const RecordedCase& tried, std::ostream* out) {
    *out << tried.name;
}

class RecordedCalculation : public testing::TestWithParam<RecordedCase> {};

TEST_P(RecordedCalculation, PassesEverythingOnAndKeepsItInOrder) {
    // The baseline: the same solver with the same answers and no recording around it. The
    // transcript and the outcome are both judged against this run, so neither has to be spelled
    // out in the cases.
    ScriptedDialogs direct{GetParam().answers, FRENCH_FORMAT};
    solveFirstDegree(direct);

    ScriptedDialogs shown{GetParam().answers, FRENCH_FORMAT};
    // The wrapper passes the dialogs on to the very object given here, so that object's transcript
    // shows what the user would have seen.
    JournalingDialogs recording{shown, started()};
    solveFirstDegree(recording);

    // Titles, prompts, answers and messages reach the user exactly as without the journal.
    EXPECT_EQ(shown.transcript(), direct.transcript());
    CalculationRecord expected = started();
    expected.steps = GetParam().steps;
    // and what the calculation stated it found, as it states it without the journal
    expected.outcome = direct.outcome();
    EXPECT_EQ(recording.record(), expected);
}

// In the solved case 2x - 6 = 0 gives x = 3. A letter for a ends the calculation at once, so "-6"
// is never asked for and b has no step. With no answers at all, the cancelled question is kept
// with an empty answer and the same error message follows.
INSTANTIATE_TEST_SUITE_P(
    FirstDegree, RecordedCalculation,
    testing::Values(
        RecordedCase{"Solved",
                     {"2", "-6"},
                     {DialogLine::ask(ASK_A, "0", "2"), DialogLine::ask(ASK_B, "0", "-6"),
                      DialogLine::tell("La solution cherchee est  x= 3")}},
        RecordedCase{"FailedOnALetter",
                     {"deux", "-6"},
                     {DialogLine::ask(ASK_A, "0", "deux"), DialogLine::tell(BAD_NUMBER)}},
        RecordedCase{
            "Cancelled", {}, {DialogLine::ask(ASK_A, "0", ""), DialogLine::tell(BAD_NUMBER)}}),
    [](const auto& info) { return std::string{info.param.name}; });

// The record is kept before its message waits for the user: a program killed then loses nothing
// that was shown.
TEST(JournalingDialogsTest, EachMessageIsKeptWithItsRecordBeforeItIsShown) {
    std::vector<CalculationRecord> kept;
    std::vector<std::string> answers{"1", "0", "1"};  // x² + 1 = 0: two messages
    // Hands out the answers one at a time from the front; once they run out it returns nullopt
    // instead of reading an empty vector.
    ScriptedDialogs shown{[&answers]() -> std::optional<std::string> {
                              if (answers.empty()) return std::nullopt;
                              std::string answer = answers.front();
                              answers.erase(answers.begin());
                              return answer;
                          },
                          FRENCH_FORMAT,
                          [&kept](const DialogLine& line) {
                              // Questions are passed over because a record is handed on per
                              // message, not per question: nothing has been kept yet while the
                              // first three are asked.
                              if (line.kind != DialogLine::Kind::Tell) return;
                              ASSERT_FALSE(kept.empty()) << line.text;
                              EXPECT_EQ(kept.back().lastMessage(), line.text);
                          }};
    JournalingDialogs recording{
        shown, started(), [&kept](const CalculationRecord& record) { kept.push_back(record); }};
    solveSecondDegree(recording);

    // Once per message, each time the whole record as it stood.
    const CalculationRecord& whole = recording.record();
    // Three questions for the coefficients and two messages make five steps, but only the messages
    // hand the record on, hence two kept copies.
    ASSERT_EQ(whole.steps.size(), 5u);
    ASSERT_EQ(kept.size(), 2u);
    CalculationRecord beforeTheSecond = whole;
    // Without its last message the record has four steps, the three questions and the first
    // message, which is what the first copy must hold.
    beforeTheSecond.steps.pop_back();
    beforeTheSecond.outcome.reset();  // stated just before the last message
    EXPECT_EQ(kept[0], beforeTheSecond);
    EXPECT_EQ(kept[1], whole);
}

TEST(CalculationRecordTest, LastMessageIsTheLastShown) {
    CalculationRecord record = started();
    // A record without steps has no message, and the answer is an empty string rather than a
    // failure.
    EXPECT_EQ(record.lastMessage(), "");
    record.steps = {DialogLine::tell("Cette operateur"), DialogLine::ask("Symbole", "", "Na"),
                    DialogLine::tell("Sodium"), DialogLine::ask("Encore ?", "", "")};
    // The search goes back past the closing question to the nearest message, and the earlier
    // message does not count.
    EXPECT_EQ(record.lastMessage(), "Sodium");
}

TEST(CalculationRecordTest, AsTextShowsTheAnswerAfterItsQuestion) {
    CalculationRecord record = started();
    record.steps = {DialogLine::ask(ASK_A, "", "2"), DialogLine::tell("x= 3")};
    // The heading uses the time text given by the caller, not the record's own timestamp, and
    // leaves out the window and the action.
    EXPECT_EQ(recordAsText(record, "14/12/2026 05:02"),
              "14/12/2026 05:02 — aX + b = 0\n"
              "    Saisissez la valeur de a → 2\n"
              "    x= 3\n");
}

// A message may span several lines, and each gets the four spaces; otherwise "y= 2" would start at
// the margin, where the headings stand.
TEST(CalculationRecordTest, AsTextIndentsEveryLineOfAStep) {
    CalculationRecord record = started();
    record.steps = {DialogLine::tell("x= 1\ny= 2\nz= 3"), DialogLine::ask(ASK_A, "", "2")};
    EXPECT_EQ(recordAsText(record, "14/12/2026 05:02"),
              "14/12/2026 05:02 — aX + b = 0\n"
              "    x= 1\n"
              "    y= 2\n"
              "    z= 3\n"
              "    Saisissez la valeur de a → 2\n");
}

}  // namespace
}  // namespace kalimbra
