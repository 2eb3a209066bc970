// The chart module: a graph drawn with Qt Charts, axes with round ticks in the user's format,
// the curves, the marked points with their labels, and the note as the chart's title.
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/charts/label_placement.h"
#include "ui/graph_chart.h"

namespace kalimbra {

namespace {

const QColor CURVE_COLOURS[] = {QColor(0x1F, 0x4E, 0xB4), QColor(0x0A, 0x7A, 0x2F)};
const QColor AXIS_COLOUR{0x60, 0x60, 0x60};
const QColor LEADER_COLOUR{0x40, 0x40, 0x40};
const QColor MARK_COLOUR{GRAPH_MARK_COLOUR};
constexpr qreal MARK_SIZE = 11;

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class QtGraphChart : public GraphChart {
  public:
    explicit QtGraphChart(QWidget* parent) : view_(new QChartView(parent)) {
        view_->setRenderHint(QPainter::Antialiasing);
        view_->setMinimumSize(320, 280);
        view_->setObjectName(QStringLiteral("graph"));
    }

    QWidget* widget() override { return view_; }

    void draw(const Graph& graph, const QLocale& locale) override {
        shown_ = graph.view;
        auto* chart = new QChart;
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->legend()->hide();
        chart->setTitle(fromUtf8(graph.note));
        chart->setBackgroundRoundness(0);

        auto* xAxis = axis(shown_.xMin, shown_.xMax, shown_.xStep, locale);
        auto* yAxis = axis(shown_.yMin, shown_.yMax, shown_.yStep, locale);
        chart->addAxis(xAxis, Qt::AlignBottom);
        chart->addAxis(yAxis, Qt::AlignLeft);
        const auto add = [&](QXYSeries* series) {
            chart->addSeries(series);
            series->attachAxis(xAxis);
            series->attachAxis(yAxis);
        };
        // The true axes, where they cross the view.
        const GraphView& view = shown_;
        if (view.yMin <= 0 && 0 <= view.yMax)
            add(axisLine(inSteps({view.xMin, 0}), inSteps({view.xMax, 0})));
        if (view.xMin <= 0 && 0 <= view.xMax)
            add(axisLine(inSteps({0, view.yMin}), inSteps({0, view.yMax})));
        for (std::size_t i = 0; i < graph.curves.size(); ++i) {
            auto* series = new QLineSeries;
            QPen pen(CURVE_COLOURS[std::min<std::size_t>(i, std::size(CURVE_COLOURS) - 1)]);
            pen.setWidthF(2.5);
            series->setPen(pen);
            for (const PlanePoint& point : graph.curves[i]) series->append(inSteps(point));
            add(series);
        }
        auto* marks = new QScatterSeries;
        marks->setMarkerSize(MARK_SIZE);
        marks->setColor(MARK_COLOUR);
        marks->setBorderColor(MARK_COLOUR);
        for (const MarkedPoint& mark : graph.points) marks->append(inSteps(mark.at));
        add(marks);

        QChart* old = view_->chart();
        view_->setChart(chart);
        delete old;
        labels_.clear();
        for (const MarkedPoint& mark : graph.points) {
            auto* label = new QGraphicsSimpleTextItem(fromUtf8(mark.label), chart);
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
            auto* leader = new QGraphicsLineItem(chart);
            leader->setPen(QPen(LEADER_COLOUR, 1));
            labels_.push_back({label, leader, mark.at});
        }
        QObject::connect(chart, &QChart::plotAreaChanged, view_, [this] { placeLabels(); });
        placeLabels();
    }

    QPointF positionOf(PlanePoint point) const override {
        const QPointF inScene = view_->chart()->mapToPosition(inSteps(point));
        return view_->mapFromScene(inScene);
    }

  private:
    // The chart works in steps from the view's lower left corner, not in the plane's numbers:
    // Qt Charts takes a span under about 10⁻¹² for no span at all, and views reach far below.
    QPointF inSteps(PlanePoint point) const {
        return {(point.x - shown_.xMin) / shown_.xStep, (point.y - shown_.yMin) / shown_.yStep};
    }

    // A tick at each multiple of the step, labelled by the locale: the labels are ours, so a
    // tick at zero never reads "-0,0" and a French reader sees commas. The axis itself counts
    // steps from `min`.
    static QCategoryAxis* axis(double min, double max, double step, const QLocale& locale) {
        std::vector<double> ticks;
        // The view holds at most a few tens of steps; the bound keeps a bad view harmless.
        for (double k = std::ceil(min / step - 1e-9); ticks.size() < 64; ++k) {
            const double value = k * step;
            if (value > max + step * 1e-9) break;
            ticks.push_back(std::abs(value) < step * 1e-9 ? 0.0 : value);
        }
        const QStringList labels =
            tickLabels(ticks, step, std::max(std::abs(min), std::abs(max)), locale);
        auto* axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setStartValue(0);
        for (std::size_t i = 0; i < ticks.size(); ++i)
            axis->append(labels[i], (ticks[i] - min) / step);
        axis->setRange(0, (max - min) / step);
        return axis;
    }

    // As many decimals as the step needs ("0,5"); beyond what a short label holds, the fewest
    // significant digits that tell the ticks apart ("1,5E+15").
    static QStringList tickLabels(const std::vector<double>& ticks, double step, double largest,
                                  const QLocale& locale) {
        QStringList labels;
        if (largest < 1e5 && step >= 1e-3) {
            const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
            for (const double tick : ticks) labels << locale.toString(tick, 'f', decimals);
            return labels;
        }
        for (int digits = 2; digits <= 17; ++digits) {
            labels.clear();
            for (const double tick : ticks) labels << locale.toString(tick, 'g', digits);
            if (QSet<QString>(labels.begin(), labels.end()).size() == labels.size()) break;
        }
        return labels;
    }

    static QLineSeries* axisLine(QPointF from, QPointF to) {
        auto* line = new QLineSeries;
        QPen pen(AXIS_COLOUR);
        pen.setWidthF(1.2);
        line->setPen(pen);
        line->append(from);
        line->append(to);
        return line;
    }

    // Each label beside its point where there is room, else joined to it by a line; apart
    // from the other labels and the markers, inside the plot.
    void placeLabels() {
        QChart* chart = view_->chart();
        std::vector<QPointF> points;
        std::vector<QSizeF> sizes;
        for (const Label& label : labels_) {
            points.push_back(chart->mapToPosition(inSteps(label.at)));
            sizes.push_back(label.text->boundingRect().size());
        }
        const std::vector<PlacedLabel> placed =
            kalimbra::placeLabels(chart->plotArea(), points, sizes, MARK_SIZE);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            labels_[i].text->setPos(placed[i].box.topLeft());
            labels_[i].leader->setLine(QLineF(points[i], leaderEnd(placed[i], points[i])));
            labels_[i].leader->setVisible(placed[i].joined);
        }
    }

    struct Label {
        QGraphicsSimpleTextItem* text;
        QGraphicsLineItem* leader;
        PlanePoint at;
    };

    QChartView* view_;
    GraphView shown_;
    std::vector<Label> labels_;
};

}  // namespace

}  // namespace kalimbra

extern "C" Q_DECL_EXPORT kalimbra::GraphChart* kalimbraMakeGraphChart(QWidget* parent) {
    return new kalimbra::QtGraphChart(parent);
}
