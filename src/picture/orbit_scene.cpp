// A satellite's orbit drawn around the Earth, both to the same scale.
#include "picture/orbit_scene.h"

#include <cmath>

#include "picture/orbit_page.h"
#include "working/exact_words.h"

namespace kalimbra::orbit {

namespace {

// Below this the disc would be a speck: it is drawn larger and the enlargement written.
constexpr double MIN_EARTH_RADIUS = 10;
// Beyond this the Earth beside the orbit is a fiction rather than an enlargement.
constexpr double MAX_ENLARGEMENT = 1e6;
constexpr double SATELLITE_RADIUS = 5;
constexpr double GAP = 4;

// The whole factor the disc must be enlarged by to be seen (1: to scale); infinite when none.
double enlargementOf(double orbitRadius, double earthRadius, double altitude) {
    const double trueRadius = orbitRadius * (earthRadius / (earthRadius + altitude));
    if (!(trueRadius > 0) || !std::isfinite(trueRadius)) return INFINITY;
    return trueRadius >= MIN_EARTH_RADIUS ? 1 : std::ceil(MIN_EARTH_RADIUS / trueRadius);
}

// Any page radius gives the same factor to within one; the largest drawn orbit decides.
constexpr double LARGEST_ORBIT = 120;

void addLandmarkedOrbit(Figure& figure, PagePoint centre, double orbitRadius) {
    figure.shapes.push_back(Circle{centre, orbitRadius, ORBIT_COLOUR, std::nullopt, ORBIT_STROKE});
    // Lower left: nothing else is drawn there.
    figure.landmarks.push_back({"orbit", onCircle(centre, orbitRadius, 225), ORBIT_COLOUR});
}

// R's label inside the disc where it fits, below it otherwise (the orbit is then far).
Label earthRadiusLabel(std::string text, PagePoint centre, double disc) {
    Label inside = labelAt(text, {0, 0});
    inside.box.left = centre.x - inside.box.width / 2;
    inside.box.top = centre.y + GAP;
    const double farX = inside.box.width / 2;
    const double farY = GAP + inside.box.height;
    if (std::hypot(farX, farY) <= disc - 2) return inside;
    inside.box.top = centre.y + disc + GAP;
    return inside;
}

}  // namespace

std::optional<std::string> orbitProblem(double earthRadius, double altitude) {
    if (!std::isfinite(altitude) || !(earthRadius > 0))
        return "Cette altitude n’est pas un nombre fini\u202F: il n’y a pas d’orbite à dessiner.";
    if (altitude < 0)
        return "L’altitude est négative\u202F: cette orbite passerait sous la surface de la Terre.";
    if (enlargementOf(LARGEST_ORBIT, earthRadius, altitude) > MAX_ENLARGEMENT)
        return "Cette orbite est bien trop grande pour être dessinée à côté de la Terre.";
    return std::nullopt;
}

OrbitScene addEarthAndOrbit(Figure& figure, PagePoint centre, double orbitRadius,
                            double earthRadius, double altitude, const NumberFormat& format) {
    const double enlargement = enlargementOf(orbitRadius, earthRadius, altitude);
    const double disc = orbitRadius * (earthRadius / (earthRadius + altitude)) * enlargement;
    OrbitScene scene{centre, orbitRadius, disc, "La Terre à l’échelle"};

    figure.shapes.push_back(Circle{centre, disc, std::nullopt, EARTH_FILL, 1});
    figure.shapes.push_back(Segment{centre, onCircle(centre, disc, 180), INK, 2});
    figure.landmarks.push_back({"earth", onCircle(centre, 0.6 * disc, 120), EARTH_FILL});
    addLandmarkedOrbit(figure, centre, orbitRadius);

    const PagePoint ground = onCircle(centre, disc, 90);
    const PagePoint high = onCircle(centre, orbitRadius, 90);
    if (ground.y - high.y >= 1) figure.shapes.push_back(Segment{ground, high, INK, 1.5});

    figure.shapes.push_back(earthRadiusLabel(
        "R = " + shownText(earthRadius / 1000, format) + "\u00A0km", centre, disc));
    Label height = labelCentredOn("h = " + shownText(altitude / 1000, format) + "\u00A0km", {});
    height.box.left = centre.x - height.box.width / 2;
    height.box.top = centre.y - orbitRadius - ORBIT_STROKE / 2 - GAP - height.box.height;
    figure.shapes.push_back(height);

    if (enlargement > 1) {
        const std::string factor = "×" + shownText(enlargement, format);
        Label note = labelCentredOn("Terre agrandie " + factor, {});
        note.box.left = centre.x - note.box.width / 2;
        note.box.top = centre.y + orbitRadius + ORBIT_STROKE / 2 + GAP;
        figure.shapes.push_back(note);
        scene.earthWords = "La Terre, agrandie " + factor + " pour rester visible,";
    }
    return scene;
}

OrbitScene addBareOrbit(Figure& figure, PagePoint centre, double orbitRadius) {
    addLandmarkedOrbit(figure, centre, orbitRadius);
    figure.shapes.push_back(Circle{centre, 3, std::nullopt, INK, 1});
    return {centre, orbitRadius, 0, {}};
}

PagePoint addSatellite(Figure& figure, const OrbitScene& scene) {
    const PagePoint at = onCircle(scene.centre, scene.orbitRadius, 0);
    figure.shapes.push_back(Circle{at, SATELLITE_RADIUS, std::nullopt, INK, 1});
    return at;
}

}  // namespace kalimbra::orbit
