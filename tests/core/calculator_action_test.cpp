// The failure tail: one message at most, chosen by the kind and the tail variant alone.
#include <gtest/gtest.h>

#include "core/calculator_action.h"
#include "scripted/scripted_dialogs.h"
#include "support/transcript.h"

namespace kalimbra {
namespace {

constexpr const char* BAD =
    "Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un chiffre !";
// A null `told` marks a failure that must pass in silence, which is different from a message with
// empty text.
constexpr const char* NONE = nullptr;

struct TailCase {
    const char* name;
    Tail tail;
    FailureKind kind;
    const char* told;
};

class FailureTail : public testing::TestWithParam<TailCase> {};

TEST_P(FailureTail, TellsAtMostItsMessage) {
    ScriptedDialogs dialogs{{}, FRENCH_FORMAT};
    // Turns true only if control goes on past the throw, so it shows that a failure ends the steps
    // at that point.
    bool laterStepRan = false;
    runAction(dialogs, GetParam().tail, [&] {
        // Told before the failure, so the expected transcript also proves that earlier output
        // stays and that the tail's message comes after it.
        dialogs.tell("avant");
        throw Failure{GetParam().kind};
        laterStepRan = true;
    });
    Transcript expected{DialogLine::tell("avant")};
    if (GetParam().told) expected.push_back(DialogLine::tell(GetParam().told));
    EXPECT_EQ(dialogs.transcript(), expected);
    EXPECT_FALSE(laterStepRan);
}

// The full tail speaks for a bad number and for a division by zero; the variant without the
// division message keeps the first alone, and None drops that too. Overflow is silent under both
// tails tried with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailureTail,
    testing::Values(
        TailCase{"FullBadNumber", Tail::Full, FailureKind::BadNumber, BAD},
        TailCase{"FullDivision", Tail::Full, FailureKind::DivisionByZero, "Pas de solution !"},
        TailCase{"FullOverflow", Tail::Full, FailureKind::Overflow, NONE},
        TailCase{"FullInvalidArgument", Tail::Full, FailureKind::InvalidArgument, NONE},
        TailCase{"NoDivisionBadNumber", Tail::WithoutDivisionMessage, FailureKind::BadNumber, BAD},
        TailCase{"NoDivisionDivision", Tail::WithoutDivisionMessage, FailureKind::DivisionByZero,
                 NONE},
        TailCase{"NoDivisionOverflow", Tail::WithoutDivisionMessage, FailureKind::Overflow, NONE},
        TailCase{"NoneBadNumber", Tail::None, FailureKind::BadNumber, NONE}),
    [](const auto& info) { return info.param.name; });

TEST(RunAction, SuccessfulStepsShowNothingAfterwards) {
    ScriptedDialogs dialogs{{}, FRENCH_FORMAT};
    runAction(dialogs, Tail::Full, [&] { dialogs.tell("resultat"); });
    EXPECT_EQ(dialogs.transcript(), std::vector{DialogLine::tell("resultat")});
}

TEST(Ask, TitleShowsApplicationTitleOrTheValueText) {
    // Four answers for four questions; the tests below look at the titles and not at the answers.
    ScriptedDialogs dialogs{{"1", "2", "3", "4"}, FRENCH_FORMAT};
    dialogs.ask("sans titre");
    dialogs.ask("vide", Title::empty());
    // A zero is a value like the others and shows as "0"; it must not be taken for a missing
    // title. The double goes through the French format and becomes "2,5".
    dialogs.ask("zero", Title::of(std::int16_t{0}));
    dialogs.ask("double", Title::of(Value::real(2.5)));
    // Must stop the test on a wrong size, since the lines after it index the transcript.
    ASSERT_EQ(dialogs.transcript().size(), 4u);
    EXPECT_EQ(dialogs.transcript()[0].title, "KALIMBRA PLUS");
    EXPECT_EQ(dialogs.transcript()[1].title, "");
    EXPECT_EQ(dialogs.transcript()[2].title, "0");
    EXPECT_EQ(dialogs.transcript()[3].title, "2,5");
}

TEST(ScriptedDialogs, AnswersEmptyOnceTheScriptEnds) {
    ScriptedDialogs dialogs{{" a "}, FRENCH_FORMAT};
    // Blanks around the scripted answer come back untouched, which the tests of answers kept as
    // typed rely on.
    EXPECT_EQ(dialogs.ask("un"), " a ");
    EXPECT_EQ(dialogs.ask("deux"), "");
}

TEST(JsonLine, EscapesAndKeepsUtf8Valid) {
    EXPECT_EQ(toJsonLine(DialogLine::tell("a\"b\\c\nd\x01")), R"({"tell": "a\"b\\c\nd\u0001"})");
    // A valid two-byte character passes through as it is, while the lone byte FF, which cannot
    // occur in UTF-8, is replaced by U+FFFD, the bytes EF BF BD. An empty title is still written
    // out.
    EXPECT_EQ(toJsonLine(DialogLine::ask("X²", "", "\xFF")),
              "{\"ask\": \"X\xC2\xB2\", \"title\": \"\", \"answer\": \"\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace kalimbra
