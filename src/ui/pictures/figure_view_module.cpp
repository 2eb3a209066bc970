// The picture module: a figure's page scaled whole to the widget, centred on white, its shapes
// painted in order as vectors, so that the picture is as sharp as the screen's pixels allow.
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <variant>

#include "ui/figure_view.h"
#include "ui/pictures/label_painting.h"
#include "ui/pictures/shape_painting.h"

namespace kalimbra {

namespace {

// Paints a figure on a widget and hands that widget out through the FigureView interface. The
// exported function creates a QtFigureView, whose constructor puts a FigurePage under the given
// parent; draw() then gives the page its own copy of a figure, from which each later repaint
// works. Painting and positionOf() both go through pageToWidget(), so a position asked for matches
// what is painted at the widget's current size.
class FigurePage : public QWidget {
  public:
    explicit FigurePage(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("figure"));
        setMinimumSize(320, 280);
        setAccessibleName(QString::fromUtf8(FIGURE_VIEW_NAME));
        setAutoFillBackground(false);
    }

    void setFigure(const Figure& figure) {
        figure_ = figure;
        setAccessibleDescription(QString::fromUtf8(
            figure_.description.data(), static_cast<qsizetype>(figure_.description.size())));
        update();
    }

    // The page's units in the widget's, for the widget's size now.
    QTransform pageToWidget() const {
        // The negated comparisons refuse NaN as well as zero and negative sizes; the identity
        // transform is returned then.
        if (!(figure_.width > 0) || !(figure_.height > 0)) return {};
        const double scale = scaleNow();
        // The spare room is split evenly: a 400 by 300 page in an 800 by 450 widget gets scale
        // 1.5, left 100 and top 0.
        const double left = (width() - figure_.width * scale) / 2;
        const double top = (height() - figure_.height * scale) / 2;
        return QTransform(scale, 0, 0, scale, left, top);
    }

    QSize sizeHint() const override { return {520, 340}; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!figure_.drawable() || !std::isfinite(scaleNow()) || !(scaleNow() > 0)) return;
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const QTransform transform = pageToWidget();
        const double scale = scaleNow();
        for (const Shape& shape : figure_.shapes) {
            std::visit(
                [&](const auto& drawn) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(drawn)>, Label>) {
                        // Labels are placed in widget units, so the page transform a previous
                        // shape may have left on the painter has to be cleared first.
                        painter.setTransform({});
                        paintLabel(painter, drawn, transform, scale);
                    } else {
                        painter.setTransform(transform);
                        paintShape(painter, drawn);
                    }
                },
                shape);
        }
    }

  private:
    double scaleNow() const { return std::min(width() / figure_.width, height() / figure_.height); }

    Figure figure_;
};

class QtFigureView : public FigureView {
  public:
    explicit QtFigureView(QWidget* parent) : page_(new FigurePage(parent)) {}

    QWidget* widget() override { return page_; }

    void draw(const Figure& figure) override {
        // The pointer turns null once the parent has deleted the page; drawing then does nothing.
        if (page_) page_->setFigure(figure);
    }

    QPointF positionOf(PagePoint point) const override {
        return page_ ? page_->pageToWidget().map(QPointF(point.x, point.y)) : QPointF{};
    }

  private:
    // The parent owns the page and may go first.
    QPointer<FigurePage> page_;
};

}  // namespace

}  // namespace kalimbra

extern "C" Q_DECL_EXPORT kalimbra::FigureView* kalimbraMakeFigureView(QWidget* parent) {
    return new kalimbra::QtFigureView(parent);
}
