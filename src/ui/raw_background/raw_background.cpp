// Build step: decodes the main menu's background as the program does and stores the corner the
// menu shows at the design's scale already decoded, so the first window needs no JPEG decoder.
//   kalimbra-raw-background PICTURE.jpg OUTPUT
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "shell/index_window.h"
#include "ui/picture_reading.h"
#include "ui/raw_picture.h"
#include "ui/twips.h"

int main(int argc, char** argv) {
    // No window: the image readers need only the application's plugin paths.
    QCoreApplication application{argc, argv};
    QTextStream errors{stderr};
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        errors << "usage: kalimbra-raw-background PICTURE.jpg OUTPUT\n";
        return 2;
    }
    const kalimbra::WindowTable& menu = kalimbra::indexWindow();
    const QSize clientArea = kalimbra::twipsToPixels(menu.clientWidthTwips, menu.clientHeightTwips,
                                                     kalimbra::DESIGN_DPI);
    const QImage corner = kalimbra::readVisiblePart(arguments[1], clientArea);
    if (corner.isNull() || corner.size() != clientArea) {
        errors << arguments[1] << ": cannot read a " << clientArea.width() << "x"
               << clientArea.height() << " corner\n";
        return 1;
    }
    QFile output{arguments[2]};
    if (!output.open(QIODevice::WriteOnly) || output.write(kalimbra::rawPictureBytes(corner)) < 0 ||
        !output.flush()) {
        errors << arguments[2] << ": " << output.errorString() << "\n";
        return 1;
    }
    return 0;
}
