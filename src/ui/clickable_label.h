// A label that reports a click of the left mouse button released over it.
#pragma once

#include <functional>

#include <QLabel>

namespace kalimbra {

class ClickableLabel : public QLabel {
  public:
    using QLabel::QLabel;

    void setClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::function<void()> clickHandler_;
    bool pressed_ = false;
};

}  // namespace kalimbra
