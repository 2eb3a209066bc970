// A fixed-size tool window with an unscaled background picture; its close box unloads it.
#include "ui/tool_window.h"

#include <QCloseEvent>
#include <QPainter>

#include "ui/never_minimised.h"

namespace kalimbra {

ToolWindow::ToolWindow()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
    setAutoFillBackground(true);
    keepFromMinimising(this);
}

void ToolWindow::setBackgroundPicture(QPixmap picture) {
    backgroundPicture_ = std::move(picture);
    update();
}

void ToolWindow::paintEvent(QPaintEvent*) {
    if (backgroundPicture_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, backgroundPicture_);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closeHandler_) closeHandler_();
}

}  // namespace kalimbra
