// Dialogs that record what they tell and answer every question with the empty text.
#pragma once

#include <string>
#include <vector>

#include "core/dialogs.h"

namespace kalimbra::testing {

class RecordingDialogs : public Dialogs {
  public:
    std::vector<std::string> told;

    void tell(std::string_view text) override { told.emplace_back(text); }
    const NumberFormat& numberFormat() const override { return FRENCH_FORMAT; }

  protected:
    std::string askWithTitle(std::string_view, std::string_view) override { return {}; }
};

}  // namespace kalimbra::testing
