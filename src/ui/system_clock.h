// The computer's clock, in local time.
#pragma once

#include "shell/clock.h"

namespace kalimbra {

class SystemClock : public Clock {
  public:
    LocalDateTime now() override;
};

}  // namespace kalimbra
