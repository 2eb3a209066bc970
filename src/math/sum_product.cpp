// Sum and product: the two numbers are the roots of X² - SX + P = 0, on the answers as typed.
#include "math/sum_product.h"

#include "core/calculator_action.h"
#include "core/conversions.h"
#include "core/formula.h"
#include "math/exact/exact_reading.h"
#include "math/exact/quadratic_roots.h"
#include "math/quadratic_root.h"

namespace kalimbra {

void solveSumProduct(Dialogs& dialogs) {
    Outcome outcome;
    auto& found = outcome.found.emplace<SumProductOutcome>();
    runAction(dialogs, Tail::Full, outcome, [&] {
        const NumberFormat& format = dialogs.numberFormat();
        const Evaluator calc{format};
        found.sum = exactReadingOf(dialogs.ask("Saisissez la somme S des deux nombres"), format);
        found.product =
            exactReadingOf(dialogs.ask("Saisissez le produit P des deux nombres"), format);
        const Value s = Value::text(found.sum.typed);
        const Value p = Value::text(found.product.typed);
        // S² - 4P reads S before P.
        outcome.question = !found.sum.used ? 1 : !found.product.used ? 2 : 0;
        const ExactQuadratic exact =
            exactSumProductOf(found.sum.typed, found.product.typed, format);
        found.roots.exactDiscriminant = exact.discriminant;
        const Value d = calc(power(s, 2) - 4 * p);
        found.roots.discriminant = toNumber(d, format);
        outcome.question = 0;
        if (calc.atLeast(d, 0)) {
            // Each number is also 2P over the other's numerator (xy = P); P is divided first, as
            // 2P alone may pass the largest double where the number does not.
            const Formula root = power(d, 0.5);
            const Value x = quadraticRoot(calc, (s - root) / 2, s - root, s, 2 * (p / (s + root)));
            const Value y = quadraticRoot(calc, (s + root) / 2, s + root, s, 2 * (p / (s - root)));
            found.roots.computed = {{toNumber(x, format), 0}, {toNumber(y, format), 0}};
            found.roots.exact = exact.roots;
            outcome.ending = Ending::Answered;
            dialogs.state(outcome);
            dialogs.tell(calc.text("Les deux nombres cherches sont x= " & x & " et y= " & y));
            return;
        }
        found.roots.real = false;
        dialogs.tell("Ces deux nombres n'existent pas dans IR; Je vous les donne dans C");
        const Value re = calc(s / 2);
        const Value im1 = calc(power(-d, 0.5) / 2);
        const Value im2 = calc(-power(-d, 0.5) / 2);
        const double shownRe = toNumber(re, format);
        found.roots.computed = {{shownRe, toNumber(im1, format)}, {shownRe, toNumber(im2, format)}};
        found.roots.exact = exact.roots;
        outcome.ending = Ending::Answered;
        dialogs.state(outcome);
        dialogs.tell(calc.text("Les deux nombres dans C sont Z1= " & re & " + i( " & im1 &
                               ") et Z2= " & re & " + i( " & im2 & ")"));
    });
}

}  // namespace kalimbra
