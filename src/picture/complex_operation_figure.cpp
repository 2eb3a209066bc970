// The picture of a sum, product or quotient of two complex numbers: the operands as typed and
// their exact result as arrows from the origin, and for a product or quotient the arcs of their
// arguments; what the calculation showed, where it differs, is said beside.
#include <cmath>
#include <numbers>
#include <string>

#include "picture/complex_plane.h"
#include "picture/complex_plane_drawing.h"
#include "picture/complex_plane_text.h"
#include "picture/kind_figures.h"
#include "working/complex_result.h"

namespace kalimbra {
namespace {

constexpr Colour FIRST{0x1D, 0x4E, 0xD8};   // blue
constexpr Colour SECOND{0xB4, 0x53, 0x09};  // amber
constexpr Colour RESULT{0x86, 0x19, 0x8F};  // purple
constexpr double OPERAND_WIDTH = 2.5;
constexpr double RESULT_WIDTH = 4;
// The arcs of the arguments, one radius each so that none hides another.
constexpr double FIRST_ARC = 26;
constexpr double SECOND_ARC = 40;
constexpr double RESULT_ARC = 54;

using Operation = ComplexOperationOutcome::Operation;

bool isZero(ComputedComplex z) {
    return z.real == 0 && z.imaginary == 0;
}

double degreesOf(ComputedComplex z) {
    return std::atan2(z.imaginary, z.real) * 180 / std::numbers::pi;
}

// The result's argument taken within a turn of what the operands' arguments make of it, so
// that its arc ends at its arrow and shows them add (or subtract).
double resultSpan(double combined, double resultDegrees) {
    return resultDegrees + 360 * std::round((combined - resultDegrees) / 360);
}

std::string resultName(Operation operation) {
    switch (operation) {
        case Operation::Sum:
            return "z\u2081 + z\u2082";
        case Operation::Product:
            return "z\u2081 \u00D7 z\u2082";
        case Operation::Quotient:
            return "z\u2081 / z\u2082";
    }
    return "z";
}

std::string resultWord(Operation operation) {
    switch (operation) {
        case Operation::Sum:
            return "leur somme";
        case Operation::Product:
            return "leur produit";
        case Operation::Quotient:
            return "leur quotient";
    }
    return "";
}

}  // namespace

std::optional<Figure> complexOperationFigure(Ending ending, const ComplexOperationOutcome& found,
                                             const NumberFormat& format) {
    if (ending != Ending::Answered || !found.shownReal || !found.shownImaginary)
        return std::nullopt;
    // The numbers as typed and their exact result, as the working explains them.
    const std::optional<TypedComplexOperation> operation = typedComplexOperation(found, format);
    if (!operation) {
        // Parts beyond the doubles, only in a record changed by hand, cannot be placed.
        const bool allRead =
            found.real1.used && found.imaginary1.used && found.real2.used && found.imaginary2.used;
        if (!allRead) return std::nullopt;
        return noteFigure("Ces nombres sont trop grands pour être dessinés.");
    }
    const ComputedComplex first = operation->first;
    const ComputedComplex second = operation->second;
    const ComputedComplex result = operation->result;
    const std::optional<ComplexPlane> plane = ComplexPlane::around({first, second, result});
    if (!plane) return noteFigure("Ces nombres sont trop grands pour être dessinés.");

    PlaneDrawing drawing(*plane);
    const auto equals = [](bool exact) { return std::string{exact ? " = " : " \u2248 "}; };
    const std::string firstText = "z\u2081" + equals(operation->firstExact) + operation->firstText;
    const std::string secondText =
        "z\u2082" + equals(operation->secondExact) + operation->secondText;
    const std::string resultText =
        resultName(found.operation) + equals(operation->resultExact) + operation->resultText;
    // What the calculation showed, where it is not this result: its parts as whole numbers.
    const ComputedComplex shown{static_cast<double>(*found.shownReal),
                                static_cast<double>(*found.shownImaginary)};
    const std::string shownNote =
        operation->rounded || !(shown == result)
            ? " Le calcul, qui ne travaille que sur des parties entières, affiche " +
                  algebraicText(shown, format) + "."
            : "";
    // The result first, under the operands: a thinner arrow on the same line stays in sight.
    const PagePoint resultTip = drawing.arrow(result, RESULT, RESULT_WIDTH, "tip result");
    const PagePoint firstTip = drawing.arrow(first, FIRST, OPERAND_WIDTH, "tip z1");
    const PagePoint secondTip = drawing.arrow(second, SECOND, OPERAND_WIDTH, "tip z2");

    std::string arcs;
    if (found.operation != Operation::Sum) {
        const double firstDegrees = degreesOf(first);
        const double secondDegrees = degreesOf(second);
        const double combined = found.operation == Operation::Product
                                    ? firstDegrees + secondDegrees
                                    : firstDegrees - secondDegrees;
        if (!isZero(first)) drawing.arc(FIRST_ARC, firstDegrees, FIRST, OPERAND_WIDTH);
        if (!isZero(second)) drawing.arc(SECOND_ARC, secondDegrees, SECOND, OPERAND_WIDTH);
        if (!isZero(result))
            drawing.arc(RESULT_ARC, resultSpan(combined, degreesOf(result)), RESULT, 3);
        arcs = found.operation == Operation::Product
                   ? " Les arcs de même couleur partent de l’axe réel : celui du produit est la "
                     "somme des deux autres, car les arguments s’ajoutent."
                   : " Les arcs de même couleur partent de l’axe réel : celui du quotient est la "
                     "différence des deux autres, car les arguments se soustraient.";
    }
    drawing.label(resultText, RESULT, true, resultTip, planeDirection(result));
    drawing.label(firstText, FIRST, false, firstTip, planeDirection(first));
    drawing.label(secondText, SECOND, false, secondTip, planeDirection(second));

    const bool anyZero = isZero(first) || isZero(second) || isZero(result);
    std::string description =
        "Le plan complexe avec " + firstText + ", " + secondText + " et " +
        resultWord(found.operation) + " " + resultText + ", chacun en flèche depuis l’origine" +
        (anyZero ? " (un nombre nul en point à l’origine)." : ".") + arcs + shownNote;
    if (drawing.lengthened())
        description += " Une flèche trop courte à cette échelle est allongée pour rester visible.";
    return drawing.finish(format, std::move(description));
}

}  // namespace kalimbra
