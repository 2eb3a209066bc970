// A record survives its JSON line whatever its texts hold; a line that is not a record, or holds
// more than the program ever writes, is refused; lines written for one calculation make one.
#include <gtest/gtest.h>

#include <functional>

#include "journal/journal_contents.h"
#include "journal/journal_lines.h"

namespace kalimbra {
namespace {

// The steps gather what JSON has to escape or encode: quotes, a backslash, markup, an accent, a
// newline, a tab and a character outside the BMP. The question with an empty answer has to come
// back as a question, not as a message.
TEST(JournalLinesTest, RecordComesBackFromItsLine) {
    const CalculationRecord record{
        .when = "2026-12-14T05:02:03+01:00",
        .id = "0f3a9c2b7d1e4856",
        .window = "Physique",
        .calculation = "Vitesse",
        .action = "computeSpeed",
        .steps = {DialogLine::ask("Comment s'appelle votre satellite ?", "",
                                  "Jean \"d'Arc\"\\ <b>é</b>"),
                  DialogLine::ask("Encore ?", "", ""), DialogLine::tell("ligne 1\nligne 2\t😀")},
        .outcome = std::nullopt};
    const QByteArray line = toJournalLine(record);
    // The journal is split into records at newlines, so the newline inside the last message has to
    // leave here escaped; a raw one would cut this record in two.
    EXPECT_FALSE(line.contains('\n'));
    EXPECT_EQ(fromJournalLine(line), record);
}

TEST(JournalLinesTest, UnknownFieldsAreIgnored) {
    // The record has no id, window or action, yet it is accepted with those three empty. The
    // unknown names sit at both levels, inside a step and beside the steps, and neither stops the
    // reading.
    const auto record = fromJournalLine(
        R"({"when":"w","calculation":"c","steps":[{"message":"m","colour":"red"}],"extra":[1]})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id, "");  // as in the lines written before calculations had one
    EXPECT_EQ(record->window, "");
    EXPECT_EQ(record->action, "");
    EXPECT_EQ(record->steps, std::vector<DialogLine>{DialogLine::tell("m")});
}

class NotARecord : public testing::TestWithParam<const char*> {};

TEST_P(NotARecord, IsRefused) {
    // The view is built from a plain C string and so ends at the first NUL; a case with a NUL
    // inside would be tested only up to it.
    EXPECT_FALSE(fromJournalLine(QByteArrayView(GetParam())));
}

// The first cases are not JSON objects at all, then comes one cut off before its closing brace,
// then objects with a required field missing or of the wrong type. The last shows that an id may
// be absent but not a number: optional fields are still checked when present.
INSTANTIATE_TEST_SUITE_P(
    Lines, NotARecord,
    testing::Values("", "{", "[]", "\"text\"", "\x89PNG\r\n\x1a",
                    R"({"when":"w","calculation":"c","steps":[{"message":"m"}])",
                    R"({"calculation":"c","steps":[]})",
                    R"({"when":1,"calculation":"c","steps":[]})",
                    R"({"when":"w","calculation":"c","steps":{}})",
                    R"({"when":"w","calculation":"c","steps":[{"question":"q"}]})",
                    R"({"when":"w","calculation":"c","steps":[{"question":"q","answer":2}]})",
                    R"({"when":"w","calculation":"c","steps":["m"]})",
                    R"({"when":"w","id":7,"calculation":"c","steps":[]})"));

// The bound cases rely on this shape: step 0 is the question and step 1 the message. Every field
// is far below its limit, so a case that changes one field is judged on that field alone.
CalculationRecord solved() {
    return {.when = "2026-12-14T05:02:03+01:00",
            .id = "0f3a9c2b7d1e4856",
            .window = "Math",
            .calculation = "aX + b = 0",
            .action = "solveFirstDegree",
            .steps = {DialogLine::ask("Saisissez la valeur de a", "", "2"),
                      DialogLine::tell("La solution cherchee est  x= 3")},
            .outcome = std::nullopt};
}

// Repeats whole strings, not bytes or characters: times(255, "é") is 510 bytes of UTF-8 but 255
// UTF-16 units. A count of zero gives an empty string.
std::string times(int count, std::string_view text) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

// One edit to a fresh solved() record, and whether the result is still within bounds. The name
// becomes part of the test's name, so it must be unique in the suite and hold only letters and
// digits.
struct BoundCase {
    const char* name;
    std::function<void(CalculationRecord&)> change;
    bool kept;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of BoundCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const BoundCase& tried, std::ostream* out) {
    *out << tried.name;
}

class Bounds : public testing::TestWithParam<BoundCase> {};

// The bounds hold alike for what is written and what is read back.
TEST_P(Bounds, HoldForWritingAndReading) {
    CalculationRecord record = solved();
    GetParam().change(record);
    EXPECT_EQ(withinJournalBounds(record), GetParam().kept);
    // The round trip has to reach the same verdict as the check in memory. If the two drifted
    // apart, a record could be accepted for writing and then be lost on reading.
    EXPECT_EQ(fromJournalLine(toJournalLine(record)).has_value(), GetParam().kept);
}

// Needs a record whose first step is a question. The limit the cases pin is 255 units: 255 "é"
// pass, while 128 "😀" make 256 units and fail, although they are fewer characters.
void setAnswer(CalculationRecord& record, std::string answer) {
    record.steps[0].answer = std::move(answer);
}

// An answer counts as the input dialog counts: in UTF-16 units, "é" one, "😀" two.
INSTANTIATE_TEST_SUITE_P(
    Fields, Bounds,
    testing::Values(
        BoundCase{"LongestAnswer", [](auto& r) { setAnswer(r, times(255, "é")); }, true},
        BoundCase{"AnswerOneTooLong", [](auto& r) { setAnswer(r, times(256, "a")); }, false},
        BoundCase{"AnswerOfSurrogatePairs", [](auto& r) { setAnswer(r, times(128, "😀")); }, false},
        BoundCase{"LongestQuestion", [](auto& r) { r.steps[0].text = times(2000, "é"); }, true},
        BoundCase{"QuestionOneTooLong", [](auto& r) { r.steps[0].text = times(2001, "a"); }, false},
        BoundCase{"LongestMessage", [](auto& r) { r.steps[1].text = times(8000, "a"); }, true},
        BoundCase{"MessageOneTooLong", [](auto& r) { r.steps[1].text = times(8001, "a"); }, false},
        BoundCase{"MostSteps", [](auto& r) { r.steps.resize(200, r.steps[1]); }, true},
        BoundCase{"OneStepTooMany", [](auto& r) { r.steps.resize(201, r.steps[1]); }, false},
        BoundCase{"LongestCaption", [](auto& r) { r.calculation = times(256, "a"); }, true},
        BoundCase{"CaptionOneTooLong", [](auto& r) { r.calculation = times(257, "a"); }, false},
        BoundCase{"IdTooLong", [](auto& r) { r.id = times(257, "0"); }, false},
        BoundCase{"WhenTooLong", [](auto& r) { r.when = times(257, "0"); }, false},
        BoundCase{"WindowTooLong", [](auto& r) { r.window = times(257, "M"); }, false},
        BoundCase{"ActionTooLong", [](auto& r) { r.action = times(257, "s"); }, false}),
    [](const auto& info) { return std::string{info.param.name}; });

// The record within, padded with a field the reader does not know to `length` bytes.
QByteArray paddedLine(std::size_t length) {
    QByteArray line = toJournalLine(solved());
    line.chop(1);  // the closing brace
    line += R"(,"padding":")";
    // The 2 leaves room for the closing quote and brace. With 300 bytes so far and a length of
    // 1000, 698 fillers are added, and 300 + 698 + 2 = 1000. The length must be at least the
    // current size plus 2, or no filler is added and the line comes out longer than asked.
    line += QByteArray(static_cast<qsizetype>(length) - line.size() - 2, 'x');
    return line + R"("})";
}

