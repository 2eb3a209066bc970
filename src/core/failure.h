// Why a step of a calculation failed, and the exception that carries it to runAction.
#pragma once

namespace kalimbra {

/// The reason a calculation step failed. Every failing operation raises exactly one kind.
enum class FailureKind {
    BadNumber,       ///< readNumber: a text that is not a number (empty, blanks, letters).
    DivisionByZero,  ///< division: a nonzero number divided by zero.
    Overflow,  ///< 16-bit conversions and arithmetic out of range, doubles beyond range, 0 / 0.
    InvalidArgument  ///< power: a negative base with an exponent that is not whole.
};

/// Thrown by a failing operation; only runAction catches it.
struct Failure {
    FailureKind kind;
};

}  // namespace kalimbra
