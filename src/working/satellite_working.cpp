// The satellite calculators worked with rationals from the typed decimals and the decimal
// constants the calculation uses; a square root is taken once, closely enough to round once.
#include <optional>

#include "working/answer_sentences.h"
#include "working/decimal_steps.h"
#include "working/exact_text.h"
#include "working/kind_workings.h"

namespace kalimbra {
namespace {

// The significant digits of a decimal the program gives: 3 for 6,67 × 10⁻¹¹.
int significantDigits(const mpq_class& value) {
    // p/q with q = 2ᵃ5ᵇ: p × 10^max(a, b)/q is whole; its digits but the trailing zeros count.
    mpz_class rest = value.get_den();
    // mpz_remove divides a factor out as often as it fits and returns how often, writing what is
    // left back into rest. After both calls rest is 1 exactly when the value is a finite decimal.
    const mpz_class two{2};
    const mpz_class five{5};
    const unsigned long twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), two.get_mpz_t());
    const unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), five.get_mpz_t());
    if (rest != 1) return 15;  // not a decimal: as many digits as the program shows
    mpz_class power;
    // The larger exponent gives the smallest power of ten that clears the denominator. For 3/40,
    // with 40 = 2³ × 5, the exponents are 3 and 1, the power is 1000 and digits becomes 3 ×
    // 1000/40 = 75, so two digits count.
    mpz_ui_pow_ui(power.get_mpz_t(), 10, twos > fives ? twos : fives);
    mpz_class digits = abs(value.get_num()) * power / value.get_den();
    while (digits != 0 && digits % 10 == 0) digits /= 10;
    // Zero counts as one digit. The loop above tests for it too, since 0 % 10 is 0 and the
    // division would go on without end.
    return digits == 0 ? 1 : static_cast<int>(digits.get_str().size());
}

// "1 h 32 min 47 s", "5 min 3 s": a duration rounded to the second.
std::string hoursMinutesSeconds(const mpq_class& seconds) {
    // Adding half the denominator before the whole division rounds halves up: 5/2 gives (10 + 2)/4
    // = 3. Rounding comes before the split into units, so 59,6 s becomes 60 and is written "1 min
    // 0 s", not "0 min 60 s". The sign is dropped.
    const mpz_class total =
        (abs(seconds.get_num()) * 2 + seconds.get_den()) / (2 * seconds.get_den());
    const mpz_class hours = total / 3600;
    const mpz_class minutes = total % 3600 / 60;
    const mpz_class rest = total % 60;
    // Hours are left out when they are 0, but minutes are written even then. A total of 5567 gives
    // 1 h, then 1967/60 = 32 min, then 47 s.
    std::string text = hours != 0 ? wholeText(hours) + " h " : "";
    return text + minutes.get_str() + " min " + rest.get_str() + " s";
}

using Quantity = SatelliteOutcome::Quantity;

// French typography puts a space before a colon, and a narrow one keeps it close to the word.
std::string colon() {
    return std::string{NARROW_SPACE} + ":";
}

// What each answer asks for, as the failure sentences name it.
std::string answerName(const std::string& name) {
    // An input with any other name is called by that name, so a failure sentence can still be
    // written for it.
    if (name == "d") return "la distance d";
    if (name == "v") return "la vitesse v";
    if (name == "h") return "l’altitude h";
    if (name == "m") return "la masse m";
    if (name == "r") return "le rayon r";
    if (name == "choix") return "le choix";
    return name;
}

// "satellite « Spoutnik »": the satellite with its name as typed, when it has one.
std::string satelliteText(const std::string& name) {
    // A name that is empty or made only of spaces and tabs counts as no name, which avoids a pair
    // of quotation marks around nothing.
    if (name.find_first_not_of(" \t") == std::string::npos) return "satellite";
    return "satellite " + quoted(name);
}

// What the five calculations share: exact values read from the outcome, and lines appended to the
// list the caller passes in. It keeps references to the outcome and the format, so both must
// outlive it, and its methods change neither.
class SatelliteSteps {
  public:
    SatelliteSteps(const SatelliteOutcome& found, const NumberFormat& format)
        : found_(found), format_(format) {}

