// A graph before its view is chosen, and the two ways it ends: drawn, or a note alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/graph_model.h"
#include "graph/plane_curves.h"

namespace kalimbra {

inline constexpr std::string_view TOO_LARGE_OR_SMALL =
    "Le graphique ne peut pas être tracé utilement : les nombres sont trop grands ou trop "
    "petits.";
inline constexpr std::string_view CONTRADICTED =
    "Le graphique ne peut pas être tracé\u00a0: le résultat enregistré ne correspond pas aux "
    "nombres saisis.";

/// What to draw, before the view is chosen.
struct Scene {
    std::vector<PlaneLine> lines;
    std::vector<Parabola> parabolas;
    std::vector<MarkedPoint> points;
    std::vector<PlanePoint> guides;  ///< shown too, not marked
    std::string note;
};

/// A graph that shows `note` and nothing else.
Graph noteAlone(std::string_view note);

/// The scene in a view around its points and guides: every curve with the points on them and
/// the note. The scene's note alone when it has no curve, TOO_LARGE_OR_SMALL when a curve or a
/// point cannot be drawn where it belongs, none when there is neither a curve nor a note.
std::optional<Graph> drawn(Scene scene);

}  // namespace kalimbra
