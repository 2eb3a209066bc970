// The picture of a satellite calculation: its orbit around the Earth, both to scale, with what
// was worked out drawn where it acts (the speed along the orbit, the acceleration towards the
// centre, the energies as bars beside it).
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "picture/kind_figures.h"
#include "picture/orbit_energy_bars.h"
#include "picture/orbit_page.h"
#include "picture/orbit_scene.h"
#include "working/exact_words.h"

namespace kalimbra {

namespace {

using namespace orbit;
using Quantity = SatelliteOutcome::Quantity;

// Draws what a satellite calculation found, one figure per quantity. The entry point at the end
// keeps only answered outcomes, reads the Earth's radius and picks the figure by quantity. Each
// figure then fetches its values by name, gives nothing if one is absent and a written note if
// they cannot be drawn, and only then fills a blank page: orbit first, then satellite, arrows and
// labels, and last a description in words that reuses the label texts. Lengths in the page are
// fixed units, while the physical values stay in SI units until they are written.
constexpr PagePoint CENTRE{150, 178};
constexpr double ORBIT_RADIUS = 120;
// Beside the energy bars the orbit makes room.
constexpr PagePoint SMALL_CENTRE{92, 178};
// The orbit spans x from 12 to 172, which leaves the rest of the 520 wide page to the bars.
constexpr double SMALL_ORBIT_RADIUS = 80;
// Arrow lengths are fixed and measured from the satellite's centre: they show direction only, and
// the label carries the value.
constexpr double SPEED_ARROW = 78;
constexpr double ACCELERATION_ARROW = 55;
// The satellite's disc has a radius of 5, so an arrow starts 2 units outside it.
constexpr double CLEAR_OF_SATELLITE = 7;

// The first input of that name wins. The names are those the calculation gave its inputs, and the
// altitude is "d" for some quantities and "h" for others, so each caller must ask for the right
// one.
std::optional<double> inputNamed(const SatelliteOutcome& found, std::string_view name) {
    for (const MeasureReading& input : found.inputs)
        if (input.name == name) return input.reading.used;
    return std::nullopt;
}

// An empty unit accepts whichever measure of that name comes first; a given unit skips the same
// quantity expressed in another.
std::optional<double> measureNamed(const std::vector<Measure>& measures, std::string_view name,
                                   std::string_view unit = {}) {
    for (const Measure& measure : measures)
        if (measure.name == name && (unit.empty() || measure.unit == unit)) return measure.value;
    return std::nullopt;
}

// Negative values pass, as a potential energy needs; callers that cannot draw one test the sign
// themselves.
bool usable(double value) {
    return std::isfinite(value) && value != 0;
}

Figure blankPage() {
    Figure figure;
    figure.width = PAGE_WIDTH;
    figure.height = PAGE_HEIGHT;
    return figure;
}

// The no-break space keeps the number and its unit on one line.
std::string withUnit(std::string_view name, double value, std::string_view unit,
                     const NumberFormat& format) {
    return std::string{name} + " = " + shownText(value, format) + "\u00A0" + std::string{unit};
}

// Minutes, hours and days, where seconds alone say little to a student.
std::optional<std::string> durationWords(double seconds) {
    // Written as a negation so that NaN also gives no words.
    if (!(seconds >= 60)) return std::nullopt;
    // Rounding comes before the choice of unit, so 3599 s is 60 min and reads 1 h 0 min rather
    // than 60 min.
    const auto minutes = static_cast<long long>(std::llround(seconds / 60));
    if (minutes < 60) return "soit environ " + std::to_string(minutes) + "\u00A0min";
    const long long hours = minutes / 60;
    if (hours < 48)
        return "soit environ " + std::to_string(hours) + "\u00A0h " + std::to_string(minutes % 60) +
               "\u00A0min";
    // Counted again from the seconds, since the hours above are truncated: 200000 s is 55.56 h,
    // hence 56 and "2 j 8 h", where the truncated 55 would give 7 h.
    const auto roundHours = static_cast<long long>(std::llround(seconds / 3600));
    return "soit environ " + std::to_string(roundHours / 24) + "\u00A0j " +
           std::to_string(roundHours % 24) + "\u00A0h";
}

// The speed as an arrow along the orbit, the way the satellite goes (anticlockwise); landmarked
// where it is what was worked out or asked for.
void addSpeed(Figure& figure, PagePoint satellite, const std::string& text,
              bool landmarked = true) {
    // Page y grows downwards, so subtracting points up, which is anticlockwise for a satellite at
    // the right of its orbit.
    const PagePoint tip{satellite.x, satellite.y - SPEED_ARROW};
    addArrow(figure, {satellite.x, satellite.y - CLEAR_OF_SATELLITE}, tip, SPEED_COLOUR,
             landmarked);
    Label label = labelAt(text, {satellite.x + 10, 0});
    // Centres the label vertically on the arrow's middle, once the label's height is known.
    label.box.top = satellite.y - SPEED_ARROW / 2 - label.box.height / 2;
    figure.shapes.push_back(label);
}

// The acceleration as an arrow from the satellite towards the centre, named on its outer side.
void addAcceleration(Figure& figure, PagePoint satellite, const std::string& text) {
    // Directly to the left is towards the centre only because the satellite stands level with it,
    // at angle 0. With the large orbit the arrow runs from x = 263 to 215.
    addArrow(figure, {satellite.x - CLEAR_OF_SATELLITE, satellite.y},
             {satellite.x - ACCELERATION_ARROW, satellite.y}, ACCELERATION_COLOUR);
    Label label = labelAt(text, {satellite.x + 10, 0});
    label.box.top = satellite.y - label.box.height / 2;
    figure.shapes.push_back(label);
}

std::string kilometres(double metres, const NumberFormat& format) {
    return shownText(metres / 1000, format) + "\u00A0km";
}

// The altitude is an input here and the speed the result; altitudeFigure has them the other way
// round.
std::optional<Figure> speedFigure(const SatelliteOutcome& found, double earthRadius,
                                  const NumberFormat& format) {
    const std::optional<double> altitude = inputNamed(found, "d");
    const std::optional<double> speed = measureNamed(found.results, "v");
    if (!altitude || !speed) return std::nullopt;
    // This check must come before the drawing, which divides by R + h and enlarges a tiny Earth by
    // a factor that has no finite value for some inputs.
    if (auto problem = orbitProblem(earthRadius, *altitude)) return noteFigure(*problem);
    if (!usable(*speed)) return noteFigure("Cette vitesse ne décrit aucune orbite.");
    Figure figure = blankPage();
    // With R = 6371 km and an altitude of 400 km, the Earth's disc gets a radius of 120 × 6371 /
    // 6771, about 112.9 units.
    const OrbitScene scene =
        addEarthAndOrbit(figure, CENTRE, ORBIT_RADIUS, earthRadius, *altitude, format);
    const std::string speedText = withUnit("v", *speed, "m/s", format);
    // The satellite is added while the arguments are evaluated, so its shape precedes the arrow's
    // in the figure.
    addSpeed(figure, addSatellite(figure, scene), speedText);
    figure.description =
        scene.earthWords + " et l’orbite du satellite à " + kilometres(*altitude, format) +
        " d’altitude\u202F; la flèche tangente à l’orbite est sa vitesse, " + speedText + ".";
    return figure;
}

std::optional<Figure> altitudeFigure(const SatelliteOutcome& found, double earthRadius,
                                     const NumberFormat& format) {
    const std::optional<double> speed = inputNamed(found, "v");
    // The unit is required because orbitProblem and the drawing take metres.
    const std::optional<double> altitude = measureNamed(found.results, "h", "m");
    if (!speed || !altitude) return std::nullopt;
    // A result below the ground, h < 0, ends here as a note.
    if (auto problem = orbitProblem(earthRadius, *altitude)) return noteFigure(*problem);
    Figure figure = blankPage();
    const OrbitScene scene =
        addEarthAndOrbit(figure, CENTRE, ORBIT_RADIUS, earthRadius, *altitude, format);
    const std::string speedText = withUnit("v", *speed, "m/s", format);
    addSpeed(figure, addSatellite(figure, scene), speedText);
    figure.description = scene.earthWords + " et l’orbite trouvée, à " +
                         kilometres(*altitude, format) + " d’altitude, pour la vitesse " +
                         speedText + ".";
    return figure;
}

std::optional<Figure> periodFigure(const SatelliteOutcome& found, double earthRadius,
                                   const NumberFormat& format) {
    const std::optional<double> altitude = inputNamed(found, "h");
    const std::optional<double> period = measureNamed(found.results, "T");
    if (!altitude || !period) return std::nullopt;
    if (auto problem = orbitProblem(earthRadius, *altitude)) return noteFigure(*problem);
    // Zero, infinite and NaN periods fail the first test, negative ones the second.
    if (!usable(*period) || *period < 0)
        return noteFigure("Cette période ne décrit aucune orbite.");
    Figure figure = blankPage();
    const OrbitScene scene =
        addEarthAndOrbit(figure, CENTRE, ORBIT_RADIUS, earthRadius, *altitude, format);
    const PagePoint satellite = addSatellite(figure, scene);
    // One turn, the way the satellite goes.
    figure.shapes.push_back(Arc{CENTRE, ORBIT_RADIUS + 12, -25, 50, INK, 2, true});
    const std::string periodText = withUnit("T", *period, "s", format);
    // At x = 296 the text clears the arc, which reaches no further right than 150 + 132 = 282.
    Label periodLabel = labelAt(periodText, {satellite.x + 26, 0});
    // T sits just above the satellite's level and the duration in words just below it, so the two
    // lines never overlap.
    periodLabel.box.top = satellite.y - periodLabel.box.height - 1;
    figure.shapes.push_back(periodLabel);
    const std::optional<std::string> words = durationWords(*period);
    if (words) figure.shapes.push_back(labelAt(*words, {satellite.x + 26, satellite.y + 1}));
    figure.description = scene.earthWords + " et l’orbite du satellite à " +
                         kilometres(*altitude, format) + " d’altitude, parcourue en une période " +
                         periodText + (words ? ", " + *words : std::string{}) + ".";
    return figure;
}

std::optional<Figure> energiesFigure(const SatelliteOutcome& found, double earthRadius,
                                     const NumberFormat& format) {
    const std::optional<double> mass = inputNamed(found, "m");
    const std::optional<double> altitude = inputNamed(found, "h");
    const std::optional<double> potential = measureNamed(found.results, "Ep");
    const std::optional<double> kinetic = measureNamed(found.results, "Ec");
    const std::optional<double> mechanical = measureNamed(found.results, "E");
    if (!mass || !altitude || !potential || !kinetic || !mechanical) return std::nullopt;
    if (auto problem = orbitProblem(earthRadius, *altitude)) return noteFigure(*problem);
    if (!(*mass > 0) || !std::isfinite(*mass))
        return noteFigure("La masse du satellite doit être positive pour avoir une énergie.");
    // E may be zero, unlike Ep and Ec, but all three must be finite to be given a bar.
    if (!usable(*potential) || !usable(*kinetic) || !std::isfinite(*mechanical))
        return noteFigure("Ces énergies sont hors de portée d’un dessin.");
    Figure figure = blankPage();
    const OrbitScene scene =
        addEarthAndOrbit(figure, SMALL_CENTRE, SMALL_ORBIT_RADIUS, earthRadius, *altitude, format);
    // The bars start at x = 188, 16 units right of the small orbit, and are placed around the
    // height of its centre.
    addEnergyBars(figure, {*potential, *kinetic, *mechanical},
                  SMALL_CENTRE.x + SMALL_ORBIT_RADIUS + 16, SMALL_CENTRE.y, format);
    figure.description =
        scene.earthWords + " et l’orbite à " + kilometres(*altitude, format) +
        " d’altitude\u202F; à côté, les barres de l’énergie potentielle Ep, de l’énergie "
        "cinétique Ec et de l’énergie mécanique E, vers le bas quand elles sont négatives.";
    return figure;
}

// Choice 1: a speed and a radius, with nothing to say where the Earth is.
std::optional<Figure> circularAccelerationFigure(const SatelliteOutcome& found, double value,
                                                 const NumberFormat& format) {
    const std::optional<double> speed = inputNamed(found, "v");
    const std::optional<double> radius = inputNamed(found, "r");
    if (!speed || !radius) return std::nullopt;
    if (!(*radius > 0) || !std::isfinite(*radius) || !usable(*speed))
        return noteFigure("Avec ce rayon et cette vitesse, il n’y a pas de cercle à dessiner.");
    Figure figure = blankPage();
    const OrbitScene scene = addBareOrbit(figure, CENTRE, ORBIT_RADIUS);
    // The radius is drawn to the left, away from the acceleration arrow on the right.
    figure.shapes.push_back(
        Segment{CENTRE, onCircle(CENTRE, ORBIT_RADIUS, 180), INK, 1.5, true, false});
    Label radiusLabel = labelAt(withUnit("r", *radius, "m", format), {});
    radiusLabel.box.left = CENTRE.x - radiusLabel.box.width / 2;
    radiusLabel.box.top = CENTRE.y - 4 - radiusLabel.box.height;
    figure.shapes.push_back(radiusLabel);
    const PagePoint satellite = addSatellite(figure, scene);
    // The speed is given here, not found, so its tip gets no landmark and "arrow tip" marks the
    // acceleration alone.
    addSpeed(figure, satellite, withUnit("v", *speed, "m/s", format), false);
    const std::string accelerationText = withUnit("a", value, "m/s²", format);
    addAcceleration(figure, satellite, accelerationText);
    figure.description = "Le cercle de rayon " + radiusLabel.text() +
                         " que décrit le satellite, sans la Terre, dont rien ne dit où elle "
                         "est\u202F; sa vitesse est tangente au cercle et son accélération, " +
                         accelerationText + ", dirigée vers le centre.";
    return figure;
}

std::optional<Figure> accelerationFigure(const SatelliteOutcome& found, double earthRadius,
                                         const NumberFormat& format) {
    const std::optional<double> choice = inputNamed(found, "choix");
    const std::optional<double> value = measureNamed(found.results, "a");
    if (!choice || !value) return std::nullopt;
    // The arrow is always drawn towards the centre, so a negative value would contradict it.
    if (!usable(*value) || *value < 0)
        return noteFigure("Cette accélération ne décrit aucune orbite.");
    // This branch needs no Earth radius or altitude; every other choice goes on to need both.
    if (*choice == 1) return circularAccelerationFigure(found, *value, format);
    const std::optional<double> altitude = inputNamed(found, "d");
    if (!altitude) return std::nullopt;
    if (auto problem = orbitProblem(earthRadius, *altitude)) return noteFigure(*problem);
    Figure figure = blankPage();
    const OrbitScene scene =
        addEarthAndOrbit(figure, CENTRE, ORBIT_RADIUS, earthRadius, *altitude, format);
    const std::string accelerationText = withUnit("a", *value, "m/s²", format);
    addAcceleration(figure, addSatellite(figure, scene), accelerationText);
    figure.description = scene.earthWords + " et l’orbite à " + kilometres(*altitude, format) +
                         " d’altitude\u202F; la flèche dirigée vers le centre de la Terre est "
                         "l’accélération, " +
                         accelerationText + ".";
    return figure;
}

}  // namespace

std::optional<Figure> satelliteFigure(Ending ending, const SatelliteOutcome& found,
                                      const NumberFormat& format) {
    if (ending != Ending::Answered || found.results.empty()) return std::nullopt;
    // Without R the radius is 0, which orbitProblem refuses, so figures with an Earth become
    // notes.
    const double earthRadius = measureNamed(found.constants, "R").value_or(0);
    switch (found.quantity) {
        case Quantity::Speed:
            return speedFigure(found, earthRadius, format);
        case Quantity::Altitude:
            return altitudeFigure(found, earthRadius, format);
        case Quantity::Period:
            return periodFigure(found, earthRadius, format);
        case Quantity::Energies:
            return energiesFigure(found, earthRadius, format);
        case Quantity::Acceleration:
            return accelerationFigure(found, earthRadius, format);
    }
    // Reached only by a quantity outside the cases above.
    return std::nullopt;
}

}  // namespace kalimbra
