// Dialogs that record what they tell and ask, and answer every question with the empty text.
#pragma once

#include <string>
#include <vector>

#include "core/dialogs.h"

namespace kalimbra::testing {

class RecordingDialogs : public Dialogs {
  public:
    std::vector<std::string> told;
    std::vector<std::string> asked;

    void tell(std::string_view text) override { told.emplace_back(text); }
    const NumberFormat& numberFormat() const override { return FRENCH_FORMAT; }

  protected:
    std::string askWithTitle(std::string_view prompt, std::string_view) override {
        asked.emplace_back(prompt);
        return {};
    }
};

}  // namespace kalimbra::testing