    // The pointer leads into the outcome's own list and is null when no constant has that name.
    // Callers use the null to leave out lines about a constant the calculation did not take.
    const Measure* constant(std::string_view name) const {
        for (const Measure& measure : found_.constants)
            if (measure.name == name) return &measure;
        return nullptr;
    }
    // A missing constant counts as 0 instead of stopping the working, so a formula that divides by
    // a constant must test the divisor itself, as the period does with G × M.
    mpq_class constantValue(std::string_view name) const {
        const Measure* measure = constant(name);
        return measure ? shownDecimalOf(measure->value, format_) : mpq_class{0};
    }
    // The exact decimal typed for input `index`, or none when it cannot be had.
    std::optional<mpq_class> input(std::size_t index) const {
        // The typed text is preferred because it gives the number without a detour through a
        // double. The double the calculation used comes second, and a caller that gets nothing
        // gives up its working before any formula.
        if (index >= found_.inputs.size()) return std::nullopt;
        const Reading& reading = found_.inputs[index].reading;
        if (auto exact = typedDecimalOf(reading, format_)) return exact;
        if (reading.used) return shownDecimalOf(*reading.used, format_);
        return std::nullopt;
    }
    std::string text(const mpq_class& value) const { return bookText(value, format_); }
    // A divisor in brackets when it is written with a power of ten.
    std::string over(const mpq_class& value) const {
        // Without brackets, a quotient such as 8/2 × 10³ would read as 8/2 multiplied by 10³
        // instead of 8 divided by 2000.
        const std::string written = text(value);
        return written.find(TIMES) == std::string::npos ? written : "(" + written + ")";
    }
    std::string equals(const WorkedValue& value) const { return equalsText(value, format_); }

    // The constants the calculation takes for the Earth, one a line.
    void earthLines(WorkingLines& lines) const {
        const Measure* g = constant("G");
        const Measure* m = constant("M");
        const Measure* r = constant("R");
        // All three constants or none: a partial list would leave a letter of the formula without
        // its number.
        if (!g || !m || !r) return;
        lines.push_back("G = " + withUnit(text(constantValue("G")), g->unit) +
                        ", la constante de gravitation");
        lines.push_back("M = " + withUnit(text(constantValue("M")), m->unit) +
                        ", la masse de la Terre");
        lines.push_back("R = " + withUnit(text(constantValue("R")), r->unit) +
                        ", le rayon de la Terre (" + text(constantValue("R") / 1000) + " km)");
    }
    void piLine(WorkingLines& lines) const {
        if (constant("π")) lines.push_back("π est pris égal à " + text(constantValue("π")) + ".");
    }
    void valueLine(WorkingLines& lines, std::size_t index, const mpq_class& value) const {
        // The index is not checked here. Callers first get a value from input() for the same
        // index, which proves that it exists.
        const MeasureReading& measure = found_.inputs[index];
        lines.push_back(measure.name + " = " + withUnit(text(value), measure.unit));
    }
    // The result `index` as worked out, and as shown where it differs.
    void resultLine(WorkingLines& lines, std::size_t index, const WorkedValue& value) const {
        // The index counts the outcome's results, not its inputs, and one past the end adds no
        // line.
        if (index >= found_.results.size()) return;
        const Measure& result = found_.results[index];
        lines.push_back(result.name + " " + withUnit(equals(value), result.unit));
        // From one minute up, a time in seconds is also given in hours, minutes and seconds; below
        // that the split would add nothing.
        if (result.unit == "s" && abs(value.value) >= 60)
            lines.push_back("Soit " + result.name + " " + std::string{ABOUT} + " " +
                            hoursMinutesSeconds(value.value) + ".");
        // A text that opens with "=" is an equality and needs no second rounding. Otherwise the
        // result is given again with as many significant digits as G has, three for 6,67 × 10⁻¹¹,
        // since the constant limits what the answer can claim. Without G among the constants there
        // is no such line.
        if (const Measure* g = constant("G"); g && !equals(value).starts_with("=")) {
            const int count = significantDigits(constantValue("G"));
            lines.push_back("Avec " + std::to_string(count) +
                            " chiffres significatifs, comme G = " + text(constantValue("G")) +
                            colon() + " " + result.name + " " + std::string{ABOUT} + " " +
                            withUnit(significantText(value.value, count, format_), result.unit) +
                            ".");
        }
    }
    void shownLine(WorkingLines& lines, std::size_t index, const WorkedValue& value) const {
        if (index >= found_.results.size()) return;
        const Measure& result = found_.results[index];
        // The comparison yields a sentence only when the value worked out and the value shown
        // disagree, so agreement adds no line.
        if (auto differs = shownDiffers(result.name, result.value, value, result.unit, format_))
            lines.push_back(std::move(*differs));
    }

