// Newtonian gravitation for a satellite: each answer stays a typed text, read at each use.
// Wording kept as users know it, misspellings included.
#include "physics/satellite_calculators.h"

#include <initializer_list>

#include "core/calculator_action.h"
#include "core/conversions.h"
#include "core/formula.h"

namespace kalimbra {

namespace {

using Quantity = SatelliteOutcome::Quantity;

// The constants an action sets at its start; only "Position" holds the radius as a double.
struct EarthConstants {
    Value EARTH_RADIUS;
    Value EARTH_MASS = Value::real(6e24);
    Value GRAVITY_CONSTANT = Value::real(6.67e-11);
};

EarthConstants withWholeRadius() {
    return {Value::longInteger(6400000)};
}
EarthConstants withRealRadius() {
    return {Value::real(6400000.0)};
}

// A square root is the power 1 / 2, computed where it is used.
Formula squareRootExponent() {
    return Formula{1.0} / Formula{2.0};
}

// Every question but the first of "Acceleration" shows an empty title.
Title untitled() {
    return Title::empty();
}

Value askText(Dialogs& dialogs, std::string_view prompt, const Title& title = untitled()) {
    return Value::text(dialogs.ask(prompt, title));
}

// Asked only once the computation has succeeded.
Value askName(Dialogs& dialogs) {
    return askText(dialogs, "Comment s'appelle votre satellite ?");
}

// The outcome of one calculator as it reads and works. Its answers are its inputs in the order
// they are asked, so input i is question i + 1 (the name question is never read as a number).
class SatelliteRecord {
  public:
    SatelliteRecord(Dialogs& dialogs, Quantity quantity) : dialogs_(dialogs) {
        outcome_.found = SatelliteOutcome{quantity, {}, {}, {}, {}};
    }

    Outcome& outcome() { return outcome_; }

    // Records an answer as the calculator will read it, and gives it back.
    const Value& read(std::string_view name, std::string_view unit, const Value& answer) {
        found().inputs.push_back({std::string{name}, std::string{unit},
                                  readingOf(answer.asText(), dialogs_.numberFormat())});
        return answer;
    }

    // Before a step that reads inputs in the given order: the question a bad number would name
    // is the first of them that cannot be read, every earlier one being read fine.
    void beforeReading(std::initializer_list<std::size_t> inputsInReadingOrder) {
        outcome_.question = 0;
        for (const std::size_t input : inputsInReadingOrder) {
            if (!found().inputs.at(input).reading.used) {
                outcome_.question = static_cast<int>(input) + 1;
                return;
            }
        }
    }

    void useEarth(const EarthConstants& earth) {
        constant("G", "m³·kg⁻¹·s⁻²", earth.GRAVITY_CONSTANT);
        constant("M", "kg", earth.EARTH_MASS);
        constant("R", "m", earth.EARTH_RADIUS);
    }
    void constant(std::string_view name, std::string_view unit, const Value& value) {
        found().constants.push_back(measure(name, unit, value));
    }
    void result(std::string_view name, std::string_view unit, const Value& value) {
        found().results.push_back(measure(name, unit, value));
    }

    // States the answer just before the message that shows it.
    void tellAnswer(const Value& name, const std::string& message) {
        found().satelliteName = name.asText();
        outcome_.ending = Ending::Answered;
        outcome_.question = 0;
        dialogs_.state(outcome_);
        dialogs_.tell(message);
    }

  private:
    SatelliteOutcome& found() { return std::get<SatelliteOutcome>(outcome_.found); }
    Measure measure(std::string_view name, std::string_view unit, const Value& value) const {
        return {std::string{name}, std::string{unit}, toNumber(value, dialogs_.numberFormat())};
    }

