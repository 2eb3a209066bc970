// The pictures of the resource bundle, by their name in the window tables.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "window/window_table.h"

namespace kalimbra {

/// The resource path of a picture (the 32-pixel image for the icon); empty for none.
QString picturePath(Picture picture);

/// The picture at its natural size, decoded only as far as `visible` (the logical size the
/// window shows of it, drawn from its top-left corner); a null pixmap for none.
QPixmap loadPicture(Picture picture, QSize visible);

/// A window icon: the application icon at 16 and 32 pixels; an empty icon for none.
QIcon windowIcon(Picture picture);

}  // namespace kalimbra
