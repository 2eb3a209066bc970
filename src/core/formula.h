// Formulas over Values, written with operators and evaluated strictly left to right.
//
// C++ leaves the order of evaluation of operands open, yet which failure wins depends on it
// (a typed word read before an overflowing power gives BadNumber, not Overflow). So operators
// only build a small tree; Evaluator walks it innermost group first, left operand first.
#pragma once

#include <memory>
#include <string>

#include "core/number_format.h"
#include "core/value.h"

namespace kalimbra {

class Formula {
  public:
    Formula(Value value);          // NOLINT(google-explicit-constructor): formulas read naturally
    Formula(int wholeConstant);    // NOLINT: an Integer; must fit 16 bits
    Formula(double constant);      // NOLINT: a Double
    Formula(const char* literal);  // NOLINT: a Text, for joining
    Formula(std::string literal);  // NOLINT: a Text, for joining

    enum class Operation { Leaf, Add, Subtract, Multiply, Divide, Power, Negate, Join };
    struct Node;

  private:
    explicit Formula(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    friend Formula combine(Operation, Formula, Formula);
    friend class Evaluator;
    std::shared_ptr<const Node> node_;
};

Formula operator+(Formula left, Formula right);
Formula operator-(Formula left, Formula right);
Formula operator*(Formula left, Formula right);
Formula operator/(Formula left, Formula right);
/// Joining into text (the & of the formulas).
Formula operator&(Formula left, Formula right);
Formula operator-(Formula operand);
/// base raised to exponent (the ^ of the formulas; C++'s ^ has the wrong precedence).
Formula power(Formula base, Formula exponent);

/// Evaluates formulas and comparisons in one number format. Failures throw Failure.
class Evaluator {
  public:
    explicit Evaluator(const NumberFormat& format) : format_(format) {}

    Value operator()(const Formula& formula) const;
    /// toText of the evaluated formula, for messages.
    std::string text(const Formula& formula) const;

    bool equals(const Formula& formula, double number) const;
    bool atLeast(const Formula& formula, double number) const;
    bool lessThan(const Formula& formula, double number) const;
    /// lo <= value <= hi, both bounds included.
    bool between(const Formula& formula, double lo, double hi) const;

    const NumberFormat& format() const { return format_; }

  private:
    double number(const Formula& formula) const;
    Value evaluate(const Formula::Node& node) const;
    const NumberFormat& format_;
};

/// A Text compared with a fixed text: same characters in the same places, nothing folded.
bool sameText(const Value& value, std::string_view fixed);

}  // namespace kalimbra