    Dialogs& dialogs_;
    Outcome outcome_;
};

}  // namespace

void computeSpeed(Dialogs& dialogs) {
    SatelliteRecord record{dialogs, Quantity::Speed};
    runAction(dialogs, Tail::Full, record.outcome(), [&] {
        const EarthConstants earth = withWholeRadius();
        record.useEarth(earth);
        const auto [EARTH_RADIUS, EARTH_MASS, GRAVITY_CONSTANT] = earth;
        const Evaluator calc{dialogs.numberFormat()};
        const Value d =
            record.read("d", "m",
                        askText(dialogs,
                                "Quelle est la distance qui seppart votre satellite de la terre? "
                                "J'ai besoin de la connetre pour vous calculer la vitesse."));
        record.beforeReading({0});
        const Value v =
            calc(power(GRAVITY_CONSTANT * EARTH_MASS / (EARTH_RADIUS + d), squareRootExponent()));
        record.result("v", "m/s", v);
        const Value name = askName(dialogs);
        record.tellAnswer(name, calc.text("Le satellite " & name & " a pour vitesse " & v & "m/s"));
    });
}

void computeAltitude(Dialogs& dialogs) {
    SatelliteRecord record{dialogs, Quantity::Altitude};
    runAction(dialogs, Tail::Full, record.outcome(), [&] {
        const EarthConstants earth = withRealRadius();
        record.useEarth(earth);
        const auto [EARTH_RADIUS, EARTH_MASS, GRAVITY_CONSTANT] = earth;
        const Evaluator calc{dialogs.numberFormat()};
        const Value v = record.read("v", "m/s",
                                    askText(dialogs,
                                            "Quelle est la vitesse de votre satellite? J'ai "
                                            "besoin de la connetre pour vous derterminer son "
                                            "orbite."));
        record.beforeReading({0});
        const Value h = calc(GRAVITY_CONSTANT * EARTH_MASS / power(v, 2) - EARTH_RADIUS);
        // h is in metres; the message speaks of kilometres.
        const Value kilometres = calc(h / 1000);
        record.result("h", "km", kilometres);
        record.result("h", "m", h);
        const Value name = askName(dialogs);
        record.tellAnswer(
            name, calc.text("Le satellite " & name & " est a " & kilometres & "Km de la terre."));
    });
}

void computePeriod(Dialogs& dialogs) {
    SatelliteRecord record{dialogs, Quantity::Period};
    runAction(dialogs, Tail::Full, record.outcome(), [&] {
        const EarthConstants earth = withWholeRadius();
        record.useEarth(earth);
        const auto [EARTH_RADIUS, EARTH_MASS, GRAVITY_CONSTANT] = earth;
        const Value PI = Value::real(3.14);
        record.constant("π", "", PI);
        const Evaluator calc{dialogs.numberFormat()};
        const Value h = record.read(
            "h", "m", askText(dialogs, "A quelle altitude se trouve votre satellite de la terre?"));
        record.beforeReading({0});
        const Value t = calc((Formula{2.0} * PI) *
                             power(power(EARTH_RADIUS + h, 3) / (GRAVITY_CONSTANT * EARTH_MASS),
                                   squareRootExponent()));
        record.result("T", "s", t);
        const Value name = askName(dialogs);
        record.tellAnswer(name, calc.text("Le satellite " & name & " a pour periode " & t & "/s"));
    });
}

void computeEnergies(Dialogs& dialogs) {
    SatelliteRecord record{dialogs, Quantity::Energies};
    runAction(dialogs, Tail::Full, record.outcome(), [&] {
        const EarthConstants earth = withWholeRadius();
        record.useEarth(earth);
        const auto [EARTH_RADIUS, EARTH_MASS, GRAVITY_CONSTANT] = earth;
        const Evaluator calc{dialogs.numberFormat()};
        const Value m =
            record.read("m", "kg", askText(dialogs, "Quelle est la masse de votre satellite?"));
        const Value h = record.read("h", "m", askText(dialogs, "A quelle orbite se trouve t-il?"));
        // The mass is read by the numerator, before the orbit.
        record.beforeReading({0, 1});
        const Value numerator = calc(GRAVITY_CONSTANT * m * EARTH_MASS);
        const Value r = calc(EARTH_RADIUS + h);
        const Value ep = calc(-(numerator / r));
        const Value ec = calc(numerator / (2 * r));
        const Value e = calc(ep + ec);
        record.result("Ep", "J", ep);
        record.result("Ec", "J", ec);
        record.result("E", "J", e);
        const Value name = askName(dialogs);
        record.tellAnswer(
            name, calc.text("Le satellite " & name & " a pour energie potentielle Ep= " & ep &
                            " pour energie cinetique Ec= " & ec &
                            " et son energie mecanique est E=Ep+Ec =" & e & "J"));
    });
}

void computeAcceleration(Dialogs& dialogs) {
    SatelliteRecord record{dialogs, Quantity::Acceleration};
    runAction(dialogs, Tail::Full, record.outcome(), [&] {
        const EarthConstants earth = withWholeRadius();
        const auto [EARTH_RADIUS, EARTH_MASS, GRAVITY_CONSTANT] = earth;
        const Evaluator calc{dialogs.numberFormat()};
        // the only question titled "KALIMBRA PLUS"
        const Value choice =
            record.read("choix", "",
                        askText(dialogs,
                                "Quels sont les parametres que vous connaissez pour que je "
                                "vous aide a determiner son accelleration? Tapez 1 si vous "
                                "connaissez sa vitesse et son rayon et 0 si vous connaissez "
                                "son orbite.",
                                Title::application()));
        record.beforeReading({0});
        // Any other choice leaves the acceleration unset: the message shows nothing for it, and
        // the outcome has no result.
        Value a;
        if (calc.equals(choice, 1)) {
            const Value v = record.read("v", "m/s", askText(dialogs, "Quelle est la vitesse?"));
            const Value r = record.read("r", "m", askText(dialogs, "Quel est le rayon?"));
            record.beforeReading({1, 2});
            a = calc(power(v, 2) / r);
            record.result("a", "m/s²", a);
        } else if (calc.equals(choice, 0)) {
            // Only the distance brings in the Earth's constants.
            record.useEarth(earth);
            const Value d = record.read(
                "d", "m",
                askText(dialogs, "Quelle est la distance de votre satellite de la terre?"));
            record.beforeReading({1});
            a = calc(GRAVITY_CONSTANT * EARTH_MASS / power(EARTH_RADIUS + d, 2));
            record.result("a", "m/s²", a);
        }
        const Value name = askName(dialogs);
        record.tellAnswer(name,
                          calc.text("Le satellite " & name & " a pour accelleration " & a & "N"));
    });
}

}  // namespace kalimbra
