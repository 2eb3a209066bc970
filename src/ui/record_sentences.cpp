// Sentences made for the rows asked for only: a thousand calculations cost nothing until read.
#include "ui/record_sentences.h"

#include <QDateTime>
#include <QLocale>

#include "shell/calculation_names.h"
#include "ui/qt_text.h"
#include "ui/record_display.h"

namespace kalimbra {

namespace {

// A colon is preceded by a narrow no-break space in French.
const QString COLON = QStringLiteral("\u202F: ");

// « 14/12/2026 à 07 h 31 », the date as the list writes it; a time that cannot be read is
// said as kept.
QString spokenWhen(const std::string& when) {
    const QDateTime local = localTimeOf(when);
    if (!local.isValid()) return toQString(when);
    return QLocale().toString(local.date(), QLocale::ShortFormat) + QStringLiteral(" à ") +
           local.time().toString(QStringLiteral("HH' h 'mm"));
}

}  // namespace

QString calculationSentence(const CalculationRecord& record) {
    // The caption of the button may be a formula, which reads badly: the calculation's name
    // says what it works out.
    const std::string_view name = calculationName(record.action);
    const QString what = name.empty() ? toQString(record.calculation) : toQString(name);
    return QStringLiteral("Calcul du ") + spokenWhen(record.when) + COLON + what;
}

bool isResult(const CalculationRecord& record, std::size_t step) {
    if (step >= record.steps.size() || record.steps[step].kind != DialogLine::Kind::Tell)
        return false;
    for (std::size_t later = step + 1; later < record.steps.size(); ++later)
        if (record.steps[later].kind == DialogLine::Kind::Tell) return false;
    return true;
}

QString messageKind(const CalculationRecord& record, std::size_t step) {
    return isResult(record, step) ? QStringLiteral("Résultat") : QStringLiteral("Message");
}

QString stepSentence(const CalculationRecord& record, std::size_t step) {
    if (step >= record.steps.size()) return {};
    const DialogLine& line = record.steps[step];
    if (line.kind == DialogLine::Kind::Tell)
        return messageKind(record, step) + COLON + toQString(line.text);
    const QString answer = line.answer.empty()
                               ? QStringLiteral("aucune réponse")
                               : QStringLiteral("réponse") + COLON + toQString(line.answer);
    return QStringLiteral("Question") + COLON + toQString(line.text) + QStringLiteral(" — ") +
           answer;
}

}  // namespace kalimbra
