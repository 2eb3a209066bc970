// The view that paints a calculation's picture, built by a module loaded the first time a picture
// is shown, so that painting pictures costs the program's start nothing.
#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>

#include "picture/figure.h"

namespace kalimbra {

/// The accessible name of the view; its description is the figure's.
inline constexpr const char* FIGURE_VIEW_NAME = "Image du calcul";

class FigureView {
  public:
    virtual ~FigureView() = default;
    /// The widget that paints the figure, owned by the parent given at its making.
    virtual QWidget* widget() = 0;
    /// Paints `figure` from now on, its page scaled whole to the widget and centred.
    virtual void draw(const Figure& figure) = 0;
    /// Where a point of the page lies in the widget, as last painted.
    virtual QPointF positionOf(PagePoint point) const = 0;
};

/// The module's one entry point: makes a view as a child of `parent`.
using MakeFigureView = FigureView* (*)(QWidget* parent);
inline constexpr const char* MAKE_FIGURE_VIEW = "kalimbraMakeFigureView";

/// The view, made by the module next to the program; null when the module cannot be loaded.
FigureView* makeFigureView(QWidget* parent);
/// Why the module next to the program could not be loaded, in the loader's words; empty when
/// it was.
QString whyNoFigureView();
/// The view made by the module at `modulePath`; null, with the loader's reason in `whyNot`, when
/// that module cannot be loaded.
FigureView* makeFigureViewFrom(const QString& modulePath, QWidget* parent, QString& whyNot);

}  // namespace kalimbra
