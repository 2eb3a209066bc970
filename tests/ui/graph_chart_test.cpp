// Each kind of graph drawn by the real chart module off screen: every marked point lands on the
// pixel where its point belongs, with its label beside it, and no label hides another.
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QTest>

#include "graph/graph_model.h"
#include "scripted/recorded_calculation.h"
#include "ui/graph_chart.h"

namespace {

using Answers = std::vector<std::string>;

bool isMarkColour(QRgb pixel) {
    const QColor mark(kalimbra::GRAPH_MARK_COLOUR);
    const QColor seen(pixel);
    return qAbs(seen.red() - mark.red()) < 40 && qAbs(seen.green() - mark.green()) < 40 &&
           qAbs(seen.blue() - mark.blue()) < 40;
}

std::optional<kalimbra::Graph> graphOf(const QString& action, const Answers& answers) {
    return kalimbra::graphOf(
        kalimbra::recordedCalculation(action.toStdString(), answers, kalimbra::FRENCH_FORMAT),
        kalimbra::FRENCH_FORMAT);
}

// The graph drawn by the module in a chart of `size`, shown off screen.
std::unique_ptr<kalimbra::GraphChart> drawnIn(QWidget& host, const kalimbra::Graph& graph,
                                              QSize size) {
    std::unique_ptr<kalimbra::GraphChart> chart{kalimbra::makeGraphChart(&host)};
    if (!chart) return chart;
    chart->widget()->setGeometry(QRect(QPoint(0, 0), size));
    host.resize(size);
    chart->draw(graph, QLocale(QLocale::French, QLocale::France));
    host.show();
    if (!QTest::qWaitForWindowExposed(&host)) return nullptr;
    return chart;
}

QGraphicsScene* sceneOf(kalimbra::GraphChart& chart) {
    return static_cast<QGraphicsView*>(chart.widget())->scene();
}

// Where the label of `mark` is drawn, in the chart widget's pixels; empty when it is not.
QRectF labelBox(kalimbra::GraphChart& chart, const kalimbra::MarkedPoint& mark) {
    const QString text = QString::fromStdString(mark.label);
    for (const QGraphicsItem* item : sceneOf(chart)->items())
        if (const auto* label = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            if (label->isVisible() && label->text() == text)
                return static_cast<QGraphicsView*>(chart.widget())
                    ->mapFromScene(label->sceneBoundingRect())
                    .boundingRect();
    return {};
}

// A line drawn from `from` to somewhere on `box`, both in the widget's pixels.
bool leaderJoins(kalimbra::GraphChart& chart, QPointF from, const QRectF& box) {
    auto* view = static_cast<QGraphicsView*>(chart.widget());
    for (const QGraphicsItem* item : sceneOf(chart)->items()) {
        const auto* leader = dynamic_cast<const QGraphicsLineItem*>(item);
        if (!leader || !leader->isVisible()) continue;
        const QLineF line = leader->line();
        const QPointF ends[] = {view->mapFromScene(leader->mapToScene(line.p1())),
                                view->mapFromScene(leader->mapToScene(line.p2()))};
        for (int i = 0; i < 2; ++i)
            if (QLineF(ends[i], from).length() <= 2 &&
                box.adjusted(-2, -2, 2, 2).contains(ends[1 - i]))
                return true;
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(Answers)

class GraphChartTest : public QObject {
    Q_OBJECT
  private slots:
    void markersLandWhereTheirPointsBelong_data() { addGraphs(); }
    void markersLandWhereTheirPointsBelong();
    void labelsStayApartBesideTheirPoints_data() { addGraphs(); }
    void labelsStayApartBesideTheirPoints();

  private:
    static void addGraphs();
};

void GraphChartTest::addGraphs() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<Answers>("answers");
    QTest::newRow("first degree") << "solveFirstDegree" << Answers{"2", "-6"};
    QTest::newRow("second degree") << "solveSecondDegree" << Answers{"2", "-3", "-2"};
    QTest::newRow("no real root") << "solveSecondDegree" << Answers{"1", "-2", "5"};
    QTest::newRow("system") << "solveSystem2" << Answers{"0,1;0,2;0,3", "0,3;-0,1;0,1"};
    QTest::newRow("sum and product") << "solveSumProduct" << Answers{"5", "6"};
    // Long labels whose points stand a short way apart.
    QTest::newRow("tiny a") << "solveSecondDegree" << Answers{"1E-12", "1", "1"};
    QTest::newRow("large a and b") << "solveSecondDegree" << Answers{"1E6", "1E9", "1"};
    // Roots a rounding apart: two labels for nearly one point.
    QTest::newRow("touching roots") << "solveSecondDegree" << Answers{"1", "-2", "0,9999999999"};
    QTest::newRow("tiny numbers") << "solveSumProduct" << Answers{"3E-12", "2E-24"};
    QTest::newRow("huge numbers") << "solveSecondDegree" << Answers{"1", "1E15", "1"};
    QTest::newRow("close numbers") << "solveSumProduct" << Answers{"2", "0,99999999999999"};
}

void GraphChartTest::markersLandWhereTheirPointsBelong() {
    QFETCH(QString, action);
    QFETCH(Answers, answers);
    const auto graph = graphOf(action, answers);
    QVERIFY(graph && graph->drawable() && !graph->points.empty());

    QWidget host;
    const auto chart = drawnIn(host, *graph, QSize(520, 420));
    QVERIFY2(chart, "the chart module did not load");
    const QImage image = chart->widget()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();

    QStringList labels;
    for (const QGraphicsItem* item : sceneOf(*chart)->items())
        if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            labels << text->text();
    for (const kalimbra::MarkedPoint& mark : graph->points) {
        const QPointF at = chart->positionOf(mark.at) * ratio;
        const QPoint pixel = at.toPoint();
        QVERIFY2(image.rect().contains(pixel), qPrintable(mark.label.c_str()));
        QVERIFY2(isMarkColour(image.pixel(pixel)),
                 qPrintable(QStringLiteral("%1 at (%2, %3)")
                                .arg(QString::fromStdString(mark.label))
                                .arg(pixel.x())
                                .arg(pixel.y())));
        // The marker is a dot, not a blot: well away from it, the colour is something else.
        const QPoint away = pixel + QPoint(0, qRound(30 * ratio));
        if (image.rect().contains(away)) QVERIFY(!isMarkColour(image.pixel(away)));
        QVERIFY2(labels.contains(QString::fromStdString(mark.label)),
                 qPrintable(labels.join(QLatin1Char('|'))));
    }
}

// At the chart's smallest size and a roomy one: every label inside the chart, clear of the
// other labels and of every marker, and next to its point or joined to it by a line.
void GraphChartTest::labelsStayApartBesideTheirPoints() {
    QFETCH(QString, action);
    QFETCH(Answers, answers);
    const auto graph = graphOf(action, answers);
    QVERIFY(graph && graph->drawable() && !graph->points.empty());

    for (const QSize size : {QSize(520, 420), QSize(320, 280)}) {
        QWidget host;
        const auto chart = drawnIn(host, *graph, size);
        QVERIFY2(chart, "the chart module did not load");
        const QRectF inside(QPointF(0, 0), chart->widget()->size());
        std::vector<QRectF> boxes;
        for (const kalimbra::MarkedPoint& mark : graph->points) {
            const QRectF box = labelBox(*chart, mark);
            const QString where = QStringLiteral("%1 in %2×%3 at (%4, %5 %6×%7)")
                                      .arg(QString::fromStdString(mark.label))
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(box.x())
                                      .arg(box.y())
                                      .arg(box.width())
                                      .arg(box.height());
            QVERIFY2(!box.isEmpty() && inside.contains(box), qPrintable(where));
            for (const QRectF& other : boxes) QVERIFY2(!box.intersects(other), qPrintable(where));
            for (const kalimbra::MarkedPoint& dot : graph->points) {
                const QPointF at = chart->positionOf(dot.at);
                QVERIFY2(!box.intersects(QRectF(at - QPointF(4, 4), QSizeF(8, 8))),
                         qPrintable(where));
            }
            const QPointF at = chart->positionOf(mark.at);
            const QRectF near = box.adjusted(-12, -12, 12, 12);
            QVERIFY2(near.contains(at) || leaderJoins(*chart, at, box), qPrintable(where));
            boxes.push_back(box);
        }
    }
}

QTEST_MAIN(GraphChartTest)
#include "graph_chart_test.moc"
