// Breach: a subject uses the shell.
#include "shell/window_list.h"
