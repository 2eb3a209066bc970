// A label that reports a click of the left mouse button released over it.
#pragma once

#include <functional>

#include <QLabel>

namespace kalimbra {

class ClickableLabel : public QLabel {
  public:
    using QLabel::QLabel;

    void setClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }
    bool isClickable() const { return static_cast<bool>(clickHandler_); }
    /// Does what a click does; assistive technologies press the label through it.
    void activate() const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::function<void()> clickHandler_;
    bool pressed_ = false;
};

/// Makes assistive technologies see clickable labels: text as static text, a picture as a
/// graphic, a clickable picture as a button, each clickable one with a press action.
/// Installing more than once has no further effect.
void installClickableLabelAccessibility();

}  // namespace kalimbra
