// The failure tail: the one place where a failure becomes a message.
#include "core/calculator_action.h"

namespace kalimbra {

// Turns a failure kind into the message shown and the ending recorded. The runAction that keeps an
// outcome takes the ending first, states the outcome, then calls the tail.
void tellFailure(Dialogs& dialogs, Tail tail, FailureKind kind) {
    switch (kind) {
        case FailureKind::BadNumber:
            if (tail != Tail::None) dialogs.tell(BAD_NUMBER_MESSAGE);
            return;
        case FailureKind::DivisionByZero:
            if (tail == Tail::Full) dialogs.tell(NO_SOLUTION_MESSAGE);
            return;
        case FailureKind::Overflow:
        // These two kinds show nothing, whichever tail was chosen.
        case FailureKind::InvalidArgument:
            return;
    }
}

Ending endingOf(FailureKind kind) {
    switch (kind) {
        case FailureKind::BadNumber:
            return Ending::BadNumber;
        case FailureKind::DivisionByZero:
            return Ending::DivisionByZero;
        case FailureKind::Overflow:
            return Ending::Overflow;
        case FailureKind::InvalidArgument:
            return Ending::InvalidArgument;
    }
    // Reached only by a value outside the four kinds.
    return Ending::Overflow;
}

}  // namespace kalimbra
