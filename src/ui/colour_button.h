// A push button with a coloured face and a centred caption that wraps onto several lines.
#pragma once

#include <QColor>
#include <QPushButton>

namespace kalimbra {

class ColourButton : public QPushButton {
  public:
    ColourButton(const QString& caption, QColor face, QWidget* parent);

    QColor faceColour() const { return face_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    /// Enter and Return press the focused button too, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QColor face_;
};

}  // namespace kalimbra
