// Sum and product: the two numbers are the roots of X² - SX + P = 0, on the answers as typed.
#include "math/sum_product.h"

#include "core/calculator_action.h"
#include "core/formula.h"

namespace kalimbra {

void solveSumProduct(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const Evaluator calc{dialogs.numberFormat()};
        const Value s = Value::text(dialogs.ask("Saisissez la somme S des deux nombres"));
        const Value p = Value::text(dialogs.ask("Saisissez le produit P des deux nombres"));
        const Value d = calc(power(s, 2) - 4 * p);
        if (calc.atLeast(d, 0)) {
            const Value x = calc((s - power(d, 0.5)) / 2);
            const Value y = calc((s + power(d, 0.5)) / 2);
            dialogs.tell(calc.text("Les deux nombres cherches sont x= " & x & " et y= " & y));
            return;
        }
        dialogs.tell("Ces deux nombres n'existent pas dans IR; Je vous les donne dans C");
        const Value re = calc(s / 2);
        const Value im1 = calc(power(-d, 0.5) / 2);
        const Value im2 = calc(-power(-d, 0.5) / 2);
        dialogs.tell(calc.text("Les deux nombres dans C sont Z1= " & re & " + i( " & im1 &
                               ") et Z2= " & re & " + i( " & im2 & ")"));
    });
}

}  // namespace kalimbra
