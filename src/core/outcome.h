// What a calculation found, kept as numbers: the answers it read, what it worked out from them and
// how it ended. Each calculation states its outcome once, through Dialogs, before its last
// message; everything built around the calculations (the journal, the graphs) reads this, never
// the texts of the dialogue.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/number_format.h"

namespace kalimbra {

/// An exact rational in lowest terms: a whole numerator and a positive denominator, each in
/// decimal digits ("-5" and "7"), as long as they need to be.
struct Rational {
    std::string numerator = "0";
    std::string denominator = "1";

    static Rational whole(std::int64_t number);
    /// "-5/7", or "3" for a whole number.
    std::string text() const;
    /// The rational written by text(): an optional minus and a whole number, optionally "/" and a
    /// whole number above zero, each as wholeNumberText describes; no blanks, no plus, no "-0".
    /// Lowest terms are not checked.
    static std::optional<Rational> fromText(std::string_view text);
    /// Whether fromText reads back exactly this rational from its text: canonical decimal parts.
    bool isCanonical() const { return fromText(text()) == *this; }
    /// Close to the value (within a few units in the last place), for drawing, not for showing;
    /// infinite or zero beyond the range of doubles.
    double approximate() const;
    bool isWhole() const { return denominator == "1"; }

    friend bool operator==(const Rational&, const Rational&) = default;
};

/// Whether `text` is a whole number in canonical decimal: ASCII digits only, and no leading zero
/// but in "0" itself. Anything else ("086", "+1", " 1", "1e5", other scripts' digits) is not.
bool isWholeNumberText(std::string_view text);

/// rational + coefficient × √radicand, radicand a square-free whole number of at least 2; a
/// number without a root has coefficient 0 and radicand "1".
struct Radical {
    Rational rational;
    Rational coefficient;
    std::string radicand = "1";

