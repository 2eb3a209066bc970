// Built through a text cursor rather than markup, so that every message keeps its spaces and
// line breaks exactly as the calculation showed them.
#include "ui/record_display.h"

#include <QDateTime>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>

#include "core/made_from_record.h"
#include "ui/qt_text.h"
#include "working/working.h"

namespace kalimbra {

namespace {

// Steps stand in from the heading by about two characters' width.
constexpr qreal STEP_INDENT = 16;
// In the plain text, the working's lines stand in from its heading as the steps do from theirs.
constexpr const char* WORKING_INDENT = "    ";
// A colon is preceded by a narrow no-break space in French.
constexpr const char* COLON = "\u202F:";

QTextCharFormat weighted(bool bold, bool italic) {
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

}  // namespace

QDateTime localTimeOf(const std::string& when) {
    const QDateTime time = QDateTime::fromString(toQString(when), Qt::ISODate);
    return time.isValid() ? time.toLocalTime() : QDateTime{};
}

QString shownWhen(const std::string& when) {
    const QDateTime time = localTimeOf(when);
    if (!time.isValid()) return toQString(when);
    return QLocale().toString(time, QLocale::ShortFormat);
}

QString headingOf(const CalculationRecord& record) {
    return shownWhen(record.when) + QStringLiteral(" — ") + toQString(record.calculation);
}

void writeRecord(QTextDocument& document, const CalculationRecord& record) {
    document.clear();
    const QTextCharFormat plain = weighted(false, false);
    QTextCursor cursor(&document);
    QTextBlockFormat heading;
    heading.setBottomMargin(4);
    cursor.setBlockFormat(heading);
    cursor.insertText(headingOf(record), weighted(true, false));
    QTextBlockFormat step;
    step.setLeftMargin(STEP_INDENT);
    for (const DialogLine& each : record.steps) {
        cursor.insertBlock(step, plain);
        cursor.insertText(toQString(each.text), plain);
        if (each.kind == DialogLine::Kind::Tell) continue;
        cursor.insertText(QStringLiteral(" → "), plain);
        if (each.answer.empty())
            cursor.insertText(QString::fromUtf8(NO_ANSWER), weighted(false, true));
        else
            cursor.insertText(toQString(each.answer), weighted(true, false));
    }
}

std::vector<std::string> workingOfRecord(const CalculationRecord& record,
                                         const NumberFormat& format) {
    if (!record.outcome) return {};
    return madeFromRecord([&] { return workingOf(*record.outcome, format); })
        .value_or(std::vector<std::string>{});
}

QString recordWithWorkingAsText(const CalculationRecord& record, const NumberFormat& format) {
    std::string text = recordAsText(record, toUtf8(shownWhen(record.when)));
    const std::vector<std::string> working = workingOfRecord(record, format);
    if (working.empty()) return toQString(text);
    text += std::string{WORKING_INDENT} + WORKING_HEADING + COLON + '\n';
    for (const std::string& line : working) {
        text += std::string{WORKING_INDENT} + WORKING_INDENT;
        for (const char c : line) {
            text += c;
            if (c == '\n') text += std::string{WORKING_INDENT} + WORKING_INDENT;
        }
        text += '\n';
    }
    return toQString(text);
}

}  // namespace kalimbra