TEST(JournalLinesTest, ALineLongerThanAnyTheProgramWritesIsRefused) {
    // Both lines hold the same record and differ by one filler byte, so only the length can
    // explain the refusal. The limit itself is still accepted, and it counts bytes of the whole
    // line, unknown fields included.
    EXPECT_EQ(fromJournalLine(paddedLine(LONGEST_JOURNAL_LINE)), solved());
    EXPECT_FALSE(fromJournalLine(paddedLine(LONGEST_JOURNAL_LINE + 1)));
}

// Stands for a line written while the calculation was still running: same id, but only the first
// steps. The count must not exceed the steps there are, since resize would otherwise append
// default ones.
CalculationRecord partOf(const CalculationRecord& record, std::size_t steps) {
    CalculationRecord part = record;
    part.steps.resize(steps);
    return part;
}

TEST(JournalContentsTest, TheLastLineOfACalculationStandsWhereItsFirstWas) {
    const CalculationRecord first = solved();
    CalculationRecord second = solved();
    // Lines are joined by id, so the second calculation needs its own; with the first one's id the
    // two would become one record.
    second.id = "a000000000000002";
    second.calculation = "aX² + bX + c = 0";
    CalculationRecord old = solved();
    old.id.clear();
    // Five lines give four records. The whole first record comes fourth but takes the place of its
    // one-step line at the front, ahead of the second, which has no later line and stays partial.
    const QByteArray content = toJournalLine(partOf(first, 1)) + '\n' +
                               toJournalLine(partOf(second, 1)) + '\n' + toJournalLine(old) + '\n' +
                               toJournalLine(first) + '\n' + toJournalLine(old) + '\n';
    const JournalContents read = readJournalContents(content);
    EXPECT_FALSE(read.damaged);
    // Lines without an id each stand alone, even when alike.
    EXPECT_EQ(read.records, (std::vector<CalculationRecord>{first, partOf(second, 1), old, old}));
}

