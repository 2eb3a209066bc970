// The computer's clock, in local time.
#pragma once

#include "window/clock.h"

namespace kalimbra {

class SystemClock : public Clock {
  public:
    LocalDateTime now() override;
};

}  // namespace kalimbra
