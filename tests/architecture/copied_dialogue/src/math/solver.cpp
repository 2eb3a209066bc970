// A calculation: its prompts and messages are the designed dialogue.
#include "math/solver.h"

void solve(Dialogs& dialogs) {
    const auto a = dialogs.ask("Saisissez la pente de la droite");
    if (a.empty()) dialogs.tell("Aucune racine ici !");
    dialogs.tell("court");
}
