// The dialogs of the calculations as Qt's modal input dialog and message box.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QDialog>
#include <QPointer>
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
    ~QtDialogs() override;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;

    /// Dialogs are parented to the loaded window so that closing one never looks like the
    /// last window closing.
    void setParentSource(ParentSource source) { parentSource_ = std::move(source); }

    /// The dialogs that follow belong to one calculation: a screen reader names them after it
    /// (« Question — … », « Réponse — … »; the empty name leaves them named by their title), and
    /// each one answered stays up until the next one has the focus, so that the window behind
    /// never takes it between two of them.
    void beginCalculation(std::string_view name);
    /// The calculation is over: the last dialog answered goes.
    void endCalculation();

    void tell(std::string_view text) override;
    const NumberFormat& numberFormat() const override { return format_; }

  protected:
    std::string askWithTitle(std::string_view prompt, std::string_view shownTitle) override;

  private:
    QWidget* parentWindow() const { return parentSource_ ? parentSource_() : nullptr; }
    /// Waits, modal, until the dialog is answered; returns what `wait` gives.
    int answer(QDialog& dialog, const std::function<int()>& wait);
    /// During a calculation, keeps the answered dialog up until the next one has the focus.
    void keepOrClose(std::unique_ptr<QDialog> answered);
    void closeAnswered();

    NumberFormat format_;
    ParentSource parentSource_;
    bool inCalculation_ = false;
    std::string calculationName_;
    // Its window may own it and go first.
    QPointer<QDialog> answered_;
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
