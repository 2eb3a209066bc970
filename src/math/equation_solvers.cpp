// aX + b = 0 on 16-bit whole coefficients; aX² + bX + c = 0 on the coefficients as typed.
// Wording kept as users know it, misspellings included.
#include "math/equation_solvers.h"

#include <cstdint>

#include "core/calculator_action.h"
#include "core/conversions.h"
#include "core/formula.h"
#include "core/integer16.h"
#include "math/exact/exact_reading.h"
#include "math/exact/quadratic_roots.h"
#include "math/exact/rational_text.h"
#include "math/quadratic_root.h"

namespace kalimbra {

void solveFirstDegree(Dialogs& dialogs) {
    Outcome outcome;
    auto& found = outcome.found.emplace<FirstDegreeOutcome>();
    runAction(dialogs, Tail::Full, outcome, [&] {
        const NumberFormat& format = dialogs.numberFormat();
        const Evaluator calc{format};
        // Both questions are titled by a 16-bit variable the solver never sets: "0".
        const std::int16_t untouched = 0;
        found.a = exactIntegerReadingOf(
            dialogs.ask("Saisissez la valeur de a", Title::of(untouched)), format);
        outcome.question = 1;
        const std::int16_t a = readInteger16(found.a.typed, format);
        found.b = exactIntegerReadingOf(
            dialogs.ask("Saisissez la valeur de b", Title::of(untouched)), format);
        outcome.question = 2;
        const std::int16_t b = readInteger16(found.b.typed, format);
        outcome.question = 0;
        if (a != 0) found.exactX = fractionOf(-std::int64_t{b}, a);
        const std::int16_t minusB = negate16(b);
        const Value x = calc(Value::real(minusB) / Value::real(a));
        found.shownX = toNumber(x, format);
        outcome.ending = Ending::Answered;
        dialogs.state(outcome);
        dialogs.tell(calc.text("La solution cherchee est  x= " & x));
    });
}

void solveSecondDegree(Dialogs& dialogs) {
    Outcome outcome;
    auto& found = outcome.found.emplace<SecondDegreeOutcome>();
    runAction(dialogs, Tail::Full, outcome, [&] {
        const NumberFormat& format = dialogs.numberFormat();
        const Evaluator calc{format};
        // The questions are titled by a result the solver has not set yet: an empty title.
        const Title untitled = Title::empty();
        found.a = exactReadingOf(dialogs.ask("Saisissez la valeur de a", untitled), format);
        outcome.question = 1;
        const Value a = Value::text(found.a.typed);
        if (calc.equals(a, 0)) {
            outcome.ending = Ending::Refused;
            dialogs.state(outcome);
            dialogs.tell("a ne peut pas etre nul");
            return;
        }
        found.b = exactReadingOf(dialogs.ask("Saisissez la valeur de b", untitled), format);
        found.c = exactReadingOf(dialogs.ask("Saisissez la valeur de c", untitled), format);
        const Value b = Value::text(found.b.typed);
        const Value c = Value::text(found.c.typed);
        // b² - 4ac reads b before c.
        outcome.question = !found.b.used ? 2 : !found.c.used ? 3 : 0;
        const ExactQuadratic exact =
            exactQuadraticOf(found.a.typed, found.b.typed, found.c.typed, format);
        found.roots.exactDiscriminant = exact.discriminant;
        const Value d = calc(power(b, 2) - 4 * a * c);
        found.roots.discriminant = toNumber(d, format);
        outcome.question = 0;
        if (calc.atLeast(d, 0)) {
            // Each root is also 2c over the other root's numerator (x1·x2 = c/a); c is divided
            // first, as 2c alone may pass the largest double where the root does not.
            const Formula root = power(d, 0.5);
            const Value x1 =
                quadraticRoot(calc, (-b - root) / (2 * a), -b - root, b, 2 * (c / (-b + root)));
            const Value x2 =
                quadraticRoot(calc, (-b + root) / (2 * a), -b + root, b, 2 * (c / (-b - root)));
            found.roots.computed = {{toNumber(x1, format), 0}, {toNumber(x2, format), 0}};
            found.roots.exact = exact.roots;
            outcome.ending = Ending::Answered;
            dialogs.state(outcome);
            dialogs.tell(
                calc.text("Les solution de votre equations sont X1= " & x1 & "et X2= " & x2));
            return;
        }
        found.roots.real = false;
        dialogs.tell("Cette equation n'admet pas de solution dans IR; Je vous la resous dans C");
        const Value re = calc(-b / (2 * a));
        const Value im1 = calc(power(-d, 0.5) / (2 * a));
        const Value im2 = calc(-power(-d, 0.5) / (2 * a));
        const double shownRe = toNumber(re, format);
        found.roots.computed = {{shownRe, toNumber(im1, format)}, {shownRe, toNumber(im2, format)}};
        found.roots.exact = exact.roots;
        outcome.ending = Ending::Answered;
        dialogs.state(outcome);
        dialogs.tell(calc.text("Les solution dans C sont Z1= " & re & " + " & "i" & "( " & im1 &
                               ")" & " et Z2= " & re & " + " & "i" & "( " & im2 & ")"));
    });
}

}  // namespace kalimbra
