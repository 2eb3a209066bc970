// The picture of a modulus and argument: z as an arrow from the origin, its modulus along it and
// its argument as an arc from the real axis.
#include <cmath>
#include <numbers>
#include <string>

#include "picture/complex_plane.h"
#include "picture/complex_plane_drawing.h"
#include "picture/complex_plane_text.h"
#include "picture/kind_figures.h"
#include "working/exact_words.h"

namespace kalimbra {
namespace {

constexpr Colour NUMBER{0x1D, 0x4E, 0xD8};    // blue
constexpr Colour MODULUS{0x37, 0x41, 0x51};   // slate
constexpr Colour ARGUMENT{0x15, 0x80, 0x3D};  // green
constexpr double ARROW_WIDTH = 3;
constexpr double ARGUMENT_ARC = 36;

struct Argument {
    double degrees;
    std::string text;
};

// A tenth of a degree is what a protractor, or an eye, could check; a smaller angle keeps two
// significant digits, so that it does not read as none.
double roundedDegrees(double degrees) {
    if (std::abs(degrees) >= 1 || degrees == 0) return std::round(degrees * 10) / 10;
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(degrees))) - 1);
    return std::round(degrees / unit) * unit;
}

// The angle the answer names exactly where it does, else in degrees from the cosine and sine.
Argument argumentOf(const ModulusArgumentOutcome& found, ComputedComplex z,
                    const NumberFormat& format) {
    if (found.argumentOverPi) {
        const double overPi = found.argumentOverPi->approximate();
        if (std::isfinite(overPi))
            return {overPi * 180, "arg z = " + angleOverPiText(*found.argumentOverPi)};
    }
    const bool computed =
        found.cosine && found.sine && std::isfinite(*found.cosine) && std::isfinite(*found.sine);
    const double radians =
        computed ? std::atan2(*found.sine, *found.cosine) : std::atan2(z.imaginary, z.real);
    const double degrees = radians * 180 / std::numbers::pi;
    return {degrees, "arg z \u2248 " + shownText(roundedDegrees(degrees), format) + "\u00B0"};
}

std::string modulusText(const ModulusArgumentOutcome& found, ComputedComplex z,
                        const NumberFormat& format) {
    if (found.exactModulus) return "|z| = " + radicalText(*found.exactModulus);
    const double modulus = found.modulus && std::isfinite(*found.modulus)
                               ? *found.modulus
                               : std::hypot(z.real, z.imaginary);
    return "|z| = " + shownText(modulus, format);
}

}  // namespace

std::optional<Figure> modulusArgumentFigure(Ending ending, const ModulusArgumentOutcome& found,
                                            const NumberFormat& format) {
    if (ending != Ending::Answered) return std::nullopt;
    if (!found.real.used || !found.imaginary.used) return std::nullopt;
    const ComputedComplex z{*found.real.used, *found.imaginary.used};
    const std::optional<ComplexPlane> plane = ComplexPlane::around({z});
    if (!plane) return noteFigure("Ce nombre est trop grand pour être dessiné.");

    PlaneDrawing drawing(*plane);
    const std::string numberText = "z = " + algebraicText(z, format);
    const std::string modulus = modulusText(found, z, format);
    const PagePoint origin = plane->origin();
    const PagePoint tip = drawing.arrow(z, NUMBER, ARROW_WIDTH, "tip z");
    const PagePoint direction = planeDirection(z);
    drawing.label(numberText, NUMBER, true, tip, direction);
    if (z.real == 0 && z.imaginary == 0) {
        // Hand-made only: the calculation itself stops at z = 0, which has no argument.
        drawing.label(modulus, MODULUS, false, origin, {0, 1});
        return drawing.finish(format, "Le plan complexe avec " + numberText +
                                          ", un point à l’origine : son module est nul et il "
                                          "n’a pas d’argument.");
    }

    const Argument argument = argumentOf(found, z, format);
    // The modulus beside the middle of the arrow, on the side away from the argument's arc.
    const PagePoint middle{(origin.x + tip.x) / 2, (origin.y + tip.y) / 2};
    const double away = argument.degrees >= 0 ? 1 : -1;
    drawing.label(modulus, MODULUS, false, middle, {direction.y * away, -direction.x * away});
    const double radius = drawing.arc(ARGUMENT_ARC, argument.degrees, ARGUMENT, 2.5);
    const double half = argument.degrees / 2 * std::numbers::pi / 180;
    const PagePoint onArc{origin.x + radius * std::cos(half), origin.y - radius * std::sin(half)};
    drawing.label(argument.text, ARGUMENT, false, onArc, {std::cos(half), -std::sin(half)});

    std::string description = "Le plan complexe avec " + numberText +
                              " en flèche depuis l’origine, son module " + modulus +
                              " le long de la flèche et son argument, " + argument.text +
                              ", en arc depuis l’axe réel.";
    if (drawing.lengthened())
        description += " La flèche, trop courte à cette échelle, est allongée pour rester visible.";
    return drawing.finish(format, std::move(description));
}

}  // namespace kalimbra
