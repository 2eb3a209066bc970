// toText and readNumber against the C library's own formatting and reading, over millions of cases.
#include <gtest/gtest.h>

#include <locale.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/conversions.h"
#include "core/failure.h"

namespace kalimbra {
namespace {

// Holds the calling thread in the C locale while alive, whatever the process locale is.
class CLocale {
  public:
    // Members are initialised in the order of their declaration, so locale_ must stay declared
    // before previous_: uselocale needs the new locale already made. It switches the calling
    // thread alone and returns what was in use before.
    CLocale() : locale_(newlocale(LC_ALL_MASK, "C", locale_t{})), previous_(uselocale(locale_)) {}
    ~CLocale() {
        // The thread must leave the locale before it is freed, since freeing one still in use is
        // undefined.
        uselocale(previous_);
        freelocale(locale_);
    }
    // A copy would free the same locale a second time.
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

  private:
    locale_t locale_;
    locale_t previous_;
};

// The number text built from printf's correctly rounded "%.14e" digits.
std::string referenceText(double number, const std::string& separator) {
    // Handled first because printf would write negative zero with its sign, and the expected text
    // has none.
    if (number == 0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", number);
    const std::string scientific = buffer;
    const bool negative = scientific[0] == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t e = scientific.find('e');
    // Joins the digit before the point to the fourteen after it. For "-2.50000000000000e+00" the
    // mantissa starts at 1 and the e is at 17, so the second piece is 14 characters from position
    // 3. Trailing zeros are then dropped, leaving "25", but a single digit is kept.
    std::string digits = scientific.substr(mantissaStart, 1) +
                         scientific.substr(mantissaStart + 2, e - mantissaStart - 2);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    // The exponent comes from digits that printf has already rounded, so 999999999999999.6 arrives
    // here as 1 with exponent 15 and takes the exponent form.
    if (exponent >= -4 && exponent <= 14) {
        // Place the separator after exponent + 1 digits, padding with zeros on either side.
        const int whole = exponent + 1;
        // For 0.0015 the exponent is -3 and whole is -2: "0", the separator, two zeros, then "15".
        if (whole <= 0) {
            text += "0" + separator + std::string(static_cast<std::size_t>(-whole), '0') + digits;
        } else if (static_cast<std::size_t>(whole) >= digits.size()) {
            // Too few digits to reach the units, so zeros fill the gap and no separator is
            // written: "4096" with exponent 13 needs ten zeros to make 40960000000000.
            text += digits + std::string(static_cast<std::size_t>(whole) - digits.size(), '0');
        } else {
            const auto split = static_cast<std::size_t>(whole);
            text += digits.substr(0, split) + separator + digits.substr(split);
        }
        return text;
    }
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += separator + digits.substr(1);
    char exponentText[16];
    // Pads the exponent to at least two digits and lets it grow to three: E-07, E+100.
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    return text + exponentText;
}

// Collects the first few disagreements and counts them all.
class Differences {
  public:
    void add(const std::string& what) {
        // The cap keeps the message readable when a change breaks millions of cases, while the
        // count still gives the full extent.
        if (shown_.size() < 10) shown_.push_back(what);
        ++count_;
    }
    std::size_t count() const { return count_; }
    std::string summary() const {
        std::string text;
        for (const std::string& line : shown_) text += line + "\n";
        return text;
    }

  private:
    std::vector<std::string> shown_;
    std::size_t count_ = 0;
};

// Records a disagreement instead of asserting, so a run goes through all its cases and reports
// them together. Callers hold a CLocale, because the reference comes from printf.
void compareText(double number, Differences& differences) {
    const std::string expected = referenceText(number, ",");
    const std::string actual = toText(number, FRENCH_FORMAT);
    if (actual != expected) {
        char exact[40];
        std::snprintf(exact, sizeof exact, "%.17g", number);
        differences.add(std::string(exact) + ": toText " + actual + ", reference " + expected);
    }
}

double fromBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

// The low 52 bits of a double, which hold its stored fraction.
constexpr std::uint64_t MANTISSA_MASK = (std::uint64_t{1} << 52) - 1;

TEST(NumberTextDifferential, AgreesWithPrintfOnEveryBinaryExponent) {
    const CLocale cLocale;
    std::mt19937_64 random{7001};
    Differences differences;
    // These are the exponent fields of the normal doubles. Field 0 belongs to zero and the
    // subnormals, which have their own test, and 2047 to infinities and NaNs.
    for (std::uint64_t exponent = 1; exponent <= 2046; ++exponent) {
        for (int i = 0; i < 1000; ++i) {
            const std::uint64_t sign = static_cast<std::uint64_t>(i & 1) << 63;
            // Shifts bind tighter than |, so the three parts are the sign in the top bit, the
            // exponent above the fraction, and 52 random fraction bits.
            compareText(fromBits(sign | exponent << 52 | (random() & MANTISSA_MASK)), differences);
        }
    }
    EXPECT_EQ(differences.count(), 0u) << differences.summary();
}

TEST(NumberTextDifferential, AgreesWithPrintfOnSubnormals) {
    const CLocale cLocale;
    std::mt19937_64 random{7002};
    Differences differences;
    // Every class of subnormal by its highest set bit, and its neighbours at the edges.
    for (int top = 0; top < 52; ++top) {
        // With the exponent field at zero, the pattern is the fraction alone. For top = 3 the
        // cases run from 8, just the high bit, to 15, all lower bits set as well, with random
        // patterns between them.
        const std::uint64_t high = std::uint64_t{1} << top;
        compareText(fromBits(high), differences);
        compareText(fromBits(high | (high - 1)), differences);
        for (int i = 0; i < 2000; ++i)
            compareText(fromBits(high | (random() & (high - 1))), differences);
    }
    // These are the two ends of the subnormal range: the smallest one with either sign, the
    // largest one, and the smallest normal double next to it.
    for (double edge : {DBL_TRUE_MIN, DBL_MIN, std::nextafter(DBL_MIN, 0.0), -DBL_TRUE_MIN})
        compareText(edge, differences);
    EXPECT_EQ(differences.count(), 0u) << differences.summary();
}

// Decimal texts d.dddddddddddddd5 × 10^k (the fifteen-digit halfway points), powers of ten and
// 9.99999999999999[5] × 10^k (where rounding moves the exponent), each with its neighbours.
TEST(NumberTextDifferential, AgreesWithPrintfAtRoundingBoundaries) {
    const CLocale cLocale;
    std::mt19937_64 random{7003};
    std::uniform_int_distribution<int> digit{0, 9};
    std::uniform_int_distribution<int> leading{1, 9};
    Differences differences;
    // Tries the double nearest to the text and two neighbours on each side. Most decimal halfway
    // points are not doubles, so the neighbours fall just above or just below them, and rounding
    // must follow the exact binary value and not the text.
    const auto aroundText = [&](const std::string& text) {
        const double nearest = std::strtod(text.c_str(), nullptr);
        // At the ends of the exponent range the text can read as zero, as 1e-324 does, or as
        // infinity, as 9.99999999999999e308 does. Neither has useful neighbours.
        if (!std::isfinite(nearest) || nearest == 0) return;
        double below = nearest;
        double above = nearest;
        for (int step = 0; step < 3; ++step) {
            compareText(below, differences);
            compareText(above, differences);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, HUGE_VAL);
        }
    };
    for (int k = -324; k <= 308; ++k) {
        const std::string power = "e" + std::to_string(k);
        aroundText("1" + power);
        aroundText("9.99999999999999" + power);
        aroundText("9.999999999999995" + power);
        for (int i = 0; i < 300; ++i) {
            std::string mantissa(1, static_cast<char>('0' + leading(random)));
            mantissa += '.';
            // With the leading digit these make fifteen; the "5" added next is the sixteenth,
            // exactly half a unit of the last digit shown.
            for (int d = 0; d < 14; ++d) mantissa += static_cast<char>('0' + digit(random));
            aroundText(mantissa + "5" + power);
        }
    }
    // Exact halfway points: sixteen-digit whole numbers ending in 5 are doubles.
    std::uniform_int_distribution<std::int64_t> head{100'000'000'000'000, 900'719'925'474'099};
    for (int i = 0; i < 100'000; ++i) {
        // A case such as 1000000000000005 is a true tie between 1E+15 and 1,00000000000001E+15, so
        // the rule for ties decides, and toText must choose as printf does.
        const double tie = static_cast<double>(head(random) * 10 + 5);
        compareText(tie, differences);
        compareText(-tie, differences);
    }
    EXPECT_EQ(differences.count(), 0u) << differences.summary();
}

// A random well-formed typed number, and the same number as strtod reads it.
struct TypedNumber {
    // May have blanks around it and the format's own separator; its partner below has neither,
    // because strtod expects a full stop in the C locale.
    std::string typed;
    std::string forStrtod;
};

TypedNumber randomTypedNumber(std::mt19937_64& random, const NumberFormat& format) {
    // Draws from 0 to n - 1. The order of the calls is part of each case: adding or removing one
    // changes every number generated after it.
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto blanks = [&] {
        std::string text;
        for (int n = below(3); n > 0; --n) text += below(2) ? ' ' : '\t';
        return text;
    };
    TypedNumber number;
    number.typed = blanks();
    const int sign = below(3);
    if (sign == 1) number.typed += '+', number.forStrtod += '+';
    if (sign == 2) number.typed += '-', number.forStrtod += '-';

    const int digitCount = 1 + below(25);
    // Position 0 puts the separator before the first digit, as in ",5", and position digitCount
    // puts it after the last, as in "5,".
    const int separatorAt = below(digitCount + 2) - 1;  // -1: no separator
    // Runs one step past the last digit so that a separator can still go at the end; the break
    // then leaves before another digit is added.
    for (int i = 0; i <= digitCount; ++i) {
        if (i == separatorAt) {
            // About one separator in four is a full stop whatever the format, since the French
            // format accepts it as well.
            number.typed += below(4) == 0 ? std::string(".") : format.decimalSeparator;
            number.forStrtod += '.';
        }
        if (i == digitCount) break;
        // Leading zeros now and then, so the significant digits start anywhere.
        const char digit = static_cast<char>('0' + (below(5) == 0 ? 0 : below(10)));
        number.typed += digit;
        number.forStrtod += digit;
    }
    if (below(4) != 0) {
        std::string exponent = below(2) ? "E" : "e";
        const int exponentSign = below(3);
        if (exponentSign == 1) exponent += '+';
        if (exponentSign == 2) exponent += '-';
        // Mostly near the ends of the double range, where rounding is hardest.
        const int magnitude = below(3) == 0 ? below(30) : 280 + below(70);
        // Adds a single leading zero about a third of the time, giving exponents such as E+0285.
        exponent += std::string(static_cast<std::size_t>(below(3) == 0), '0');
        exponent += std::to_string(magnitude);
        number.typed += exponent;
        number.forStrtod += exponent;
    }
    number.typed += blanks();
    return number;
}

TEST(NumberTextDifferential, ReadNumberAgreesWithStrtod) {
    const CLocale cLocale;
    std::mt19937_64 random{7004};
    Differences differences;
    for (int i = 0; i < 1'000'000; ++i) {
        const NumberFormat& format = i % 2 ? FRENCH_FORMAT : ENGLISH_FORMAT;
        const TypedNumber number = randomTypedNumber(random, format);
        // strtod sets errno on a range error but does not clear it on success, so an old ERANGE
        // would otherwise be taken for a new one.
        errno = 0;
        const double expected = std::strtod(number.forStrtod.c_str(), nullptr);
        // ERANGE alone is not enough, because underflow may set it too. A result that is tiny or
        // zero must be matched as a value; an infinite one must be an Overflow failure.
        const bool overflows = errno == ERANGE && std::isinf(expected);
        std::string actual;
        try {
            const double read = readNumber(number.typed, format);
            // When strtod overflowed, returning any number is already a disagreement. Otherwise
            // the bits are compared, which also tells -0.0 from 0.0.
            if (overflows ||
                std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(expected)) {
                char shown[40];
                std::snprintf(shown, sizeof shown, "%a", read);
                actual = shown;
            }
        } catch (const Failure& failure) {
            // Overflow is the right answer just when strtod overflowed too. Any other kind is a
            // disagreement, since the generated texts are all well formed.
            if (!overflows || failure.kind != FailureKind::Overflow)
                actual = "failure " + std::to_string(static_cast<int>(failure.kind));
        }
        // An empty text means the two readers agreed. Values are written with %a, which is exact,
        // so a difference in the last bit can be seen.
        if (!actual.empty()) {
            char shown[40];
            std::snprintf(shown, sizeof shown, "%a", expected);
            differences.add("'" + number.typed + "': readNumber " + actual + ", strtod " + shown);
        }
    }
    EXPECT_EQ(differences.count(), 0u) << differences.summary();
}

}  // namespace
}  // namespace kalimbra
