// Formula trees and their evaluation under the Value rules.
#include "core/formula.h"

#include <cmath>
#include <limits>

#include "core/conversions.h"
#include "core/failure.h"
#include "core/programmer_fault.h"

namespace kalimbra {

// Builds immutable expression trees and computes them on demand. The constructors wrap a constant
// or Value in a leaf, the operators join existing trees under a new node through combine, and
// nothing is calculated until an Evaluator walks the tree. The walk computes the children, turns
// their values into whole or real operands, and lets arithmetic pick the result kind. A Failure
// thrown anywhere ends the whole evaluation, so the order of the steps decides which failure the
// caller sees.
struct Formula::Node {
    Operation operation = Operation::Leaf;
    // Meaningful for Leaf only; the other operations carry an Empty value here.
    Value leaf;
    // Both children are null in a leaf and set in every node made by combine. Nodes are const and
    // shared, so copying a Formula copies a pointer, not the tree.
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
};

namespace {

std::shared_ptr<const Formula::Node> leafNode(Value value) {
    return std::make_shared<const Formula::Node>(
        Formula::Node{Formula::Operation::Leaf, std::move(value), nullptr, nullptr});
}

// Checks the range before narrowing, since the cast alone would turn 40000 into -25536. A bad
// constant is a mistake in the calling code, hence programmerFault and not a Failure.
Value wholeConstant(int number) {
    if (number < std::numeric_limits<std::int16_t>::min() ||
        number > std::numeric_limits<std::int16_t>::max())
        programmerFault("a whole constant of a formula must fit 16 bits");
    return Value::integer(static_cast<std::int16_t>(number));
}

// An operand prepared for arithmetic: a whole number (Empty, Integer, Long) or a double.
struct Operand {
    // Selects the field that counts: wholeNumber when true, real when false. The other one is just
    // filled with 0.
    bool whole;
    std::int64_t wholeNumber;
    double real;
    double asDouble() const { return whole ? static_cast<double>(wholeNumber) : real; }
};

// Text always becomes a real operand, even when it spells a whole number, so the text 3 plus the
// Integer 4 gives the Double 7. Reading it may throw BadNumber or Overflow.
Operand prepare(const Value& value, const NumberFormat& format) {
    switch (value.kind()) {
        case Value::Kind::Empty:
            return {true, 0, 0};
        case Value::Kind::Integer:
            return {true, value.asInteger(), 0};
        case Value::Kind::Long:
            return {true, value.asLong(), 0};
        case Value::Kind::Text:
            return {false, 0, readNumber(value.asText(), format)};
        case Value::Kind::Double:
            return {false, 0, value.asDouble()};
    }
    return {true, 0, 0};
}

// Whole results keep the narrowest whole kind that holds them.
Value wholeResult(std::int64_t number) {
    // Widening replaces overflow here: 30000 + 30000 gives the Long 60000, and 2147483647 + 1
    // gives the Double 2147483648.
    if (number >= std::numeric_limits<std::int16_t>::min() &&
        number <= std::numeric_limits<std::int16_t>::max())
        return Value::integer(static_cast<std::int16_t>(number));
    if (number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max())
        return Value::longInteger(static_cast<std::int32_t>(number));
    return Value::real(static_cast<double>(number));
}

Value realResult(double number) {
    // Catches both infinity and NaN, so an arithmetic result that is not finite never becomes a
    // Value.
    if (!std::isfinite(number)) throw Failure{FailureKind::Overflow};
    return Value::real(number);
}

bool isWhole(double number) {
    return std::floor(number) == number;
}

Value arithmetic(Formula::Operation operation, const Operand& a, const Operand& b) {
    using Op = Formula::Operation;
    switch (operation) {
        case Op::Add:
            return a.whole && b.whole ? wholeResult(a.wholeNumber + b.wholeNumber)
                                      : realResult(a.asDouble() + b.asDouble());
        case Op::Subtract:
            return a.whole && b.whole ? wholeResult(a.wholeNumber - b.wholeNumber)
                                      : realResult(a.asDouble() - b.asDouble());
        case Op::Multiply:
            // The product is formed in 64 bits, so two 32-bit operands cannot overflow it: the
            // extreme case, -2147483648 squared, is 2 to the power 62.
            return a.whole && b.whole ? wholeResult(a.wholeNumber * b.wholeNumber)
                                      : realResult(a.asDouble() * b.asDouble());
        case Op::Divide:
            // Tested before dividing, because the infinity from 5 / 0 would otherwise reach
            // realResult and be reported as Overflow instead of DivisionByZero.
            if (b.asDouble() == 0)
                throw Failure{a.asDouble() == 0 ? FailureKind::Overflow
                                                : FailureKind::DivisionByZero};
            // Division gives a Double even when it comes out whole: 6 / 3 is the Double 2, not an
            // Integer.
            return realResult(a.asDouble() / b.asDouble());
        case Op::Power: {
            const double base = a.asDouble();
            const double exponent = b.asDouble();
            // Also keeps negative bases away from the square root below. -2 to the power 3 passes
            // and gives -8; -2 to the power 0.5 fails here.
            if (base < 0 && !isWhole(exponent)) throw Failure{FailureKind::InvalidArgument};
            // The square root is correctly rounded; pow need not be.
            return realResult(exponent == 0.5 ? std::sqrt(base) : std::pow(base, exponent));
        }
        // Leaf, Negate and Join are handled in evaluate and must not be passed on to this
        // function.
        default:
            programmerFault("not a binary arithmetic operation");
    }
}

}  // namespace

Formula::Formula(Value value) : node_(leafNode(std::move(value))) {}
// The namespace is spelled out because the parameter hides the function of the same name.
Formula::Formula(int wholeConstant) : node_(leafNode(kalimbra::wholeConstant(wholeConstant))) {}
Formula::Formula(double constant) : node_(leafNode(Value::real(constant))) {}
Formula::Formula(const char* literal) : node_(leafNode(Value::text(literal))) {}
Formula::Formula(std::string literal) : node_(leafNode(Value::text(std::move(literal)))) {}

// Takes over the operands' nodes without looking at their values, so a formula that will fail can
// still be built. A Formula used in two places shares one node but is evaluated once for each use.
Formula combine(Formula::Operation operation, Formula left, Formula right) {
    return Formula{std::make_shared<const Formula::Node>(
        Formula::Node{operation, Value{}, std::move(left.node_), std::move(right.node_)})};
}

Formula operator+(Formula left, Formula right) {
    return combine(Formula::Operation::Add, std::move(left), std::move(right));
}
Formula operator-(Formula left, Formula right) {
    return combine(Formula::Operation::Subtract, std::move(left), std::move(right));
}
Formula operator*(Formula left, Formula right) {
    return combine(Formula::Operation::Multiply, std::move(left), std::move(right));
}
Formula operator/(Formula left, Formula right) {
    return combine(Formula::Operation::Divide, std::move(left), std::move(right));
}
Formula operator&(Formula left, Formula right) {
    return combine(Formula::Operation::Join, std::move(left), std::move(right));
}
Formula power(Formula base, Formula exponent) {
    return combine(Formula::Operation::Power, std::move(base), std::move(exponent));
}
Formula operator-(Formula operand) {
    // The right side is unused for negation.
    return combine(Formula::Operation::Negate, std::move(operand), Formula{Value{}});
}

Value Evaluator::evaluate(const Formula::Node& node) const {
    using Op = Formula::Operation;
    switch (node.operation) {
        case Op::Leaf:
            return node.leaf;
        case Op::Negate: {
            const Operand operand = prepare(evaluate(*node.left), format_);
            // The whole path goes through wholeResult because negating can widen: -32768 as an
            // Integer becomes the Long 32768.
            return operand.whole ? wholeResult(-operand.wholeNumber) : Value::real(-operand.real);
        }
        case Op::Join: {
            // Separate statements fix the order, left before right. Operands are joined by their
            // text form and never read as numbers, so the texts 1 and 2 give 12.
            std::string joined = toText(evaluate(*node.left), format_);
            joined += toText(evaluate(*node.right), format_);
            return Value::text(std::move(joined));
        }
        default: {
            // Both sides are computed first; a typed text is read when the operator
            // applies, the left operand before the right.
            const Value leftValue = evaluate(*node.left);
            const Value rightValue = evaluate(*node.right);
            // Reading waits until both sides have values: with the text abc on the left and 1 / 0
            // on the right, the result is DivisionByZero, not BadNumber.
            const Operand left = prepare(leftValue, format_);
            const Operand right = prepare(rightValue, format_);
            return arithmetic(node.operation, left, right);
        }
    }
}

Value Evaluator::operator()(const Formula& formula) const {
    return evaluate(*formula.node_);
}

std::string Evaluator::text(const Formula& formula) const {
    return toText((*this)(formula), format_);
}

// A formula that yields Text is read as a number here, so the comparisons below can throw
// BadNumber or Overflow too.
double Evaluator::number(const Formula& formula) const {
    return toNumber((*this)(formula), format_);
}

bool Evaluator::equals(const Formula& formula, double value) const {
    // Exact comparison without tolerance: 0.1 + 0.2 does not equal 0.3 here, although text() shows
    // it as 0.3.
    return number(formula) == value;
}
bool Evaluator::atLeast(const Formula& formula, double value) const {
    return number(formula) >= value;
}
bool Evaluator::lessThan(const Formula& formula, double value) const {
    return number(formula) < value;
}
bool Evaluator::between(const Formula& formula, double lo, double hi) const {
    // Evaluated once and kept, so both bounds are tested against the same number.
    const double value = number(formula);
    return lo <= value && value <= hi;
}

bool sameText(const Value& value, std::string_view fixed) {
    // The kind must match as well: a Double 1 is not the same as the text 1.
    return value.kind() == Value::Kind::Text && value.asText() == fixed;
}

}  // namespace kalimbra
