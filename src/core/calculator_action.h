// The common shape of every calculation: steps, and one failure tail that reports a failure.
// Wording kept as users know it, misspellings included.
#pragma once

#include <string_view>

#include "core/dialogs.h"
#include "core/failure.h"
#include "core/outcome.h"

namespace kalimbra {

/// Which messages the failure tail shows.
enum class Tail {
    Full,                    ///< BadNumber and DivisionByZero messages.
    WithoutDivisionMessage,  ///< BadNumber message only.
    None                     ///< the steps cannot fail.
};

inline constexpr std::string_view BAD_NUMBER_MESSAGE =
    "Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un chiffre !";
inline constexpr std::string_view NO_SOLUTION_MESSAGE = "Pas de solution !";

/// The failure tail: at most one message, chosen by the kind alone.
void tellFailure(Dialogs& dialogs, Tail tail, FailureKind kind);

/// Runs the steps of one calculation; a Failure thrown by a step ends it through the tail.
template <class Steps>
void runAction(Dialogs& dialogs, Tail tail, Steps&& steps) {
    try {
        steps();
    } catch (const Failure& failure) {
        tellFailure(dialogs, tail, failure.kind);
    }
}

/// The ending of a calculation stopped by a failure of that kind.
Ending endingOf(FailureKind kind);

/// Runs the steps of a calculation that states what it found. The steps fill in `outcome` as they
/// read and work, and state it themselves before their last message; a Failure thrown by a step
/// sets its ending (keeping the question the steps named for a BadNumber), states it, then ends
/// through the tail.
template <class Steps>
void runAction(Dialogs& dialogs, Tail tail, Outcome& outcome, Steps&& steps) {
    try {
        steps();
    } catch (const Failure& failure) {
        outcome.ending = endingOf(failure.kind);
        if (failure.kind != FailureKind::BadNumber) outcome.question = 0;
        dialogs.state(outcome);
        tellFailure(dialogs, tail, failure.kind);
    }
}

/// A calculation as a button runs it.
using CalculatorAction = void (*)(Dialogs&);

/// A calculation's catalogue entry: the name the journal and the dialogue tool know it by, and
/// the calculation itself.
struct NamedAction {
    std::string_view name;
    CalculatorAction run = nullptr;

    friend constexpr bool operator==(const NamedAction&, const NamedAction&) = default;
};

}  // namespace kalimbra
