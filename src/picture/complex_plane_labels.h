// Where the labels of a picture go: beside what they name, on the page, never over another
// label nor over a marked point, and across as few strokes as can be.
#pragma once

#include <vector>

#include "picture/figure.h"

namespace kalimbra {

class PlaneLabelPlacer {
  public:
    explicit PlaneLabelPlacer(PageBox page) : page_(page) {}

    /// A point no label may cover (a filled dot and its rim).
    void keepClear(PageBox box) { clear_.push_back(box); }
    /// A stroke labels should rather not cross; the heavier, the more they avoid it.
    void avoid(std::vector<PagePoint> path, double weight);
    /// A box labels should rather not cover (a tick's number that would then be left out),
    /// weighing less than any arrow or arc.
    void avoid(PageBox box) { soft_.push_back(box); }
    /// A label already in place.
    void take(PageBox box) { taken_.push_back(box); }

    /// The box of the given size nearest to `anchor`, preferably in the direction
    /// `towards` (page units), that breaks no rule; taken from then on.
    PageBox place(PagePoint anchor, PagePoint towards, double width, double height);
    /// Whether `box` lies on the page clear of every label and marked point.
    bool free(const PageBox& box) const;
    /// The weight of the strokes `box` crosses.
    double strokesCrossed(const PageBox& box) const;
    /// The weight of the strokes and the number of avoided boxes `box` crosses.
    double crossings(const PageBox& box) const;

  private:
    struct Path {
        std::vector<PagePoint> points;
        double weight;
    };
    PageBox page_;
    std::vector<PageBox> clear_;
    std::vector<PageBox> taken_;
    std::vector<PageBox> soft_;
    std::vector<Path> paths_;
};

/// The points of an arc (degrees, anticlockwise as seen) every few degrees, for
/// PlaneLabelPlacer::avoid.
std::vector<PagePoint> planeArcPath(PagePoint centre, double radius, double startDegrees,
                                    double spanDegrees);

}  // namespace kalimbra