  private:
    const SatelliteOutcome& found_;
    const NumberFormat& format_;
};

// Declared ahead because stopped() needs it, while its definition comes after the calculations
// that call stopped().
std::string satelliteFailure(Ending ending, int question, const SatelliteOutcome& found,
                             const NumberFormat& format);

// The sentence of a step the exact numbers cannot take, where the doubles went through.
WorkingLines stopped(Ending ending, const SatelliteOutcome& found) {
    // No question is to blame, so no typed number is read and any format will do.
    return {satelliteFailure(ending, 0, found, FRENCH_FORMAT)};
}

// Works out v from the distance d above the ground. Each stop returns its failure sentence alone
// and drops the lines gathered so far.
WorkingLines speedLines(const SatelliteOutcome& found, const SatelliteSteps& steps) {
    const auto d = steps.input(0);
    if (!d) return {endingSentence(Ending::Answered)};
    const mpq_class g = steps.constantValue("G"), m = steps.constantValue("M"),
                    r = steps.constantValue("R");
    WorkingLines lines{"v = √(G " + std::string{TIMES} + " M/(R + d))"};
    steps.earthLines(lines);
    steps.valueLine(lines, 0, *d);
    const mpq_class distance = r + *d;
    const mpq_class attraction = g * m;
    // The zero test must come before the next line divides, because GMP ends the program on a
    // rational division by zero.
    if (distance == 0) return stopped(Ending::DivisionByZero, found);
    // A d below −R makes R + d negative, and the quotient with it, so no real root exists.
    if (attraction / distance < 0) return stopped(Ending::InvalidArgument, found);
    lines.push_back("R + d = " + withUnit(steps.text(distance), "m"));
    lines.push_back("G " + std::string{TIMES} +
                    " M = " + withUnit(steps.text(attraction), "m³·s⁻²"));
    lines.push_back("v = √(" + steps.text(attraction) + "/" + steps.over(distance) + ")");
    // The root is taken from the rational quotient itself, not from the numbers as written in the
    // line above, so their rounding cannot reach v.
    const WorkedValue v = rootOfDecimal(attraction / distance);
    steps.resultLine(lines, 0, v);
    steps.shownLine(lines, 0, v);
    lines.push_back("C’est la vitesse du " + satelliteText(found.satelliteName) +
                    " sur son orbite circulaire.");
    return lines;
}

