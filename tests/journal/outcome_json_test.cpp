// An outcome survives its JSON, alone and inside a journal line, down to the last bit of its
// doubles; anything malformed is refused as an outcome and never costs the record around it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "every_outcome_kind.h"
#include "journal/journal_lines.h"
#include "journal/outcome_json.h"

namespace kalimbra {
namespace {

using testing_outcomes::everyKind;
using testing_outcomes::KindCase;
using testing_outcomes::ratio;
using testing_outcomes::reading;

// The fixture holds no state; what varies is the KindCase parameter. Its name serves twice, as the
// kind text expected in the JSON and as the suffix of the test name, so it must be unique and made
// of letters, digits or underscores, as GoogleTest requires.
class EveryKind : public testing::TestWithParam<KindCase> {};

TEST_P(EveryKind, ComesBackFromItsJson) {
    const Outcome& outcome = GetParam().outcome;
    const QJsonObject json = outcomeToJson(outcome);
    EXPECT_EQ(json.value(QLatin1StringView("kind")).toString().toStdString(), GetParam().name);
    // Pinned on purpose: the cases VersionTwo and VersionAsText below show the reader refusing the
    // number 2 and the text "1". A missing or non-numeric version gives 0 from toInt and fails
    // here as well.
    EXPECT_EQ(json.value(QLatin1StringView("version")).toInt(), 1);
    // The reader returns an optional, and an empty one never equals an outcome, so a refusal fails
    // here just as a changed field does.
    EXPECT_EQ(outcomeFromJson(json), outcome);
}

TEST_P(EveryKind, ComesBackFromAJournalLine) {
    // The text fields all hold different values, so two of them swapped on the way through the
    // line would break the equality below.
    const CalculationRecord record{.when = "2026-12-14T05:02:03+01:00",
                                   .id = "0f3a9c2b7d1e4856",
                                   .window = "Math",
                                   .calculation = "c",
                                   .action = "a",
                                   .steps = {DialogLine::tell("m")},
                                   .outcome = GetParam().outcome};
    EXPECT_EQ(fromJournalLine(toJournalLine(record)), record);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, testing::ValuesIn(everyKind()),
                         [](const auto& info) { return std::string{info.param.name}; });

// Each number strains the text form in its own way: 0.1 and 1/3 have no finite binary expansion,
// 5e-324 is the smallest subnormal, 1.7976931348623157e308 the largest finite double, -0.0 has a
// sign that is easily lost, and -2.5e-310 is a negative subnormal.
TEST(OutcomeJsonTest, DoublesComeBackBitForBit) {
    for (const double number : {0.1, 1.0 / 3, 5e-324, 1.7976931348623157e308, -0.0, -2.5e-310}) {
        Outcome outcome{Ending::Answered, 0, FirstDegreeOutcome{}};
        std::get<FirstDegreeOutcome>(outcome.found).shownX = number;
        const auto back = outcomeFromJson(outcomeToJson(outcome));
        ASSERT_TRUE(back) << number;
        const std::optional<double> shown = std::get<FirstDegreeOutcome>(back->found).shownX;
        ASSERT_TRUE(shown);
        // The bits are compared because == is too lenient: -0.0 == 0.0 holds, although the first
        // has its top bit set and the second has no bit set.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*shown), std::bit_cast<std::uint64_t>(number))
            << number;
    }
}

// JSON has no numbers beyond the finite ones: such an outcome stays out of the journal line.
TEST(OutcomeJsonTest, AnOutcomeWithANumberThatIsNotFiniteIsNotKept) {
    // Both constants are static so that the lambdas below can use them without a capture.
    static constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    static constexpr double INFINITE = std::numeric_limits<double>::infinity();
    // One change for each place where a satellite outcome holds a double: a result, a constant and
    // the reading of an input. The negative infinity makes sure that the sign does not matter.
    const std::vector<std::function<void(SatelliteOutcome&)>> changes{
        [](SatelliteOutcome& found) { found.results[0].value = NOT_A_NUMBER; },
        [](SatelliteOutcome& found) { found.constants[1].value = -INFINITE; },
        [](SatelliteOutcome& found) { found.inputs[0].reading.used = INFINITE; },
    };
    for (const auto& change : changes) {
        // Built anew for each change, so that one bad number is never tried together with the one
        // before it.
        Outcome outcome{Ending::Answered, 0,
                        SatelliteOutcome{SatelliteOutcome::Quantity::Speed,
                                         {{"h", "km", reading("7000", "7000", 7000)}},
                                         {{"G", "", 6.67e-11}, {"M", "kg", 5.97e24}},
                                         {{"v", "m/s", 7903.3}},
                                         "Sat"}};
        // The outcome is within bounds before the change, which ties the refusals below to the one
        // number replaced.
        ASSERT_TRUE(outcomeWithinBounds(outcome));
        change(std::get<SatelliteOutcome>(outcome.found));
        EXPECT_FALSE(outcomeWithinBounds(outcome));
        // The writer can still be called on such an outcome, but what it produces does not read
        // back. The bounds check and the reader have to agree, or a line could hold an outcome
        // that nobody can read.
        EXPECT_FALSE(outcomeFromJson(outcomeToJson(outcome)));
        CalculationRecord record;
        record.when = "w";
        record.calculation = "c";
        record.outcome = outcome;
        const auto back = fromJournalLine(toJournalLine(record));
        ASSERT_TRUE(back);
        EXPECT_FALSE(back->outcome);
    }
}

// ---- Malformed outcomes: each a change to a good one.

QJsonObject goodJson(const char* kind) {
    for (const KindCase& tried : everyKind())
        if (std::string_view{tried.name} == kind) return outcomeToJson(tried.outcome);
    // ADD_FAILURE and not FAIL, because FAIL returns without a value and cannot be used in a
    // function that returns one.
    ADD_FAILURE() << kind;
    return {};
}

// `object[key]` replaced by what `change` makes of it.
void edit(QJsonObject& object, const char* key, const std::function<void(QJsonValue&)>& change) {
    // Qt hands out a copy of the value, so a change reaches the object only through the insert
    // below. An absent key arrives as an undefined value, and inserting an undefined value removes
    // the key.
    QJsonValue value = object.value(QLatin1StringView(key));
    change(value);
    object.insert(QLatin1StringView(key), value);
}

// The same edit one level down, for use inside the change given to edit: the two together reach
// o["a"]["typed"], for instance. A value that is not an object is taken as an empty one and
// becomes an object with this single key.
void editObject(QJsonValue& value, const char* key,
                const std::function<void(QJsonValue&)>& change) {
    QJsonObject object = value.toObject();
    edit(object, key, change);
    value = object;
}

// The item is taken as one value even when it is an array, so calls nest: repeated(7, repeated(8,
// "1")) is seven rows of eight entries. A count of zero gives an empty array.
QJsonValue repeated(int count, const QJsonValue& item) {
    QJsonArray array;
    for (int i = 0; i < count; ++i) array.append(item);
    return array;
}

// The kind must be one of the names in everyKind(), and the change is applied to a fresh copy of
// that kind's JSON. The name becomes part of the test name, so it has to be unique and
// alphanumeric.
struct MalformedCase {
    const char* name;
    const char* kind;
    std::function<void(QJsonObject&)> change;
};

// GoogleTest finds this by argument lookup and prints the name in its reports; without it the
// struct would appear as raw bytes.
void PrintTo(const MalformedCase& tried, std::ostream* out) {
    *out << tried.name;
}

void setKey(QJsonObject& object, const char* key, const QJsonValue& value) {
    object.insert(QLatin1StringView(key), value);
}

// One digit past the bound and otherwise a plain number without a leading zero, so its length is
// the only ground for refusal. The parentheses matter: braces would make a string of the two
// listed characters.
const std::string TOO_MANY_DIGITS(MOST_DIGITS + 1, '7');

// A system read whole, but of one unknown more than any calculation solves.
void sevenUnknowns(QJsonObject& object) {
    // The other fields follow the count of seven so that none of them contradicts it: seven
    // equations of eight parts, and seven rows of eight entries, one per unknown plus the
    // constant. Six unknowns are within bounds, as a later test shows.
    setKey(object, "unknowns", 7);
    setKey(object, "typedEquations", repeated(7, "1;1;1;1;1;1;1;1"));
    setKey(object, "matrix", repeated(7, repeated(8, "1")));
    // All rows are equal, so both ranks really are 1; the system is then underdetermined and its
    // solution is left empty.
    setKey(object, "rank", 1);
    setKey(object, "augmentedRank", 1);
    setKey(object, "solution", QJsonArray{});
}

std::vector<MalformedCase> malformedCases() {
    // These helpers build a change that replaces one part of the reading "a". The returned lambda
    // keeps its own copy of the new value because it runs long after the helper has returned; the
    // inner ones may capture by reference, since edit calls them before it returns.
    const auto typedA = [](const QJsonValue& typed) {
        return [typed](QJsonObject& o) {
            edit(o, "a",
                 [&](QJsonValue& a) { editObject(a, "typed", [&](QJsonValue& t) { t = typed; }); });
        };
    };
    const auto exactA = [](const QJsonValue& exact) {
        return [exact](QJsonObject& o) {
            edit(o, "a",
                 [&](QJsonValue& a) { editObject(a, "exact", [&](QJsonValue& t) { t = exact; }); });
        };
    };
    const auto usedA = [](const QJsonValue& used) {
        return [used](QJsonObject& o) {
            edit(o, "a",
                 [&](QJsonValue& a) { editObject(a, "used", [&](QJsonValue& t) { t = used; }); });
        };
    };
    const auto matrix = [](const QJsonValue& rows) {
        return [rows](QJsonObject& o) { setKey(o, "matrix", rows); };
    };
    // Three entries fit a system of two unknowns: two coefficients and the constant. The matrix
    // cases reuse this row so that only the number of rows, or the one row beside it, is wrong.
    const QJsonArray goodRow{"1", "2", "3"};
    // Some texts are refused for their spelling, not their value: "2.50" and "2.5e+0" both equal
    // 2.5, yet a double is read only in its shortest text. In a fraction the sign belongs to the
    // numerator, so "5/-2" is refused.
    return {
        {"NotAnObject", "firstDegree", [](QJsonObject& o) { o = {}; }},
        {"NoVersion", "firstDegree",
         [](QJsonObject& o) { o.remove(QLatin1StringView("version")); }},
        {"VersionTwo", "firstDegree", [](QJsonObject& o) { setKey(o, "version", 2); }},
        {"VersionAsText", "firstDegree", [](QJsonObject& o) { setKey(o, "version", "1"); }},
        {"UnknownKind", "firstDegree", [](QJsonObject& o) { setKey(o, "kind", "cubic"); }},
        {"KindOfAnotherShape", "firstDegree",
         [](QJsonObject& o) { setKey(o, "kind", "secondDegree"); }},
        {"UnknownEnding", "firstDegree", [](QJsonObject& o) { setKey(o, "ending", "maybe"); }},
        {"QuestionZero", "firstDegree", [](QJsonObject& o) { setKey(o, "question", 0); }},
        {"QuestionNegative", "firstDegree", [](QJsonObject& o) { setKey(o, "question", -1); }},
        {"QuestionHalf", "firstDegree", [](QJsonObject& o) { setKey(o, "question", 1.5); }},
        {"QuestionHuge", "firstDegree", [](QJsonObject& o) { setKey(o, "question", 1e10); }},
        {"ReadingNotAnObject", "firstDegree", [](QJsonObject& o) { setKey(o, "a", "2,5"); }},
        {"TypedNotAText", "firstDegree", typedA(25)},
        {"TypedTooLong", "firstDegree", typedA(QString(256, QLatin1Char('1')))},
        {"ExactNotARational", "firstDegree", exactA("2.5")},
        {"ExactOverZero", "firstDegree", exactA("1/0")},
        {"ExactWithBlank", "firstDegree", exactA(" 5/2")},
        {"ExactSignedDenominator", "firstDegree", exactA("5/-2")},
        {"ExactTooManyDigits", "firstDegree",
         exactA(QString::fromStdString(TOO_MANY_DIGITS + "/2"))},
        {"UsedAsJsonNumber", "firstDegree", usedA(2.5)},
        {"UsedBeyondDoubles", "firstDegree", usedA("1e999")},
        {"UsedInfinite", "firstDegree", usedA("inf")},
        {"UsedInfinitySpelledOut", "firstDegree", usedA("infinity")},
        {"UsedNotANumber", "firstDegree", usedA("nan")},
        {"UsedWithTrailingText", "firstDegree", usedA("2.5x")},
        {"UsedEmpty", "firstDegree", usedA("")},
        {"UsedNotInItsShortestText", "firstDegree", usedA("2.50")},
        {"UsedWithAPlusInTheExponent", "firstDegree", usedA("2.5e+0")},
        {"ShownXNotANumber", "firstDegree", [](QJsonObject& o) { setKey(o, "shownX", true); }},
        {"MissingField", "firstDegree", [](QJsonObject& o) { o.remove(QLatin1StringView("b")); }},
        {"SevenUnknowns", "linearSystem", sevenUnknowns},
        {"NegativeUnknowns", "linearSystem", [](QJsonObject& o) { setKey(o, "unknowns", -1); }},
        {"MoreRowsThanUnknowns", "linearSystem", matrix(repeated(3, goodRow))},
        {"RowTooShort", "linearSystem", matrix(QJsonArray{goodRow, QJsonArray{"1", "2"}})},
        {"RowTooLong", "linearSystem", matrix(QJsonArray{goodRow, QJsonArray{"1", "2", "3", "4"}})},
        {"RowNotAnArray", "linearSystem", matrix(QJsonArray{goodRow, "1;2;3"})},
        {"RankBeyondUnknowns", "linearSystem", [](QJsonObject& o) { setKey(o, "rank", 3); }},
        {"MoreEquationsThanUnknowns", "linearSystem",
         [](QJsonObject& o) { setKey(o, "typedEquations", repeated(3, "1;2;3")); }},
        {"MoreValuesThanUnknowns", "linearSystem",
         [](QJsonObject& o) {
             setKey(o, "solution",
                    repeated(
                        3, QJsonObject{{"exact", "1"}, {"shown", "1"}, {"fractionShown", false}}));
         }},
        {"ThreeRoots", "secondDegree",
         [](QJsonObject& o) {
             edit(o, "roots", [](QJsonValue& roots) {
                 editObject(roots, "computed", [](QJsonValue& computed) {
                     // The first computed root is copied three times, so each entry is one the
                     // reader has already accepted and only their number is too high for a
                     // quadratic.
                     computed = repeated(3, computed.toArray().at(0));
                 });
             });
         }},
        {"RootsRealAsText", "secondDegree",
         [](QJsonObject& o) {
             edit(o, "roots", [](QJsonValue& roots) {
                 editObject(roots, "real", [](QJsonValue& real) { real = "true"; });
             });
         }},
        {"RadicandNotDigits", "modulusArgument",
         [](QJsonObject& o) {
             edit(o, "exactModulus", [](QJsonValue& modulus) {
                 editObject(modulus, "radicand", [](QJsonValue& radicand) { radicand = "-2"; });
             });
         }},
        {"RadicandTooManyDigits", "modulusArgument",
         [](QJsonObject& o) {
             edit(o, "exactModulus", [](QJsonValue& modulus) {
                 editObject(modulus, "radicand", [](QJsonValue& radicand) {
                     radicand = QString::fromStdString(TOO_MANY_DIGITS);
                 });
             });
         }},
        {"RadicalWithAZeroInFrontOfItsRoot", "modulusArgument",
         [](QJsonObject& o) {
             // Zero times a root is just zero, so a zero coefficient is accepted only where there
             // is no root beside it.
             edit(o, "exactModulus", [](QJsonValue& modulus) {
                 editObject(modulus, "coefficient", [](QJsonValue& zero) { zero = "0"; });
             });
         }},
        {"RadicalWithARootOfOne", "modulusArgument",
         [](QJsonObject& o) {
             // The root of 1 is 1 and adds nothing to the coefficient, so this would be a second
             // way to write a plain number.
             edit(o, "exactModulus", [](QJsonValue& modulus) {
                 editObject(modulus, "radicand", [](QJsonValue& one) { one = "1"; });
             });
         }},
        {"UnknownOperation", "complexOperation",
         [](QJsonObject& o) { setKey(o, "operation", "power"); }},
        {"WholePartBeyond16Bits", "complexOperation",
         [](QJsonObject& o) { setKey(o, "shownReal", 32768); }},
        {"UnknownQuantity", "satellite", [](QJsonObject& o) { setKey(o, "quantity", "mass"); }},
        {"NineResults", "satellite",
         [](QJsonObject& o) {
             setKey(o, "results",
                    repeated(9, QJsonObject{{"name", "v"}, {"unit", "m/s"}, {"value", "1"}}));
         }},
        {"MeasureNameTooLong", "satellite",
         [](QJsonObject& o) {
             // An empty unit is within bounds, as for G in the satellite outcome above, which
             // leaves the name of 257 characters as the reason for the refusal.
             setKey(o, "constants",
                    QJsonArray{QJsonObject{
                        {"name", QString(257, QLatin1Char('G'))}, {"unit", ""}, {"value", "1"}}});
         }},
        {"FiveCoefficients", "combustion",
         [](QJsonObject& o) { setKey(o, "coefficients", repeated(5, "1")); }},
        {"UnknownFuel", "combustion", [](QJsonObject& o) { setKey(o, "fuel", "wood"); }},
        {"UnknownMatch", "elementLookup", [](QJsonObject& o) { setKey(o, "match", "both"); }},
        {"AtomicNumberNegative", "elementLookup",
         [](QJsonObject& o) { setKey(o, "atomicNumber", -1); }},
        {"MassNotAText", "elementLookup", [](QJsonObject& o) { setKey(o, "mass", 22.9886); }},
    };
}

class Malformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(Malformed, IsNoOutcomeButTheRecordStays) {
    QJsonObject json = goodJson(GetParam().kind);
    // Checked before the change: if the starting JSON were already refused, the refusal after it
    // would prove nothing.
    ASSERT_TRUE(outcomeFromJson(json));
    GetParam().change(json);
    EXPECT_FALSE(outcomeFromJson(json));

