// The Value operators: result kinds, failures, order of evaluation and comparisons.
#include <gtest/gtest.h>

#include <functional>

#include "core/conversions.h"
#include "core/failure.h"
#include "core/formula.h"

namespace kalimbra {
namespace {

// Builds formulas with the overloaded operators, hands them to an Evaluator and checks either the
// kind and text of the result or the kind of the Failure. The operators are given no number
// format; the Evaluator supplies it, and typed text is read as a number with it. Two tables drive
// most of the tests, one for results and one for failures. Comparisons go through the same
// Evaluator, while sameText works on the text itself and needs no format.
const Evaluator FRENCH{FRENCH_FORMAT};

// Stands for an answer as the user typed it. It stays text until an operator needs a number, and a
// sum or product with it is a Double even when it looks whole: "3" + 1 is the Double 4.
Value typed(const char* text) {
    return Value::text(text);
}

// When nothing is thrown the result is empty, which equals no kind, so the caller's comparison
// fails without further help.
std::optional<FailureKind> failureOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const Failure& failure) {
        return failure.kind;
    }
    return std::nullopt;
}

// The formula is held as a function, so it is built inside the running test and not while the
// table is being set up.
struct ResultCase {
    const char* name;
    std::function<Formula()> formula;
    Value::Kind kind;
    const char* text;
};

class FormulaResult : public testing::TestWithParam<ResultCase> {};

TEST_P(FormulaResult, HasKindAndText) {
    const Value result = FRENCH(GetParam().formula());
    // The text alone cannot tell the kinds apart: an Integer 4 and a Double 4 both show as "4".
    EXPECT_EQ(result.kind(), GetParam().kind);
    EXPECT_EQ(toText(result, FRENCH_FORMAT), GetParam().text);
}

using K = Value::Kind;
// Whole results take the next wider kind when they do not fit: 200 * 200 = 40000 is above 32767
// and becomes Long, as does the negation of -32768, while the product of two large Longs becomes
// Double. Division gives Double even when it comes out whole, as 8 / 4 does. The last row relies
// on C++ precedence: / binds tighter than &, so 1 / 4 is computed before it is joined.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaResult,
    testing::Values(
        ResultCase{"TypedPlusOneIsANumber", [] { return typed("3") + 1; }, K::Double, "4"},
        ResultCase{"TypedDecimal", [] { return typed("2,5") * 2; }, K::Double, "5"},
        ResultCase{"WholeDivisionIsDouble", [] { return Formula{7} / 2; }, K::Double, "3,5"},
        ResultCase{"OneThird", [] { return Formula{1} / 3; }, K::Double, "0,333333333333333"},
        ResultCase{"TwoThirds", [] { return Formula{2} / 3; }, K::Double, "0,666666666666667"},
        ResultCase{"TenthsAdd", [] { return Formula{0.1} + 0.2; }, K::Double, "0,3"},
        ResultCase{"TenByFour", [] { return Formula{10} / 4; }, K::Double, "2,5"},
        ResultCase{"EightByFour", [] { return Formula{8} / 4; }, K::Double, "2"},
        ResultCase{"LongSquared",
                   [] { return Value::longInteger(6400000) * Value::longInteger(6400000); },
                   K::Double, "40960000000000"},
        ResultCase{"LongTimesInteger", [] { return Value::longInteger(6400000) * 2; }, K::Long,
                   "12800000"},
        ResultCase{"IntegersStayWhole", [] { return Formula{2} + 3; }, K::Integer, "5"},
        ResultCase{"IntegersWidenToLong", [] { return Formula{200} * 200; }, K::Long, "40000"},
        ResultCase{"DoubleExponentForm", [] { return Formula{6e12} * 1e12; }, K::Double, "6E+24"},
        ResultCase{"ZeroByNegativeHasNoSign", [] { return Formula{0} / -5; }, K::Double, "0"},
        ResultCase{"SquareRoot", [] { return power(2, 0.5); }, K::Double, "1,4142135623731"},
        ResultCase{"SquareRootOfZero", [] { return power(0, 0.5); }, K::Double, "0"},
        ResultCase{"NegativeCubed", [] { return power(-2, 3); }, K::Double, "-8"},
        ResultCase{"NegativeSquared", [] { return power(-2, 2); }, K::Double, "4"},
        ResultCase{"EmptyCountsAsZero", [] { return Value{} + 1; }, K::Integer, "1"},
        ResultCase{"NegatedText", [] { return -typed("2"); }, K::Double, "-2"},
        ResultCase{"NegatedInteger", [] { return -Formula{5}; }, K::Integer, "-5"},
        ResultCase{"NegatedSmallestInteger", [] { return -Value::integer(-32768); }, K::Long,
                   "32768"},
        ResultCase{"JoinKeepsTypedText", [] { return "x= " & typed(" 2.50") & "!"; }, K::Text,
                   "x=  2.50!"},
        ResultCase{"JoinEmptyAddsNothing", [] { return "avant" & Value{} & "apres"; }, K::Text,
                   "avantapres"},
        ResultCase{"JoinComputesInside", [] { return "r=" & Formula{1} / 4; }, K::Text, "r=0,25"}),
    [](const auto& info) { return info.param.name; });

