// Complex numbers with whole parts: each part is a 16-bit integer as soon as it is typed.
#include "math/complex_numbers.h"

#include "core/calculator_action.h"
#include "core/conversions.h"
#include "core/formula.h"
#include "core/integer16.h"

namespace kalimbra {
namespace {

constexpr const char* ASK_REAL_1 = "Saisissez la valeur de la partie reelle de Z1";
constexpr const char* ASK_IMAGINARY_1 = "Saisissez la valeur de la partie imaginaire de Z1";
constexpr const char* ASK_REAL_2 = "Saisissez la valeur de la partie reelle de Z2";
constexpr const char* ASK_IMAGINARY_2 = "Saisissez la valeur de la partie imaginaire de Z2";

struct TwoComplexes {
    std::int16_t x1, y1, x2, y2;
};

// Each part is converted at once, so a bad part ends the action before the next question.
TwoComplexes askTwoComplexes(Dialogs& dialogs, const Title& title) {
    const NumberFormat& format = dialogs.numberFormat();
    TwoComplexes z{};
    z.x1 = readInteger16(dialogs.ask(ASK_REAL_1, title), format);
    z.y1 = readInteger16(dialogs.ask(ASK_IMAGINARY_1, title), format);
    z.x2 = readInteger16(dialogs.ask(ASK_REAL_2, title), format);
    z.y2 = readInteger16(dialogs.ask(ASK_IMAGINARY_2, title), format);
    return z;
}

std::string algebraicForm(std::int16_t re, std::int16_t im) {
    return std::to_string(re) + " + " + "i(" + std::to_string(im) + ")";
}

// A 16-bit numerator over x2² + y2² in double precision, rounded back to 16 bits.
std::int16_t roundedQuotient(const Evaluator& calc, std::int16_t numerator, std::int16_t x2,
                             std::int16_t y2) {
    const Value denominator = calc(power(Value::real(x2), 2) + power(Value::real(y2), 2));
    return nearestInteger16(calc(Value::real(numerator) / denominator).asDouble());
}

}  // namespace

void addComplex(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const TwoComplexes z = askTwoComplexes(dialogs, Title::application());
        const std::int16_t re = add16(z.x1, z.x2);
        const std::int16_t im = add16(z.y1, z.y2);
        dialogs.tell(" La somme de vos deux nombres complexes est Z=z1 + z2 = \n" +
                     algebraicForm(re, im));
    });
}

void multiplyComplex(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        // The questions are titled by a result not set yet: an empty title.
        const TwoComplexes z = askTwoComplexes(dialogs, Title::empty());
        const std::int16_t re = subtract16(multiply16(z.x1, z.x2), multiply16(z.y1, z.y2));
        const std::int16_t im = add16(multiply16(z.x1, z.y2), multiply16(z.x2, z.y1));
        dialogs.tell("Le produit de vos deux nombres complexes est Z=z1 x z2 = " +
                     algebraicForm(re, im));
    });
}

void divideComplex(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const Evaluator calc{dialogs.numberFormat()};
        const TwoComplexes z = askTwoComplexes(dialogs, Title::empty());
        // z2 = 0 makes the real part 0 / 0: an Overflow that ends the action silently.
        const std::int16_t re = roundedQuotient(
            calc, add16(multiply16(z.x1, z.x2), multiply16(z.y1, z.y2)), z.x2, z.y2);
        const std::int16_t im = roundedQuotient(
            calc, subtract16(multiply16(z.x2, z.y1), multiply16(z.x1, z.y2)), z.x2, z.y2);
        dialogs.tell("Le rapport de vos deux nombres complexes est Z=z1 / z2 = " +
                     algebraicForm(re, im));
    });
}

void modulusAndArgument(Dialogs& dialogs) {
    runAction(dialogs, Tail::Full, [&] {
        const NumberFormat& format = dialogs.numberFormat();
        const Evaluator calc{format};
        const Title untitled = Title::empty();
        const std::int16_t x = readInteger16(
            dialogs.ask("Saisissez la valeur de la partie reelle de Z", untitled), format);
        const std::int16_t y = readInteger16(
            dialogs.ask("Saisissez la valeur de la partie imaginaire de Z", untitled), format);
        const Value m = calc(power(power(Value::real(x), 2) + power(Value::real(y), 2), 0.5));
        // Z = 0 makes the cosine 0 / 0: an Overflow that ends the action silently.
        const Value c = calc(Value::real(x) / m);
        const Value s = calc(Value::real(y) / m);
        const std::string module = "Le complexe Z a pour module |Z| = " + calc.text(m);
        if (c.asDouble() == s.asDouble()) {
            // Equal parts point at Pi/4 when positive, at -(3Pi/4) when negative.
            dialogs.tell(module + (x > 0 ? " ;pour argument Pi/4" : " ;pour argument -(3Pi/4)"));
        } else if (calc.equals(c, -1)) {
            dialogs.tell(module + " ;pour argument Pi");
        } else if (calc.equals(c, 1)) {
            dialogs.tell(module + " ;pour argument 0");
        } else if (calc.equals(s, -1)) {
            dialogs.tell(module + " ;pour argument -(Pi/2)");
        } else if (calc.equals(s, 1)) {
            dialogs.tell(module + " ;pour argument Pi/2");
        } else {
            dialogs.tell(calc.text(module & " ;Cost = " & c & " Sint = " & s));
        }
    });
}

}  // namespace kalimbra
