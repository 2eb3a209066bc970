// The JSON form of a record: {"when", "id", "window", "calculation", "action", "steps":
// [{"question", "title", "answer"} or {"message"}], "outcome"}; "id", "window", "action",
// "outcome" and a question's "title" (kept since outcomes were) may be missing.
#include "journal/journal_lines.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "journal/journal_bounds.h"
#include "journal/outcome_json.h"

namespace kalimbra {

namespace {

// A told message is measured in bytes of its stored text, while a question, its answer and its
// title go through utf16Length. The two counts differ beyond ASCII: "é" in UTF-8 adds two to a
// message's size but is a single UTF-16 unit.
bool stepWithinBounds(const DialogLine& step) {
    if (step.kind == DialogLine::Kind::Tell) return step.text.size() <= LONGEST_MESSAGE;
    return utf16Length(step.text) <= LONGEST_QUESTION &&
           utf16Length(step.answer) <= LONGEST_ANSWER &&
           utf16Length(step.title) <= LONGEST_QUESTION;
}

// The length is passed explicitly, so a NUL character inside the text does not cut it short.
QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A missing field and one of another type both give none, because an absent key yields an
// undefined value, which is not a string. Callers that must tell the two apart ask contains()
// first.
std::optional<std::string> textField(const QJsonObject& object, QLatin1StringView name) {
    const QJsonValue value = object.value(name);
    if (!value.isString()) return std::nullopt;
    return value.toString().toStdString();
}

// The presence of "message" alone decides the kind: an object that also has a "question" is still
// read as a told message, and a "message" that is not a string refuses the step rather than
// falling back to the question form.
std::optional<DialogLine> stepFrom(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    if (object.contains(QLatin1StringView("message"))) {
        auto message = textField(object, QLatin1StringView("message"));
        if (!message) return std::nullopt;
        return DialogLine::tell(std::move(*message));
    }
    auto question = textField(object, QLatin1StringView("question"));
    auto answer = textField(object, QLatin1StringView("answer"));
    if (!question || !answer) return std::nullopt;
    std::string title;
    // An absent title leaves an empty one, but a title of the wrong type refuses the step, and
    // with it the whole record in fromJournalLine.
    if (object.contains(QLatin1StringView("title"))) {
        auto kept = textField(object, QLatin1StringView("title"));
        if (!kept) return std::nullopt;
        title = std::move(*kept);
    }
    return DialogLine::ask(std::move(*question), std::move(title), std::move(*answer));
}

}  // namespace

// Applied on both sides, by JournalFile::write before a line is stored and by fromJournalLine
// after parsing, so both keep to the same limits. The outcome is not looked at here; toJournalLine
// checks it separately.
bool withinJournalBounds(const CalculationRecord& record) {
    for (const std::string* label :
         {&record.when, &record.id, &record.window, &record.calculation, &record.action})
        if (label->size() > LONGEST_LABEL) return false;
    return record.steps.size() <= MOST_STEPS &&
           std::all_of(record.steps.begin(), record.steps.end(), stepWithinBounds);
}

// Line feeds inside a text are escaped by JSON and the compact form adds none, so the result stays
// on one line. The record's own bounds are not checked here, and the line without an outcome may
// exceed LONGEST_JOURNAL_LINE: the caller tests both.
QByteArray toJournalLine(const CalculationRecord& record) {
    QJsonArray steps;
    for (const DialogLine& step : record.steps) {
        if (step.kind == DialogLine::Kind::Tell)
            steps.append(QJsonObject{{QStringLiteral("message"), toQString(step.text)}});
        else
            steps.append(QJsonObject{{QStringLiteral("question"), toQString(step.text)},
                                     {QStringLiteral("title"), toQString(step.title)},
                                     {QStringLiteral("answer"), toQString(step.answer)}});
    }
    QJsonObject object{{QStringLiteral("when"), toQString(record.when)},
                       {QStringLiteral("window"), toQString(record.window)},
                       {QStringLiteral("calculation"), toQString(record.calculation)},
                       {QStringLiteral("action"), toQString(record.action)},
                       {QStringLiteral("steps"), steps}};
    // An empty id is left out, since lines sharing an id are merged into one calculation; the
    // reader turns the absence back into an empty id.
    if (!record.id.empty()) object.insert(QStringLiteral("id"), toQString(record.id));
    // The outcome goes into a copy, so `object` remains ready as the fallback without it.
    if (record.outcome && outcomeWithinBounds(*record.outcome)) {
        QJsonObject withOutcome = object;
        withOutcome.insert(QStringLiteral("outcome"), outcomeToJson(*record.outcome));
        QByteArray line = QJsonDocument(withOutcome).toJson(QJsonDocument::Compact);
        // An outcome too long for a line is left out rather than cost the record.
        if (static_cast<std::size_t>(line.size()) <= LONGEST_JOURNAL_LINE) return line;
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<CalculationRecord> fromJournalLine(QByteArrayView line) {
    // Tested before parsing, so an overlong line costs neither a copy nor a parse.
    if (static_cast<std::size_t>(line.size()) > LONGEST_JOURNAL_LINE) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    auto when = textField(object, QLatin1StringView("when"));
    auto calculation = textField(object, QLatin1StringView("calculation"));
    const QJsonValue steps = object.value(QLatin1StringView("steps"));
    if (!when || !calculation || !steps.isArray() ||
        static_cast<std::size_t>(steps.toArray().size()) > MOST_STEPS)
        return std::nullopt;
    CalculationRecord record;
    record.when = std::move(*when);
    // Stricter than "window" and "action", which become empty when missing or of the wrong type:
    // an "id" that is present but not a string refuses the line.
    if (object.contains(QLatin1StringView("id"))) {
        auto id = textField(object, QLatin1StringView("id"));
        if (!id) return std::nullopt;
        record.id = std::move(*id);
    }
    record.window = textField(object, QLatin1StringView("window")).value_or(std::string{});
    record.calculation = std::move(*calculation);
    record.action = textField(object, QLatin1StringView("action")).value_or(std::string{});
    // One unreadable step refuses the whole record, so a calculation never comes back with steps
    // silently missing.
    for (const QJsonValue& value : steps.toArray()) {
        auto step = stepFrom(value);
        if (!step) return std::nullopt;
        record.steps.push_back(std::move(*step));
    }
    if (!withinJournalBounds(record)) return std::nullopt;
    // Written by an older program, or unreadable: the record stands without it.
    if (object.contains(QLatin1StringView("outcome")))
        record.outcome = outcomeFromJson(object.value(QLatin1StringView("outcome")));
    return record;
}

}  // namespace kalimbra