struct FailureCase {
    const char* name;
    std::function<Formula()> formula;
    FailureKind kind;
};

class FormulaFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(FormulaFailure, FailsWithKind) {
    // Both building and evaluating the formula happen inside the guarded call, so a failure from
    // either step is caught.
    EXPECT_EQ(failureOf([] { FRENCH(GetParam().formula()); }), GetParam().kind);
}

// Zero divided by zero is Overflow, not DivisionByZero, and an empty Value counts as zero there
// too. Empty text is different: Value{} + 1 gives 1, but typed("") * 2 is BadNumber. The last rows
// make both sides fail, so the kind that comes out shows which side was handled first: "1E309"
// times "x" gives Overflow, and the same operands swapped give BadNumber.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaFailure,
    testing::Values(
        FailureCase{"NonzeroByZero", [] { return Formula{5} / 0; }, FailureKind::DivisionByZero},
        FailureCase{"ZeroByZero", [] { return Formula{0} / 0; }, FailureKind::Overflow},
        FailureCase{"EmptyByZero", [] { return Value{} / 0; }, FailureKind::Overflow},
        FailureCase{"RootOfNegative", [] { return power(-4, 0.5); }, FailureKind::InvalidArgument},
        FailureCase{"ZeroToMinusOne", [] { return power(0, -1); }, FailureKind::Overflow},
        FailureCase{"ProductBeyondRange", [] { return Formula{1e308} * 10; },
                    FailureKind::Overflow},
        FailureCase{"SumBeyondRange", [] { return Formula{1.7e308} + 1.7e308; },
                    FailureKind::Overflow},
        FailureCase{"QuotientBeyondRange", [] { return Formula{1e308} / 1e-10; },
                    FailureKind::Overflow},
        FailureCase{"PowerBeyondRange", [] { return power(10, 400); }, FailureKind::Overflow},
        FailureCase{"WordInSum", [] { return typed("deux") + 1; }, FailureKind::BadNumber},
        FailureCase{"CancelledAnswer", [] { return typed("") * 2; }, FailureKind::BadNumber},
        FailureCase{"TypedBeyondRange", [] { return typed("1E309") + 0; }, FailureKind::Overflow},
        // The innermost group is computed first, then the operator reads its operands.
        FailureCase{"InnerGroupFirst", [] { return typed("x") + Formula{1} / 0; },
                    FailureKind::DivisionByZero},
        FailureCase{"LeftGroupFirst", [] { return (typed("x") * 2) + Formula{1} / 0; },
                    FailureKind::BadNumber},
        FailureCase{"LeftOperandReadFirst", [] { return typed("1E309") * typed("x"); },
                    FailureKind::Overflow},
        FailureCase{"RightOperandAfterLeft", [] { return typed("x") * typed("1E309"); },
                    FailureKind::BadNumber}),
    [](const auto& info) { return info.param.name; });

TEST(Comparison, ReadsTextAndComparesExactly) {
    EXPECT_TRUE(FRENCH.equals(typed("1,0"), 1));
    EXPECT_TRUE(FRENCH.equals(typed(" 1 "), 1));
    EXPECT_TRUE(FRENCH.equals(Value{}, 0));
    // This text reads as the double just above 1, about 2.2e-16 away, so equality allows no
    // tolerance.
    EXPECT_FALSE(FRENCH.equals(typed("1,0000000000000002"), 1));
    EXPECT_TRUE(FRENCH.atLeast(Formula{0.0}, 0));
    EXPECT_TRUE(FRENCH.lessThan(Formula{-1e-300}, 0));
    EXPECT_TRUE(FRENCH.between(typed("1"), 1, 2));
    // Both bounds belong to the range: 1 and 2 are each between 1 and 2.
    EXPECT_TRUE(FRENCH.between(typed("2"), 1, 2));
    EXPECT_FALSE(FRENCH.between(typed("2,0000001"), 1, 2));
    EXPECT_EQ(failureOf([] { FRENCH.equals(typed("mot"), 1); }), FailureKind::BadNumber);
}

TEST(TextComparison, IsExactAndNeverFolds) {
    EXPECT_TRUE(sameText(typed("H"), "H"));
    EXPECT_FALSE(sameText(typed("h"), "H"));
    EXPECT_FALSE(sameText(typed(" H"), "H"));
    EXPECT_FALSE(sameText(typed("H "), "H"));
    // An empty Value is not the same as empty text, although toText shows both as nothing.
    EXPECT_FALSE(sameText(Value{}, ""));
    EXPECT_TRUE(sameText(typed(""), ""));
}

TEST(Formula, WholeConstantsMustFitSixteenBits) {
    // A constant out of range ends the process instead of throwing a Failure, so it cannot be
    // caught like bad input. EXPECT_DEATH runs the statement in a child process and looks for this
    // message in its error output. Larger whole numbers go through Value::longInteger.
    EXPECT_DEATH(Formula{40000},
                 "programmer fault: a whole constant of a formula must fit 16 bits");
}

}  // namespace
}  // namespace kalimbra
