// A system's lines read back from its two answers, and its solution from the last message.
#include "graph/system_graph.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/answer_fields.h"
#include "graph/record_agreement.h"
#include "graph/record_reading.h"
#include "graph/scene.h"

namespace kalimbra {
namespace {

// Lines with no one common point are seen from the origin out to this many times the distance
// of the farthest, or this far when they pass through it.
constexpr double REACH_BEYOND_FARTHEST = 1.5;
constexpr double REACH_THROUGH_ORIGIN = 5;

std::string equationPrompt(int k) {
    return "Equation " + std::to_string(k) +
           " : a x + b y = c. Saisissez a;b;c separes par des points-virgules.";
}

// One line of "x= 0,714285714285714 (5/7)": the value, and the fraction when there is one,
// else the decimal, as shown.
std::optional<std::pair<double, std::string>> systemValue(std::string_view line,
                                                          std::string_view name,
                                                          const NumberFormat& format) {
    const auto rest = after(line, name);
    if (!rest) return std::nullopt;
    const std::size_t space = rest->find(' ');
    const std::string_view decimal = rest->substr(0, space);
    const auto value = numberIn(decimal, format);
    if (!value) return std::nullopt;
    if (space == std::string_view::npos) return std::pair{*value, std::string{decimal}};
    const auto fraction = after(rest->substr(space), " (");
    if (!fraction || fraction->size() < 2 || !fraction->ends_with(')')) return std::nullopt;
    return std::pair{*value, std::string{fraction->substr(0, fraction->size() - 1)}};
}

std::optional<MarkedPoint> systemSolution(std::string_view message, const NumberFormat& format) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0;;) {
        const std::size_t end = message.find('\n', at);
        lines.push_back(message.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    if (lines.size() != 3 || lines[0] != "La solution du systeme est :") return std::nullopt;
    const auto x = systemValue(lines[1], "x= ", format);
    const auto y = systemValue(lines[2], "y= ", format);
    if (!x || !y) return std::nullopt;
    return MarkedPoint{{x->first, y->first}, "(" + x->second + " ; " + y->second + ")"};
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

std::optional<Graph> systemGraph(const CalculationRecord& record, const NumberFormat& format) {
    const auto answers = answersTo(record, {equationPrompt(1), equationPrompt(2)});
    if (!answers) return std::nullopt;
    std::vector<PlaneLine> rows;
    for (const std::string& answer : *answers) {
        const std::vector<std::string_view> fields = answerFields(answer);
        if (fields.size() != 3) return std::nullopt;
        double row[3] = {};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto number = numberIn(fields[i], format);
            if (!number) return std::nullopt;
            row[i] = *number;
        }
        rows.push_back({row[0], row[1], row[2]});
    }
    Scene scene;
    // 0 x + 0 y = c is no line: it holds everywhere when c = 0, nowhere otherwise.
    bool holdsNowhere = false;
    for (const PlaneLine& row : rows) {
        if (row.a != 0 || row.b != 0) {
            scene.lines.push_back(row);
        } else if (row.c != 0) {
            holdsNowhere = true;
        }
    }
    const bool crossing = scene.lines.size() == 2 && linesCross(scene.lines[0], scene.lines[1]);

    const std::string message = record.lastMessage();
    if (const auto solution = systemSolution(message, format)) {
        // One solution needs two lines, and lies on both.
        if (scene.lines.size() < 2 ||
            std::any_of(rows.begin(), rows.end(),
                        [&](const PlaneLine& row) { return offLine(solution->at, row); }))
            return noteAlone(CONTRADICTED);
        scene.points = {*solution};
        return drawn(std::move(scene));
    }
    if (message == "Ce systeme n'admet aucune solution !") {
        if (!holdsNowhere && (scene.lines.size() < 2 || crossing)) return noteAlone(CONTRADICTED);
        scene.note = "aucune solution";
    } else if (message == "Ce systeme admet une infinite de solutions !") {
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