// The speed formula solved for the height: v² = GM/(R + h) gives h = GM/v² − R. Since v enters
// only through its square, its sign has no effect.
WorkingLines altitudeLines(const SatelliteOutcome& found, const SatelliteSteps& steps) {
    const auto v = steps.input(0);
    if (!v) return {endingSentence(Ending::Answered)};
    const mpq_class g = steps.constantValue("G"), m = steps.constantValue("M"),
                    r = steps.constantValue("R");
    WorkingLines lines{"h = G " + std::string{TIMES} + " M/v² " + std::string{MINUS} + " R"};
    steps.earthLines(lines);
    steps.valueLine(lines, 0, *v);
    const mpq_class attraction = g * m;
    const mpq_class squared = *v * *v;
    if (squared == 0) return stopped(Ending::DivisionByZero, found);
    lines.push_back("G " + std::string{TIMES} +
                    " M = " + withUnit(steps.text(attraction), "m³·s⁻²"));
    lines.push_back("v² = " + withUnit(steps.text(squared), "m²/s²"));
    const mpq_class metres = attraction / squared - r;
    lines.push_back("h = " + steps.text(attraction) + "/" + steps.over(squared) + " " +
                    std::string{MINUS} + " " + steps.text(r));
    // This calculation has two results: index 1 is the altitude in metres and index 0 the same
    // altitude in kilometres. The metres come first because the formula yields them, and the
    // comparison with what was shown is made on the kilometres.
    steps.resultLine(lines, 1, {metres, true});
    const WorkedValue kilometres{metres / 1000, true};
    lines.push_back("En kilomètres" + colon() + " h " + withUnit(steps.equals(kilometres), "km"));
    steps.shownLine(lines, 0, kilometres);
    // The altitude is negative when v² is greater than GM/R: the circular orbit for that speed
    // would have a radius smaller than the Earth's. The working still shows the number, then says
    // what it means.
    if (metres < 0)
        lines.push_back("Cette altitude est négative" + colon() +
                        " à cette vitesse, aucune orbite circulaire ne passe au-dessus du sol.");
    else
        lines.push_back("Le " + satelliteText(found.satelliteName) +
                        " tourne à cette altitude au-dessus du sol.");
    return lines;
}

// Works out T from the altitude h. The cube and the quotient stay rational, so the root is the one
// step that may need rounding.
WorkingLines periodLines(const SatelliteOutcome& found, const SatelliteSteps& steps) {
    const auto h = steps.input(0);
    if (!h) return {endingSentence(Ending::Answered)};
    const mpq_class g = steps.constantValue("G"), m = steps.constantValue("M"),
                    r = steps.constantValue("R"), pi = steps.constantValue("π");
    WorkingLines lines{"T = 2π √((R + h)³/(G " + std::string{TIMES} + " M))"};
    steps.earthLines(lines);
    steps.piLine(lines);
    steps.valueLine(lines, 0, *h);
    const mpq_class radius = r + *h;
    const mpq_class cubed = radius * radius * radius;
    const mpq_class attraction = g * m;
    // Here the divisor is made of constants alone, so no typed number can bring it to 0, but a
    // missing G or M does.
    if (attraction == 0) return stopped(Ending::DivisionByZero, found);
    // A cube keeps the sign of its base, so an h below −R gives a negative quotient. With h = −R
    // the quotient is 0 and the working goes on to T = 0.
    if (cubed / attraction < 0) return stopped(Ending::InvalidArgument, found);
    lines.push_back("R + h = " + withUnit(steps.text(radius), "m"));
    lines.push_back("(R + h)³ = " + withUnit(steps.text(cubed), "m³"));
    lines.push_back("G " + std::string{TIMES} +
                    " M = " + withUnit(steps.text(attraction), "m³·s⁻²"));
    lines.push_back("T = 2 " + std::string{TIMES} + " " + steps.text(pi) + " " +
                    std::string{TIMES} + " √(" + steps.text(cubed) + "/" + steps.over(attraction) +
                    ")");
    const WorkedValue root = rootOfDecimal(cubed / attraction);
    // π is a decimal here, so 2π is rational and multiplying by it loses nothing: T is exact, for
    // that value of π, whenever the root is.
    const WorkedValue t{2 * pi * root.value, root.exact};
    steps.resultLine(lines, 0, t);
    steps.shownLine(lines, 0, t);
    lines.push_back("C’est le temps que met le " + satelliteText(found.satelliteName) +
                    " pour faire un tour complet de la Terre.");
    return lines;
}

