// Each kind of graph drawn by the real chart module off screen: every marked point lands on the
// pixel where its point belongs, with its label beside it.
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

}  // namespace

Q_DECLARE_METATYPE(Answers)

class GraphChartTest : public QObject {
    Q_OBJECT
  private slots:
    void markersLandWhereTheirPointsBelong_data();
    void markersLandWhereTheirPointsBelong();
};

void GraphChartTest::markersLandWhereTheirPointsBelong_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<Answers>("answers");
    QTest::newRow("first degree") << "solveFirstDegree" << Answers{"2", "-6"};
    QTest::newRow("second degree") << "solveSecondDegree" << Answers{"2", "-3", "-2"};
    QTest::newRow("no real root") << "solveSecondDegree" << Answers{"1", "-2", "5"};
    QTest::newRow("system") << "solveSystem2" << Answers{"0,1;0,2;0,3", "0,3;-0,1;0,1"};
    QTest::newRow("sum and product") << "solveSumProduct" << Answers{"5", "6"};
}

void GraphChartTest::markersLandWhereTheirPointsBelong() {
    QFETCH(QString, action);
    QFETCH(Answers, answers);
    const auto graph = kalimbra::graphOf(
        kalimbra::recordedCalculation(action.toStdString(), answers, kalimbra::FRENCH_FORMAT),
        kalimbra::FRENCH_FORMAT);
    QVERIFY(graph && graph->drawable() && !graph->points.empty());

    QWidget host;
    std::unique_ptr<kalimbra::GraphChart> chart{kalimbra::makeGraphChart(&host)};
    QVERIFY2(chart, "the chart module did not load");
    chart->widget()->setGeometry(0, 0, 520, 420);
    host.resize(520, 420);
    chart->draw(*graph, QLocale(QLocale::French, QLocale::France));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage image = chart->widget()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();

    QStringList labels;
    for (const QGraphicsItem* item : static_cast<QGraphicsView*>(chart->widget())->scene()->items())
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

QTEST_MAIN(GraphChartTest)
#include "graph_chart_test.moc"
