// A handout cut into the pieces the pages are made of, each laid out and measured on the device
// it will be painted on: the title, the date of the export, then for each calculation its
// heading, its lines and its picture.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <functional>
#include <vector>

#include "printout/pagination.h"
#include "ui/handout_printer.h"
#include "ui/printing/page_frame.h"

namespace kalimbra {

struct HandoutFonts {
    QFont title;
    QFont heading;
    QFont text;
    QFont footer;
};

/// The program's own font at the sizes of a printed page.
HandoutFonts handoutFonts();

struct LaidOutPiece {
    PrintPiece piece;
    /// Paints the piece with its top at `top` in the body of the page.
    std::function<void(QPainter& painter, double top)> paint;
};

/// The pieces of `job` laid out within `frame` on `device`, in the order they are printed.
std::vector<LaidOutPiece> layOutHandout(const PrintJob& job, const PageFrame& frame,
                                        const HandoutFonts& fonts, const QPaintDevice* device);

}  // namespace kalimbra
