// Allowed: ui uses Qt, the shell and the standard library.
#include <QWidget>
#include <string>

#include "shell/window_list.h"
