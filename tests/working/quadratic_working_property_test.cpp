// Over random quadratics of small decimals: the exact roots the working is written from solve
// their equation exactly, and every root the working ends on is the number the calculation
// showed, or the working says in a sentence that the calculation showed something else.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "core/calculator_action.h"
#include "math/equation_solvers.h"
#include "math/sum_product.h"
#include "support/transcript.h"
#include "working/book_typography.h"
#include "working/decimal_steps.h"
#include "working/exact_text.h"
#include "working/working.h"

namespace kalimbra {
namespace {

// x + y√r, r the one radicand of a root (1 where it has none).
struct Surd {
    mpq_class x;
    mpq_class y;
};

// A root re + i·im with both parts in Q(√r).
struct SurdComplex {
    Surd re;
    Surd im;
};

Surd add(const Surd& u, const Surd& v) {
    return {u.x + v.x, u.y + v.y};
}

Surd times(const Surd& u, const Surd& v, const mpz_class& r) {
    return {u.x * v.x + u.y * v.y * r, u.x * v.y + u.y * v.x};
}

SurdComplex times(const SurdComplex& u, const SurdComplex& v, const mpz_class& r) {
    const Surd realProduct = times(u.re, v.re, r);
    const Surd imaginaryProduct = times(u.im, v.im, r);
    return {{realProduct.x - imaginaryProduct.x, realProduct.y - imaginaryProduct.y},
            add(times(u.re, v.im, r), times(u.im, v.re, r))};
}

SurdComplex scaled(const SurdComplex& u, const mpq_class& k) {
    return {{u.re.x * k, u.re.y * k}, {u.im.x * k, u.im.y * k}};
}

// The radicand shared by the two parts of a root.
mpz_class radicandOf(const ExactComplex& root) {
    const bool realRoot = root.real.radicand != "1";
    const bool imaginaryRoot = root.imaginary.radicand != "1";
    EXPECT_FALSE(realRoot && imaginaryRoot && root.real.radicand != root.imaginary.radicand);
    return mpz_class{realRoot ? root.real.radicand : root.imaginary.radicand, 10};
}

// a·z² + b·z + c, exactly.
SurdComplex valueAt(const ExactComplex& root, const mpq_class& a, const mpq_class& b,
                    const mpq_class& c) {
    const mpz_class r = radicandOf(root);
    const SurdComplex z{{exactOf(root.real.rational), exactOf(root.real.coefficient)},
                        {exactOf(root.imaginary.rational), exactOf(root.imaginary.coefficient)}};
    const SurdComplex square = scaled(times(z, z, r), a);
    const SurdComplex linear = scaled(z, b);
    return {{square.re.x + linear.re.x + c, square.re.y + linear.re.y},
            {square.im.x + linear.im.x, square.im.y + linear.im.y}};
}

void expectSolves(const ExactComplex& root, const mpq_class& a, const mpq_class& b,
                  const mpq_class& c) {
    const SurdComplex value = valueAt(root, a, b, c);
    EXPECT_EQ(value.re.x, 0);
    EXPECT_EQ(value.re.y, 0);
    EXPECT_EQ(value.im.x, 0);
    EXPECT_EQ(value.im.y, 0);
}

// "−1,25" for k = −125 and two places: the answer typed, in the French format.
std::string typedDecimal(long k, int places) {
    long scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const long magnitude = k < 0 ? -k : k;
    std::string digits = std::to_string(magnitude % scale);
    digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
    return (k < 0 ? "-" : "") + std::to_string(magnitude / scale) + "," + digits;
}

// The numbers the message showed, by the name it gave them: "X1" → {"1,5", "0"}, "Z1" → the
// real and imaginary parts, with the minus sign.
std::map<std::string, std::pair<std::string, std::string>> shownNumbers(const std::string& text) {
    static const std::string number = "(-?[0-9][0-9,]*(?:E[+-][0-9]+)?)";
    static const std::regex real{"(X1|X2|x|y)= " + number};
    static const std::regex complex{"(Z1|Z2)= " + number + " \\+ i\\( " + number + "\\)"};
    std::map<std::string, std::pair<std::string, std::string>> shown;
    for (std::sregex_iterator it{text.begin(), text.end(), complex}, end; it != end; ++it)
        shown[(*it)[1]] = {withMinusSign((*it)[2]), withMinusSign((*it)[3])};
    if (shown.empty())
        for (std::sregex_iterator it{text.begin(), text.end(), real}, end; it != end; ++it)
            shown[(*it)[1]] = {withMinusSign((*it)[2]), "0"};
    return shown;
}

// The number a root's line ends on: after its last "=" or "≈".
std::optional<std::string> finalNumber(const std::vector<std::string>& working,
                                       const std::string& name) {
    std::optional<std::string> last;
    for (const std::string& line : working) {
        if (!line.starts_with(name + " = ") || line.find(" et ") != std::string::npos) continue;
        const std::size_t equals = line.rfind(" = ");
        const std::size_t about = line.rfind(" " + std::string{ABOUT} + " ");
        const std::size_t at =
            about != std::string::npos && (equals == std::string::npos || about > equals)
                ? about + ABOUT.size() + 2
                : equals + 3;
        last = line.substr(at);
    }
    return last;
}

// A number of the calculation's message written as the working writes numbers.
std::string asWorked(const std::string& shown) {
    const std::optional<mpq_class> value = decimalOf(shown, FRENCH_FORMAT);
    return value ? decimalText(*value, FRENCH_FORMAT) : shown;
}

// "re ± |im|i" as shown, re left out where it is 0, its numbers as the working writes them.
std::string shownComplex(const std::pair<std::string, std::string>& shownParts) {
    const std::string re = asWorked(shownParts.first);
    const std::string im = asWorked(shownParts.second);
    if (im == "0") return re;
    const bool negative = im.starts_with(MINUS);
    const std::string magnitude = negative ? im.substr(MINUS.size()) : im;
    const std::string iPart = (magnitude == "1" ? "" : magnitude) + "i";
    if (re == "0") return (negative ? std::string{MINUS} : "") + iPart;
    return re + (negative ? " " + std::string{MINUS} + " " : " + ") + iPart;
}

struct Quadratic {
    CalculatorAction action;
    std::vector<std::string> answers;
    mpq_class a, b, c;                    // the equation its exact roots solve
    std::vector<std::string> exactNames;  // by the sign of Δ: > 0, = 0, < 0 (two each)
};

void expectWorkingMatches(const Quadratic& q) {
    SCOPED_TRACE(testing::PrintToString(q.answers));
    ScriptedDialogs dialogs{q.answers, FRENCH_FORMAT};
    q.action(dialogs);
    const std::optional<Outcome> stated = dialogs.outcome();
    ASSERT_TRUE(stated.has_value());
    ASSERT_EQ(stated->ending, Ending::Answered);
    const QuadraticRoots& roots = std::visit(
        [](const auto& found) -> const QuadraticRoots& {
            if constexpr (requires { found.roots; })
                return found.roots;
            else
                throw std::logic_error("not a quadratic");
        },
        stated->found);
    ASSERT_EQ(roots.exact.size(), 2u);
    for (const ExactComplex& root : roots.exact) expectSolves(root, q.a, q.b, q.c);

    const std::vector<std::string> working = workingOf(*stated, FRENCH_FORMAT);
    expectBookTypography(working);
    const std::vector<std::string> messages = messagesOf(dialogs.transcript());
    const auto shown = shownNumbers(messages.back());
    ASSERT_EQ(shown.size(), 2u) << messages.back();
    const int sign = sgn(exactOf(*roots.exactDiscriminant));
    const std::size_t names = sign > 0 ? 0 : sign == 0 ? 2 : 4;
    std::size_t i = 0;
    for (const auto& [shownName, parts] : shown) {
        const std::string& exactName = q.exactNames[names + i++];
        const std::optional<std::string> final = finalNumber(working, exactName);
        ASSERT_TRUE(final.has_value()) << exactName;
        if (sameDecimals(*final, shownComplex(parts), FRENCH_FORMAT)) continue;
        bool said = false;
        for (const std::string& line : working)
            said = said || (line.starts_with("Le calcul a affiché " + shownName + " = ") &&
                            line.find(*final) != std::string::npos);
        EXPECT_TRUE(said) << shownName << " shown as " << shownComplex(parts) << ", worked "
                          << *final << "\n"
                          << testing::PrintToString(working);
    }
}

const std::vector<std::string> SECOND_DEGREE_NAMES{"x\u2081", "x\u2082", "x\u2080",
                                                   "x\u2080", "z\u2081", "z\u2082"};
const std::vector<std::string> SUM_PRODUCT_NAMES{"x", "y", "x = y", "x = y", "x", "y"};

// A decimal of one or two places, small enough that its roots are written exactly.
std::pair<std::string, mpq_class> randomDecimal(std::mt19937& random, bool nonZero) {
    const int places = std::uniform_int_distribution<int>{1, 2}(random);
    const int bound = places == 1 ? 30 : 999;
    int k = 0;
    do {
        k = std::uniform_int_distribution<int>{-bound, bound}(random);
    } while (nonZero && k == 0);
    return {typedDecimal(k, places), mpq_class{k, places == 1 ? 10 : 100}};
}

TEST(QuadraticWorkingProperty, SecondDegreeRootsAreExactAndTheShownOnesAccountedFor) {
    std::mt19937 random{20240611};
    for (int n = 0; n < 300; ++n) {
        auto [aText, a] = randomDecimal(random, true);
        auto [bText, b] = randomDecimal(random, false);
        auto [cText, c] = randomDecimal(random, false);
        a.canonicalize();
        b.canonicalize();
        c.canonicalize();
        expectWorkingMatches(
            {solveSecondDegree, {aText, bText, cText}, a, b, c, SECOND_DEGREE_NAMES});
    }
}

// a(x − r)² expanded, a and r of one place: b of two places, c of three.
TEST(QuadraticWorkingProperty, DoubleRootsAreExactAndTheShownOnesAccountedFor) {
    std::mt19937 random{1106};
    std::uniform_int_distribution<long> tenths{-30, 30};
    for (int n = 0; n < 100; ++n) {
        long k = 0;
        while (k == 0) k = tenths(random);
        const long m = tenths(random);
        mpq_class a{k, 10};
        mpq_class r{m, 10};
        a.canonicalize();
        r.canonicalize();
        const mpq_class b = -2 * a * r;
        const mpq_class c = a * r * r;
        expectWorkingMatches(
            {solveSecondDegree,
             {typedDecimal(k, 1), typedDecimal(-2 * k * m, 2), typedDecimal(k * m * m, 3)},
             a,
             b,
             c,
             SECOND_DEGREE_NAMES});
    }
}

TEST(QuadraticWorkingProperty, SumProductNumbersAreExactAndTheShownOnesAccountedFor) {
    std::mt19937 random{611};
    for (int n = 0; n < 200; ++n) {
        auto [sText, s] = randomDecimal(random, false);
        auto [pText, p] = randomDecimal(random, false);
        s.canonicalize();
        p.canonicalize();
        expectWorkingMatches({solveSumProduct, {sText, pText}, 1, -s, p, SUM_PRODUCT_NAMES});
    }
}

}  // namespace
}  // namespace kalimbra
