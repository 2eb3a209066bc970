// The JSON form of a record: {"when", "window", "calculation", "action", "steps": [{"question",
// "answer"} or {"message"}]}; "window" and "action" may be missing.
#include "journal/journal_lines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace kalimbra {

namespace {

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::string> textField(const QJsonObject& object, QLatin1StringView name) {
    const QJsonValue value = object.value(name);
    if (!value.isString()) return std::nullopt;
    return value.toString().toStdString();
}

std::optional<JournalStep> stepFrom(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    if (object.contains(QLatin1StringView("message"))) {
        auto message = textField(object, QLatin1StringView("message"));
        if (!message) return std::nullopt;
        return JournalStep::message(std::move(*message));
    }
    auto question = textField(object, QLatin1StringView("question"));
    auto answer = textField(object, QLatin1StringView("answer"));
    if (!question || !answer) return std::nullopt;
    return JournalStep::question(std::move(*question), std::move(*answer));
}

}  // namespace

QByteArray toJournalLine(const CalculationRecord& record) {
    QJsonArray steps;
    for (const JournalStep& step : record.steps) {
        if (step.kind == JournalStep::Kind::Message)
            steps.append(QJsonObject{{QStringLiteral("message"), toQString(step.text)}});
        else
            steps.append(QJsonObject{{QStringLiteral("question"), toQString(step.text)},
                                     {QStringLiteral("answer"), toQString(step.answer)}});
    }
    const QJsonObject object{{QStringLiteral("when"), toQString(record.when)},
                             {QStringLiteral("window"), toQString(record.window)},
                             {QStringLiteral("calculation"), toQString(record.calculation)},
                             {QStringLiteral("action"), toQString(record.action)},
                             {QStringLiteral("steps"), steps}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<CalculationRecord> fromJournalLine(QByteArrayView line) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    auto when = textField(object, QLatin1StringView("when"));
    auto calculation = textField(object, QLatin1StringView("calculation"));
    const QJsonValue steps = object.value(QLatin1StringView("steps"));
    if (!when || !calculation || !steps.isArray()) return std::nullopt;
    CalculationRecord record;
    record.when = std::move(*when);
    record.window = textField(object, QLatin1StringView("window")).value_or(std::string{});
    record.calculation = std::move(*calculation);
    record.action = textField(object, QLatin1StringView("action")).value_or(std::string{});
    for (const QJsonValue& value : steps.toArray()) {
        auto step = stepFrom(value);
        if (!step) return std::nullopt;
        record.steps.push_back(std::move(*step));
    }
    return record;
}

}  // namespace kalimbra
