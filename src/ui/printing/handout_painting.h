// A handout painted page after page on a PDF writer or a printer.
#pragma once

#include <QPagedPaintDevice>

#include "ui/handout_printer.h"

namespace kalimbra {

/// Lays `job` out on the pages of `device` as it is set and paints it, « page n / N » at the
/// foot of each page; false when nothing could be painted on `device`.
bool paintHandout(const PrintJob& job, QPagedPaintDevice& device);

}  // namespace kalimbra
