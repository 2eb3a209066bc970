// The dialogs of the calculations as Qt's modal input dialog and message box.
#pragma once

#include <functional>
#include <string>

#include <QWidget>

#include "core/dialogs.h"

namespace kalimbra {

/// The longest answer the input field accepts.
inline constexpr int MAX_ANSWER_LENGTH = 255;

class QtDialogs : public Dialogs {
  public:
    /// Gives the window the dialogs belong to, or null.
    using ParentSource = std::function<QWidget*()>;

    explicit QtDialogs(NumberFormat format);

    /// Dialogs are parented to the loaded window so that closing one never looks like the
    /// last window closing.
    void setParentSource(ParentSource source) { parentSource_ = std::move(source); }

    /// Names the dialogs that follow after the calculation that asks (« Question — … »,
    /// « Réponse — … ») for a screen reader; the empty text leaves them named by their title.
    void setCalculationName(std::string_view name) { calculationName_ = name; }

    void tell(std::string_view text) override;
    const NumberFormat& numberFormat() const override { return format_; }

  protected:
    std::string askWithTitle(std::string_view prompt, std::string_view shownTitle) override;

  private:
    QWidget* parentWindow() const { return parentSource_ ? parentSource_() : nullptr; }

    NumberFormat format_;
    ParentSource parentSource_;
    std::string calculationName_;
};

/// While it lives, the Qt dialogs among `dialogs` are named after the calculation being run.
class CalculationNaming {
  public:
    CalculationNaming(Dialogs& dialogs, std::string_view calculation);
    ~CalculationNaming();
    CalculationNaming(const CalculationNaming&) = delete;
    CalculationNaming& operator=(const CalculationNaming&) = delete;

  private:
    QtDialogs* dialogs_;
};

}  // namespace kalimbra
