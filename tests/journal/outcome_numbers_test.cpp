// The exact numbers of an outcome read back from a file are canonical decimal or the outcome is
// refused: a text such as "086" or "010" would otherwise reach the exact arithmetic and be read
// as octal, or not at all. Every field is found by what the reader itself accepts there, so a
// field added to a kind is tried too.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "every_outcome_kind.h"
#include "journal/journal_lines.h"
#include "journal/outcome_json.h"
#include "support/edited_journal_line.h"

namespace kalimbra {
namespace {

using testing_outcomes::everyKind;
using testing_outcomes::KindCase;

using JsonStep = std::variant<QString, qsizetype>;
using JsonPath = std::vector<JsonStep>;

std::string pathText(const JsonPath& path) {
    std::string text;
    for (const JsonStep& step : path) {
        if (const auto* key = std::get_if<QString>(&step))
            text += (text.empty() ? "" : ".") + key->toStdString();
        else
            text += "[" + std::to_string(std::get<qsizetype>(step)) + "]";
    }
    return text;
}

// The paths of every text in `value`, however deep.
void collectTexts(const QJsonValue& value, JsonPath& path, std::vector<JsonPath>& found) {
    if (value.isString()) {
        found.push_back(path);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto each = object.begin(); each != object.end(); ++each) {
            path.emplace_back(each.key());
            collectTexts(each.value(), path, found);
            path.pop_back();
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype index = 0; index < array.size(); ++index) {
            path.emplace_back(index);
            collectTexts(array.at(index), path, found);
            path.pop_back();
        }
    }
}

std::vector<JsonPath> textsOf(const QJsonObject& json) {
    std::vector<JsonPath> found;
    JsonPath path;
    collectTexts(json, path, found);
    return found;
}

QJsonValue replaced(const QJsonValue& value, const JsonPath& path, std::size_t depth,
                    const QString& text) {
    if (depth == path.size()) return text;
    if (const auto* key = std::get_if<QString>(&path[depth])) {
        QJsonObject object = value.toObject();
        object.insert(*key, replaced(object.value(*key), path, depth + 1, text));
        return object;
    }
    const qsizetype index = std::get<qsizetype>(path[depth]);
    QJsonArray array = value.toArray();
    array.replace(index, replaced(array.at(index), path, depth + 1, text));
    return array;
}

// Whether the reader takes `json` with `text` at `path`, alone and inside a journal line; a
// refused outcome never costs the line its record.
bool accepted(const QJsonObject& json, const JsonPath& path, const QString& text) {
    const QJsonObject changed = replaced(json, path, 0, text).toObject();
    const bool alone = outcomeFromJson(changed).has_value();
    QJsonObject line{{"when", "w"}, {"calculation", "c"}, {"steps", QJsonArray{}}};
    line.insert(QLatin1StringView("outcome"), changed);
    const auto record = fromJournalLine(QJsonDocument(line).toJson(QJsonDocument::Compact));
    EXPECT_TRUE(record) << pathText(path) << " = " << text.toStdString();
    EXPECT_EQ(record && record->outcome, alone) << pathText(path);
    return alone;
}

const QString LEADING_ZERO_OF_10000_DIGITS = QLatin1Char('0') + QString(9999, QLatin1Char('7'));
const QString BEYOND_THE_BOUND = QString(MOST_DIGITS + 1, QLatin1Char('7'));

// None of these is a number as the program writes one.
const std::vector<QString>& notCanonical() {
    static const std::vector<QString> texts{"086",
                                            "010",
                                            "+1",
                                            "-0",
                                            "00",
                                            "1/0",
                                            "0/0",
                                            " 1",
                                            "1 ",
                                            "1e5",
                                            "1E5",
                                            "0x10",
                                            "1.5",
                                            "1,5",
                                            "1/02",
                                            "-0/3",
                                            "1/-2",
                                            "1/+2",
                                            "1//2",
                                            "1/2/3",
                                            "-",
                                            "",
                                            "--1",
                                            "1\u00A0",
                                            "\u0663",
                                            "\uFF11",
                                            "\u0661/2",
                                            LEADING_ZERO_OF_10000_DIGITS,
                                            BEYOND_THE_BOUND};
    return texts;
}

// A radicand is a whole number above zero: besides the above, these are not one either.
const std::vector<QString>& notARadicand() {
    static const std::vector<QString> texts{"0", "-7", "7/3"};
    return texts;
}

TEST(OutcomeNumbersTest, EveryExactNumberOfEveryKindIsCanonicalDecimalOrTheOutcomeIsRefused) {
    std::set<std::string> rationals;
    std::set<std::string> radicands;
    for (const KindCase& kind : everyKind()) {
        const QJsonObject json = outcomeToJson(kind.outcome);
        ASSERT_TRUE(outcomeFromJson(json)) << kind.name;
        for (const JsonPath& path : textsOf(json)) {
            const auto takes = [&](const QString& text) { return accepted(json, path, text); };
            // Told apart by what the reader takes: a typed answer or a name takes any text, a
            // double its shortest text, a rational a fraction, a radicand a whole number only.
            const bool rational = takes("7/3") && !takes("x");
            const bool radicand = !rational && takes("7") && !takes("7/3") && !takes("2.5") &&
                                  !takes("x") && !takes("-7");
            const std::string where = std::string{kind.name} + " " + pathText(path);
            if (rational) rationals.insert(where);
            if (radicand) radicands.insert(where);
            if (!rational && !radicand) continue;
            for (const QString& text : notCanonical())
                EXPECT_FALSE(takes(text)) << where << " = \"" << text.left(12).toStdString()
                                          << "\" (" << text.size() << " characters)";
            if (radicand) {
                for (const QString& text : notARadicand())
                    EXPECT_FALSE(takes(text)) << where << " = \"" << text.toStdString() << '"';
            }
            // The canonical forms stay readable, the longest the bound allows included (zero is
            // not tried: a radical's coefficient is zero only without a root).
            for (const QString& text : {QStringLiteral("3"), QStringLiteral("12"),
                                        QString(MOST_DIGITS, QLatin1Char('7'))})
                EXPECT_TRUE(takes(text)) << where << " = " << text.left(12).toStdString();
            if (rational) {
                for (const char* text : {"-12", "-5/7", "12/1"})
                    EXPECT_TRUE(takes(QString::fromLatin1(text))) << where << " = " << text;
            }
        }
    }
    // The fields of the journal line that brought this about are among those tried.
    EXPECT_TRUE(rationals.contains("modulusArgument argumentOverPi"));
    EXPECT_TRUE(rationals.contains("modulusArgument real.exact"));
    EXPECT_TRUE(rationals.contains("modulusArgument exactModulus.coefficient"));
    EXPECT_TRUE(radicands.contains("modulusArgument exactModulus.radicand"));
    EXPECT_TRUE(rationals.contains("linearSystem matrix[1][2]"));
    EXPECT_TRUE(radicands.contains("secondDegree roots.exact[1].imaginary.radicand"));
}

// The edited line that once ended the program: the record is read, its outcome refused.
TEST(OutcomeNumbersTest, AnArgumentWithALeadingZeroLeavesTheRecordWithoutItsOutcome) {
    const QByteArray line{testing::ARGUMENT_WITH_A_LEADING_ZERO};
    const auto record = fromJournalLine(line);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->calculation, "modulusAndArgument");
    ASSERT_EQ(record->steps.size(), 1U);
    EXPECT_FALSE(record->outcome);

    // The same line with a canonical argument keeps its outcome, so the refusal is the number's.
    QByteArray mended = line;
    mended.replace(R"("argumentOverPi":"086")", R"("argumentOverPi":"86")");
    const auto kept = fromJournalLine(mended);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->outcome);
}

}  // namespace
}  // namespace kalimbra