    // Inside a journal line: the record is read, without an outcome.
    QJsonObject line{{"when", "w"}, {"calculation", "c"}, {"steps", QJsonArray{}}};
    // The line is put together by hand because toJournalLine takes a record with a real Outcome,
    // which cannot hold malformed JSON.
    line.insert(QLatin1StringView("outcome"), json);
    // The compact form has no line breaks, so the record stays on a single line.
    const auto record = fromJournalLine(QJsonDocument(line).toJson(QJsonDocument::Compact));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->calculation, "c");
    EXPECT_FALSE(record->outcome);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Malformed, testing::ValuesIn(malformedCases()),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST(OutcomeJsonTest, AnOutcomeThatIsNotAnObjectLeavesTheRecordWithout) {
    // Null, an array and a text each stand where an object belongs. The cases above change the
    // content of an object and never replace the object itself.
    for (const char* line : {R"({"when":"w","calculation":"c","steps":[],"outcome":null})",
                             R"({"when":"w","calculation":"c","steps":[],"outcome":[1]})",
                             R"({"when":"w","calculation":"c","steps":[],"outcome":"x"})"}) {
        const auto record = fromJournalLine(QByteArrayView(line));
        ASSERT_TRUE(record) << line;
        EXPECT_FALSE(record->outcome) << line;
    }
}

TEST(OutcomeJsonTest, UnknownKeysAreIgnored) {
    QJsonObject json = goodJson("elementLookup");
    json.insert(QLatin1StringView("colour"), "red");
    // "steps" is a key of the surrounding journal line; inside the outcome it means nothing and
    // must not be taken for the record's steps.
    json.insert(QLatin1StringView("steps"), QJsonArray{1, 2});
    EXPECT_EQ(outcomeFromJson(json), outcomeFromJson(goodJson("elementLookup")));
    // Needed beside the equality above, since two refusals are both empty optionals and would
    // compare equal.
    EXPECT_TRUE(outcomeFromJson(json));
}

// Outcomes kept before the molar mass was kept read on, without it.
TEST(OutcomeJsonTest, AnElementFoundWithoutItsMassReadsWithNone) {
    QJsonObject json = goodJson("elementLookup");
    // The mass may be absent, unlike the field "b" removed in the case MissingField, but when
    // present it must be a text, as MassNotAText shows.
    json.remove(QLatin1StringView("mass"));
    const std::optional<Outcome> back = outcomeFromJson(json);
    ASSERT_TRUE(back);
    const auto& found = std::get<ElementLookupOutcome>(back->found);
    EXPECT_EQ(found.mass, "");
    EXPECT_EQ(found.name, "Sodium");
}

// What the reader would refuse is not written: the record goes without its outcome.
TEST(OutcomeJsonTest, AnOutcomeBeyondTheBoundsIsLeftOutOfTheLine) {
    Outcome tooManyDigits{Ending::Answered, 0, FirstDegreeOutcome{}};
    std::get<FirstDegreeOutcome>(tooManyDigits.found).exactX = Rational{TOO_MANY_DIGITS, "1"};
    EXPECT_FALSE(outcomeWithinBounds(tooManyDigits));

    // Each number within its bounds, all of them together longer than a line.
    const std::string mostDigits(MOST_DIGITS, '9');
    LinearSystemOutcome system;
    system.unknowns = 6;
    // Six rows of seven fractions make 42 fractions, or 84 numbers of MOST_DIGITS digits each. The
    // bounds look at numbers and counts one by one and accept this; the length of the whole line
    // is a separate limit that toJournalLine has to keep.
    system.matrix.assign(6, std::vector<Rational>(7, Rational{mostDigits, mostDigits}));
    const Outcome tooLongForALine{Ending::Answered, 0, system};
    EXPECT_TRUE(outcomeWithinBounds(tooLongForALine));

    for (const Outcome& outcome : {tooManyDigits, tooLongForALine}) {
        CalculationRecord record;
        record.when = "w";
        record.calculation = "c";
        record.steps = {DialogLine::tell("m")};
        record.outcome = outcome;
        const QByteArray line = toJournalLine(record);
        EXPECT_LE(static_cast<std::size_t>(line.size()), LONGEST_JOURNAL_LINE);
        const auto back = fromJournalLine(line);
        ASSERT_TRUE(back);
        // Only the outcome is given up to keep the line short enough; the steps come back
        // unchanged.
        EXPECT_EQ(back->steps, record.steps);
        EXPECT_FALSE(back->outcome);
    }
}

TEST(OutcomeJsonTest, TheLongestNumbersAreKept) {
    const std::string mostDigits(MOST_DIGITS, '9');
    Outcome outcome{Ending::Answered, 0, FirstDegreeOutcome{}};
    // The minus sign does not count as a digit, so the numerator may be one character longer than
    // the bound. The fraction equals -1 but comes back as written: the reader does not reduce it
    // to lowest terms.
    std::get<FirstDegreeOutcome>(outcome.found).exactX = Rational{"-" + mostDigits, mostDigits};
    EXPECT_EQ(outcomeFromJson(outcomeToJson(outcome)), outcome);
}

}  // namespace
}  // namespace kalimbra
