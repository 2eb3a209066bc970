// What every picture must be, whatever it shows: checks shared by the tests of each kind.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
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

/// The first label whose whole text is `text`, or null.
inline const Label* labelNamed(const Figure& figure, std::string_view text) {
    for (const Label* label : labelsOf(figure))
        if (label->text() == text) return label;
    return nullptr;
}

/// The first label whose text holds `part`, or null.
inline const Label* labelHolding(const Figure& figure, std::string_view part) {
    for (const Label* label : labelsOf(figure))
        if (label->text().find(part) != std::string::npos) return label;
    return nullptr;
}

inline const Landmark* landmarkNamed(const Figure& figure, std::string_view name) {
    for (const Landmark& landmark : figure.landmarks)
        if (landmark.name == name) return &landmark;
    return nullptr;
}

/// A drawable figure: a page, every shape and landmark on it, finite; every label in a box wide
/// enough for its text at its size (or a note alone, never empty); no two labels overlapping;
/// a description to read out.
inline void expectSoundFigure(const Figure& figure) {
    if (!figure.drawable()) {
        EXPECT_FALSE(figure.note.empty()) << "a figure without shapes must say why";
        EXPECT_TRUE(figure.landmarks.empty());
        return;
    }
    EXPECT_TRUE(figure.note.empty());
    EXPECT_FALSE(figure.description.empty());
    ASSERT_GT(figure.width, 0);
    ASSERT_GT(figure.height, 0);
    for (const Shape& shape : figure.shapes) {
        std::visit(
            [&](const auto& drawn) {
                using Drawn = std::decay_t<decltype(drawn)>;
                if constexpr (std::is_same_v<Drawn, Segment>) {
                    EXPECT_TRUE(onPage(figure, drawn.from));
                    EXPECT_TRUE(onPage(figure, drawn.to));
                } else if constexpr (std::is_same_v<Drawn, Circle>) {
                    EXPECT_TRUE(finite(drawn.centre) && std::isfinite(drawn.radius));
                    EXPECT_GT(drawn.radius, 0);
                } else if constexpr (std::is_same_v<Drawn, Arc>) {
                    EXPECT_TRUE(onPage(figure, drawn.centre));
                    EXPECT_TRUE(std::isfinite(drawn.radius) && std::isfinite(drawn.startDegrees) &&
                                std::isfinite(drawn.spanDegrees));
                } else if constexpr (std::is_same_v<Drawn, Rectangle>) {
                    EXPECT_TRUE(onPage(figure, drawn.box));
                } else {
                    EXPECT_TRUE(onPage(figure, drawn.box)) << drawn.text();
                    EXPECT_FALSE(drawn.text().empty());
                    EXPECT_GE(drawn.box.width + 1e-9, labelWidth(drawn.text(), drawn.size))
                        << drawn.text();
                    EXPECT_GE(drawn.box.height + 1e-9, drawn.size) << drawn.text();
                }
            },
            shape);
    }
    for (const Landmark& landmark : figure.landmarks)
        EXPECT_TRUE(onPage(figure, landmark.at)) << landmark.name;
    const std::vector<const Label*> labels = labelsOf(figure);
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i]->box.overlaps(labels[j]->box))
                << "« " << labels[i]->text() << " » over « " << labels[j]->text() << " »";
}

}  // namespace kalimbra::figure_checks