// Works out the three energies from the mass and the altitude, both needed before anything is
// written.
WorkingLines energyLines(const SatelliteOutcome& found, const SatelliteSteps& steps) {
    const auto mass = steps.input(0);
    const auto h = steps.input(1);
    if (!mass || !h) return {endingSentence(Ending::Answered)};
    const mpq_class g = steps.constantValue("G"), m = steps.constantValue("M"),
                    r = steps.constantValue("R");
    const std::string gmM = "G " + std::string{TIMES} + " m " + std::string{TIMES} + " M";
    WorkingLines lines{"Ep = " + std::string{MINUS} + gmM + "/(R + h)",
                       "Ec = " + gmM + "/(2(R + h))", "E = Ep + Ec"};
    steps.earthLines(lines);
    steps.valueLine(lines, 0, *mass);
    steps.valueLine(lines, 1, *h);
    const mpq_class radius = r + *h;
    // The product is formed once because both energies divide it, one by the radius and the other
    // by twice the radius.
    const mpq_class numerator = g * *mass * m;
    if (radius == 0) return stopped(Ending::DivisionByZero, found);
    lines.push_back("R + h = " + withUnit(steps.text(radius), "m"));
    lines.push_back(gmM + " = " + withUnit(steps.text(numerator), "J·m"));
    // With a product of 8 and a radius of 2, Ep = −4, Ec = 8/4 = 2 and E = −2. No root is
    // involved, so all three are exact.
    const WorkedValue potential{-numerator / radius, true};
    const WorkedValue kinetic{numerator / (2 * radius), true};
    const WorkedValue mechanical{potential.value + kinetic.value, true};
    // The list must keep the order of the outcome's results, since the counter alone ties each
    // value to the result it is named after and compared with.
    for (std::size_t index = 0; const WorkedValue& value : {potential, kinetic, mechanical}) {
        steps.resultLine(lines, index, value);
        steps.shownLine(lines, index, value);
        ++index;
    }
    // The sentence depends on the sign because a mass or a radius typed so as to turn negative
    // makes E positive, and then the satellite is not bound.
    if (mechanical.value < 0)
        lines.push_back("L’énergie mécanique est négative" + colon() + " le " +
                        satelliteText(found.satelliteName) + " reste lié à la Terre.");
    return lines;
}

WorkingLines accelerationLines(const SatelliteOutcome& found, const SatelliteSteps& steps) {
    const auto choice = steps.input(0);
    const std::string meaning = "C’est l’accélération du " + satelliteText(found.satelliteName) +
                                ", dirigée vers le centre de la Terre.";
    // The method is recognised from the questions that were asked, not from the value typed for
    // the choice: three inputs with v second mean speed and radius. Input 0 is the choice, so the
    // quantities start at index 1.
    if (found.inputs.size() == 3 && found.inputs[1].name == "v") {
        const auto v = steps.input(1);
        const auto r = steps.input(2);
        if (!v || !r) return {endingSentence(Ending::Answered)};
        if (*r == 0) return stopped(Ending::DivisionByZero, found);
        WorkingLines lines{"Le choix 1" + colon() + " la vitesse et le rayon sont connus.",
                           "a = v²/r"};
        steps.valueLine(lines, 1, *v);
        steps.valueLine(lines, 2, *r);
        lines.push_back("a = " + steps.text(*v * *v) + "/" + steps.over(*r));
        // For v = 6 and r = 9 this is 36/9 = 4. A negative r is not stopped, as the division is
        // still possible.
        const WorkedValue a{*v * *v / *r, true};
        steps.resultLine(lines, 0, a);
        steps.shownLine(lines, 0, a);
        lines.push_back(meaning);
        return lines;
    }
    // Two inputs with d second mean the distance to the Earth, the only branch that uses the
    // constants G, M and R.
    if (found.inputs.size() == 2 && found.inputs[1].name == "d") {
        const auto d = steps.input(1);
        if (!d) return {endingSentence(Ending::Answered)};
        const mpq_class g = steps.constantValue("G"), m = steps.constantValue("M"),
                        r = steps.constantValue("R");
        WorkingLines lines{"Le choix 0" + colon() + " la distance à la Terre est connue.",
                           "a = G " + std::string{TIMES} + " M/(R + d)²"};
        steps.earthLines(lines);
        steps.valueLine(lines, 1, *d);
        const mpq_class distance = r + *d;
        if (distance == 0) return stopped(Ending::DivisionByZero, found);
        lines.push_back("R + d = " + withUnit(steps.text(distance), "m"));
        lines.push_back("a = " + steps.text(g * m) + "/" + steps.over(distance) + "²");
        // The square makes the divisor positive on either side of 0, so only R + d = 0 has to be
        // stopped.
        const WorkedValue a{g * m / (distance * distance), true};
        steps.resultLine(lines, 0, a);
        steps.shownLine(lines, 0, a);
        lines.push_back(meaning);
        return lines;
    }
    // Neither set of questions followed the choice, so the answer to the first question is quoted
    // back, or an empty text if no input was recorded.
    const std::string typed = found.inputs.empty() ? "" : found.inputs[0].reading.typed;
    return {"Le choix tapé, " + quoted(typed) + ", n’est ni 1 ni 0" + colon() +
            " le calcul n’a déterminé aucune accélération."};
}

