// Dialogs that pass everything on to the shown ones and keep a record of it for the journal.
#pragma once

#include <functional>

#include "core/dialogs.h"
#include "journal/calculation_record.h"

namespace kalimbra {

class JournalingDialogs : public Dialogs {
  public:
    /// Runs with the record as it stands once a message is added to it.
    using MessageRecorded = std::function<void(const CalculationRecord&)>;

    /// Records into `started` (when, window and calculation already filled in) every question
    /// asked through `shown`, with its answer, and every message shown. `recorded`, if given,
    /// runs after each message is recorded and before `shown` shows it, so that the record can
    /// be kept while the message waits for the user.
    JournalingDialogs(Dialogs& shown, CalculationRecord started, MessageRecorded recorded = {});

    void tell(std::string_view text) override;
    /// Kept in the record, which is written with the message that follows.
    void state(const Outcome& outcome) override;
    const NumberFormat& numberFormat() const override { return shown_.numberFormat(); }

    const CalculationRecord& record() const { return record_; }

  protected:
    std::string askWithTitle(std::string_view prompt, std::string_view shownTitle) override;

  private:
    Dialogs& shown_;
    CalculationRecord record_;
    MessageRecorded recorded_;
};

}  // namespace kalimbra
