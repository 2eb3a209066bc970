// The chart that draws a graph, built by a module loaded the first time a graph is shown, so
// that the chart library costs the program's start nothing.
#pragma once

#include <QLocale>
#include <QPointF>
#include <QRgb>
#include <QString>
#include <QWidget>

#include "graph/graph_model.h"

namespace kalimbra {

/// The colour of the marked points, which no other part of a chart uses.
inline constexpr QRgb GRAPH_MARK_COLOUR = 0xC81010;

class GraphChart {
  public:
    virtual ~GraphChart() = default;
    /// The widget that shows the chart, owned by the parent given at its making.
    virtual QWidget* widget() = 0;
    /// Draws a drawable graph, numbers written as `locale` writes them.
    virtual void draw(const Graph& graph, const QLocale& locale) = 0;
    /// Where a point of the plane lies in the widget, as last drawn.
    virtual QPointF positionOf(PlanePoint point) const = 0;
};

/// The module's one entry point: makes a chart as a child of `parent`.
using MakeGraphChart = GraphChart* (*)(QWidget* parent);
inline constexpr const char* MAKE_GRAPH_CHART = "kalimbraMakeGraphChart";

/// The chart, made by the module next to the program; null when the module cannot be loaded.
GraphChart* makeGraphChart(QWidget* parent);
/// Why the module next to the program could not be loaded, in the loader's words; empty when
/// it was.
QString whyNoGraphChart();
/// The chart made by the module at `modulePath`; null, with the loader's reason in `whyNot`,
/// when that module cannot be loaded.
GraphChart* makeGraphChartFrom(const QString& modulePath, QWidget* parent, QString& whyNot);

}  // namespace kalimbra
