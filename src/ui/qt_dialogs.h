// The dialogs of the calculations as Qt's modal input dialog and message box.
#pragma once

#include <functional>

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

    void tell(std::string_view text) override;
    const NumberFormat& numberFormat() const override { return format_; }

  protected:
    std::string askWithTitle(std::string_view prompt, std::string_view shownTitle) override;

  private:
    QWidget* parentWindow() const { return parentSource_ ? parentSource_() : nullptr; }

    NumberFormat format_;
    ParentSource parentSource_;
};

}  // namespace kalimbra
