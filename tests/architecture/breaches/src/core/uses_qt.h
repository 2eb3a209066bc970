// Breach: core uses Qt.
#include <QString>
