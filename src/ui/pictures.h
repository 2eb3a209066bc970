// The pictures of the resource bundle, by their name in the window tables.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include "shell/window_table.h"

namespace kalimbra {

/// The resource path of a picture (the 32-pixel image for the icon); empty for none.
QString picturePath(Picture picture);

/// The picture at its natural size; a null pixmap for none.
QPixmap loadPicture(Picture picture);

/// A window icon: the application icon at 16 and 32 pixels; an empty icon for none.
QIcon windowIcon(Picture picture);

}  // namespace kalimbra
