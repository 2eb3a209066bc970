// Line breaks to blanks and whole-or-nothing pastes in the answer field.
#include "ui/answer_field_rules.h"

#include <QApplication>

namespace kalimbra {

AnswerFieldRules::AnswerFieldRules(int maxLength, QObject* parent)
    : QValidator(parent), maxLength_(maxLength) {}

QValidator::State AnswerFieldRules::validate(QString& input, int& position) const {
    // A line copied with its end, or several lines, read as one line: "2\n" is "2 ".
    position -= static_cast<int>(input.left(position).count(QStringLiteral("\r\n")));
    input.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    input.replace(u'\r', u' ');
    input.replace(u'\n', u' ');
    input.replace(QChar::LineSeparator, u' ');
    input.replace(QChar::ParagraphSeparator, u' ');
    if (input.size() > maxLength_) {
        QApplication::beep();
        return Invalid;
    }
    return Acceptable;
}

}  // namespace kalimbra
