// The failure tail: the one place where a failure becomes a message.
#include "core/calculator_action.h"

namespace kalimbra {

void tellFailure(Dialogs& dialogs, Tail tail, FailureKind kind) {
    switch (kind) {
        case FailureKind::BadNumber:
            if (tail != Tail::None) dialogs.tell(BAD_NUMBER_MESSAGE);
            return;
        case FailureKind::DivisionByZero:
            if (tail == Tail::Full) dialogs.tell(NO_SOLUTION_MESSAGE);
            return;
        case FailureKind::Overflow:
        case FailureKind::InvalidArgument:
            return;
    }
}

}  // namespace kalimbra