// What the failure of a step names: the divisor that was 0, the number whose root was asked.
std::string satelliteFailure(Ending ending, int question, const SatelliteOutcome& found,
                             const NumberFormat& format) {
    // Questions count from 1 and inputs from 0. Question 0, which stopped() passes, wraps to a
    // huge index, so the index is used only after the test that question is at least 1.
    const auto index = static_cast<std::size_t>(question - 1);
    if (ending == Ending::BadNumber && question >= 1 && index < found.inputs.size())
        return notANumberSentence(answerName(found.inputs[index].name), question,
                                  found.inputs[index].reading.typed, format);
    // The same test as in accelerationLines, and the two must change together, or the sentence
    // would name the divisor of the other formula.
    const bool byRadius = found.inputs.size() == 3 && found.inputs[1].name == "v";
    if (ending == Ending::DivisionByZero) {
        std::string divisor;
        switch (found.quantity) {
            case Quantity::Speed:
                divisor = "R + d";
                break;
            case Quantity::Altitude:
                divisor = "v²";
                break;
            case Quantity::Energies:
                divisor = "R + h";
                break;
            case Quantity::Acceleration:
                divisor = byRadius ? "r" : "(R + d)²";
                break;
            // The period's divisor holds no typed number to name, so the text stays empty and the
            // general sentence at the end is used.
            case Quantity::Period:
                break;
        }
        if (!divisor.empty()) return divisor + " = 0" + colon() + " on ne peut pas diviser par 0.";
    }
    // G and M are positive, so a negative quotient can only come from R + d, and the sentence can
    // name it as the cause.
    if (ending == Ending::InvalidArgument && found.quantity == Quantity::Speed)
        return "R + d est négatif, donc G " + std::string{TIMES} + " M/(R + d) aussi" + colon() +
               " un nombre négatif n’a pas de racine carrée.";
    if (ending == Ending::InvalidArgument && found.quantity == Quantity::Period)
        return "R + h est négatif, donc (R + h)³ aussi" + colon() +
               " un nombre négatif n’a pas de racine carrée.";
    return endingSentence(ending);
}

}  // namespace

WorkingLines satelliteWorking(const Outcome& outcome, const SatelliteOutcome& found,
                              const NumberFormat& format) {
    // A failed calculation gets one sentence and no working, so the functions below start from an
    // answered outcome.
    if (outcome.ending != Ending::Answered)
        return {satelliteFailure(outcome.ending, outcome.question, found, format)};
    const SatelliteSteps steps{found, format};
    switch (found.quantity) {
        case Quantity::Speed:
            return speedLines(found, steps);
        case Quantity::Altitude:
            return altitudeLines(found, steps);
        case Quantity::Period:
            return periodLines(found, steps);
        case Quantity::Energies:
            return energyLines(found, steps);
        case Quantity::Acceleration:
            return accelerationLines(found, steps);
    }
    // The switch has no default, which lets a compiler warn when a new quantity lacks its case.
    // This line serves only a value outside the enumeration.
    return {};
}

}  // namespace kalimbra