TEST(JournalContentsTest, KeepsTheNewestWithinTheCapacityAndTheByteBudget) {
    std::vector<CalculationRecord> records(JOURNAL_CAPACITY + 5, solved());
    // Distinct ids keep the records apart; with the id from solved() reading the content back
    // would merge them all into one.
    for (std::size_t i = 0; i < records.size(); ++i) records[i].id = std::to_string(i);
    const KeptJournal kept = keepNewest(records);
    ASSERT_EQ(kept.records.size(), JOURNAL_CAPACITY);
    // Five records too many means that ids 0 to 4 go and "5" becomes the oldest kept. The order
    // stays oldest first.
    EXPECT_EQ(kept.records.front().id, "5");
    EXPECT_EQ(kept.records.back().id, records.back().id);
    EXPECT_EQ(readJournalContents(kept.content).records, kept.records);

    // 8000 is the longest message the bounds allow, which makes the lines heavy enough for the
    // byte budget, rather than the capacity, to decide how many are kept.
    for (CalculationRecord& record : records) record.steps[1].text = times(8000, "a");
    const KeptJournal fitting = keepNewest(records);
    const auto bytes = static_cast<std::size_t>(fitting.content.size());
    EXPECT_LE(bytes, JOURNAL_BYTE_BUDGET);
    // Nothing that would still fit may be dropped. The front record has a one-digit id, so its
    // line is as short as any of them, and even that one must overrun the budget.
    EXPECT_GT(bytes + toJournalLine(records.front()).size(), JOURNAL_BYTE_BUDGET);
    EXPECT_EQ(fitting.records.back().id, records.back().id);
    EXPECT_EQ(readJournalContents(fitting.content).records, fitting.records);
}

}  // namespace
}  // namespace kalimbra
