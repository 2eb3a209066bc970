// The five calculators of an Earth satellite on a circular orbit.
#pragma once

#include "core/dialogs.h"

namespace kalimbra {

/// "Vitesse": the orbital speed from the distance above the Earth's surface.
void computeSpeed(Dialogs& dialogs);
/// "Position": the altitude, shown in kilometres, from the orbital speed.
void computeAltitude(Dialogs& dialogs);
/// "Periode": the period of revolution from the altitude.
void computePeriod(Dialogs& dialogs);
/// "Energie": the potential, kinetic and mechanical energies from the mass and the altitude.
void computeEnergies(Dialogs& dialogs);
/// "Acceleration": from the speed and the orbit radius (choice 1) or the altitude (choice 0).
void computeAcceleration(Dialogs& dialogs);

}  // namespace kalimbra
