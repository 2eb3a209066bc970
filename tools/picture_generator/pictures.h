// The drawing of each picture of the application, one function per picture.
#pragma once

#include <QImage>

// One function per picture; each returns a finished image ready to be saved. A
// background's `scale` multiplies its pixel count along each side: the same scene, drawn
// at 2 for screens with two device pixels per logical pixel.
namespace picgen {

QImage drawIndexWaves(int scale = 1);
// Application icon of `size` x `size`: a 16-colour palette image up to 32 pixels,
// an antialiased ARGB image above.
QImage drawIcon(int size);
QImage drawMathStreaks(int scale = 1);
QImage drawPhysiqueMoon(int scale = 1);
QImage drawChimieBands(int scale = 1);
QImage drawZakoPortrait(int scale = 1);

}  // namespace picgen
