// A system's lines drawn from its augmented matrix, and its solution as the calculation showed it.
#include "graph/system_graph.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/conversions.h"
#include "graph/record_agreement.h"
#include "graph/scene.h"

namespace kalimbra {
namespace {

// Lines with no one common point are seen from the origin out to this many times the distance
// of the farthest, or this far when they pass through it.
constexpr double REACH_BEYOND_FARTHEST = 1.5;
constexpr double REACH_THROUGH_ORIGIN = 5;

// "5/7" where the calculation showed the fraction beside the decimal, else the decimal as shown.
std::string shownText(const SystemValue& value, const NumberFormat& format) {
    return value.fractionShown ? value.exact.text() : toText(value.shown, format);
}

// The lines of the augmented matrix, a x + b y = c each; none unless it is two rows of three
// numbers that can be drawn.
std::optional<std::vector<PlaneLine>> rowsOf(const LinearSystemOutcome& system) {
    if (system.unknowns != 2 || system.matrix.size() != 2) return std::nullopt;
    std::vector<PlaneLine> rows;
    for (const std::vector<Rational>& row : system.matrix) {
        if (row.size() != 3) return std::nullopt;
        const PlaneLine line{row[0].approximate(), row[1].approximate(), row[2].approximate()};
        if (!std::isfinite(line.a) || !std::isfinite(line.b) || !std::isfinite(line.c))
            return std::nullopt;
        rows.push_back(line);
    }
    return rows;
}

// The line scaled so that max(|a|, |b|) = 1, its normal (a, b) of length one.
PlaneLine unitNormal(const PlaneLine& line) {
    const double scale = std::max(std::abs(line.a), std::abs(line.b));
    const double a = line.a / scale;
    const double b = line.b / scale;
    const double length = std::hypot(a, b);
    return {a / length, b / length, line.c / scale / length};
}

// Lines with no one common point: the origin, so that both axes show, and each line's stretch
// nearest to it, long enough that the lines cross the view and stand apart.
std::vector<PlanePoint> guidesAlong(const std::vector<PlaneLine>& lines) {
    std::vector<PlaneLine> units;
    double farthest = 0;
    for (const PlaneLine& line : lines) {
        units.push_back(unitNormal(line));
        farthest = std::max(farthest, std::abs(units.back().c));
    }
    const double reach = farthest > 0 ? REACH_BEYOND_FARTHEST * farthest : REACH_THROUGH_ORIGIN;
    std::vector<PlanePoint> guides{{0, 0}};
    for (const PlaneLine& unit : units) {
        // The foot of the perpendicular from the origin, then along the line (-b, a).
        const PlanePoint foot{unit.a * unit.c, unit.b * unit.c};
        guides.push_back(foot);
        guides.push_back({foot.x - reach * unit.b, foot.y + reach * unit.a});
        guides.push_back({foot.x + reach * unit.b, foot.y - reach * unit.a});
    }
    return guides;
}

}  // namespace

std::optional<Graph> systemGraph(Ending ending, const LinearSystemOutcome& system,
                                 const NumberFormat& format) {
    const auto rows = rowsOf(system);
    if (!rows) return std::nullopt;
    Scene scene;
    // 0 x + 0 y = c is no line: it holds everywhere when c = 0, nowhere otherwise.
    bool holdsNowhere = false;
    for (const PlaneLine& row : *rows) {
        if (row.a != 0 || row.b != 0) {
            scene.lines.push_back(row);
        } else if (row.c != 0) {
            holdsNowhere = true;
        }
    }
    const bool crossing = scene.lines.size() == 2 && linesCross(scene.lines[0], scene.lines[1]);

    if (ending == Ending::Answered) {
        const std::vector<SystemValue>& values = system.solution;
        if (values.size() != 2 || !std::isfinite(values[0].shown) ||
            !std::isfinite(values[1].shown))
            return std::nullopt;
        const MarkedPoint solution{
            {values[0].shown, values[1].shown},
            "(" + shownText(values[0], format) + " ; " + shownText(values[1], format) + ")"};
        // One solution needs two lines, and lies on both.
        if (scene.lines.size() < 2 ||
            std::any_of(rows->begin(), rows->end(),
                        [&](const PlaneLine& row) { return offLine(solution.at, row); }))
            return noteAlone(CONTRADICTED);
        scene.points = {solution};
        return drawn(std::move(scene));
    }
    if (ending == Ending::NoSolution) {
        if (!holdsNowhere && (scene.lines.size() < 2 || crossing)) return noteAlone(CONTRADICTED);
        scene.note = "aucune solution";
    } else if (ending == Ending::InfinitelyMany) {
        if (holdsNowhere || crossing) return noteAlone(CONTRADICTED);
        // Both equations are the same line (or one says 0 = 0): drawn once.
        if (scene.lines.size() > 1) scene.lines.resize(1);
        scene.note = "infinité de solutions";
    } else {
        return std::nullopt;
    }
    if (!scene.lines.empty()) scene.guides = guidesAlong(scene.lines);
    return drawn(std::move(scene));
}

}  // namespace kalimbra
