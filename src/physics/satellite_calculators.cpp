// Newtonian gravitation for a satellite: each answer stays a typed text, read at each use.
// Wording kept as users know it, misspellings included.
#include "physics/satellite_calculators.h"

#include "core/calculator_action.h"
#include "core/formula.h"

namespace kalimbra {

namespace {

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

}  // namespace

void computeSpeed(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const auto [EARTH_RADIUS, EARTH_MASS, GRAVITY_CONSTANT] = withWholeRadius();
        const Evaluator calc{dialogs.numberFormat()};
        const Value d = askText(dialogs,
                                "Quelle est la distance qui seppart votre satellite de la terre? "
                                "J'ai besoin de la connetre pour vous calculer la vitesse.");
        const Value v =
            calc(power(GRAVITY_CONSTANT * EARTH_MASS / (EARTH_RADIUS + d), squareRootExponent()));
        const Value name = askName(dialogs);
        dialogs.tell(calc.text("Le satellite " & name & " a pour vitesse " & v & "m/s"));
    });
}

void computeAltitude(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const auto [EARTH_RADIUS, EARTH_MASS, GRAVITY_CONSTANT] = withRealRadius();
        const Evaluator calc{dialogs.numberFormat()};
        const Value v = askText(dialogs,
                                "Quelle est la vitesse de votre satellite? J'ai besoin de la "
                                "connetre pour vous derterminer son orbite.");
        const Value h = calc(GRAVITY_CONSTANT * EARTH_MASS / power(v, 2) - EARTH_RADIUS);
        // h is in metres; the message speaks of kilometres.
        const Value kilometres = calc(h / 1000);
        const Value name = askName(dialogs);
        dialogs.tell(
            calc.text("Le satellite " & name & " est a " & kilometres & "Km de la terre."));
    });
}

void computePeriod(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const auto [EARTH_RADIUS, EARTH_MASS, GRAVITY_CONSTANT] = withWholeRadius();
        const Value PI = Value::real(3.14);
        const Evaluator calc{dialogs.numberFormat()};
        const Value h =
            askText(dialogs, "A quelle altitude se trouve votre satellite de la terre?");
        const Value t = calc((Formula{2.0} * PI) *
                             power(power(EARTH_RADIUS + h, 3) / (GRAVITY_CONSTANT * EARTH_MASS),
                                   squareRootExponent()));
        const Value name = askName(dialogs);
        dialogs.tell(calc.text("Le satellite " & name & " a pour periode " & t & "/s"));
    });
}

void computeEnergies(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const auto [EARTH_RADIUS, EARTH_MASS, GRAVITY_CONSTANT] = withWholeRadius();
        const Evaluator calc{dialogs.numberFormat()};
        const Value m = askText(dialogs, "Quelle est la masse de votre satellite?");
        const Value h = askText(dialogs, "A quelle orbite se trouve t-il?");
        const Value numerator = calc(GRAVITY_CONSTANT * m * EARTH_MASS);
        const Value r = calc(EARTH_RADIUS + h);
        const Value ep = calc(-(numerator / r));
        const Value ec = calc(numerator / (2 * r));
        const Value e = calc(ep + ec);
        const Value name = askName(dialogs);
        dialogs.tell(calc.text("Le satellite " & name & " a pour energie potentielle Ep= " & ep &
                               " pour energie cinetique Ec= " & ec &
                               " et son energie mecanique est E=Ep+Ec =" & e & "J"));
    });
}

void computeAcceleration(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const auto [EARTH_RADIUS, EARTH_MASS, GRAVITY_CONSTANT] = withWholeRadius();
        const Evaluator calc{dialogs.numberFormat()};
        // the only question titled "KALIMBRA PLUS"
        const Value choice = askText(dialogs,
                                     "Quels sont les parametres que vous connaissez pour que je "
                                     "vous aide a determiner son accelleration? Tapez 1 si vous "
                                     "connaissez sa vitesse et son rayon et 0 si vous connaissez "
                                     "son orbite.",
                                     Title::application());
        // Any other choice leaves the acceleration unset: the message shows nothing for it.
        Value a;
        if (calc.equals(choice, 1)) {
            const Value v = askText(dialogs, "Quelle est la vitesse?");
            const Value r = askText(dialogs, "Quel est le rayon?");
            a = calc(power(v, 2) / r);
        } else if (calc.equals(choice, 0)) {
            const Value d =
                askText(dialogs, "Quelle est la distance de votre satellite de la terre?");
            a = calc(GRAVITY_CONSTANT * EARTH_MASS / power(EARTH_RADIUS + d, 2));
        }
        const Value name = askName(dialogs);
        dialogs.tell(calc.text("Le satellite " & name & " a pour accelleration " & a & "N"));
    });
}

}  // namespace kalimbra
