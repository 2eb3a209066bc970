// What every picture must be, whatever it shows: each broken rule named, for the tests of each
// kind and for the fuzzer of the journal's records alike.
#pragma once

#include <cmath>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "picture/figure.h"

namespace kalimbra::figure_checks {

inline bool finite(PagePoint point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

inline bool onPage(const Figure& figure, PagePoint point) {
    return finite(point) && point.x >= 0 && point.y >= 0 && point.x <= figure.width &&
           point.y <= figure.height;
}

inline bool onPage(const Figure& figure, const PageBox& box) {
    return onPage(figure, PagePoint{box.left, box.top}) &&
           onPage(figure, PagePoint{box.right(), box.bottom()}) && box.width >= 0 &&
           box.height >= 0;
}

/// What is wrong with `figure`, one sentence a fault; none for a sound one. Sound: a note alone
/// (never empty, no landmarks), or a finite page with every shape and landmark on it, every label
/// in a box wide enough for its text at its size, no two labels overlapping, and a description.
inline std::vector<std::string> figureFaults(const Figure& figure) {
    std::vector<std::string> faults;
    const auto fault = [&](bool broken, std::string what) {
        if (broken) faults.push_back(std::move(what));
    };
    if (!figure.drawable()) {
        fault(figure.note.empty(), "a figure without shapes must say why");
        fault(!figure.landmarks.empty(), "landmarks on a figure without shapes");
        return faults;
    }
    fault(!figure.note.empty(), "a note beside the shapes");
    fault(figure.description.empty(), "no description");
    if (!(figure.width > 0 && figure.height > 0 && std::isfinite(figure.width) &&
          std::isfinite(figure.height))) {
        faults.push_back("no page");
        return faults;
    }
    for (const Shape& shape : figure.shapes) {
        std::visit(
            [&](const auto& drawn) {
                using Drawn = std::decay_t<decltype(drawn)>;
                if constexpr (std::is_same_v<Drawn, Segment>) {
                    fault(!onPage(figure, drawn.from) || !onPage(figure, drawn.to),
                          "a segment off the page");
                } else if constexpr (std::is_same_v<Drawn, Circle>) {
                    fault(
                        !(finite(drawn.centre) && std::isfinite(drawn.radius) && drawn.radius > 0),
                        "a circle without a finite centre and radius");
                } else if constexpr (std::is_same_v<Drawn, Arc>) {
                    fault(!onPage(figure, drawn.centre), "an arc centred off the page");
                    fault(!(std::isfinite(drawn.radius) && std::isfinite(drawn.startDegrees) &&
                            std::isfinite(drawn.spanDegrees)),
                          "an arc without finite angles and radius");
                } else if constexpr (std::is_same_v<Drawn, Rectangle>) {
                    fault(!onPage(figure, drawn.box), "a rectangle off the page");
                } else {
                    const std::string text = drawn.text();
                    fault(!onPage(figure, drawn.box), "« " + text + " » off the page");
                    fault(text.empty(), "an empty label");
                    fault(!(drawn.box.width + 1e-9 >= labelWidth(text, drawn.size)),
                          "« " + text + " » in a box too narrow for it");
                    fault(!(drawn.box.height + 1e-9 >= drawn.size),
                          "« " + text + " » in a box too low for it");
                }
            },
            shape);
    }
    for (const Landmark& landmark : figure.landmarks)
        fault(!onPage(figure, landmark.at), "landmark " + landmark.name + " off the page");
    const std::vector<const Label*> labels = labelsOf(figure);
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            fault(labels[i]->box.overlaps(labels[j]->box),
                  "« " + labels[i]->text() + " » over « " + labels[j]->text() + " »");
    return faults;
}

}  // namespace kalimbra::figure_checks
