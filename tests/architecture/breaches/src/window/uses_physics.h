// Breach: the vocabulary uses a subject.
#include "physics/physique_window.h"
