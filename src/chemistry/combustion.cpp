// The two combustion balancers: the typed counts stay as typed, the coefficients are computed.
// Wording kept as users know it, misspellings included.
#include "chemistry/combustion.h"

#include "core/calculator_action.h"
#include "core/formula.h"

namespace kalimbra {

void balanceHydrocarbonCombustion(Dialogs& dialogs) {
    runAction(dialogs, Tail::WithoutDivisionMessage, [&] {
        const Evaluator calc{dialogs.numberFormat()};
        dialogs.tell("Combustion d'un hydrocarbure CxHy. Precisez x et y.");
        // Both questions come before either answer is read.
        const Value x = Value::text(dialogs.ask("Que vos le nombre d'atome x de carbone?, Cx"));
        const Value y = Value::text(dialogs.ask("Que vos le nombre d'atome y de l'hydrogene?, Hy"));
        const Value quarterOfY = calc(y / 4);
        const Value oxygen = calc(x + quarterOfY);
        const Value water = calc(y / 2);
        dialogs.tell(calc.text("L'equation equilibree donne C" & x & "H" & y & " + " & oxygen &
                               "O2" & " -----> " & x & "CO2 + " & water & "H2O"));
    });
}

void balanceAlcoholCombustion(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const Evaluator calc{dialogs.numberFormat()};
        dialogs.tell(
            "Les alcools ont pour formule generale CnH(2n+1)OH. Vous etes sur le point de realiser "
            "la combustion d'un alcool. Pour cela, vous devez preciser le nombre d'atome n de "
            "carbone mis en jeu.");
        const Value n = Value::text(dialogs.ask("Que vos le nombre n d'atome de carbone ?"));
        const Value hydrogen = calc(2 * n + 1);
        const Value oxygen = calc((3 * n) / 2);
        const Value water = calc(n + 1);
        // The alcohol's arrow has one hyphen more than the hydrocarbon's.
        dialogs.tell(calc.text("L'equation equilibree donne C" & n & "H" & hydrogen & "OH + " &
                               oxygen & "O2" & " ------> " & n & "CO2" & " + " & water & "H2O"));
    });
}

}  // namespace kalimbra
