// Complex numbers with whole parts: each part is a 16-bit integer as soon as it is typed.
#include "math/complex_numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/calculator_action.h"
#include "core/conversions.h"
#include "core/formula.h"
#include "core/integer16.h"
#include "math/exact/exact_reading.h"
#include "math/exact/radical.h"
#include "math/exact/rational_text.h"

namespace kalimbra {
namespace {

// Asks for the parts of one or two complex numbers, computes with them and reports the result
// twice: the stated outcome holds exact rationals or radicals beside the shown values, while the
// message holds what 16-bit and double arithmetic give. Sum, product and quotient share
// runOperation and differ in the function they hand it; modulusAndArgument follows the same course
// by itself. The outcome is filled in step by step, gets its ending once the arithmetic has
// succeeded, and is stated before the message is told.
constexpr const char* ASK_REAL_1 = "Saisissez la valeur de la partie reelle de Z1";
constexpr const char* ASK_IMAGINARY_1 = "Saisissez la valeur de la partie imaginaire de Z1";
constexpr const char* ASK_REAL_2 = "Saisissez la valeur de la partie reelle de Z2";
constexpr const char* ASK_IMAGINARY_2 = "Saisissez la valeur de la partie imaginaire de Z2";

struct TwoComplexes {
    std::int16_t x1, y1, x2, y2;
};

// The parts as the message shows them, which may differ from the exact ones: (1 + 2i) / (3 + 4i)
// shows 0 and 0, where the exact parts are 11/25 and 2/25.
struct Parts {
    std::int16_t real;
    std::int16_t imaginary;
};

std::string algebraicForm(std::int16_t re, std::int16_t im) {
    return std::to_string(re) + " + " + "i(" + std::to_string(im) + ")";
}

// Each part is converted at once, so a bad part ends the action before the next question.
TwoComplexes askTwoComplexes(Dialogs& dialogs, const Title& title, Outcome& outcome,
                             ComplexOperationOutcome& found) {
    const NumberFormat& format = dialogs.numberFormat();
    const auto readPart = [&](const char* prompt, Reading& reading, int question) {
        // The reading and its question number go into the outcome before the conversion, so a part
        // that readInteger16 rejects stays on record with the question it answered.
        reading = exactIntegerReadingOf(dialogs.ask(prompt, title), format);
        outcome.question = question;
        return readInteger16(reading.typed, format);
    };
    TwoComplexes z{};
    z.x1 = readPart(ASK_REAL_1, found.real1, 1);
    z.y1 = readPart(ASK_IMAGINARY_1, found.imaginary1, 2);
    z.x2 = readPart(ASK_REAL_2, found.real2, 3);
    z.y2 = readPart(ASK_IMAGINARY_2, found.imaginary2, 4);
    // All four parts are converted: a failure in the arithmetic from here on belongs to no
    // question.
    outcome.question = 0;
    return z;
}

// Runs one operation on two complexes: `work` gives the parts it shows, after filling in the
// exact ones; the message follows the stated outcome.
template <class Work>
void runOperation(Dialogs& dialogs, ComplexOperationOutcome::Operation operation,
                  const Title& title, const char* lead, Work&& work) {
    Outcome outcome;
    // `found` refers into `outcome`: emplacing another kind there would leave it dangling.
    auto& found = outcome.found.emplace<ComplexOperationOutcome>();
    found.operation = operation;
    runAction(dialogs, Tail::Full, outcome, [&] {
        const TwoComplexes z = askTwoComplexes(dialogs, title, outcome, found);
        // May throw, as on a zero divisor: the ending is then not yet Answered, and the lines
        // below neither state nor tell anything.
        const auto [re, im] = work(z, found);
        found.shownReal = re;
        found.shownImaginary = im;
        outcome.ending = Ending::Answered;
        dialogs.state(outcome);
        dialogs.tell(lead + algebraicForm(re, im));
    });
}

// A 16-bit numerator over x2² + y2² in double precision, rounded back to 16 bits.
std::int16_t roundedQuotient(const Evaluator& calc, std::int16_t numerator, std::int16_t x2,
                             std::int16_t y2) {
    // The squares are taken as doubles because 16 bits would not hold them: 200² is already 40000.
    // Numerator 5 over z2 = 1 + i is 5 / 2 = 2.5, which goes to the even 2; 7 / 2 = 3.5 goes to 4.
    const Value denominator = calc(power(Value::real(x2), 2) + power(Value::real(y2), 2));
    return nearestInteger16(calc(Value::real(numerator) / denominator).asDouble());
}

}  // namespace

void addComplex(Dialogs& dialogs) {
    runOperation(dialogs, ComplexOperationOutcome::Operation::Sum, Title::application(),
                 " La somme de vos deux nombres complexes est Z=z1 + z2 = \n",
                 [](const TwoComplexes& z, ComplexOperationOutcome& found) {
                     // Widened before adding, so 30000 + 10000 is kept as 40000, which a 16-bit
                     // sum cannot hold.
                     found.exactReal = Rational::whole(std::int64_t{z.x1} + z.x2);
                     found.exactImaginary = Rational::whole(std::int64_t{z.y1} + z.y2);
                     return Parts{add16(z.x1, z.x2), add16(z.y1, z.y2)};
                 });
}

void multiplyComplex(Dialogs& dialogs) {
    // The questions are titled by a result not set yet: an empty title.
    runOperation(dialogs, ComplexOperationOutcome::Operation::Product, Title::empty(),
                 "Le produit de vos deux nombres complexes est Z=z1 x z2 = ",
                 [](const TwoComplexes& z, ComplexOperationOutcome& found) {
                     // 64 bits because the imaginary part reaches 2^31 when all four parts are
                     // -32768, one more than a signed 32-bit integer holds.
                     const std::int64_t x1 = z.x1, y1 = z.y1, x2 = z.x2, y2 = z.y2;
                     found.exactReal = Rational::whole(x1 * x2 - y1 * y2);
                     found.exactImaginary = Rational::whole(x1 * y2 + x2 * y1);
                     // Each product must fit 16 bits by itself, not just the result: with all
                     // parts at 200 the real part is 0, yet 200 x 200 = 40000 is out of range.
                     return Parts{subtract16(multiply16(z.x1, z.x2), multiply16(z.y1, z.y2)),
                                  add16(multiply16(z.x1, z.y2), multiply16(z.x2, z.y1))};
                 });
}

void divideComplex(Dialogs& dialogs) {
    const Evaluator calc{dialogs.numberFormat()};
    runOperation(
        dialogs, ComplexOperationOutcome::Operation::Quotient, Title::empty(),
        "Le rapport de vos deux nombres complexes est Z=z1 / z2 = ",
        [&calc](const TwoComplexes& z, ComplexOperationOutcome& found) {
            const std::int64_t x1 = z.x1, y1 = z.y1, x2 = z.x2, y2 = z.y2;
            const std::int64_t squaredModulus = x2 * x2 + y2 * y2;
            // Zero only for z2 = 0, where no fraction exists: the exact parts are then left out.
            if (squaredModulus != 0) {
                // z1 times the conjugate of z2, over |z2|²: for (1 + 2i) / (3 + 4i), 3 + 8 over 25
                // and 6 - 4 over 25.
                found.exactReal = fractionOf(x1 * x2 + y1 * y2, squaredModulus);
                found.exactImaginary = fractionOf(x2 * y1 - x1 * y2, squaredModulus);
            }
            // z2 = 0 makes the real part 0 / 0: an Overflow that ends the action silently.
            return Parts{
                roundedQuotient(calc, add16(multiply16(z.x1, z.x2), multiply16(z.y1, z.y2)), z.x2,
                                z.y2),
                roundedQuotient(calc, subtract16(multiply16(z.x2, z.y1), multiply16(z.x1, z.y2)),
                                z.x2, z.y2)};
        });
}

void modulusAndArgument(Dialogs& dialogs) {
    Outcome outcome;
    auto& found = outcome.found.emplace<ModulusArgumentOutcome>();
    runAction(dialogs, Tail::Full, outcome, [&] {
        const NumberFormat& format = dialogs.numberFormat();
        const Evaluator calc{format};
        const Title untitled = Title::empty();
        found.real = exactIntegerReadingOf(
            dialogs.ask("Saisissez la valeur de la partie reelle de Z", untitled), format);
        outcome.question = 1;
        const std::int16_t x = readInteger16(found.real.typed, format);
        found.imaginary = exactIntegerReadingOf(
            dialogs.ask("Saisissez la valeur de la partie imaginaire de Z", untitled), format);
        outcome.question = 2;
        const std::int16_t y = readInteger16(found.imaginary.typed, format);
        outcome.question = 0;
        const std::int64_t wideX = x, wideY = y;
        found.exactModulus = rootOfWhole(wideX * wideX + wideY * wideY);
        const Value m = calc(power(power(Value::real(x), 2) + power(Value::real(y), 2), 0.5));
        found.modulus = toNumber(m, format);
        // Z = 0 makes the cosine 0 / 0: an Overflow that ends the action silently.
        const Value c = calc(Value::real(x) / m);
        found.cosine = toNumber(c, format);
        const Value s = calc(Value::real(y) / m);
        found.sine = toNumber(s, format);
        const std::string module = "Le complexe Z a pour module |Z| = " + calc.text(m);
        // The branches below all finish here, with the argument as a multiple of Pi, or none when
        // the direction is not recognised.
        const auto answer = [&](std::optional<Rational> argumentOverPi, const std::string& text) {
            found.argumentOverPi = std::move(argumentOverPi);
            outcome.ending = Ending::Answered;
            dialogs.state(outcome);
            dialogs.tell(text);
        };
        // Both quotients have the same divisor m, so they are equal doubles exactly when x = y. Z
        // = 0 has already left on its 0 / 0, so the else below means x < 0.
        if (c.asDouble() == s.asDouble()) {
            // Equal parts point at Pi/4 when positive, at -(3Pi/4) when negative.
            if (x > 0)
                answer(Rational{"1", "4"}, module + " ;pour argument Pi/4");
            else
                answer(Rational{"-3", "4"}, module + " ;pour argument -(3Pi/4)");
        } else if (calc.equals(c, -1)) {
            answer(Rational::whole(1), module + " ;pour argument Pi");
        } else if (calc.equals(c, 1)) {
            answer(Rational::whole(0), module + " ;pour argument 0");
        } else if (calc.equals(s, -1)) {
            answer(Rational{"-1", "2"}, module + " ;pour argument -(Pi/2)");
        } else if (calc.equals(s, 1)) {
            answer(Rational{"1", "2"}, module + " ;pour argument Pi/2");
        } else {
            // The remaining directions, diagonals with opposite signs included: 1 - i has cosine
            // 0.707... and sine -0.707..., so it gets these two and no argument.
            answer(std::nullopt, calc.text(module & " ;Cost = " & c & " Sint = " & s));
        }
    });
}

}  // namespace kalimbra
