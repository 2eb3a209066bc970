// Outcomes no calculation states but a journal file may hold: the working says why it stops, in
// one sentence, and never divides by zero or takes the root of a negative number.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "working/working.h"

namespace kalimbra {
namespace {

#define NB "\u202F"

Reading number(const char* typed, double used) {
    return {typed, std::nullopt, used};
}

SatelliteOutcome speedFrom(std::vector<MeasureReading> inputs) {
    return {SatelliteOutcome::Quantity::Speed,
            std::move(inputs),
            {{"G", "m³·kg⁻¹·s⁻²", 6.67e-11}, {"M", "kg", 6e24}, {"R", "m", 6400000}},
            {{"v", "m/s", 1}},
            "S"};
}

struct OddCase {
    const char* name;
    Outcome::Found found;
    std::vector<std::string> lines;
};
void PrintTo(const OddCase& c, std::ostream* out) {
    *out << c.name;
}

class OddOutcome : public testing::TestWithParam<OddCase> {};

TEST_P(OddOutcome, IsWorkedWithoutFaultingOrSayingNothing) {
    const Outcome outcome{Ending::Answered, 0, GetParam().found};
    EXPECT_EQ(workingOf(outcome, FRENCH_FORMAT), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Journal, OddOutcome,
    testing::Values(
        OddCase{
            "ComplexWithoutItsAnswers", ComplexOperationOutcome{}, {"Le calcul n’a pas abouti."}},
        OddCase{"ModulusOfZero",
                ModulusArgumentOutcome{number("0", 0), number("0", 0), {}, {}, {}, {}, {}},
                {"Le calcul n’a pas abouti."}},
        OddCase{"SpeedWithoutItsDistance", speedFrom({}), {"Le calcul n’a pas abouti."}},
        OddCase{"SpeedAtTheCentreOfTheEarth",
                speedFrom({{"d", "m", number("-6400000", -6400000)}}),
                {"R + d = 0" NB ": on ne peut pas diviser par 0."}},
        OddCase{"SpeedInsideTheEarth",
                speedFrom({{"d", "m", number("-7E6", -7e6)}}),
                {"R + d est négatif, donc G × M/(R + d) aussi" NB
                 ": un nombre négatif n’a pas de racine carrée."}},
        OddCase{"CombustionOfNoCarbon",
                CombustionOutcome{CombustionOutcome::Fuel::Hydrocarbon,
                                  {},
                                  {1, 0, 0, 0},
                                  {{"1"}, {"0"}, {"0"}, {"0"}},
                                  {}},
                {"Un nombre d’atomes doit être un entier d’au moins 1" NB
                 ": il n’y a pas d’équation à équilibrer."}},
        OddCase{"ElementBeyondTheTable",
                ElementLookupOutcome{"Xx", ElementLookupOutcome::Match::Symbol, 200, "Xx",
                                     "Inconnu", ""},
                {"Inconnu (symbole Xx)", "Numéro atomique" NB ": Z = 200"}}),
    [](const auto& info) { return std::string{info.param.name}; });

// The simplified modulus a record keeps is shown only when it is |z|: a file may hold another, a
// zero in front of the root even, where cos θ = a/|z| would divide by zero.
TEST(OddOutcomeTest, AModulusThatIsNotTheModulusOfZIsLeftAside) {
    const auto workingWith = [](std::optional<Radical> modulus) {
        const ModulusArgumentOutcome found{
            number("1", 1), number("1", 1), std::move(modulus), {}, {}, {}, {}};
        return workingOf({Ending::Answered, 0, found}, FRENCH_FORMAT);
    };
    const std::vector<std::string> without = workingWith(std::nullopt);
    for (const Radical& other :
         {Radical{{"0", "1"}, {"0", "1"}, "2"}, Radical{{"0", "1"}, {"1", "1"}, "3"},
          Radical{{"0", "1"}, {"-1", "1"}, "2"}, Radical{{"1", "1"}, {"0", "1"}, "1"}})
        EXPECT_EQ(workingWith(other), without) << other.coefficient.text() << "√" << other.radicand;
    // √2 itself is kept: cos θ = 1/√2 is written √2/2.
    const std::vector<std::string> kept = workingWith(Radical{{"0", "1"}, {"1", "1"}, "2"});
    EXPECT_NE(kept, without);
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](const std::string& line) {
        return line.find("√2/2") != std::string::npos;
    }));
}

}  // namespace
}  // namespace kalimbra
