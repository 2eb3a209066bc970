// The satellite calculators as dialogue transcripts: answers in, asks and tells out.
#include <gtest/gtest.h>

#include "physics/satellite_calculators.h"
#include "scripted/scripted_dialogs.h"
#include "shell/action_catalog.h"
#include "support/transcript.h"

namespace kalimbra {
namespace {

// Plays scripted answers into five satellite calculators and compares each complete transcript:
// what was asked, in which order, what was answered and what was told. The rows share one fixture;
// a small builder per calculator fills in the action, and ask, askChoice and tell build the
// expected lines. The satellite's name is asked last, once the value has been worked out, so a run
// that fails does not reach it. Failures end in one of two messages or in silence. Two further
// tests check that a run keeps nothing from the one before and that each calculator is found by
// name.
constexpr const char* BAD =
    "Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un chiffre !";
// Told when a non-zero value is divided by zero, as for a satellite at the earth's centre. Zero
// divided by zero ends in silence instead.
constexpr const char* NO_SOLUTION = "Pas de solution !";
// Free text: it goes into the sentence as typed, spaces included, and an empty one leaves two
// spaces in a row.
constexpr const char* NAME = "Comment s'appelle votre satellite ?";
constexpr const char* DISTANCE =
    "Quelle est la distance qui seppart votre satellite de la terre? J'ai besoin de la connetre "
    "pour vous calculer la vitesse.";
constexpr const char* SPEED =
    "Quelle est la vitesse de votre satellite? J'ai besoin de la connetre pour vous derterminer "
    "son orbite.";
constexpr const char* ALTITUDE = "A quelle altitude se trouve votre satellite de la terre?";
constexpr const char* MASS = "Quelle est la masse de votre satellite?";
constexpr const char* ORBIT = "A quelle orbite se trouve t-il?";
// The answer is read as a number, so " 1,0 " counts as 1. A 1 leads to two questions and a 0 to
// one, while 2 or -1 goes straight to the name.
constexpr const char* CHOICE =
    "Quels sont les parametres que vous connaissez pour que je vous aide a determiner son "
    "accelleration? Tapez 1 si vous connaissez sa vitesse et son rayon et 0 si vous connaissez "
    "son orbite.";
constexpr const char* CHOSEN_SPEED = "Quelle est la vitesse?";
constexpr const char* CHOSEN_RADIUS = "Quel est le rayon?";
constexpr const char* CHOSEN_DISTANCE = "Quelle est la distance de votre satellite de la terre?";

struct SatelliteCase {
    const char* name;
    CalculatorAction action;
    // Points at a format that must outlive the rows; the builders below take its address.
    const NumberFormat* format;
    // Handed out one per question, in order. Once they run out a question gets an empty text,
    // which is how the rows cancel. An answer left over, such as "Sat" after a letter, would be
    // used up if the run went on too far.
    std::vector<std::string> answers;
    // The complete dialogue, so a question too many, one missing or a wrong order fails as well as
    // a wrong result.
    Transcript expected;
};

// Failures name the row, not its bytes.
void PrintTo(const SatelliteCase& row, std::ostream* out) {
    *out << row.name;
}

class SatelliteDialogue : public testing::TestWithParam<SatelliteCase> {};

TEST_P(SatelliteDialogue, MatchesTranscript) {
    EXPECT_EQ(transcriptOf(GetParam().action, GetParam().answers, *GetParam().format),
              GetParam().expected);
}

// Every question shows an empty title, except the choice of "Acceleration".
DialogLine ask(const char* prompt, const char* answer) {
    // The answer is part of the line, so a row states each answer twice: in its script and in its
    // expected transcript.
    return DialogLine::ask(prompt, "", answer);
}
DialogLine askChoice(const char* answer) {
    return DialogLine::ask(CHOICE, "KALIMBRA PLUS", answer);
}
DialogLine tell(std::string text) {
    return DialogLine::tell(std::move(text));
}

// Binds a row to computeSpeed. The format comes by reference and is kept as an address, so pass
// one of the lasting formats and not a temporary. The vectors come by value and are moved on.
SatelliteCase speed(const char* name, const NumberFormat& format, std::vector<std::string> answers,
                    Transcript expected) {
    return {name, computeSpeed, &format, std::move(answers), std::move(expected)};
}
SatelliteCase altitude(const char* name, const NumberFormat& format,
                       std::vector<std::string> answers, Transcript expected) {
    return {name, computeAltitude, &format, std::move(answers), std::move(expected)};
}
SatelliteCase period(const char* name, const NumberFormat& format, std::vector<std::string> answers,
                     Transcript expected) {
    return {name, computePeriod, &format, std::move(answers), std::move(expected)};
}
SatelliteCase energies(const char* name, const NumberFormat& format,
                       std::vector<std::string> answers, Transcript expected) {
    return {name, computeEnergies, &format, std::move(answers), std::move(expected)};
}
SatelliteCase acceleration(const char* name, const NumberFormat& format,
                           std::vector<std::string> answers, Transcript expected) {
    return {name, computeAcceleration, &format, std::move(answers), std::move(expected)};
}

// Generic, so it serves both SatelliteCase and NamedCalculator rows. Within one instantiation the
// names must differ, while the prefix, such as Speed or Period, lets another one reuse them, as
// with EmptyNameLeavesTwoSpaces.
auto caseName = [](const auto& info) { return std::string{info.param.name}; };

// The distance counts from the surface, 6400000 m from the centre, and the speeds fit √(4,002E14 /
// r): 9608000 gives r = 16008000, a quotient of 25000000 and so 5000. At -6400000 r is zero and
// there is no solution; at -7000000 the value under the root is negative and the run falls silent.
// 1E309 is well formed but too large for a double, so it is silent where a letter gets a message.
INSTANTIATE_TEST_SUITE_P(
    Speed, SatelliteDialogue,
    testing::Values(speed("FiveThousand", FRENCH_FORMAT, {"9608000", "Sat"},
                          {ask(DISTANCE, "9608000"), ask(NAME, "Sat"),
                           tell("Le satellite Sat a pour vitesse 5000m/s")}),
                    speed("FourThousandInEnglish", ENGLISH_FORMAT, {"18612500", "Sat"},
                          {ask(DISTANCE, "18612500"), ask(NAME, "Sat"),
                           tell("Le satellite Sat a pour vitesse 4000m/s")}),
                    speed("EmptyNameLeavesTwoSpaces", FRENCH_FORMAT, {"9608000"},
                          {ask(DISTANCE, "9608000"), ask(NAME, ""),
                           tell("Le satellite  a pour vitesse 5000m/s")}),
                    speed("NameIsNeverReadAsNumber", FRENCH_FORMAT, {"9608000", " 12,50 "},
                          {ask(DISTANCE, "9608000"), ask(NAME, " 12,50 "),
                           tell("Le satellite  12,50  a pour vitesse 5000m/s")}),
                    speed("FractionalSpeedInFrench", FRENCH_FORMAT, {"0"},
                          {ask(DISTANCE, "0"), ask(NAME, ""),
                           tell("Le satellite  a pour vitesse 7907,67032696736m/s")}),
                    speed("FractionalSpeedInEnglish", ENGLISH_FORMAT, {"0"},
                          {ask(DISTANCE, "0"), ask(NAME, ""),
                           tell("Le satellite  a pour vitesse 7907.67032696736m/s")}),
                    speed("CancelAtDistance", FRENCH_FORMAT, {}, {ask(DISTANCE, ""), tell(BAD)}),
                    speed("WordAsDistance", FRENCH_FORMAT, {"loin", "Sat"},
                          {ask(DISTANCE, "loin"), tell(BAD)}),
                    speed("CommaInEnglishIsALetter", ENGLISH_FORMAT, {"9608000,5", "Sat"},
                          {ask(DISTANCE, "9608000,5"), tell(BAD)}),
                    speed("AtTheEarthCentre", FRENCH_FORMAT, {"-6400000", "Sat"},
                          {ask(DISTANCE, "-6400000"), tell(NO_SOLUTION)}),
                    speed("BelowTheEarthCentreIsSilent", FRENCH_FORMAT, {"-7000000", "Sat"},
                          {ask(DISTANCE, "-7000000")}),
                    speed("BeyondDoubleRangeIsSilent", FRENCH_FORMAT, {"1E309", "Sat"},
                          {ask(DISTANCE, "1E309")})),
    caseName);

// The results fit 4,002E14 / v² less 6400000, shown in kilometres: a speed of 1000 gives 400200000
// - 6400000 = 393800000 m, or 393800Km. A speed of 10000 gives 4002000, inside the earth, and the
// negative -2398Km is told as it is. Speed zero is a division by zero, and the square of 1E200
// overflows in silence.
INSTANTIATE_TEST_SUITE_P(
    Altitude, SatelliteDialogue,
    testing::Values(altitude("KilometresAtOneThousand", FRENCH_FORMAT, {"1000", "Sat"},
                             {ask(SPEED, "1000"), ask(NAME, "Sat"),
                              tell("Le satellite Sat est a 393800Km de la terre.")}),
                    altitude("KilometresAtThreeThousandInFrench", FRENCH_FORMAT, {"3000", "Sat"},
                             {ask(SPEED, "3000"), ask(NAME, "Sat"),
                              tell("Le satellite Sat est a 38066,6666666667Km de la terre.")}),
                    altitude("KilometresAtThreeThousandInEnglish", ENGLISH_FORMAT, {"3000", "Sat"},
                             {ask(SPEED, "3000"), ask(NAME, "Sat"),
                              tell("Le satellite Sat est a 38066.6666666667Km de la terre.")}),
                    altitude("TooFastIsBelowTheSurface", FRENCH_FORMAT, {"10000", "Sat"},
                             {ask(SPEED, "10000"), ask(NAME, "Sat"),
                              tell("Le satellite Sat est a -2398Km de la terre.")}),
                    altitude("EmptyNameLeavesTwoSpaces", FRENCH_FORMAT, {"1000"},
                             {ask(SPEED, "1000"), ask(NAME, ""),
                              tell("Le satellite  est a 393800Km de la terre.")}),
                    altitude("CancelAtSpeed", FRENCH_FORMAT, {}, {ask(SPEED, ""), tell(BAD)}),
                    altitude("LetterAsSpeed", FRENCH_FORMAT, {"v", "Sat"},
                             {ask(SPEED, "v"), tell(BAD)}),
                    altitude("StandingStill", FRENCH_FORMAT, {"0", "Sat"},
                             {ask(SPEED, "0"), tell(NO_SOLUTION)}),
                    altitude("SquareBeyondRangeIsSilent", FRENCH_FORMAT, {"1E200", "Sat"},
                             {ask(SPEED, "1E200")})),
    caseName);

// The periods fit 6,28 · √(r³ / 4,002E14), with 3,14 for pi: at the surface r = 6400000, the root
// is about 809,3408 and the result 5082,66. A more exact pi would give about 5085,24 and break
// these rows. At the centre r³ is 0, which makes a valid period of 0, since nothing is divided by
// r. Below it the root is of a negative number, and 1E110 cubed is 1E330, beyond a double; both
// are silent.
INSTANTIATE_TEST_SUITE_P(
    Period, SatelliteDialogue,
    testing::Values(period("AtTheSurfaceInFrench", FRENCH_FORMAT, {"0", "Sat"},
                           {ask(ALTITUDE, "0"), ask(NAME, "Sat"),
                            tell("Le satellite Sat a pour periode 5082,66004248231/s")}),
                    period("AtTheSurfaceInEnglish", ENGLISH_FORMAT, {"0", "Sat"},
                           {ask(ALTITUDE, "0"), ask(NAME, "Sat"),
                            tell("Le satellite Sat a pour periode 5082.66004248231/s")}),
                    period("AtTheEarthCentre", FRENCH_FORMAT, {"-6400000", "Sat"},
                           {ask(ALTITUDE, "-6400000"), ask(NAME, "Sat"),
                            tell("Le satellite Sat a pour periode 0/s")}),
                    period("EmptyNameLeavesTwoSpaces", FRENCH_FORMAT, {"0"},
                           {ask(ALTITUDE, "0"), ask(NAME, ""),
                            tell("Le satellite  a pour periode 5082,66004248231/s")}),
                    period("CancelAtAltitude", FRENCH_FORMAT, {}, {ask(ALTITUDE, ""), tell(BAD)}),
                    period("WordAsAltitude", FRENCH_FORMAT, {"haut", "Sat"},
                           {ask(ALTITUDE, "haut"), tell(BAD)}),
                    period("BelowTheEarthCentreIsSilent", FRENCH_FORMAT, {"-7000000", "Sat"},
                           {ask(ALTITUDE, "-7000000")}),
                    period("CubeBeyondRangeIsSilent", FRENCH_FORMAT, {"1E110", "Sat"},
                           {ask(ALTITUDE, "1E110")})),
    caseName);

// With r = 6400000 and a mass of 1000, Ep = -4,002E14 · 1000 / 6400000 = -62531250000, Ec is half
// of that without the sign, and the sum is -31265625000. Both questions are asked before either
// answer is read. The mass is then read and multiplied first, so 1E300 overflows in silence
// although the orbit is a word. A mass of 0 at the centre is 0 / 0 and silent, where a mass of
// 1000 gets the no-solution message.
INSTANTIATE_TEST_SUITE_P(
    Energies, SatelliteDialogue,
    testing::Values(
        energies("ThousandKilogramsAtTheSurface", FRENCH_FORMAT, {"1000", "0", "Sat"},
                 {ask(MASS, "1000"), ask(ORBIT, "0"), ask(NAME, "Sat"),
                  tell("Le satellite Sat a pour energie potentielle Ep= -62531250000 pour energie "
                       "cinetique Ec= 31265625000 et son energie mecanique est E=Ep+Ec "
                       "=-31265625000J")}),
        energies("HalfKilogramInFrench", FRENCH_FORMAT, {"0,5", "0", "Sat"},
                 {ask(MASS, "0,5"), ask(ORBIT, "0"), ask(NAME, "Sat"),
                  tell("Le satellite Sat a pour energie potentielle Ep= -31265625 pour energie "
                       "cinetique Ec= 15632812,5 et son energie mecanique est E=Ep+Ec "
                       "=-15632812,5J")}),
        energies("HalfKilogramInEnglish", ENGLISH_FORMAT, {"0.5", "0", "Sat"},
                 {ask(MASS, "0.5"), ask(ORBIT, "0"), ask(NAME, "Sat"),
                  tell("Le satellite Sat a pour energie potentielle Ep= -31265625 pour energie "
                       "cinetique Ec= 15632812.5 et son energie mecanique est E=Ep+Ec "
                       "=-15632812.5J")}),
        energies("EmptyNameLeavesTwoSpaces", FRENCH_FORMAT, {"1000", "0"},
                 {ask(MASS, "1000"), ask(ORBIT, "0"), ask(NAME, ""),
                  tell("Le satellite  a pour energie potentielle Ep= -62531250000 pour energie "
                       "cinetique Ec= 31265625000 et son energie mecanique est E=Ep+Ec "
                       "=-31265625000J")}),
        energies("WordAsMassStillAsksTheOrbit", FRENCH_FORMAT, {"abc", "0", "Sat"},
                 {ask(MASS, "abc"), ask(ORBIT, "0"), tell(BAD)}),
        energies("CancelAtMassStillAsksTheOrbit", FRENCH_FORMAT, {},
                 {ask(MASS, ""), ask(ORBIT, ""), tell(BAD)}),
        energies("CancelAtOrbit", FRENCH_FORMAT, {"1000"},
                 {ask(MASS, "1000"), ask(ORBIT, ""), tell(BAD)}),
        energies("MassIsReadBeforeTheCentre", FRENCH_FORMAT, {"abc", "-6400000", "Sat"},
                 {ask(MASS, "abc"), ask(ORBIT, "-6400000"), tell(BAD)}),
        energies("HeavyProductOverflowsBeforeTheOrbitIsRead", FRENCH_FORMAT,
                 {"1E300", "haut", "Sat"}, {ask(MASS, "1E300"), ask(ORBIT, "haut")}),
        energies("AtTheEarthCentre", FRENCH_FORMAT, {"1000", "-6400000", "Sat"},
                 {ask(MASS, "1000"), ask(ORBIT, "-6400000"), tell(NO_SOLUTION)}),
        energies("NoMassAtTheEarthCentreIsSilent", FRENCH_FORMAT, {"0", "-6400000", "Sat"},
                 {ask(MASS, "0"), ask(ORBIT, "-6400000")})),
    caseName);

// Choice 1 gives v² / r = 100 / 4 = 25; choice 0 gives 4,002E14 / 6400000² = 9,7705078125. Choices
// 2 and -1 compute nothing, and the sentence keeps an empty place before the N. Speed and radius
// are both asked before either is read, so a letter as speed is told after the radius question and
// wins over a radius of zero. With both at zero the division is 0 / 0 and silent.
INSTANTIATE_TEST_SUITE_P(
    Acceleration, SatelliteDialogue,
    testing::Values(
        acceleration("SpeedAndRadius", FRENCH_FORMAT, {"1", "10", "4", "Sat"},
                     {askChoice("1"), ask(CHOSEN_SPEED, "10"), ask(CHOSEN_RADIUS, "4"),
                      ask(NAME, "Sat"), tell("Le satellite Sat a pour accelleration 25N")}),
        acceleration("ChoiceOneWrittenAsDecimal", FRENCH_FORMAT, {" 1,0 ", "10", "4", "Sat"},
                     {askChoice(" 1,0 "), ask(CHOSEN_SPEED, "10"), ask(CHOSEN_RADIUS, "4"),
                      ask(NAME, "Sat"), tell("Le satellite Sat a pour accelleration 25N")}),
        acceleration("DistanceInFrench", FRENCH_FORMAT, {"0", "0", "Sat"},
                     {askChoice("0"), ask(CHOSEN_DISTANCE, "0"), ask(NAME, "Sat"),
                      tell("Le satellite Sat a pour accelleration 9,7705078125N")}),
        acceleration("DistanceInEnglish", ENGLISH_FORMAT, {"0", "0", "Sat"},
                     {askChoice("0"), ask(CHOSEN_DISTANCE, "0"), ask(NAME, "Sat"),
                      tell("Le satellite Sat a pour accelleration 9.7705078125N")}),
        acceleration("EmptyNameLeavesTwoSpaces", FRENCH_FORMAT, {"0", "0"},
                     {askChoice("0"), ask(CHOSEN_DISTANCE, "0"), ask(NAME, ""),
                      tell("Le satellite  a pour accelleration 9,7705078125N")}),
        acceleration("OtherChoiceAsksOnlyTheName", FRENCH_FORMAT, {"2", "Sat"},
                     {askChoice("2"), ask(NAME, "Sat"),
                      tell("Le satellite Sat a pour accelleration N")}),
        acceleration("NegativeChoiceAsksOnlyTheName", FRENCH_FORMAT, {"-1"},
                     {askChoice("-1"), ask(NAME, ""),
                      tell("Le satellite  a pour accelleration N")}),
        acceleration("LetterAsChoice", FRENCH_FORMAT, {"a", "10", "4", "Sat"},
                     {askChoice("a"), tell(BAD)}),
        acceleration("CancelAtChoice", FRENCH_FORMAT, {}, {askChoice(""), tell(BAD)}),
        acceleration("LetterAsSpeedStillAsksTheRadius", FRENCH_FORMAT, {"1", "v", "0", "Sat"},
                     {askChoice("1"), ask(CHOSEN_SPEED, "v"), ask(CHOSEN_RADIUS, "0"), tell(BAD)}),
        acceleration("CancelAtRadius", FRENCH_FORMAT, {"1", "10"},
                     {askChoice("1"), ask(CHOSEN_SPEED, "10"), ask(CHOSEN_RADIUS, ""), tell(BAD)}),
        acceleration("ZeroRadius", FRENCH_FORMAT, {"1", "10", "0", "Sat"},
                     {askChoice("1"), ask(CHOSEN_SPEED, "10"), ask(CHOSEN_RADIUS, "0"),
                      tell(NO_SOLUTION)}),
        acceleration("ZeroSpeedAndRadiusIsSilent", FRENCH_FORMAT, {"1", "0", "0", "Sat"},
                     {askChoice("1"), ask(CHOSEN_SPEED, "0"), ask(CHOSEN_RADIUS, "0")}),
        acceleration("CancelAtDistance", FRENCH_FORMAT, {"0"},
                     {askChoice("0"), ask(CHOSEN_DISTANCE, ""), tell(BAD)}),
        acceleration("DistanceAtTheEarthCentre", FRENCH_FORMAT, {"0", "-6400000", "Sat"},
                     {askChoice("0"), ask(CHOSEN_DISTANCE, "-6400000"), tell(NO_SOLUTION)})),
    caseName);

// The first run works out 25. The second chooses 2, which computes nothing, so a value kept from
// the first, say in a static variable, would show up as 25N in place of the bare N.
TEST(SatelliteDialogue, EveryRunStartsAfresh) {
    ScriptedDialogs first{{"1", "10", "4", "Sat"}, FRENCH_FORMAT};
    computeAcceleration(first);
    ScriptedDialogs second{{"2", "Sat"}, FRENCH_FORMAT};
    computeAcceleration(second);
    EXPECT_EQ(second.transcript().back(), tell("Le satellite Sat a pour accelleration N"));
}

// Pairs a text key of the catalogue with the function it must lead to; the key doubles as the
// test's name.
struct NamedCalculator {
    const char* name;
    CalculatorAction action;
};

void PrintTo(const NamedCalculator& row, std::ostream* out) {
    *out << row.name;
}

class SatelliteCatalog : public testing::TestWithParam<NamedCalculator> {};

TEST_P(SatelliteCatalog, FindsTheCalculatorByName) {
    const NamedAction* found = findAction(GetParam().name);
    // Ends the test for an unknown name before the entry is read.
    ASSERT_NE(found, nullptr);
    // Compares addresses: the entry must hold this very function, and nothing is run.
    EXPECT_EQ(found->run, GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(Actions, SatelliteCatalog,
                         testing::Values(NamedCalculator{"computeSpeed", computeSpeed},
                                         NamedCalculator{"computeAltitude", computeAltitude},
                                         NamedCalculator{"computePeriod", computePeriod},
                                         NamedCalculator{"computeEnergies", computeEnergies},
                                         NamedCalculator{"computeAcceleration",
                                                         computeAcceleration}),
                         caseName);

}  // namespace
}  // namespace kalimbra
