#pragma once

#include <QImage>

// One function per picture; each returns a finished image ready to be saved.
namespace picgen {

QImage drawIndexWaves();
// Application icon of `size` x `size`, reduced to a 16-colour palette.
QImage drawIcon(int size);
QImage drawMathStreaks();
QImage drawPhysiqueMoon();
QImage drawChimieBands();
QImage drawZakoPortrait();

}  // namespace picgen
