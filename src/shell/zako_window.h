// The author page `ZAKO`.
#pragma once

#include <string>

#include "window/date_time_format.h"
#include "window/window_table.h"

namespace kalimbra {

const WindowTable& zakoWindow();

/// The caption: the author's name and nickname, nationality, e-mail and telephone.
std::string zakoCaption();

/// The author's self-introduction at the bottom of the page.
std::string zakoIntroduction();

/// The date line, a line feed and the time line, as the page shows them.
std::string dateAndTimeText(const LocalDateTime& moment, const DateTimeFormat& format);

}  // namespace kalimbra
