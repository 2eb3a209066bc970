// What the one-line answer field accepts: pasted line breaks become blanks, and a paste that
// would not fit is refused whole instead of being cut.
#pragma once

#include <QValidator>

namespace kalimbra {

class AnswerFieldRules : public QValidator {
  public:
    explicit AnswerFieldRules(int maxLength, QObject* parent = nullptr);

    /// Turns line breaks into blanks; a text longer than the limit is Invalid, so the field
    /// keeps what it held, and the user hears the system beep.
    State validate(QString& input, int& position) const override;

  private:
    int maxLength_;
};

}  // namespace kalimbra
