// aX + b = 0 on 16-bit whole coefficients; aX² + bX + c = 0 on the coefficients as typed.
// Wording kept as users know it, misspellings included.
#include "math/equation_solvers.h"

#include "core/calculator_action.h"
#include "core/conversions.h"
#include "core/formula.h"
#include "core/integer16.h"

namespace kalimbra {

void solveFirstDegree(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const NumberFormat& format = dialogs.numberFormat();
        const Evaluator calc{format};
        // Both questions are titled by a 16-bit variable the solver never sets: "0".
        const std::int16_t untouched = 0;
        const std::int16_t a =
            readInteger16(dialogs.ask("Saisissez la valeur de a", Title::of(untouched)), format);
        const std::int16_t b =
            readInteger16(dialogs.ask("Saisissez la valeur de b", Title::of(untouched)), format);
        const std::int16_t minusB = negate16(b);
        const Value x = calc(Value::real(minusB) / Value::real(a));
        dialogs.tell(calc.text("La solution cherchee est  x= " & x));
    });
}

void solveSecondDegree(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const Evaluator calc{dialogs.numberFormat()};
        // The questions are titled by a result the solver has not set yet: an empty title.
        const Title untitled = Title::empty();
        const Value a = Value::text(dialogs.ask("Saisissez la valeur de a", untitled));
        if (calc.equals(a, 0)) {
            dialogs.tell("a ne peut pas etre nul");
            return;
        }
        const Value b = Value::text(dialogs.ask("Saisissez la valeur de b", untitled));
        const Value c = Value::text(dialogs.ask("Saisissez la valeur de c", untitled));
        const Value d = calc(power(b, 2) - 4 * a * c);
        if (calc.atLeast(d, 0)) {
            const Value x1 = calc((-b - power(d, 0.5)) / (2 * a));
            const Value x2 = calc((-b + power(d, 0.5)) / (2 * a));
            dialogs.tell(
                calc.text("Les solution de votre equations sont X1= " & x1 & "et X2= " & x2));
            return;
        }
        dialogs.tell("Cette equation n'admet pas de solution dans IR; Je vous la resous dans C");
        const Value re = calc(-b / (2 * a));
        const Value im1 = calc(power(-d, 0.5) / (2 * a));
        const Value im2 = calc(-power(-d, 0.5) / (2 * a));
        dialogs.tell(calc.text("Les solution dans C sont Z1= " & re & " + " & "i" & "( " & im1 &
                               ")" & " et Z2= " & re & " + " & "i" & "( " & im2 & ")"));
    });
}

}  // namespace kalimbra
