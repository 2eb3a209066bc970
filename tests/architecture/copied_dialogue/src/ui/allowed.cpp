// Allowed: the dialogue quoted in comments ("Aucune racine ici !"), short texts, captions.
#include "math/solver.h"
const char* const SHORT = "court";
const char* const CAPTION = "Equations de droites";
/* "Saisissez la pente de la droite" */
