// The pictures of a print job are painted by the same views as the journal window's, laid out
// off screen at the size the window gives them, then scaled to their place on the page: a chart
// keeps its labels in proportion to its curves, and the page gets vectors, not pixels.
#include "ui/journal_print_job.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "ui/figure_view.h"
#include "ui/graph_chart.h"
#include "ui/qt_text.h"
#include "ui/record_display.h"
#include "ui/record_picture.h"

namespace kalimbra {

namespace {

// A point is 1/72 inch, a pixel of the screen's design 1/96.
constexpr double POINTS_PER_PIXEL = 72.0 / 96.0;

// The views that paint the job's pictures, in a window never shown on screen, made the first
// time a picture needs one.
class PictureViews {
  public:
    PictureViews() {
        host_.setAttribute(Qt::WA_DontShowOnScreen);
        host_.resize(PRINTED_PICTURE_SIZE);
    }
    PictureViews(const PictureViews&) = delete;
    PictureViews& operator=(const PictureViews&) = delete;

    GraphChart* chart() {
        if (!chart_) chart_.reset(makeGraphChart(&host_));
        return chart_.get();
    }

    FigureView* figureView() {
        if (!figureView_) figureView_.reset(makeFigureView(&host_));
        return figureView_.get();
    }

    // Lays `view` out at `size`, alone in the window, and paints it scaled into `target`.
    void paint(QWidget* view, QSize size, QPainter& painter, const QRectF& target) {
        for (QWidget* other :
             {chart_ ? chart_->widget() : nullptr, figureView_ ? figureView_->widget() : nullptr})
            if (other && other != view) other->hide();
        host_.resize(size);
        view->setGeometry(QRect(QPoint(), size));
        view->show();
        host_.show();
        // A chart lays out its plot and its labels from events posted by its drawing.
        QCoreApplication::sendPostedEvents();
        painter.save();
        // The view paints inside the target alone; a clip of the caller's, once scaled, would be
        // mapped wrongly by render() and cut off what lies beyond the graph's curves.
        painter.setClipping(false);
        painter.translate(target.topLeft());
        painter.scale(target.width() / size.width(), target.height() / size.height());
        view->render(&painter, QPoint(), QRegion(),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.restore();
    }

  private:
    QWidget host_;
    // Their widgets belong to the window, which deletes them after the views.
    std::unique_ptr<GraphChart> chart_;
    std::unique_ptr<FigureView> figureView_;
};

HandoutPicture pictureOf(QSize size, std::function<void(QPainter&, const QRectF&)> paint) {
    return {QSizeF(size) * POINTS_PER_PIXEL, std::move(paint)};
}

std::optional<HandoutPicture> graphPicture(const std::shared_ptr<PictureViews>& views,
                                           const Graph& graph) {
    if (!graph.drawable() || !views->chart()) return std::nullopt;
    return pictureOf(PRINTED_PICTURE_SIZE, [views, graph](QPainter& painter, const QRectF& target) {
        GraphChart* chart = views->chart();
        chart->draw(graph, QLocale());
        views->paint(chart->widget(), PRINTED_PICTURE_SIZE, painter, target);
    });
}

// As wide as a graph, and as high as the figure's proportions ask within what its view allows.
QSize layoutSizeOf(const Figure& figure, const QWidget& view) {
    const int width = PRINTED_PICTURE_SIZE.width();
    const double proportional = width * figure.height / figure.width;
    const int height = std::isfinite(proportional)
                           ? std::clamp(static_cast<int>(proportional), view.minimumHeight(), width)
                           : PRINTED_PICTURE_SIZE.height();
    return {width, height};
}

std::optional<HandoutPicture> figurePicture(const std::shared_ptr<PictureViews>& views,
                                            const Figure& figure) {
    if (!figure.drawable() || !views->figureView()) return std::nullopt;
    const QSize size = layoutSizeOf(figure, *views->figureView()->widget());
    return pictureOf(size, [views, figure, size](QPainter& painter, const QRectF& target) {
        FigureView* view = views->figureView();
        view->draw(figure);
        views->paint(view->widget(), size, painter, target);
    });
}

// The graph of an equation or a system; else the picture of the other calculations, from the
// outcome kept: as the journal window chooses.
std::optional<HandoutPicture> pictureOf(const std::shared_ptr<PictureViews>& views,
                                        const CalculationRecord& record,
                                        const NumberFormat& format) {
    const RecordPicture shown = pictureOfRecord(record, format);
    if (shown.graph) return graphPicture(views, *shown.graph);
    if (shown.figure) return figurePicture(views, *shown.figure);
    return std::nullopt;
}

}  // namespace

QString exportDateOf(const QDateTime& when) {
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral(" à ") +
           locale.toString(when.time(), QLocale::ShortFormat);
}

PrintJob printJobOf(const std::vector<CalculationRecord>& records, const NumberFormat& format,
                    const QDateTime& exportedAt) {
    PrintJob job;
    job.handout = handoutOf(
        records, format, [](const std::string& when) { return toUtf8(shownWhen(when)); },
        toUtf8(exportDateOf(exportedAt)));
    const auto views = std::make_shared<PictureViews>();
    for (const CalculationRecord& record : records)
        job.pictures.push_back(pictureOf(views, record, format));
    return job;
}

}  // namespace kalimbra
