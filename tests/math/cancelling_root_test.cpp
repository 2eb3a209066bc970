// The real roots of aX² + bX + c = 0 and of X² − SX + P = 0 where −b ± √Δ (or S ∓ √D) nearly
// cancels: that root keeps its digits, and every other answer stays the usual formula's, to the
// byte.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "core/calculator_action.h"
#include "core/conversions.h"
#include "core/formula.h"
#include "math/equation_solvers.h"
#include "math/exact/exact_decimal.h"
#include "math/sum_product.h"
#include "scripted/scripted_dialogs.h"
#include "support/transcript.h"
#include "working/exact_text.h"

namespace kalimbra {
namespace {

// ---- The usual formulas, as the calculations answered before the cancelling root was mended.

struct UsualAnswer {
    Transcript transcript;
    std::array<bool, 2> cancels{};     ///< per real root: its numerator below |b| / 100 (|S| / 100)
    std::array<std::string, 2> roots;  ///< the real roots as the message writes them
};

bool cancels(const Evaluator& calc, const Formula& numerator, const Value& linear) {
    return std::abs(toNumber(calc(numerator), calc.format())) <
           std::abs(toNumber(linear, calc.format())) / 100;
}

UsualAnswer usualSecondDegree(std::vector<std::string> answers, const NumberFormat& format) {
    ScriptedDialogs dialogs{std::move(answers), format};
    UsualAnswer usual;
    runAction(dialogs, Tail::Full, [&] {
        const Evaluator calc{format};
        const Title untitled = Title::empty();
        const Value a = Value::text(dialogs.ask("Saisissez la valeur de a", untitled));
        if (calc.equals(a, 0)) {
            dialogs.tell("a ne peut pas etre nul");
            return;
        }
        const Value b = Value::text(dialogs.ask("Saisissez la valeur de b", untitled));
        const Value c = Value::text(dialogs.ask("Saisissez la valeur de c", untitled));
        const Value d = calc(power(b, 2) - 4 * a * c);
        if (calc.atLeast(d, 0)) {
            const Value x1 = calc((-b - power(d, 0.5)) / (2 * a));
            const Value x2 = calc((-b + power(d, 0.5)) / (2 * a));
            usual.cancels = {cancels(calc, -b - power(d, 0.5), b),
                             cancels(calc, -b + power(d, 0.5), b)};
            usual.roots = {toText(x1, format), toText(x2, format)};
            dialogs.tell(
                calc.text("Les solution de votre equations sont X1= " & x1 & "et X2= " & x2));
            return;
        }
        dialogs.tell("Cette equation n'admet pas de solution dans IR; Je vous la resous dans C");
        const Value re = calc(-b / (2 * a));
        const Value im1 = calc(power(-d, 0.5) / (2 * a));
        const Value im2 = calc(-power(-d, 0.5) / (2 * a));
        dialogs.tell(calc.text("Les solution dans C sont Z1= " & re & " + " & "i" & "( " & im1 &
                               ")" & " et Z2= " & re & " + " & "i" & "( " & im2 & ")"));
    });
    usual.transcript = dialogs.transcript();
    return usual;
}

UsualAnswer usualSumProduct(std::vector<std::string> answers, const NumberFormat& format) {
    ScriptedDialogs dialogs{std::move(answers), format};
    UsualAnswer usual;
    runAction(dialogs, Tail::Full, [&] {
        const Evaluator calc{format};
        const Value s = Value::text(dialogs.ask("Saisissez la somme S des deux nombres"));
        const Value p = Value::text(dialogs.ask("Saisissez le produit P des deux nombres"));
        const Value d = calc(power(s, 2) - 4 * p);
        if (calc.atLeast(d, 0)) {
            const Value x = calc((s - power(d, 0.5)) / 2);
            const Value y = calc((s + power(d, 0.5)) / 2);
            usual.cancels = {cancels(calc, s - power(d, 0.5), s),
                             cancels(calc, s + power(d, 0.5), s)};
            usual.roots = {toText(x, format), toText(y, format)};
            dialogs.tell(calc.text("Les deux nombres cherches sont x= " & x & " et y= " & y));
            return;
        }
        dialogs.tell("Ces deux nombres n'existent pas dans IR; Je vous les donne dans C");
        const Value re = calc(s / 2);
        const Value im1 = calc(power(-d, 0.5) / 2);
        const Value im2 = calc(-power(-d, 0.5) / 2);
        dialogs.tell(calc.text("Les deux nombres dans C sont Z1= " & re & " + i( " & im1 &
                               ") et Z2= " & re & " + i( " & im2 & ")"));
    });
    usual.transcript = dialogs.transcript();
    return usual;
}

// ---- The roots to many digits, from the decimals as typed.

constexpr mp_bitcnt_t REFERENCE_BITS = 1024;

// The two real roots of kX² + lX + m = 0 (Δ ≥ 0), smaller numerator first as the calculations
// order them: each from the formula that adds numbers of one sign.
std::array<mpq_class, 2> preciseRoots(const mpq_class& k, const mpq_class& l, const mpq_class& m) {
    const mpq_class discriminant = l * l - 4 * k * m;
    const mpf_class root = sqrt(mpf_class{discriminant, REFERENCE_BITS});
    const mpf_class minusL{mpq_class{-l}, REFERENCE_BITS};
    const mpf_class twoK{mpq_class{2 * k}, REFERENCE_BITS};
    const mpf_class twoM{mpq_class{2 * m}, REFERENCE_BITS};
    std::array<mpf_class, 2> roots{mpf_class{0, REFERENCE_BITS}, mpf_class{0, REFERENCE_BITS}};
    if (l > 0) {
        const mpf_class large = minusL - root;  // both terms ≤ 0
        roots = {large / twoK, twoM / large};
    } else if (l < 0) {
        const mpf_class large = minusL + root;  // both terms ≥ 0
        roots = {twoM / large, large / twoK};
    } else {
        roots = {-root / twoK, root / twoK};
    }
    return {mpq_class{roots[0]}, mpq_class{roots[1]}};
}

std::array<mpq_class, 2> preciseSecondDegreeRoots(const std::array<std::string, 3>& typed,
                                                  const NumberFormat& format) {
    return preciseRoots(readExactNumber(typed[0], format), readExactNumber(typed[1], format),
                        readExactNumber(typed[2], format));
}

std::array<mpq_class, 2> preciseSumProductRoots(const std::array<std::string, 2>& typed,
                                                const NumberFormat& format) {
    return preciseRoots(1, -readExactNumber(typed[0], format), readExactNumber(typed[1], format));
}

// The program's text of the value correctly rounded to 15 digits: the working's decimal, which
// rounds the same way, written back as the program writes numbers (a plain '-', no grouping, no
// trailing zero, "E-08" for "× 10⁻⁸").
std::string roundedText(const mpq_class& value, const NumberFormat& format) {
    std::string text = decimalText(value, format);
    const auto replaceAll = [&text](const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, from.size(), to);
    };
    replaceAll(std::string{MINUS}, "-");
    replaceAll("\u202F", "");
    std::string exponent;
    if (const std::size_t times = text.find(" \u00D7 10"); times != std::string::npos) {
        const std::string power = text.substr(times + std::string{" \u00D7 10"}.size());
        text.erase(times);
        const bool negative = power.starts_with("\u207B");
        std::string digits;
        for (std::size_t at = negative ? std::string{"\u207B"}.size() : 0, before = 0;
             at < power.size() && at != before;) {
            before = at;
            static const std::array<std::string, 10> SUPERSCRIPTS{
                "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
            for (std::size_t digit = 0; digit < SUPERSCRIPTS.size(); ++digit)
                if (power.compare(at, SUPERSCRIPTS[digit].size(), SUPERSCRIPTS[digit]) == 0) {
                    digits += static_cast<char>('0' + digit);
                    at += SUPERSCRIPTS[digit].size();
                    break;
                }
        }
        exponent =
            std::string{"E"} + (negative ? "-" : "+") + (digits.size() < 2 ? "0" : "") + digits;
    }
    if (text.find(format.decimalSeparator) != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with(format.decimalSeparator))
            text.erase(text.size() - format.decimalSeparator.size());
    }
    return text + exponent;
}

// ---- Cancelling cases: the answer is the root correctly rounded.

struct CancellingCase {
    const char* name;
    const NumberFormat* format;
    std::vector<std::string> typed;
};

// Test names in reports instead of the bytes of the case.
void PrintTo(const CancellingCase& c, std::ostream* out) {
    *out << c.name;
}

class CancellingSecondDegree : public testing::TestWithParam<CancellingCase> {};

TEST_P(CancellingSecondDegree, ShowsBothRootsCorrectlyRounded) {
    const CancellingCase& c = GetParam();
    const auto roots = preciseSecondDegreeRoots({c.typed[0], c.typed[1], c.typed[2]}, *c.format);
    const Transcript transcript = transcriptOf(solveSecondDegree, c.typed, *c.format);
    EXPECT_EQ(messagesOf(transcript),
              std::vector<std::string>{
                  "Les solution de votre equations sont X1= " + roundedText(roots[0], *c.format) +
                  "et X2= " + roundedText(roots[1], *c.format)});
}

INSTANTIATE_TEST_SUITE_P(
    Roots, CancellingSecondDegree,
    testing::Values(CancellingCase{"LargeB", &FRENCH_FORMAT, {"1", "1E8", "1"}},
                    CancellingCase{"TinyA", &FRENCH_FORMAT, {"1E-12", "1", "1"}},
                    CancellingCase{"LargeNegativeB", &FRENCH_FORMAT, {"1", "-1E8", "1"}},
                    CancellingCase{"NegativeA", &FRENCH_FORMAT, {"-1", "1000000", "3"}},
                    CancellingCase{"RootsOfOppositeSigns", &FRENCH_FORMAT, {"1", "1E9", "-7"}},
                    CancellingCase{"Decimals", &FRENCH_FORMAT, {"2,5", "-3E7", "4,2"}},
                    CancellingCase{
                        "DecimalsInEnglish", &ENGLISH_FORMAT, {"1.5", "123456.789", "0.001"}},
                    // √Δ rounds to |b| itself: the usual formula finds 0.
                    CancellingCase{"FullCancellation", &FRENCH_FORMAT, {"1", "1E10", "1"}},
                    CancellingCase{"ZeroC", &FRENCH_FORMAT, {"3", "1E8", "0"}}),
    [](const auto& info) { return info.param.name; });

class CancellingSumProduct : public testing::TestWithParam<CancellingCase> {};

TEST_P(CancellingSumProduct, ShowsBothNumbersCorrectlyRounded) {
    const CancellingCase& c = GetParam();
    const auto roots = preciseSumProductRoots({c.typed[0], c.typed[1]}, *c.format);
    const Transcript transcript = transcriptOf(solveSumProduct, c.typed, *c.format);
    EXPECT_EQ(messagesOf(transcript),
              std::vector<std::string>{
                  "Les deux nombres cherches sont x= " + roundedText(roots[0], *c.format) +
                  " et y= " + roundedText(roots[1], *c.format)});
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, CancellingSumProduct,
    testing::Values(CancellingCase{"LargeSum", &FRENCH_FORMAT, {"1E8", "1"}},
                    CancellingCase{"LargeNegativeSum", &FRENCH_FORMAT, {"-1E8", "1"}},
                    CancellingCase{"TinyProduct", &FRENCH_FORMAT, {"1", "1E-12"}},
                    CancellingCase{"NegativeProduct", &FRENCH_FORMAT, {"1E10", "-3"}},
                    CancellingCase{"DecimalsInEnglish", &ENGLISH_FORMAT, {"98765.4321", "0.07"}},
                    CancellingCase{"FullCancellation", &FRENCH_FORMAT, {"-1E10", "2,5"}},
                    CancellingCase{"ZeroProduct", &FRENCH_FORMAT, {"1E8", "0"}}),
    [](const auto& info) { return info.param.name; });

// ---- A seeded sample of every magnitude: the usual answer wherever nothing cancels.

// A typed number: sometimes 0, else up to six digits with the separator anywhere, a sign and a
// power of ten; `wide` reaches past the double range both ways.
std::string randomNumber(std::mt19937_64& random, const NumberFormat& format, bool wide) {
    if (random() % 16 == 0) return "0";
    std::string text = std::to_string(1 + random() % 999999);
    const std::size_t point = random() % (text.size() + 1);
    if (point < text.size())
        text.insert(point, point == 0 ? "0" + format.decimalSeparator : format.decimalSeparator);
    const long range = wide ? 330 : 12;
    const long exponent = static_cast<long>(random() % (2 * range + 1)) - range;
    if (exponent != 0) text += "E" + std::to_string(exponent);
    return random() % 2 == 0 ? "-" + text : text;
}

// Where the usual formula cancelled, the shown root is the precise one to within a few roundings
// (each typed decimal is rounded once, then Δ, its root, one sum and the quotient).
void expectClose(double shown, const mpq_class& precise) {
    const double reference = precise.get_d();
    if (std::abs(reference) < DBL_MIN) return;  // too small to hold all its digits
    EXPECT_LE(std::abs(shown - reference), 4 * DBL_EPSILON * std::abs(reference))
        << shown << " for " << reference;
}

// The two real roots of a quadratic kind of calculation and how its answer is written.
struct QuadraticKind {
    CalculatorAction action;
    UsualAnswer (*usual)(std::vector<std::string>, const NumberFormat&);
    std::size_t questions;
    const char* before;   ///< the message up to the first root
    const char* between;  ///< the message between the roots
    std::array<mpq_class, 2> (*precise)(const std::vector<std::string>&, const NumberFormat&);
};

struct SampleCount {
    int cancelling = 0;
    int usual = 0;
};

// The transcript must be the usual one, except that each cancelling root in the last message
// is the one the calculation found, close to the precise root.
void checkSample(const QuadraticKind& kind, const std::vector<std::string>& typed,
                 const NumberFormat& format, SampleCount& count) {
    const UsualAnswer usual = kind.usual(typed, format);
    const Transcript transcript = transcriptOf(kind.action, typed, format);
    if (!usual.cancels[0] && !usual.cancels[1]) {
        ++count.usual;
        EXPECT_EQ(transcript, usual.transcript);
        return;
    }
    ++count.cancelling;
    const std::optional<Outcome> outcome = outcomeOf(kind.action, typed, format);
    ASSERT_TRUE(outcome.has_value());
    const QuadraticRoots& found = std::holds_alternative<SecondDegreeOutcome>(outcome->found)
                                      ? std::get<SecondDegreeOutcome>(outcome->found).roots
                                      : std::get<SumProductOutcome>(outcome->found).roots;
    ASSERT_EQ(found.computed.size(), 2u);
    const auto precise = kind.precise(typed, format);
    std::array<std::string, 2> shown = usual.roots;
    for (std::size_t i = 0; i < 2; ++i) {
        if (!usual.cancels[i]) continue;
        expectClose(found.computed[i].real, precise[i]);
        shown[i] = toText(found.computed[i].real, format);
    }
    Transcript expected = usual.transcript;
    expected.back() = DialogLine::tell(kind.before + shown[0] + kind.between + shown[1]);
    EXPECT_EQ(transcript, expected);
}

// A seeded sample of typed numbers of every magnitude, in both number formats; the first and
// last answers are sometimes beyond the double range, to meet the usual failures too.
void checkSeededSample(const QuadraticKind& kind, std::uint64_t seed) {
    constexpr int SAMPLES = 3000;
    std::mt19937_64 random{seed};
    SampleCount count;
    for (int sample = 0; sample < SAMPLES; ++sample) {
        const NumberFormat& format = sample % 3 == 0 ? ENGLISH_FORMAT : FRENCH_FORMAT;
        const bool wide = random() % 10 == 0;
        std::vector<std::string> typed;
        for (std::size_t question = 0; question < kind.questions; ++question)
            typed.push_back(randomNumber(random, format, wide && question != 1));
        SCOPED_TRACE(testing::PrintToString(typed));
        checkSample(kind, typed, format, count);
    }
    // The sample meets both sides of the rule.
    EXPECT_GT(count.cancelling, SAMPLES / 20);
    EXPECT_GT(count.usual, SAMPLES / 2);
}

std::array<mpq_class, 2> preciseSecondDegree(const std::vector<std::string>& typed,
                                             const NumberFormat& format) {
    return preciseSecondDegreeRoots({typed[0], typed[1], typed[2]}, format);
}
std::array<mpq_class, 2> preciseSumProduct(const std::vector<std::string>& typed,
                                           const NumberFormat& format) {
    return preciseSumProductRoots({typed[0], typed[1]}, format);
}

TEST(CancellingSecondDegree, SeededSampleKeepsTheUsualAnswerWhereNothingCancels) {
    checkSeededSample({solveSecondDegree, usualSecondDegree, 3,
                       "Les solution de votre equations sont X1= ", "et X2= ", preciseSecondDegree},
                      20240611);
}

TEST(CancellingSumProduct, SeededSampleKeepsTheUsualAnswerWhereNothingCancels) {
    checkSeededSample({solveSumProduct, usualSumProduct, 2,
                       "Les deux nombres cherches sont x= ", " et y= ", preciseSumProduct},
                      20240612);
}

}  // namespace
}  // namespace kalimbra
