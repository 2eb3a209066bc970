// What every picture must be, whatever it shows: checks shared by the tests of each kind.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "picture/figure.h"
#include "support/figure_soundness.h"

namespace kalimbra::figure_checks {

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

/// A sound figure (figureFaults): every fault a failure of the test.
inline void expectSoundFigure(const Figure& figure) {
    for (const std::string& fault : figureFaults(figure)) ADD_FAILURE() << fault;
}

}  // namespace kalimbra::figure_checks