    static Radical of(Rational rational) { return {std::move(rational), {}, "1"}; }
    friend bool operator==(const Radical&, const Radical&) = default;
};

/// A complex number real + i·imaginary with exact parts.
struct ExactComplex {
    Radical real;
    Radical imaginary;
    friend bool operator==(const ExactComplex&, const ExactComplex&) = default;
};

/// A complex number as the calculation computed it, in doubles.
struct ComputedComplex {
    double real = 0;
    double imaginary = 0;
    friend bool operator==(const ComputedComplex&, const ComputedComplex&) = default;
};

/// One answer the calculation read as a number.
struct Reading {
    std::string typed;              ///< the text typed, as it was typed
    std::optional<Rational> exact;  ///< the decimal it denotes, where the calculation reads exactly
    std::optional<double> used;     ///< the number the calculation worked with; none: unreadable
    friend bool operator==(const Reading&, const Reading&) = default;
};

/// `typed` as readNumber reads it (used: none where it fails); exact is left to the calculations
/// that read exactly.
Reading readingOf(std::string typed, const NumberFormat& format);
/// `typed` as readInteger16 reads it (used: none where it fails).
Reading integerReadingOf(std::string typed, const NumberFormat& format);

/// A number with its name and unit, read or worked out by a calculation ("v", "m/s").
struct Measure {
    std::string name;
    std::string unit;
    double value = 0;
    friend bool operator==(const Measure&, const Measure&) = default;
};

/// An answer read as a physical quantity.
struct MeasureReading {
    std::string name;
    std::string unit;
    Reading reading;
    friend bool operator==(const MeasureReading&, const MeasureReading&) = default;
};

/// How a calculation ended.
enum class Ending {
    Unfinished,      ///< left before its end: no outcome was stated
    Answered,        ///< it gave its answer
    NoSolution,      ///< it answered that there is none
    InfinitelyMany,  ///< it answered that there are infinitely many
    Refused,         ///< an answer it will not work with, told so (question: which one)
    BadNumber,       ///< an answer that is not a number (question: which one)
    DivisionByZero,
    Overflow,
    InvalidArgument  ///< a power of a negative number that is not whole
};

/// aX + b = 0, on the 16-bit whole numbers the calculation rounds a and b to.
struct FirstDegreeOutcome {
    Reading a;
    Reading b;
    std::optional<Rational> exactX;  ///< −b/a
    std::optional<double> shownX;    ///< as the calculation computed it
    friend bool operator==(const FirstDegreeOutcome&, const FirstDegreeOutcome&) = default;
};

/// The roots of a quadratic: exact where the inputs allow, and as the calculation computed them.
struct QuadraticRoots {
    std::optional<Rational> exactDiscriminant;  ///< from the typed decimals
    std::optional<double> discriminant;         ///< as the calculation computed it
    bool real = true;  ///< whether the calculation found real roots (discriminant ≥ 0)
    /// The two roots in the calculation's order (the root of Δ subtracted first); empty when they
    /// could not be written exactly.
    std::vector<ExactComplex> exact;
    /// The two roots as shown: real roots with imaginary part 0.
    std::vector<ComputedComplex> computed;
    friend bool operator==(const QuadraticRoots&, const QuadraticRoots&) = default;
};

/// aX² + bX + c = 0.
struct SecondDegreeOutcome {
    Reading a;
    Reading b;
    Reading c;
    QuadraticRoots roots;
    friend bool operator==(const SecondDegreeOutcome&, const SecondDegreeOutcome&) = default;
};

/// Two numbers of sum S and product P: the roots of X² − SX + P = 0.
struct SumProductOutcome {
    Reading sum;
    Reading product;
    QuadraticRoots roots;
    friend bool operator==(const SumProductOutcome&, const SumProductOutcome&) = default;
};

/// One unknown of a solved system.
struct SystemValue {
    Rational exact;
    double shown = 0;            ///< the decimal shown
    bool fractionShown = false;  ///< whether the fraction was shown beside the decimal
    friend bool operator==(const SystemValue&, const SystemValue&) = default;
};

/// A system of 2 to 6 linear equations, read exactly.
struct LinearSystemOutcome {
    int unknowns = 0;
    std::vector<std::string> typedEquations;    ///< each answer as typed
    std::vector<std::vector<Rational>> matrix;  ///< the augmented matrix, one row per equation
    int rank = 0;                               ///< of the coefficients
    int augmentedRank = 0;                      ///< with the right-hand sides
    std::vector<SystemValue> solution;          ///< Answered: one per unknown
    friend bool operator==(const LinearSystemOutcome&, const LinearSystemOutcome&) = default;
};

/// z1 + z2, z1 × z2 or z1 / z2 on whole parts.
struct ComplexOperationOutcome {
    enum class Operation { Sum, Product, Quotient };
    Operation operation = Operation::Sum;
    Reading real1;
    Reading imaginary1;
    Reading real2;
    Reading imaginary2;
    std::optional<Rational> exactReal;
    std::optional<Rational> exactImaginary;
    std::optional<std::int16_t> shownReal;  ///< the whole parts shown
    std::optional<std::int16_t> shownImaginary;
    friend bool operator==(const ComplexOperationOutcome&,
                           const ComplexOperationOutcome&) = default;
};

/// |z| and arg z.
struct ModulusArgumentOutcome {
    Reading real;
    Reading imaginary;
    std::optional<Radical> exactModulus;
    std::optional<double> modulus;  ///< as computed
    std::optional<double> cosine;
    std::optional<double> sine;
    std::optional<Rational> argumentOverPi;  ///< when the message names the angle
    friend bool operator==(const ModulusArgumentOutcome&, const ModulusArgumentOutcome&) = default;
};

/// One of the five satellite calculators.
struct SatelliteOutcome {
    enum class Quantity { Speed, Altitude, Period, Energies, Acceleration };
    Quantity quantity = Quantity::Speed;
    std::vector<MeasureReading> inputs;
    std::vector<Measure>
        constants;  ///< G·M's factors, Earth's radius, π as the calculation uses them
    std::vector<Measure> results;
    std::string satelliteName;  ///< as typed
    friend bool operator==(const SatelliteOutcome&, const SatelliteOutcome&) = default;
};

/// A balanced combustion: fuel + O2 → CO2 + H2O.
struct CombustionOutcome {
    enum class Fuel { Hydrocarbon, Alcohol };
    Fuel fuel = Fuel::Hydrocarbon;
    std::vector<MeasureReading> inputs;  ///< x and y, or n
    /// Fuel, O2, CO2, H2O: as computed, exact (where the counts are whole) and cleared of
    /// fractions (the exact ones times the least common denominator).
    std::vector<double> coefficients;
    std::vector<Rational> exactCoefficients;
    std::vector<Rational> clearedCoefficients;
    friend bool operator==(const CombustionOutcome&, const CombustionOutcome&) = default;
};

/// A symbol or a name looked up in the periodic table.
struct ElementLookupOutcome {
    enum class Match { None, Symbol, Name };
    std::string typed;
    Match match = Match::None;
    int atomicNumber = 0;  ///< found: the element's
    std::string symbol;
    std::string name;
    std::string mass;  ///< the molar mass as the table prints it ("22,9886"); "" when none
    friend bool operator==(const ElementLookupOutcome&, const ElementLookupOutcome&) = default;
};

/// Everything one calculation states about itself.
struct Outcome {
    /// Written into every kept outcome; a reader meeting another version ignores the outcome.
    static constexpr int VERSION = 1;

    using Found = std::variant<FirstDegreeOutcome, SecondDegreeOutcome, LinearSystemOutcome,
                               SumProductOutcome, ComplexOperationOutcome, ModulusArgumentOutcome,
                               SatelliteOutcome, CombustionOutcome, ElementLookupOutcome>;

    Ending ending = Ending::Unfinished;
    int question = 0;  ///< Refused, BadNumber: the question (from 1) whose answer ended it
    Found found;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

}  // namespace kalimbra
