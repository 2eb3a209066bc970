// The worked solutions of the five satellite calculators, checked line by line on examples
// worked by hand: decimals exact, a square root rounded once, the value shown where it differs.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "physics/satellite_calculators.h"
#include "support/transcript.h"
#include "working/working.h"

namespace kalimbra {
namespace {

// A macro and not a constant, so that it can sit between two string literals and be joined with
// them by the compiler. The narrow no-break space groups digits and stands before a colon; an
// ordinary space in its place makes the comparison fail.
#define NB "\u202F"
#define EARTH                                                    \
    "G = 6,67 × 10⁻¹¹ m³·kg⁻¹·s⁻², la constante de gravitation", \
        "M = 6 × 10²⁴ kg, la masse de la Terre", "R = 6400000 m, le rayon de la Terre (6400 km)"

// The cases fill this struct by position, so the order of the fields matters: a new field goes
// last or every case has to be edited.
struct WorkedCase {
    // Also becomes the end of the test's name, where GoogleTest accepts letters, digits and
    // underscores only, and no duplicates.
    const char* name;
    CalculatorAction action;
    // What is typed, in the order of the questions. A calculation that stops early needs no more
    // than the answers it reads: "abc" or "-6400000" for the distance comes without a satellite
    // name. For the acceleration the choice comes first, then the values that choice asks for: "1"
    // takes a speed and a radius, "0" a distance.
    std::vector<std::string> answers;
    // The whole working in order, compared as exact text: curly apostrophes, minus signs and
    // superscripts count.
    std::vector<std::string> lines;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WorkedCase. A failure then names the case instead of dumping its contents.
void PrintTo(const WorkedCase& c, std::ostream* out) {
    *out << c.name;
}

// One format serves both ends: it is given to the run that reads the answers and to the working
// that writes the numbers. "7907,5" therefore belongs with the French format and "1000000.5" with
// the English one.
std::vector<std::string> workingFor(CalculatorAction action, std::vector<std::string> answers,
                                    const NumberFormat& format) {
    const auto outcome = outcomeOf(action, std::move(answers), format);
    // A run that states no outcome gives an empty working, so the tests fail on a comparison
    // instead of dereferencing an empty optional.
    return outcome ? workingOf(*outcome, format) : std::vector<std::string>{};
}

class SatelliteWorking : public testing::TestWithParam<WorkedCase> {};

// Vectors are compared whole, so a line added, lost or moved fails the case even when every number
// is right.
TEST_P(SatelliteWorking, IsWrittenLineByLine) {
    EXPECT_EQ(workingFor(GetParam().action, GetParam().answers, FRENCH_FORMAT), GetParam().lines);
}

// Speed by hand: R + d = 6400000 + 1000000 = 7400000, G × M = 4,002 × 10¹⁴, the quotient is about
// 54081081 and its root about 7353,98. In the altitude case G × M/v² is about 6400275,714, so
// subtracting R cancels the leading digits and leaves 275,714. The period of 6319,29 s is 3600 +
// 45 × 60 + 19, the fraction dropped. Acceleration from v²/r does not use G, hence no line with 3
// significant digits. The last cases stop on a bad choice, a letter, R + d = 0, R + d = −600000
// and v = 0.
INSTANTIATE_TEST_SUITE_P(
    Book, SatelliteWorking,
    testing::Values(
        WorkedCase{
            "Speed",
            computeSpeed,
            {"1000000", "Spoutnik"},
            {"v = √(G × M/(R + d))", "G = 6,67 × 10⁻¹¹ m³·kg⁻¹·s⁻², la constante de gravitation",
             "M = 6 × 10²⁴ kg, la masse de la Terre",
             "R = 6\u202F400\u202F000 m, le rayon de la Terre (6\u202F400 km)",
             "d = 1\u202F000\u202F000 m", "R + d = 7\u202F400\u202F000 m",
             "G × M = 400\u202F200\u202F000\u202F000\u202F000 m³·s⁻²",
             "v = √(400\u202F200\u202F000\u202F000\u202F000/7\u202F400\u202F000)",
             "v ≈ 7\u202F353,98402779616 m/s",
             "Avec 3 chiffres significatifs, comme G = 6,67 × 10⁻¹¹\u202F: v ≈ 7,35 × 10³ m/s.",
             "C’est la vitesse du satellite «\u202FSpoutnik\u202F» sur son orbite circulaire."}},
        // G × M/v² is close to R: the doubles lose digits that the exact value keeps.
        WorkedCase{
            "AltitudeShownWithLostDigits",
            computeAltitude,
            {"7907,5", "A"},
            {"h = G × M/v² − R", "G = 6,67 × 10⁻¹¹ m³·kg⁻¹·s⁻², la constante de gravitation",
             "M = 6 × 10²⁴ kg, la masse de la Terre",
             "R = 6\u202F400\u202F000 m, le rayon de la Terre (6\u202F400 km)",
             "v = 7\u202F907,5 m/s", "G × M = 400\u202F200\u202F000\u202F000\u202F000 m³·s⁻²",
             "v² = 62\u202F528\u202F556,25 m²/s²",
             "h = 400\u202F200\u202F000\u202F000\u202F000/62\u202F528\u202F556,25 − "
             "6\u202F400\u202F000",
             "h ≈ 275,714026261401 m",
             "Avec 3 chiffres significatifs, comme G = 6,67 × 10⁻¹¹\u202F: h ≈ 276 m.",
             "En kilomètres\u202F: h ≈ 0,275714026261401 km",
             "Le calcul a affiché h = 0,275714026261121 km\u202F; arrondie à 15 chiffres, la "
             "valeur exacte est 0,275714026261401 km.",
             "Le satellite «\u202FA\u202F» tourne à cette altitude au-dessus du sol."}},
        WorkedCase{
            "Period",
            computePeriod,
            {"1000000", "B"},
            {"T = 2π √((R + h)³/(G × M))",
             "G = 6,67 × 10⁻¹¹ m³·kg⁻¹·s⁻², la constante de gravitation",
             "M = 6 × 10²⁴ kg, la masse de la Terre",
             "R = 6\u202F400\u202F000 m, le rayon de la Terre (6\u202F400 km)",
             "π est pris égal à 3,14.", "h = 1\u202F000\u202F000 m",
             "R + h = 7\u202F400\u202F000 m", "(R + h)³ = 4,05224 × 10²⁰ m³",
             "G × M = 400\u202F200\u202F000\u202F000\u202F000 m³·s⁻²",
             "T = 2 × 3,14 × √(4,05224 × 10²⁰/400\u202F200\u202F000\u202F000\u202F000)",
             "T ≈ 6\u202F319,29574831110 s", "Soit T ≈ 1 h 45 min 19 s.",
             "Avec 3 chiffres significatifs, comme G = 6,67 × 10⁻¹¹\u202F: T ≈ 6,32 × 10³ s.",
             "C’est le temps que met le satellite «\u202FB\u202F» pour faire un tour complet de la "
             "Terre."}},
        WorkedCase{
            "Energies",
            computeEnergies,
            {"1000", "1000000", "C"},
            {"Ep = −G × m × M/(R + h)", "Ec = G × m × M/(2(R + h))", "E = Ep + Ec",
             "G = 6,67 × 10⁻¹¹ m³·kg⁻¹·s⁻², la constante de gravitation",
             "M = 6 × 10²⁴ kg, la masse de la Terre",
             "R = 6\u202F400\u202F000 m, le rayon de la Terre (6\u202F400 km)", "m = 1\u202F000 kg",
             "h = 1\u202F000\u202F000 m", "R + h = 7\u202F400\u202F000 m",
             "G × m × M = 4,002 × 10¹⁷ J·m", "Ep ≈ −54\u202F081\u202F081\u202F081,0811 J",
             "Avec 3 chiffres significatifs, comme G = 6,67 × 10⁻¹¹\u202F: Ep ≈ −5,41 × 10¹⁰ J.",
             "Ec ≈ 27\u202F040\u202F540\u202F540,5405 J",
             "Avec 3 chiffres significatifs, comme G = 6,67 × 10⁻¹¹\u202F: Ec ≈ 2,70 × 10¹⁰ J.",
             "E ≈ −27\u202F040\u202F540\u202F540,5405 J",
             "Avec 3 chiffres significatifs, comme G = 6,67 × 10⁻¹¹\u202F: E ≈ −2,70 × 10¹⁰ J.",
             "L’énergie mécanique est négative\u202F: le satellite «\u202FC\u202F» reste lié à la "
             "Terre."}},
        WorkedCase{"AccelerationFromSpeedAndRadius",
                   computeAcceleration,
                   {"1", "7000", "7400000", "D"},
                   {"Le choix 1\u202F: la vitesse et le rayon sont connus.", "a = v²/r",
                    "v = 7\u202F000 m/s", "r = 7\u202F400\u202F000 m",
                    "a = 49\u202F000\u202F000/7\u202F400\u202F000", "a ≈ 6,62162162162162 m/s²",
                    "C’est l’accélération du satellite «\u202FD\u202F», dirigée vers le centre de "
                    "la Terre."}},
        WorkedCase{"AccelerationFromDistance",
                   computeAcceleration,
                   {"0", "1000000", ""},
                   {"Le choix 0\u202F: la distance à la Terre est connue.", "a = G × M/(R + d)²",
                    "G = 6,67 × 10⁻¹¹ m³·kg⁻¹·s⁻², la constante de gravitation",
                    "M = 6 × 10²⁴ kg, la masse de la Terre",
                    "R = 6\u202F400\u202F000 m, le rayon de la Terre (6\u202F400 km)",
                    "d = 1\u202F000\u202F000 m", "R + d = 7\u202F400\u202F000 m",
                    "a = 400\u202F200\u202F000\u202F000\u202F000/7\u202F400\u202F000²",
                    "a ≈ 7,30825420014609 m/s²",
                    "Avec 3 chiffres significatifs, comme G = 6,67 × 10⁻¹¹\u202F: a ≈ 7,31 m/s².",
                    "C’est l’accélération du satellite, dirigée vers le centre de la Terre."}},
        WorkedCase{"AccelerationOfNoChoice",
                   computeAcceleration,
                   {"5", "F"},
                   {"Le choix tapé, «" NB "5" NB "», n’est ni 1 ni 0" NB
                    ": le calcul n’a déterminé aucune accélération."}},
        WorkedCase{"LetterForTheDistance",
                   computeSpeed,
                   {"abc"},
                   {"Un nombre était attendu pour la distance d (question 1)\u202F: "
                    "«\u202Fabc\u202F» n’en est pas un pour la calculatrice, car une lettre a été "
                    "tapée à la place d’un nombre."}},
        WorkedCase{"CentreOfTheEarth",
                   computeSpeed,
                   {"-6400000"},
                   {"R + d = 0" NB ": on ne peut pas diviser par 0."}},
        WorkedCase{"InsideTheEarth",
                   computeSpeed,
                   {"-7000000"},
                   {"R + d est négatif, donc G × M/(R + d) aussi" NB
                    ": un nombre négatif n’a pas de racine carrée."}},
        WorkedCase{"StandingStill",
                   computeAltitude,
                   {"0"},
                   {"v² = 0" NB ": on ne peut pas diviser par 0."}}),
    [](const auto& info) { return std::string{info.param.name}; });

// (R + h)³ of 23 digits is exact: written in full, with =, not rounded to 15 digits.
TEST(SatelliteWorkingTest, ALongExactWholeNumberIsWrittenInFull) {
    // R + h = 6400000 + 35786123 = 42186123, which does not end in zeros, so its cube has none to
    // move into a power of ten. In the Period case 7400000³ ends in many zeros and is written
    // 4,05224 × 10²⁰.
    const auto lines = workingFor(computePeriod, {"35786123", "M"}, FRENCH_FORMAT);
    // The search matches a complete line, unit included, so "≈" for "=" or a single changed digit
    // leaves nothing found.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "(R + h)³ = 75" NB "077" NB "334" NB "226" NB "792" NB "621" NB "842" NB
                        "867 m³"),
              lines.end());
}

// Only the decimal sign changes with the format here: digits are still grouped by narrow spaces
// and the sentences stay in French.
TEST(SatelliteWorkingTest, NumbersFollowTheUsersFormat) {
    const auto lines = workingFor(computeSpeed, {"1000000.5", "S"}, ENGLISH_FORMAT);
    // Asserted, not expected, because index 8 is read below: a shorter working must end the test
    // before that access.
    ASSERT_GE(lines.size(), 9U);
    EXPECT_EQ(lines[1], "G = 6.67 × 10⁻¹¹ m³·kg⁻¹·s⁻², la constante de gravitation");
    EXPECT_EQ(lines[4], "d = 1" NB "000" NB "000.5 m");
    // Half a metre more than in the Speed case lowers v by about v × 0,5/(2 × 7400000) ≈ 0,00025
    // m/s, from 7353,98402… to 7353,98377…, so a lost ".5" would be seen here.
    EXPECT_EQ(lines[8], "v ≈ 7" NB "353.98377935077 m/s");
}

}  // namespace
}  // namespace kalimbra
