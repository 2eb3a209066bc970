// Dialogs that pass everything on to the shown ones and keep a record of it for the journal.
#pragma once

#include "core/dialogs.h"
#include "journal/calculation_record.h"

namespace kalimbra {

class JournalingDialogs : public Dialogs {
  public:
    /// Records into `started` (when, window and calculation already filled in) every question
    /// asked through `shown`, with its answer, and every message shown.
    JournalingDialogs(Dialogs& shown, CalculationRecord started);

    void tell(std::string_view text) override;
    const NumberFormat& numberFormat() const override { return shown_.numberFormat(); }

    const CalculationRecord& record() const { return record_; }

  protected:
    std::string askWithTitle(std::string_view prompt, std::string_view shownTitle) override;

  private:
    Dialogs& shown_;
    CalculationRecord record_;
};

}  // namespace kalimbra
