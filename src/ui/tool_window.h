// A fixed-size tool window: background colour, an unscaled background picture, a close hook.
#pragma once

#include <functional>

#include <QPixmap>
#include <QWidget>

namespace kalimbra {

class ToolWindow : public QWidget {
  public:
    ToolWindow();

    void setBackgroundPicture(QPixmap picture);
    /// What the close box does instead of Qt's own closing.
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QPixmap backgroundPicture_;
    std::function<void()> closeHandler_;
};

}  // namespace kalimbra
