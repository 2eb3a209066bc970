// The JSON form of an outcome. Reading it back treats the value as hostile: one malformed piece
// abandons the whole outcome (the record that carries it is kept without it).
#include "journal/outcome_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include <QJsonArray>
#include <QString>

#include "journal/journal_bounds.h"

namespace kalimbra {

namespace {

// Caps the typed equations, the matrix rows and the solution of a linear system as well. A row
// holds one entry more than there are unknowns, so the largest matrix has 6 rows of 7.
constexpr int MOST_UNKNOWNS = 6;
constexpr std::size_t MOST_MEASURES = 8;  // the inputs, constants or results of a satellite
constexpr std::size_t MOST_ROOTS = 2;
constexpr std::size_t MOST_FUEL_INPUTS = 2;   // x and y, or n
constexpr std::size_t MOST_COEFFICIENTS = 4;  // fuel, O2, CO2, H2O
// Upper end for the writer's check in foundWithinBounds and for the reader's integerOf; both
// accept 0 to 999 inclusive.
constexpr int MOST_ATOMIC_NUMBER = 999;
// "-2.2250738585072014e-308" is 24 characters: a double's shortest text is never longer.
constexpr std::size_t LONGEST_NUMBER_TEXT = 32;

// A name's position is the index of its alternative in Outcome::Found: outcomeToJson looks names
// up by found.index(), and the case numbers in foundOf count along the same list. All three must
// change together.
constexpr std::array KIND_NAMES{"firstDegree", "secondDegree",     "linearSystem",
                                "sumProduct",  "complexOperation", "modulusArgument",
                                "satellite",   "combustion",       "elementLookup"};
// Stops the build when a kind is added or removed without its name. It compares counts only, so
// the order has to be kept by hand.
static_assert(KIND_NAMES.size() == std::variant_size_v<Outcome::Found>);

// In the order of the enumerations.
constexpr std::array ENDING_NAMES{"unfinished",     "answered", "noSolution",
                                  "infinitelyMany", "refused",  "badNumber",
                                  "divisionByZero", "overflow", "invalidArgument"};
// The writer uses the enumerator's value as an index here and the reader casts the index back, so
// a name must stand where its enumerator stands. Changing a spelling makes outcomes already stored
// under the old one unreadable, since indexOfName refuses a name it does not find.
constexpr std::array OPERATION_NAMES{"sum", "product", "quotient"};
constexpr std::array QUANTITY_NAMES{"speed", "altitude", "period", "energies", "acceleration"};
constexpr std::array FUEL_NAMES{"hydrocarbon", "alcohol"};
constexpr std::array MATCH_NAMES{"none", "symbol", "name"};

// ---- Bounds, shared by the writer and the reader.

// Canonical decimal only: a text read in any other way (a leading zero, a sign, a blank) could
// mean another number to whoever reads it next.
bool rationalWithinBounds(const Rational& rational) {
    // The minus sign does not count as a digit: "-12" has size 3 and sign 1, which leaves 2 digits
    // to hold against MOST_DIGITS.
    const std::size_t sign = rational.numerator.starts_with('-') ? 1 : 0;
    return rational.isCanonical() && rational.numerator.size() - sign <= MOST_DIGITS &&
           rational.denominator.size() <= MOST_DIGITS;
}

// A missing value is within bounds; only one that is present has to pass.
bool optionalRationalWithinBounds(const std::optional<Rational>& rational) {
    return !rational || rationalWithinBounds(*rational);
}

// A radicand is a whole number above zero, in canonical decimal too.
bool radicandWithinBounds(std::string_view radicand) {
    return isWholeNumberText(radicand) && radicand != "0" && radicand.size() <= MOST_DIGITS;
}

// A number without a root has coefficient 0 and radicand 1, and only such a number: a zero in
// front of a root would make the working divide by zero.
bool radicalWithinBounds(const Radical& radical) {
    // The last line compares two yes-or-no answers, which must agree. Coefficient 0 with radicand
    // 1 passes, as does 3 with 5; 0 with 5 fails, and so does 3 with 1. The comparison with "0"
    // relies on the coefficient having passed the canonical check first.
    return rationalWithinBounds(radical.rational) && rationalWithinBounds(radical.coefficient) &&
           radicandWithinBounds(radical.radicand) &&
           (radical.coefficient.numerator == "0") == (radical.radicand == "1");
}

// Counted in UTF-16 units, not bytes, because textOf measures a QString on the way back. A
// character outside the basic plane takes 4 bytes in UTF-8 but counts as 2 here.
bool typedWithinBounds(const std::string& typed) {
    return utf16Length(typed) <= LONGEST_ANSWER;
}

// JSON has no numbers beyond the finite ones: an outcome holding another is not kept.
bool finite(double number) {
    return std::isfinite(number);
}

bool optionalFinite(const std::optional<double>& number) {
    return !number || finite(*number);
}

// The typed text is always checked, even when neither an exact nor a used value came of it.
bool readingWithinBounds(const Reading& reading) {
    return typedWithinBounds(reading.typed) && optionalRationalWithinBounds(reading.exact) &&
           optionalFinite(reading.used);
}

// Counted in UTF-8 bytes, which are never fewer than the UTF-16 units labelText counts: "é" is 2
// bytes and 1 unit. A label that passes here therefore passes labelText too, while the reverse
// does not hold.
bool labelWithinBounds(const std::string& label) {
    return label.size() <= LONGEST_LABEL;
}

// The size is compared first, so an over-long list is refused without looking at its items. An
// empty list passes, and callers that need an exact length must check it themselves.
template <class Item, class Check>
bool allWithin(const std::vector<Item>& items, std::size_t most, Check check) {
    return items.size() <= most && std::all_of(items.begin(), items.end(), check);
}

// The exact and the computed roots are checked independently: either list may be empty while the
// other is filled, and neither may hold more than two.
bool rootsWithinBounds(const QuadraticRoots& roots) {
    return optionalRationalWithinBounds(roots.exactDiscriminant) &&
           optionalFinite(roots.discriminant) &&
           allWithin(roots.exact, MOST_ROOTS,
                     [](const ExactComplex& root) {
                         return radicalWithinBounds(root.real) &&
                                radicalWithinBounds(root.imaginary);
                     }) &&
           allWithin(roots.computed, MOST_ROOTS, [](const ComputedComplex& root) {
               return finite(root.real) && finite(root.imaginary);
           });
}

bool measureReadingWithinBounds(const MeasureReading& input) {
    return labelWithinBounds(input.name) && labelWithinBounds(input.unit) &&
           readingWithinBounds(input.reading);
}

bool measureWithinBounds(const Measure& measure) {
    return labelWithinBounds(measure.name) && labelWithinBounds(measure.unit) &&
           finite(measure.value);
}

// There is one overload for each alternative of Outcome::Found, and std::visit in
// outcomeWithinBounds picks it by type. A new alternative without its own overload does not
// compile. A new field, however, goes unchecked until it is added to its overload.
bool foundWithinBounds(const FirstDegreeOutcome& found) {
    return readingWithinBounds(found.a) && readingWithinBounds(found.b) &&
           optionalRationalWithinBounds(found.exactX) && optionalFinite(found.shownX);
}

bool foundWithinBounds(const SecondDegreeOutcome& found) {
    return readingWithinBounds(found.a) && readingWithinBounds(found.b) &&
           readingWithinBounds(found.c) && rootsWithinBounds(found.roots);
}

bool foundWithinBounds(const SumProductOutcome& found) {
    return readingWithinBounds(found.sum) && readingWithinBounds(found.product) &&
           rootsWithinBounds(found.roots);
}

bool foundWithinBounds(const LinearSystemOutcome& found) {
    const int unknowns = found.unknowns;
    // This must come before the cast below: a negative count turned into std::size_t would become
    // a huge limit and let lists of nearly any length through.
    if (unknowns < 0 || unknowns > MOST_UNKNOWNS) return false;
    const auto most = static_cast<std::size_t>(unknowns);
    // Each row needs exactly one entry per unknown and one more, so 3 unknowns mean rows of 4. A
    // shorter row is refused as firmly as a longer one.
    const auto rowWithinBounds = [most](const std::vector<Rational>& row) {
        return row.size() == most + 1 && std::all_of(row.begin(), row.end(), rationalWithinBounds);
    };
    // There may be fewer rows than unknowns but not more. That is why the augmented rank is capped
    // at the unknowns too, although its matrix has one more column: a rank cannot exceed the
    // number of rows.
    return allWithin(found.typedEquations, most, typedWithinBounds) &&
           allWithin(found.matrix, most, rowWithinBounds) && found.rank >= 0 &&
           found.rank <= unknowns && found.augmentedRank >= 0 && found.augmentedRank <= unknowns &&
           allWithin(found.solution, most, [](const SystemValue& value) {
               return rationalWithinBounds(value.exact) && finite(value.shown);
           });
}

// The shown parts are not examined here; on reading, wholePartOf holds them to 16 bits.
bool foundWithinBounds(const ComplexOperationOutcome& found) {
    return readingWithinBounds(found.real1) && readingWithinBounds(found.imaginary1) &&
           readingWithinBounds(found.real2) && readingWithinBounds(found.imaginary2) &&
           optionalRationalWithinBounds(found.exactReal) &&
           optionalRationalWithinBounds(found.exactImaginary);
}

bool foundWithinBounds(const ModulusArgumentOutcome& found) {
    return readingWithinBounds(found.real) && readingWithinBounds(found.imaginary) &&
           (!found.exactModulus || radicalWithinBounds(*found.exactModulus)) &&
           optionalFinite(found.modulus) && optionalFinite(found.cosine) &&
           optionalFinite(found.sine) && optionalRationalWithinBounds(found.argumentOverPi);
}

// Inputs carry a whole reading, with typed text and optional values, while constants and results
// carry a plain number that must be finite; hence the two different checks.
bool foundWithinBounds(const SatelliteOutcome& found) {
    return allWithin(found.inputs, MOST_MEASURES, measureReadingWithinBounds) &&
           allWithin(found.constants, MOST_MEASURES, measureWithinBounds) &&
           allWithin(found.results, MOST_MEASURES, measureWithinBounds) &&
           typedWithinBounds(found.satelliteName);
}

// The three coefficient lists are bounded one by one and their lengths are not compared, so the
// exact or the cleared list may be empty while the computed one is not.
bool foundWithinBounds(const CombustionOutcome& found) {
    return allWithin(found.inputs, MOST_FUEL_INPUTS, measureReadingWithinBounds) &&
           allWithin(found.coefficients, MOST_COEFFICIENTS, finite) &&
           allWithin(found.exactCoefficients, MOST_COEFFICIENTS, rationalWithinBounds) &&
           allWithin(found.clearedCoefficients, MOST_COEFFICIENTS, rationalWithinBounds);
}

// The mass is held to the label limit because it is kept as text, not as a number. Atomic number 0
// is accepted, here and in foundOf.
bool foundWithinBounds(const ElementLookupOutcome& found) {
    return typedWithinBounds(found.typed) && found.atomicNumber >= 0 &&
           found.atomicNumber <= MOST_ATOMIC_NUMBER && labelWithinBounds(found.symbol) &&
           labelWithinBounds(found.name) && labelWithinBounds(found.mass);
}

// ---- Writing.

QString qText(const std::string& text) {
    // The length is passed explicitly, so a zero byte inside the text does not cut it short. Bytes
    // that are not valid UTF-8 come out as replacement characters.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The shortest text that reads back as the same double, the sign of zero included ("inf" and
// "nan" beyond the finite numbers, which the journal does not keep).
QString numberText(double number) {
    // Handled apart so that the text is the same for every not-a-number, since to_chars may add a
    // sign to it.
    if (std::isnan(number)) return QStringLiteral("nan");
    std::array<char, LONGEST_NUMBER_TEXT> buffer{};
    // Without a format or precision, to_chars picks the shortest text that reads back exactly: 0.1
    // gives "0.1" and negative zero gives "-0". The buffer is longer than the longest such text,
    // so the call cannot run out of room.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    // to_chars writes no closing zero, so the length has to come from the pointer it returns.
    return QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
}

QString rationalText(const Rational& rational) {
    return qText(rational.text());
}

// Also takes the plain index of a kind. at() throws std::out_of_range for a value past the last
// name, so an enumerator added without a name fails on writing and does not read beyond the array.
template <std::size_t N, class Enum>
QString nameOf(const std::array<const char*, N>& names, Enum value) {
    return QString::fromLatin1(names.at(static_cast<std::size_t>(value)));
}

// An empty list becomes an empty array, not a missing key. The reader depends on this, since it
// asks for its lists with required.
template <class Item, class Convert>
QJsonArray arrayOf(const std::vector<Item>& items, Convert convert) {
    QJsonArray array;
    for (const Item& item : items) array.append(convert(item));
    return array;
}

// All three parts are written even for a number without a root, which comes out with coefficient 0
// and radicand "1". The radicand stays text because it may have more digits than a JSON number can
// hold exactly.
QJsonObject radicalObject(const Radical& radical) {
    return {{QStringLiteral("rational"), rationalText(radical.rational)},
            {QStringLiteral("coefficient"), rationalText(radical.coefficient)},
            {QStringLiteral("radicand"), qText(radical.radicand)}};
}

// An absent value leaves its key out. Writing null in its place would not do: optionalOf takes
// only a missing key for absent, and textOf refuses null.
QJsonObject readingObject(const Reading& reading) {
    QJsonObject object{{QStringLiteral("typed"), qText(reading.typed)}};
    if (reading.exact) object.insert(QStringLiteral("exact"), rationalText(*reading.exact));
    if (reading.used) object.insert(QStringLiteral("used"), numberText(*reading.used));
    return object;
}

QJsonObject measureReadingObject(const MeasureReading& input) {
    return {{QStringLiteral("name"), qText(input.name)},
            {QStringLiteral("unit"), qText(input.unit)},
            {QStringLiteral("reading"), readingObject(input.reading)}};
}

QJsonObject measureObject(const Measure& measure) {
    return {{QStringLiteral("name"), qText(measure.name)},
            {QStringLiteral("unit"), qText(measure.unit)},
            {QStringLiteral("value"), numberText(measure.value)}};
}

// The key must be spelled as in the optionalOf call that reads it back. A misspelt optional key
// raises no error there; the value just comes back empty.
void insertRational(QJsonObject& object, const char* key, const std::optional<Rational>& value) {
    if (value) object.insert(QLatin1StringView(key), rationalText(*value));
}

void insertNumber(QJsonObject& object, const char* key, const std::optional<double>& value) {
    if (value) object.insert(QLatin1StringView(key), numberText(*value));
}

// The key "real" has two meanings here: at the top it is a true-or-false flag, while inside each
// root it is the real part, a radical object among the exact roots and a number text among the
// computed ones.
QJsonObject rootsObject(const QuadraticRoots& roots) {
    QJsonObject object{
        {QStringLiteral("real"), roots.real},
        {QStringLiteral("exact"),
         arrayOf(roots.exact,
                 [](const ExactComplex& root) {
                     return QJsonObject{
                         {QStringLiteral("real"), radicalObject(root.real)},
                         {QStringLiteral("imaginary"), radicalObject(root.imaginary)}};
                 })},
        {QStringLiteral("computed"), arrayOf(roots.computed, [](const ComputedComplex& root) {
             return QJsonObject{{QStringLiteral("real"), numberText(root.real)},
                                {QStringLiteral("imaginary"), numberText(root.imaginary)}};
         })}};
    insertRational(object, "exactDiscriminant", roots.exactDiscriminant);
    insertNumber(object, "discriminant", roots.discriminant);
    return object;
}

// Each writeFound overload is the counterpart of one case in foundOf, and keys and nesting must
// match it. The order of the insert calls does not matter, as QJsonObject finds values by key.
void writeFound(QJsonObject& object, const FirstDegreeOutcome& found) {
    object.insert(QStringLiteral("a"), readingObject(found.a));
    object.insert(QStringLiteral("b"), readingObject(found.b));
    insertRational(object, "exactX", found.exactX);
    insertNumber(object, "shownX", found.shownX);
}

void writeFound(QJsonObject& object, const SecondDegreeOutcome& found) {
    object.insert(QStringLiteral("a"), readingObject(found.a));
    object.insert(QStringLiteral("b"), readingObject(found.b));
    object.insert(QStringLiteral("c"), readingObject(found.c));
    object.insert(QStringLiteral("roots"), rootsObject(found.roots));
}

void writeFound(QJsonObject& object, const SumProductOutcome& found) {
    object.insert(QStringLiteral("sum"), readingObject(found.sum));
    object.insert(QStringLiteral("product"), readingObject(found.product));
    object.insert(QStringLiteral("roots"), rootsObject(found.roots));
}

// The count of unknowns goes out as a JSON number because the reader needs it as the limit for
// every list and rank of this kind. The matrix becomes an array of arrays of rational texts.
void writeFound(QJsonObject& object, const LinearSystemOutcome& found) {
    object.insert(QStringLiteral("unknowns"), found.unknowns);
    object.insert(QStringLiteral("typedEquations"), arrayOf(found.typedEquations, qText));
    object.insert(QStringLiteral("matrix"),
                  arrayOf(found.matrix, [](const std::vector<Rational>& row) {
                      return arrayOf(row, rationalText);
                  }));
    object.insert(QStringLiteral("rank"), found.rank);
    object.insert(QStringLiteral("augmentedRank"), found.augmentedRank);
    object.insert(QStringLiteral("solution"), arrayOf(found.solution, [](const SystemValue& value) {
                      return QJsonObject{{QStringLiteral("exact"), rationalText(value.exact)},
                                         {QStringLiteral("shown"), numberText(value.shown)},
                                         {QStringLiteral("fractionShown"), value.fractionShown}};
                  }));
}

// The shown parts are written as JSON numbers, unlike doubles, which go out as text through
// numberText. The reader expects the same difference: integerOf takes a number and numberOf a
// text.
void writeFound(QJsonObject& object, const ComplexOperationOutcome& found) {
    object.insert(QStringLiteral("operation"), nameOf(OPERATION_NAMES, found.operation));
    object.insert(QStringLiteral("real1"), readingObject(found.real1));
    object.insert(QStringLiteral("imaginary1"), readingObject(found.imaginary1));
    object.insert(QStringLiteral("real2"), readingObject(found.real2));
    object.insert(QStringLiteral("imaginary2"), readingObject(found.imaginary2));
    insertRational(object, "exactReal", found.exactReal);
    insertRational(object, "exactImaginary", found.exactImaginary);
    if (found.shownReal) object.insert(QStringLiteral("shownReal"), *found.shownReal);
    if (found.shownImaginary)
        object.insert(QStringLiteral("shownImaginary"), *found.shownImaginary);
}

// The exact modulus is a nested radical object, or no key at all when there is none; the other
// optional values follow the same rule.
void writeFound(QJsonObject& object, const ModulusArgumentOutcome& found) {
    object.insert(QStringLiteral("real"), readingObject(found.real));
    object.insert(QStringLiteral("imaginary"), readingObject(found.imaginary));
    if (found.exactModulus)
        object.insert(QStringLiteral("exactModulus"), radicalObject(*found.exactModulus));
    insertNumber(object, "modulus", found.modulus);
    insertNumber(object, "cosine", found.cosine);
    insertNumber(object, "sine", found.sine);
    insertRational(object, "argumentOverPi", found.argumentOverPi);
}

// The lists keep their order, and each item carries its own name and unit, so none has to be known
// by its position.
void writeFound(QJsonObject& object, const SatelliteOutcome& found) {
    object.insert(QStringLiteral("quantity"), nameOf(QUANTITY_NAMES, found.quantity));
    object.insert(QStringLiteral("inputs"), arrayOf(found.inputs, measureReadingObject));
    object.insert(QStringLiteral("constants"), arrayOf(found.constants, measureObject));
    object.insert(QStringLiteral("results"), arrayOf(found.results, measureObject));
    object.insert(QStringLiteral("satelliteName"), qText(found.satelliteName));
}

// Computed coefficients go out as number texts and the other two lists as rational texts, so each
// list needs its own reader in foundOf.
void writeFound(QJsonObject& object, const CombustionOutcome& found) {
    object.insert(QStringLiteral("fuel"), nameOf(FUEL_NAMES, found.fuel));
    object.insert(QStringLiteral("inputs"), arrayOf(found.inputs, measureReadingObject));
    object.insert(QStringLiteral("coefficients"), arrayOf(found.coefficients, numberText));
    object.insert(QStringLiteral("exactCoefficients"),
                  arrayOf(found.exactCoefficients, rationalText));
    object.insert(QStringLiteral("clearedCoefficients"),
                  arrayOf(found.clearedCoefficients, rationalText));
}

// The mass is written even when empty, though the reader also accepts an outcome without that key.
void writeFound(QJsonObject& object, const ElementLookupOutcome& found) {
    object.insert(QStringLiteral("typed"), qText(found.typed));
    object.insert(QStringLiteral("match"), nameOf(MATCH_NAMES, found.match));
    object.insert(QStringLiteral("atomicNumber"), found.atomicNumber);
    object.insert(QStringLiteral("symbol"), qText(found.symbol));
    object.insert(QStringLiteral("name"), qText(found.name));
    object.insert(QStringLiteral("mass"), qText(found.mass));
}

// ---- Reading: every reader throws Malformed at the first piece out of shape.

struct Malformed {};

QJsonObject objectOf(const QJsonValue& value) {
    if (!value.isObject()) throw Malformed{};
    return value.toObject();
}

// Only a missing key is refused here. A key holding null gets through and is refused by the reader
// it is handed to, since null is neither text, number, boolean, array nor object.
QJsonValue required(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (value.isUndefined()) throw Malformed{};
    return value;
}

// Over-long texts are refused before they are converted.
std::string textOf(const QJsonValue& value, std::size_t longestUtf16) {
    // Nothing is converted from another type: a JSON number where a text belongs is malformed,
    // even if its digits would read well.
    if (!value.isString()) throw Malformed{};
    const QString text = value.toString();
    if (static_cast<std::size_t>(text.size()) > longestUtf16) throw Malformed{};
    return text.toStdString();
}

std::string typedText(const QJsonValue& value) {
    return textOf(value, LONGEST_ANSWER);
}

std::string labelText(const QJsonValue& value) {
    return textOf(value, LONGEST_LABEL);
}

// from_chars skips no blanks and takes no plus sign, so " 2.5" and "+2.5" fail. "2.5x" stops
// before the end and is refused, and an empty text is an error. Writing the number again and
// comparing is what turns away "2.50" and "1e0".
double numberOf(const QJsonValue& value) {
    const std::string text = textOf(value, LONGEST_NUMBER_TEXT);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Beyond the range of doubles ("1e999") from_chars reports out of range; "inf" and "nan" it
    // reads, and they are refused as not finite. Only the shortest text is taken ("2.5", not
    // "2.50"), so that a number written back takes no more room than it was read in.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number) ||
        numberText(number) != value.toString())
        throw Malformed{};
    return number;
}

int integerOf(const QJsonValue& value, int least, int most) {
    if (!value.isDouble()) throw Malformed{};
    const double number = value.toDouble();
    // The range is tested before the cast, because casting a double that does not fit an int is
    // undefined. The negated form also refuses a not-a-number, for which both comparisons are
    // false. With 0 to 6 allowed, 3.0 gives 3, while 2.5 and 7 are refused.
    if (!(number >= least && number <= most) || number != std::floor(number)) throw Malformed{};
    return static_cast<int>(number);
}

// Takes only true and false; 0, 1 or "true" are malformed.
bool booleanOf(const QJsonValue& value) {
    if (!value.isBool()) throw Malformed{};
    return value.toBool();
}

// Compares whole texts, with case: "Sum" does not match "sum". The result is always below N, so
// callers may cast it to the enumeration listed in the same order.
template <std::size_t N>
std::size_t indexOfName(const std::array<const char*, N>& names, const QJsonValue& value) {
    const std::string name = labelText(value);
    for (std::size_t index = 0; index < N; ++index)
        if (name == names[index]) return index;
    throw Malformed{};
}

Rational rationalOf(const QJsonValue& value) {
    // Room for two numbers of MOST_DIGITS digits and two characters besides, such as a sign and a
    // slash. This only keeps long texts from being parsed; a numerator one digit too long can
    // still get through and is stopped by the check that follows.
    auto rational = Rational::fromText(textOf(value, 2 * MOST_DIGITS + 2));
    if (!rational || !rationalWithinBounds(*rational)) throw Malformed{};
    // Moved explicitly, because returning what an optional holds would otherwise copy its digit
    // strings.
    return std::move(*rational);
}

// Returned as the text it was read from, so no precision is lost however many digits it has.
std::string radicandOf(const QJsonValue& value) {
    std::string digits = textOf(value, MOST_DIGITS);
    if (!radicandWithinBounds(digits)) throw Malformed{};
    return digits;
}

// A missing key gives an empty optional, but a key that is present and malformed still throws.
// Damaged data is thus never mistaken for an absent value.
template <class Read>
auto optionalOf(const QJsonObject& object, const char* key, Read read)
    -> std::optional<decltype(read(QJsonValue{}))> {
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (value.isUndefined()) return std::nullopt;
    return read(value);
}

// The size is checked before the first item is read, so an oversized array costs no conversions.
// There is no lower limit: an empty array gives an empty vector, and callers needing an exact
// length test it afterwards.
template <class Read>
auto vectorOf(const QJsonValue& value, std::size_t most, Read read)
    -> std::vector<decltype(read(QJsonValue{}))> {
    if (!value.isArray()) throw Malformed{};
    const QJsonArray array = value.toArray();
    if (static_cast<std::size_t>(array.size()) > most) throw Malformed{};
    std::vector<decltype(read(QJsonValue{}))> items;
    for (const QJsonValue& item : array) items.push_back(read(item));
    return items;
}

// Each part is checked alone here. Whether coefficient and radicand belong together is settled
// only at the end of outcomeFromJson, by radicalWithinBounds.
Radical radicalOf(const QJsonValue& value) {
    const QJsonObject object = objectOf(value);
    return {rationalOf(required(object, "rational")), rationalOf(required(object, "coefficient")),
            radicandOf(required(object, "radicand"))};
}

// The values are listed in the order of the fields of Reading, so reordering that struct means
// reordering them here. The same holds for the other readers that return a braced list.
Reading readingOf(const QJsonValue& value) {
    const QJsonObject object = objectOf(value);
    return {typedText(required(object, "typed")), optionalOf(object, "exact", rationalOf),
            optionalOf(object, "used", numberOf)};
}

MeasureReading measureReadingOf(const QJsonValue& value) {
    const QJsonObject object = objectOf(value);
    return {labelText(required(object, "name")), labelText(required(object, "unit")),
            readingOf(required(object, "reading"))};
}

Measure measureOf(const QJsonValue& value) {
    const QJsonObject object = objectOf(value);
    return {labelText(required(object, "name")), labelText(required(object, "unit")),
            numberOf(required(object, "value"))};
}

// The two lists and the flag must be present, even if the lists are empty; only the discriminants
// may be missing.
QuadraticRoots rootsOf(const QJsonValue& value) {
    const QJsonObject object = objectOf(value);
    QuadraticRoots roots;
    roots.exactDiscriminant = optionalOf(object, "exactDiscriminant", rationalOf);
    roots.discriminant = optionalOf(object, "discriminant", numberOf);
    roots.real = booleanOf(required(object, "real"));
    roots.exact = vectorOf(required(object, "exact"), MOST_ROOTS, [](const QJsonValue& root) {
        const QJsonObject parts = objectOf(root);
        return ExactComplex{radicalOf(required(parts, "real")),
                            radicalOf(required(parts, "imaginary"))};
    });
    roots.computed = vectorOf(required(object, "computed"), MOST_ROOTS, [](const QJsonValue& root) {
        const QJsonObject parts = objectOf(root);
        return ComputedComplex{numberOf(required(parts, "real")),
                               numberOf(required(parts, "imaginary"))};
    });
    return roots;
}

// integerOf has already held the value to -32768 to 32767, so the cast loses nothing; 32768 is
// malformed and does not wrap round to a negative number.
std::optional<std::int16_t> wholePartOf(const QJsonObject& object, const char* key) {
    return optionalOf(object, key, [](const QJsonValue& value) {
        return static_cast<std::int16_t>(integerOf(value, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
    });
}

// The kind comes from indexOfName over KIND_NAMES, so it runs from 0 to 8. The last kind is served
// by default, so a kind appended to the list needs a case of its own or it would be read as an
// element lookup.
Outcome::Found foundOf(std::size_t kind, const QJsonObject& object) {
    switch (kind) {
        case 0:
            return FirstDegreeOutcome{
                readingOf(required(object, "a")), readingOf(required(object, "b")),
                optionalOf(object, "exactX", rationalOf), optionalOf(object, "shownX", numberOf)};
        case 1:
            return SecondDegreeOutcome{
                readingOf(required(object, "a")), readingOf(required(object, "b")),
                readingOf(required(object, "c")), rootsOf(required(object, "roots"))};
        case 2: {
            LinearSystemOutcome found;
            // Read before the rest, because it sets the limit for the equations, rows, ranks and
            // solution below.
            found.unknowns = integerOf(required(object, "unknowns"), 0, MOST_UNKNOWNS);
            const auto most = static_cast<std::size_t>(found.unknowns);
            found.typedEquations = vectorOf(required(object, "typedEquations"), most, typedText);
            found.matrix =
                vectorOf(required(object, "matrix"), most, [most](const QJsonValue& row) {
                    auto rationals = vectorOf(row, most + 1, rationalOf);
                    // vectorOf only caps the length, so a row that is too short has to be caught
                    // here: with 2 unknowns each row needs exactly 3 entries.
                    if (rationals.size() != most + 1) throw Malformed{};
                    return rationals;
                });
            found.rank = integerOf(required(object, "rank"), 0, found.unknowns);
            found.augmentedRank = integerOf(required(object, "augmentedRank"), 0, found.unknowns);
            // As many values as there are unknowns at most, and possibly none.
            found.solution = vectorOf(required(object, "solution"), most, [](const QJsonValue& v) {
                const QJsonObject value = objectOf(v);
                return SystemValue{rationalOf(required(value, "exact")),
                                   numberOf(required(value, "shown")),
                                   booleanOf(required(value, "fractionShown"))};
            });
            return found;
        }
        case 3:
            return SumProductOutcome{readingOf(required(object, "sum")),
                                     readingOf(required(object, "product")),
                                     rootsOf(required(object, "roots"))};
        case 4:
            // The cast relies on OPERATION_NAMES standing in the order of the enumeration; the
            // satellite, combustion and lookup kinds rely on their own name lists in the same way.
            return ComplexOperationOutcome{
                static_cast<ComplexOperationOutcome::Operation>(
                    indexOfName(OPERATION_NAMES, required(object, "operation"))),
                readingOf(required(object, "real1")),
                readingOf(required(object, "imaginary1")),
                readingOf(required(object, "real2")),
                readingOf(required(object, "imaginary2")),
                optionalOf(object, "exactReal", rationalOf),
                optionalOf(object, "exactImaginary", rationalOf),
                wholePartOf(object, "shownReal"),
                wholePartOf(object, "shownImaginary")};
        case 5:
            return ModulusArgumentOutcome{readingOf(required(object, "real")),
                                          readingOf(required(object, "imaginary")),
                                          optionalOf(object, "exactModulus", radicalOf),
                                          optionalOf(object, "modulus", numberOf),
                                          optionalOf(object, "cosine", numberOf),
                                          optionalOf(object, "sine", numberOf),
                                          optionalOf(object, "argumentOverPi", rationalOf)};
        case 6:
            return SatelliteOutcome{
                static_cast<SatelliteOutcome::Quantity>(
                    indexOfName(QUANTITY_NAMES, required(object, "quantity"))),
                vectorOf(required(object, "inputs"), MOST_MEASURES, measureReadingOf),
                vectorOf(required(object, "constants"), MOST_MEASURES, measureOf),
                vectorOf(required(object, "results"), MOST_MEASURES, measureOf),
                typedText(required(object, "satelliteName"))};
        case 7:
            return CombustionOutcome{
                static_cast<CombustionOutcome::Fuel>(
                    indexOfName(FUEL_NAMES, required(object, "fuel"))),
                vectorOf(required(object, "inputs"), MOST_FUEL_INPUTS, measureReadingOf),
                vectorOf(required(object, "coefficients"), MOST_COEFFICIENTS, numberOf),
                vectorOf(required(object, "exactCoefficients"), MOST_COEFFICIENTS, rationalOf),
                vectorOf(required(object, "clearedCoefficients"), MOST_COEFFICIENTS, rationalOf)};
        default:
            return ElementLookupOutcome{
                typedText(required(object, "typed")),
                static_cast<ElementLookupOutcome::Match>(
                    indexOfName(MATCH_NAMES, required(object, "match"))),
                integerOf(required(object, "atomicNumber"), 0, MOST_ATOMIC_NUMBER),
                labelText(required(object, "symbol")), labelText(required(object, "name")),
                // Kept since the worked solution shows it; older outcomes have none.
                optionalOf(object, "mass", labelText).value_or("")};
    }
}

}  // namespace

// The sign is tested before the cast, since a negative question would turn into a huge unsigned
// number. The generic lambda then lets std::visit choose the foundWithinBounds overload for the
// kind held.
bool outcomeWithinBounds(const Outcome& outcome) {
    return outcome.question >= 0 && static_cast<std::size_t>(outcome.question) <= MOST_STEPS &&
           std::visit([](const auto& found) { return foundWithinBounds(found); }, outcome.found);
}

// Checks nothing itself, so an outcome should have passed outcomeWithinBounds first. An infinite
// value, for example, would be written as "inf", and numberOf would then refuse the whole outcome
// on reading.
QJsonObject outcomeToJson(const Outcome& outcome) {
    QJsonObject object{{QStringLiteral("version"), Outcome::VERSION},
                       {QStringLiteral("kind"), nameOf(KIND_NAMES, outcome.found.index())},
                       {QStringLiteral("ending"), nameOf(ENDING_NAMES, outcome.ending)}};
    // Question 0 is expressed by leaving the key out. The reader turns a missing key back into 0
    // and refuses a written 0, so each outcome has just one form.
    if (outcome.question != 0) object.insert(QStringLiteral("question"), outcome.question);
    std::visit([&object](const auto& found) { writeFound(object, found); }, outcome.found);
    return object;
}

// The readers below report trouble by throwing Malformed, and this is where it becomes an empty
// result, so callers see no Malformed. Other exceptions, such as running out of memory, pass
// through.
std::optional<Outcome> outcomeFromJson(const QJsonValue& value) {
    try {
        const QJsonObject object = objectOf(value);
        // The version is settled before any other key is looked at, so an outcome of another
        // version gives an empty result and is not read by the rules of this one.
        if (integerOf(required(object, "version"), Outcome::VERSION, Outcome::VERSION) !=
            Outcome::VERSION)
            return std::nullopt;
        Outcome outcome;
        // Kept in a local until the end, because Outcome has no separate field for it: the kind
        // lives on as the alternative that foundOf puts into found.
        const std::size_t kind = indexOfName(KIND_NAMES, required(object, "kind"));
        outcome.ending = static_cast<Ending>(indexOfName(ENDING_NAMES, required(object, "ending")));
        outcome.question = optionalOf(object, "question", [](const QJsonValue& question) {
                               return integerOf(question, 1, static_cast<int>(MOST_STEPS));
                           }).value_or(0);
        outcome.found = foundOf(kind, object);
        // Catches what the single readers let through, such as a radical with coefficient 0 and
        // radicand 5, or a label short enough in UTF-16 units but too long in bytes. Whatever is
        // returned has thus met the same bounds that outcomeWithinBounds sets for writing.
        if (!outcomeWithinBounds(outcome)) return std::nullopt;
        return outcome;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace kalimbra
