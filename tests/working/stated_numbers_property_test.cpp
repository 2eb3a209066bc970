// Every number the working states for random equations, checked against an exact computation
// that shares nothing with the working's code: the coefficients are generated as rationals, and
// a rounded root is checked by squaring, with no square root taken: the decimal d written for
// (p ± √D)/q is right when |(p − dq) ± √D| is at most half a unit of its last digit times |q|.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/calculator_action.h"
#include "math/equation_solvers.h"
#include "support/transcript.h"
#include "working/working.h"

namespace kalimbra {
namespace {

// The parsers below match these characters as UTF-8 bytes. Each takes three bytes, so offsets are
// built from size() and not from a count of characters.
const std::string MINUS_SIGN = "\u2212";
const std::string NARROW = "\u202F";
const std::string ABOUT_SIGN = "\u2248";

// GMP raises to unsigned powers only, so a negative exponent is computed as a positive one and
// inverted: tenTo(-3) is exactly 1/1000.
mpq_class tenTo(long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10,
                  static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? mpq_class{1, 1} / mpq_class{power} : mpq_class{power};
}

// A number as the working writes it: "−1 234,5", "2,5 × 10⁻⁸", "10²⁰", "−111 111/1 000 000";
// with the count of its significant digits when it is a decimal.
struct Written {
    mpq_class value;
    std::size_t digits = 0;
};

// Peels the text from the outside in: group spaces, sign, power of ten, then the fraction or
// decimal that remains. Sign and power are applied last. "−2,5 × 10⁻⁸" leaves the digits 25 with
// one decimal, giving 25/10, then times 10⁻⁸, then negated. Empty text or a stray character in a
// decimal gives nullopt.
std::optional<Written> writtenNumber(std::string text) {
    for (std::size_t at = text.find(NARROW); at != std::string::npos; at = text.find(NARROW))
        text.erase(at, NARROW.size());
    bool negative = false;
    if (text.starts_with(MINUS_SIGN)) {
        negative = true;
        text.erase(0, MINUS_SIGN.size());
    }
    long exponent = 0;
    static const std::array<std::string, 10> SUPERSCRIPTS{"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                          "\u2074", "\u2075", "\u2076", "\u2077",
                                                          "\u2078", "\u2079"};
    // "2,5 × 10⁻⁸", or a power of ten alone: "10²⁰".
    std::string powerText;
    if (const std::size_t times = text.find(" \u00D7 10"); times != std::string::npos) {
        powerText = text.substr(times + std::string{" \u00D7 10"}.size());
        text.erase(times);
    } else if (text.starts_with("10") && text.size() > 2 &&
               static_cast<unsigned char>(text[2]) >= 0x80) {
        // A byte of 0x80 or more after "10" starts a multibyte character, which tells "10²⁰" from
        // "100" or "10,5". The mantissa becomes 1, so the decimal path below handles it like the
        // other form.
        powerText = text.substr(2);
        text = "1";
    }
    if (!powerText.empty()) {
        bool down = false;
        if (powerText.starts_with("\u207B")) {
            down = true;
            powerText.erase(0, std::string{"\u207B"}.size());
        }
        // Reads the exponent from left to right, one superscript at a time: "¹²" gives 1, then 1 ×
        // 10 + 2 = 12.
        while (!powerText.empty()) {
            bool matched = false;
            for (std::size_t digit = 0; digit < SUPERSCRIPTS.size() && !matched; ++digit)
                if (powerText.starts_with(SUPERSCRIPTS[digit])) {
                    exponent = exponent * 10 + static_cast<long>(digit);
                    // The length comes from the matched entry because ¹, ² and ³ take two bytes
                    // while the other superscripts take three.
                    powerText.erase(0, SUPERSCRIPTS[digit].size());
                    matched = true;
                }
            // Anything that is not a superscript digit rejects the whole text, so trailing words
            // cannot pass as part of a number.
            if (!matched) return std::nullopt;
        }
        if (down) exponent = -exponent;
    }
    Written written;
    if (const std::size_t slash = text.find('/'); slash != std::string::npos) {
        mpq_class fraction{text, 10};
        // A rational read from text is not reduced, and GMP compares numerator and denominator
        // separately: without this step 2/4 would differ from 1/2. The digit count stays 0 for a
        // fraction.
        fraction.canonicalize();
        written.value = fraction;
    } else {
        const std::size_t comma = text.find(',');
        std::string digits = text;
        long decimals = 0;
        if (comma != std::string::npos) {
            // Dropping the comma and dividing by a power of ten keeps the value exact: "1234,5"
            // becomes 12345 with one decimal, so 12345/10.
            decimals = static_cast<long>(text.size() - comma - 1);
            digits = text.substr(0, comma) + text.substr(comma + 1);
        }
        // This has to come before the conversion to an integer, which throws on text that is not a
        // number.
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        written.value = mpq_class{mpz_class{digits, 10}} * tenTo(-decimals);
        // Leading zeros do not count as significant but trailing ones do: "0,0250" has the digits
        // 00250, the first non-zero one at index 2, so 5 − 2 = 3. A plain zero counts as one
        // digit.
        const std::size_t first = digits.find_first_not_of('0');
        written.digits = first == std::string::npos ? 1 : digits.size() - first;
    }
    written.value *= tenTo(exponent);
    if (negative) written.value = -written.value;
    return written;
}

// Whether √D lies in [low, high], compared by squares.
bool rootAtLeast(const mpq_class& d, const mpq_class& low) {
    // √D is never negative, so a bound of zero or less always holds. Squaring such a bound would
    // lose its sign: with D = 4 and low = −3, the test 4 ≥ 9 would wrongly fail.
    return low <= 0 || d >= low * low;
}
bool rootAtMost(const mpq_class& d, const mpq_class& high) {
    // No root lies below a negative bound, and squaring would hide that: D = 4 and high = −3 would
    // pass as 4 ≤ 9.
    return high >= 0 && d <= high * high;
}

// Whether `written` is (p + s√D)/q correctly rounded to the digits it shows (s = ±1).
bool roundsRootCorrectly(const Written& written, const mpq_class& p, int s, const mpq_class& d,
                         const mpq_class& q) {
    // This return also protects the scaling loop below, which would never bring a zero up to 1.
    if (written.value == 0) return false;  // an irrational root is never written 0
    // Half a unit of the last digit shown.
    mpq_class magnitude = abs(written.value);
    // Finds the power of ten of the leading digit by scaling the magnitude into [1, 10).
    long exponent = 0;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++exponent;
    }
    while (magnitude < 1) {
        magnitude *= 10;
        --exponent;
    }
    // The last digit stands digits − 1 places after the leading one. For 12,5 the exponent is 1
    // and there are 3 digits, so the unit is 10⁻¹ and half of it 0,05.
    const mpq_class half = tenTo(exponent - static_cast<long>(written.digits) + 1) / 2;
    // |p − wq + s√D| ≤ half·|q|  ⇔  −H − u ≤ s√D ≤ H − u, u = p − wq, H = half·|q|.
    const mpq_class u = p - written.value * q;
    const mpq_class h = half * abs(q);
    // A minus sign before the root mirrors the interval, so the bounds change places: u − H ≤ √D ≤
    // u + H.
    if (s > 0) return rootAtLeast(d, -h - u) && rootAtMost(d, h - u);
    return rootAtLeast(d, u - h) && rootAtMost(d, u + h);
}

// The text after the last " = " or " ≈ " of a line, and whether it was "≈".
std::pair<std::string, bool> finalValue(const std::string& line) {
    // The later of the two separators wins, so in "x = 1/3 ≈ 0,333" the result is 0,333, marked as
    // rounded. A line must hold at least one of them; the callers pass lines found by a prefix
    // containing " = ".
    const std::size_t equals = line.rfind(" = ");
    const std::size_t about = line.rfind(" " + ABOUT_SIGN + " ");
    if (about != std::string::npos && (equals == std::string::npos || about > equals))
        return {line.substr(about + ABOUT_SIGN.size() + 2), true};
    return {line.substr(equals + 3), false};
}

// The first line that starts so; a root's line, not the formula naming both ("x₁ = … et x₂ = …").
const std::string* lineStarting(const std::vector<std::string>& lines, const std::string& start) {
    // The result points into the caller's vector and is valid only while that vector lives. It is
    // null when no line matches, which the tests assert against before using it.
    for (const std::string& line : lines)
        if (line.starts_with(start) && !line.starts_with(start + "(\u2212b")) return &line;
    return nullptr;
}

// A coefficient typed as a student may: whole, decimal, large or tiny; with its exact value.
struct Typed {
    std::string text;
    mpq_class value;
};

// Text and value are both built from the same integer, so the expected value never depends on
// parsing the text. Two of the six kinds are whole numbers, which makes these twice as likely as
// each other kind.
Typed randomCoefficient(std::mt19937_64& random, bool nonZero) {
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<long> small(-99, 99);
    for (;;) {
        Typed typed;
        switch (kind(random)) {
            case 0:
            case 1: {  // whole
                const long n = small(random);
                typed = {std::to_string(n), mpq_class{n}};
                break;
            }
            case 2: {  // up to three decimals
                const long n = std::uniform_int_distribution<long>(-99999, 99999)(random);
                const int places = std::uniform_int_distribution<int>(1, 3)(random);
                typed.value = mpq_class{n} * tenTo(-places);
                // The sign is kept apart so that the padding zeros go after it. For n = −5 and
                // three places, "5" grows to "0005" and the text becomes "-0,005".
                std::string digits = std::to_string(n < 0 ? -n : n);
                while (static_cast<int>(digits.size()) <= places) digits = "0" + digits;
                typed.text = (n < 0 ? "-" : "") + digits.substr(0, digits.size() - places) + "," +
                             digits.substr(digits.size() - places);
                break;
            }
            case 3: {  // large, with an exponent
                const long n = small(random);
                const int power = std::uniform_int_distribution<int>(5, 15)(random);
                typed = {std::to_string(n) + "E" + std::to_string(power),
                         mpq_class{n} * tenTo(power)};
                break;
            }
            case 4: {  // tiny
                const long n = small(random);
                const int power = std::uniform_int_distribution<int>(3, 9)(random);
                typed = {std::to_string(n) + "E-" + std::to_string(power),
                         mpq_class{n} * tenTo(-power)};
                break;
            }
            default: {  // twelve digits
                // Squaring such a coefficient can need 24 digits, more than a double holds, so Δ
                // is only right if it is computed exactly.
                const long n =
                    std::uniform_int_distribution<long>(-999999999999, 999999999999)(random);
                typed = {std::to_string(n), mpq_class{n}};
                break;
            }
        }
        // Most kinds can draw zero, so a leading coefficient is drawn again, kind included, until
        // it is not zero.
        if (!nonZero || typed.value != 0) return typed;
    }
}

// Each trial types three coefficients into the solver, takes the lines of the working and reads
// the numbers back out of them, to compare with values computed from the same coefficients as
// rationals. The fixed seed lets a failure be reproduced, and the trace names the answers typed.
TEST(StatedNumbers, SecondDegreeRootsChecksAndDecimalsAreExact) {
    std::mt19937_64 random{20261215};
    int checked = 0;
    for (int trial = 0; trial < 1000; ++trial) {
        const Typed a = randomCoefficient(random, true);
        const Typed b = randomCoefficient(random, false);
        const Typed c = randomCoefficient(random, false);
        const std::vector<std::string> answers{a.text, b.text, c.text};
        SCOPED_TRACE(testing::PrintToString(answers));
        const std::optional<Outcome> outcome = outcomeOf(solveSecondDegree, answers, FRENCH_FORMAT);
        ASSERT_TRUE(outcome.has_value());
        // Only answered calculations are compared; the count at the end makes sure that enough of
        // them were.
        if (outcome->ending != Ending::Answered) continue;
        const std::vector<std::string> working = workingOf(*outcome, FRENCH_FORMAT);
        const mpq_class delta = b.value * b.value - 4 * a.value * c.value;
        const mpq_class twiceA = 2 * a.value;
        // Δ as stated.
        const std::string* deltaLine = lineStarting(working, "\u0394 = b\u00B2");
        ASSERT_TRUE(deltaLine);
        const auto statedDelta = writtenNumber(finalValue(*deltaLine).first);
        ASSERT_TRUE(statedDelta) << *deltaLine;
        EXPECT_EQ(statedDelta->value, delta) << *deltaLine;
        // The sum and the product of the roots, exact.
        const std::string* check = lineStarting(working, "V\u00E9rification");
        ASSERT_TRUE(check);
        // The sum stands between the first two " = " of the line, the product between the first
        // two that follow " et ".
        const std::size_t sumAt = check->find(" = ") + 3;
        const auto sum = writtenNumber(check->substr(sumAt, check->find(" = ", sumAt) - sumAt));
        const std::size_t productAt = check->find(" = ", check->find(" et ")) + 3;
        const auto product =
            writtenNumber(check->substr(productAt, check->find(" = ", productAt) - productAt));
        ASSERT_TRUE(sum && product) << *check;
        // For ax² + bx + c the roots add up to −b/a and multiply to c/a, whether they are real or
        // complex.
        EXPECT_EQ(sum->value, -b.value / a.value) << *check;
        EXPECT_EQ(product->value, c.value / a.value) << *check;
        EXPECT_EQ(check->find("\u2260"), std::string::npos) << *check;
        // Each root: its final decimal exact, or correctly rounded and shown with 15 digits.
        const int sign = sgn(delta);
        const std::array<std::string, 2> names =
            sign > 0 ? std::array<std::string, 2>{"x\u2081 = ", "x\u2082 = "}
                     : std::array<std::string, 2>{"z\u2081 = ", "z\u2082 = "};
        // A zero Δ has the single root x₀, so the loop runs once and leaves the names aside.
        for (int i = 0; i < (sign == 0 ? 1 : 2); ++i) {
            const std::string* line =
                lineStarting(working, sign == 0 ? std::string{"x\u2080 = "} : names[i]);
            ASSERT_TRUE(line) << names[i];
            const auto [text, rounded] = finalValue(*line);
            if (sign >= 0) {
                const auto value = writtenNumber(text);
                ASSERT_TRUE(value) << *line;
                // x₁ = (−b − √Δ)/(2a), x₂ = (−b + √Δ)/(2a).
                const int s = sign == 0 ? 1 : (i == 0 ? -1 : 1);
                mpz_class root;
                // A reduced fraction n/d has a rational root exactly when n·d is a perfect square,
                // since √(n/d) = √(n·d)/d. For 9/4, 36 has the root 6, and 6/4 reduces to 3/2.
                const mpz_class square = delta.get_num() * delta.get_den();
                if (mpz_perfect_square_p(square.get_mpz_t())) {
                    mpz_sqrt(root.get_mpz_t(), square.get_mpz_t());
                    mpq_class exactRoot{root, delta.get_den()};
                    exactRoot.canonicalize();
                    const mpq_class x = (-b.value + s * exactRoot) / twiceA;
                    if (!rounded) {
                        EXPECT_EQ(value->value, x) << *line;
                    } else {
                        EXPECT_EQ(value->digits, 15u) << *line;
                        // Rounding to 15 significant digits moves a value by at most 5·10⁻¹⁵ of
                        // itself, which fits within this bound.
                        EXPECT_LE(abs(value->value - x), abs(x) * tenTo(-14)) << *line;
                    }
                } else {
                    // An irrational root has no finite decimal, so the line must use "≈".
                    EXPECT_TRUE(rounded) << *line;
                    EXPECT_EQ(value->digits, 15u) << *line;
                    EXPECT_TRUE(roundsRootCorrectly(*value, -b.value, s, delta, twiceA)) << *line;
                }
            } else {
                // "re ± im i": the real part −b/(2a), the imaginary ±√(−Δ)/(2a).
                std::string parts = text;
                ASSERT_TRUE(parts.ends_with("i")) << *line;
                parts.pop_back();
                std::size_t split = parts.rfind(" + ");
                int imaginarySign = 1;
                // The later sign separates the two parts. A minus that belongs to the real part
                // has no space before it, so it does not match.
                if (const std::size_t minus = parts.rfind(" " + MINUS_SIGN + " ");
                    minus != std::string::npos && (split == std::string::npos || minus > split)) {
                    split = minus;
                    imaginarySign = -1;
                }
                // Without a separator the number is purely imaginary: the real part is 0 and the
                // sign stays in the text of the imaginary part.
                std::string realText = split == std::string::npos ? "0" : parts.substr(0, split);
                std::string imaginaryText =
                    split == std::string::npos
                        ? parts
                        : parts.substr(split + (imaginarySign > 0 ? 3 : 2 + MINUS_SIGN.size()));
                // A coefficient of 1 is left unwritten: "i" leaves empty text and "−i" a lone
                // minus, which become "1" and "−1".
                if (imaginaryText.empty() || imaginaryText == MINUS_SIGN) imaginaryText += "1";
                const auto real = writtenNumber(realText);
                auto imaginary = writtenNumber(imaginaryText);
                ASSERT_TRUE(real && imaginary) << *line;
                if (imaginarySign < 0) imaginary->value = -imaginary->value;
                const mpq_class centre = -b.value / twiceA;
                // A tolerance applies only to a real part shown with 15 digits on a rounded line;
                // otherwise it must equal −b/(2a) exactly.
                if (rounded && real->digits == 15)
                    EXPECT_LE(abs(real->value - centre), abs(centre) * tenTo(-14)) << *line;
                else
                    EXPECT_EQ(real->value, centre) << *line;
                // z₁ has +i√(−Δ)/(2a), z₂ −i√(−Δ)/(2a).
                const mpz_class square = mpz_class{-delta.get_num()} * delta.get_den();
                if (!mpz_perfect_square_p(square.get_mpz_t())) {
                    // With p = 0 the formula is reduced to the imaginary part, and −Δ is positive
                    // here, as the comparison by squares requires.
                    EXPECT_TRUE(roundsRootCorrectly(*imaginary, 0, i == 0 ? 1 : -1, -delta, twiceA))
                        << *line;
                }
            }
            ++checked;
        }
    }
    // Keeps the test from passing with little compared: a trial adds at most two roots, so at
    // least 501 trials must get this far.
    EXPECT_GT(checked, 1000);
}

// Solves ax + b = 0 for random typed coefficients and compares the solution set with −b/a.
TEST(StatedNumbers, FirstDegreeSolutionOfTheTypedEquationIsExact) {
    std::mt19937_64 random{15122026};
    for (int trial = 0; trial < 1000; ++trial) {
        const Typed a = randomCoefficient(random, true);
        const Typed b = randomCoefficient(random, false);
        const std::vector<std::string> answers{a.text, b.text};
        SCOPED_TRACE(testing::PrintToString(answers));
        const std::optional<Outcome> outcome = outcomeOf(solveFirstDegree, answers, FRENCH_FORMAT);
        ASSERT_TRUE(outcome.has_value());
        // A too large to read ends the calculation before b is asked: nothing to solve.
        if (!std::get<FirstDegreeOutcome>(outcome->found).b.exact) continue;
        const std::vector<std::string> working = workingOf(*outcome, FRENCH_FORMAT);
        const std::string* set = lineStarting(working, "S = {");
        ASSERT_TRUE(set) << testing::PrintToString(working);
        // Drops the five characters of "S = {" and the closing brace: "S = {1/3}" has 9
        // characters, and the 3 kept are "1/3".
        const auto x = writtenNumber(set->substr(5, set->size() - 6));
        ASSERT_TRUE(x) << *set;
        // No tolerance here: a solution without a finite decimal has to be stated as a fraction.
        EXPECT_EQ(x->value, -b.value / a.value) << *set;
        const std::string* check = lineStarting(working, "V\u00E9rification");
        ASSERT_TRUE(check);
        EXPECT_TRUE(check->ends_with(" = 0.")) << *check;
    }
}

}  // namespace
}  // namespace kalimbra
