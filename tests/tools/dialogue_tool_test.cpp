// The dialogue tool's contract: JSON lines out, exit codes, locales, end of input.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "journal/outcome_json.h"
#include "working/working.h"

namespace {

// The exit code is -1 when the command did not end by exiting, for instance when a signal stopped
// it.
struct ToolRun {
    int exitCode;
    std::string out;
};

// Runs the tool with `input` on standard input, in `environment`; standard error is dropped
// unless `errorRedirection` says otherwise.
ToolRun runTool(const std::string& arguments, const std::string& input,
                const std::string& environment = "",
                const std::string& errorRedirection = "2>/dev/null") {
    // ctest runs the cases in parallel: each gets its own input file.
    std::string testName = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The name of a parameterised test holds a slash, which would be taken for a directory:
    // "EndsWithTheExpectedMessage/LinearSystem" becomes "EndsWithTheExpectedMessage_LinearSystem".
    // Several runs within one test reuse the same file, one after the other.
    std::replace(testName.begin(), testName.end(), '/', '_');
    const std::string inputPath = testing::TempDir() + "dialogue_input_" + testName + ".txt";
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // command starts. Binary mode keeps line breaks such as "\r\n" as the test wrote them.
    std::ofstream(inputPath, std::ios::binary) << input;
    // A shell reads this line: `environment` holds assignments put before the command, `arguments`
    // is split at its blanks, and the redirection of standard error comes last.
    const std::string command = environment + " " + std::string{KALIMBRA_DIALOGUE_TOOL} + " " +
                                arguments + " < " + inputPath + " " + errorRedirection;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (std::size_t count = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, count);
    // pclose waits for the command and returns its wait status, from which the exit code has to be
    // extracted. It comes after the loop has read the output to its end.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// One answer ends in "\r\n" and the other in "\n"; neither ending may show up in the answers
// printed. 3x + 1 = 0 gives -1/3, written with the French comma.
TEST(DialogueTool, RunsTheFirstDegreeSolverInFrench) {
    const ToolRun run = runTool("--locale fr_FR solveFirstDegree", "3\r\n1\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "{\"ask\": \"Saisissez la valeur de a\", \"title\": \"0\", \"answer\": \"3\"}\n"
              "{\"ask\": \"Saisissez la valeur de b\", \"title\": \"0\", \"answer\": \"1\"}\n"
              "{\"tell\": \"La solution cherchee est  x= -0,333333333333333\"}\n");
}

// The last answer has no line break and must still be read. For 0.5x² - x - 4 the discriminant is
// 1 + 8 = 9, so the roots are (1 - 3) / 1 = -2 and (1 + 3) / 1 = 4.
TEST(DialogueTool, ReadsTheSeparatorOfTheLocale) {
    const ToolRun run = runTool("--locale en_US solveSecondDegree", "0.5\n-1\n-4");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "{\"ask\": \"Saisissez la valeur de a\", \"title\": \"\", \"answer\": \"0.5\"}\n"
              "{\"ask\": \"Saisissez la valeur de b\", \"title\": \"\", \"answer\": \"-1\"}\n"
              "{\"ask\": \"Saisissez la valeur de c\", \"title\": \"\", \"answer\": \"-4\"}\n"
              "{\"tell\": \"Les solution de votre equations sont X1= -2et X2= 4\"}\n");
}

// The empty answer to the first question ends the calculation with its message, before b is asked
// for. That is a normal dialogue, so the exit code is still 0.
TEST(DialogueTool, EndOfInputAnswersEmpty) {
    const ToolRun run = runTool("--locale fr_FR solveFirstDegree", "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "{\"ask\": \"Saisissez la valeur de a\", \"title\": \"0\", \"answer\": \"\"}\n"
              "{\"tell\": \"Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un "
              "chiffre !\"}\n");
}

// Only the line break is taken off an answer: the blanks and the tab appear in the printed
// dialogue, the tab as the JSON escape \t. The numbers are read despite them: 2x - 6 = 0 gives 3.
TEST(DialogueTool, KeepsBlanksOfAnAnswer) {
    const ToolRun run = runTool("--locale fr_FR solveFirstDegree", " 2 \n\t-6\n");
    EXPECT_NE(run.out.find("\"answer\": \" 2 \""), std::string::npos);
    EXPECT_NE(run.out.find("\"answer\": \"\\t-6\""), std::string::npos);
    EXPECT_NE(run.out.find("x= 3\"}"), std::string::npos);
}

// Compared as sets, so the order of the listing is free. A calculation added to the tool, removed
// or renamed needs the same change here.
TEST(DialogueTool, ListsEveryCalculationByItsName) {
    const ToolRun run = runTool("--list", "");
    EXPECT_EQ(run.exitCode, 0);
    std::set<std::string> listed;
    std::istringstream lines{run.out};
    for (std::string name; std::getline(lines, name);) listed.insert(name);
    const std::set<std::string> expected{"solveFirstDegree",
                                         "solveSecondDegree",
                                         "solveSystem2",
                                         "solveSystem3",
                                         "solveSystem4",
                                         "solveSystem5",
                                         "solveSystem6",
                                         "solveSumProduct",
                                         "addComplex",
                                         "multiplyComplex",
                                         "divideComplex",
                                         "modulusAndArgument",
                                         "computeSpeed",
                                         "computeAltitude",
                                         "computePeriod",
                                         "computeEnergies",
                                         "computeAcceleration",
                                         "lookUpElement",
                                         "balanceHydrocarbonCombustion",
                                         "balanceAlcoholCombustion"};
    EXPECT_EQ(listed, expected);
}

// One calculation of each subject, through the tool, in the English number format.
struct SubjectCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* action;
    // The whole standard input, with its line breaks.
    const char* answers;
    // The last line of the output without its line break. In the raw strings below, \n is the two
    // characters of the JSON escape.
    const char* lastLine;
};

void PrintTo(const SubjectCase& subject, std::ostream* out) {
    *out << subject.name;
}

class DialogueToolSubject : public testing::TestWithParam<SubjectCase> {};

TEST_P(DialogueToolSubject, EndsWithTheExpectedMessage) {
    const ToolRun run =
        runTool(std::string{"--locale en_US "} + GetParam().action, GetParam().answers);
    EXPECT_EQ(run.exitCode, 0);
    // The search starts before the final line break and so finds the one that ends the line
    // before. In "a\nb\n", of size 4, it starts at index 2, finds index 1 and gives 2, the start
    // of "b". With a single line nothing is found, and npos + 1 wraps to 0, the start of the
    // output.
    const std::size_t lastLineStart = run.out.rfind('\n', run.out.size() - 2) + 1;
    EXPECT_EQ(run.out.substr(lastLineStart), std::string{GetParam().lastLine} + "\n");
}

// The system writes one equation with semicolons and the other with blanks, so both separators are
// covered. Its determinant is -0.01 - 0.06 = -0.07, hence x = -0.05 / -0.07 = 5/7 and y = -0.08 /
// -0.07 = 8/7. The product (1 + 2i)(3 + 4i) is 3 - 8 + i(4 + 6). The atomic mass is expected with
// a comma even under en_US.
INSTANTIATE_TEST_SUITE_P(
    Subjects, DialogueToolSubject,
    testing::Values(
        SubjectCase{
            "LinearSystem", "solveSystem2", "0.1;0.2;0.3\n0.3 -0.1 0.1\n",
            R"json({"tell": "La solution du systeme est :\nx= 0.714285714285714 (5/7)\ny= 1.14285714285714 (8/7)"})json"},
        SubjectCase{
            "ComplexProduct", "multiplyComplex", "1\n2\n3\n4\n",
            R"json({"tell": "Le produit de vos deux nombres complexes est Z=z1 x z2 = -5 + i(10)"})json"},
        SubjectCase{
            "SatelliteAltitude", "computeAltitude", "3000\nSat\n",
            R"json({"tell": "Le satellite Sat est a 38066.6666666667Km de la terre."})json"},
        SubjectCase{
            "ElementLookup", "lookUpElement", "Na\n",
            R"json({"tell": "Sodium, masse atomique 22,9886 , Numeroro atomique 11"})json"}),
    [](const auto& info) { return std::string{info.param.name}; });

// LC_ALL and LC_NUMERIC would take precedence over LANG, so both are emptied, which counts as
// unset. 4x + 1 = 0 gives -0.25, and the comma shows that the French locale was followed.
TEST(DialogueTool, FollowsTheUserLocaleByDefault) {
    const ToolRun run =
        runTool("solveFirstDegree", "4\n1\n", "LANG=fr_FR.UTF-8 LC_ALL= LC_NUMERIC=");
    EXPECT_NE(run.out.find("x= -0,25\"}"), std::string::npos) << run.out;
}

// Every usage error gives exit code 2. --list is to be refused together with an action, --outcome,
// --working, an unknown option or an unknown locale, and a missing action or locale name is an
// error too.
TEST(DialogueTool, RejectsUnknownActionLocaleAndOption) {
    EXPECT_EQ(runTool("solveEverything", "").exitCode, 2);
    EXPECT_EQ(runTool("--locale xx_YY solveFirstDegree", "").exitCode, 2);
    EXPECT_EQ(runTool("--verbose solveFirstDegree", "").exitCode, 2);
    EXPECT_EQ(runTool("", "").exitCode, 2);
    EXPECT_EQ(runTool("--locale", "").exitCode, 2);
    EXPECT_EQ(runTool("--list --verbose", "").exitCode, 2);
    EXPECT_EQ(runTool("--list --locale xx_YY", "").exitCode, 2);
    EXPECT_EQ(runTool("--list solveFirstDegree", "").exitCode, 2);
    EXPECT_EQ(runTool("--list --outcome", "").exitCode, 2);
    EXPECT_EQ(runTool("--list --working", "").exitCode, 2);
}

TEST(DialogueTool, ExplainsAUsageErrorInOneLine) {
    // Standard error is sent into the output that is read back, so the equality also shows that
    // nothing else was printed on either stream.
    const ToolRun run = runTool("solveEverything", "", "", "2>&1");
    EXPECT_EQ(run.out, "kalimbra-dialogue: unknown action solveEverything\n");
}

// With --outcome, the dialogue as without it, then what the calculation stated it found.
struct OutcomeCase {
    const char* action;
    // One text per question, without line breaks; `lines` adds them.
    std::vector<std::string> answers;
    const char* kind;
    const char* ending;
    /// The fields whose reading was typed as the answers, in order.
    std::vector<const char*> readings;
};

void PrintTo(const OutcomeCase& tried, std::ostream* out) {
    *out << tried.action;
    for (const std::string& answer : tried.answers) *out << " " << answer;
}

// Ends every answer with a line break, the last one included: {"3", "1"} becomes "3\n1\n".
std::string lines(const std::vector<std::string>& answers) {
    std::string input;
    for (const std::string& answer : answers) input += answer + "\n";
    return input;
}

// The outcome line of a run with --outcome after the very lines of the run without it.
QJsonValue outcomeAfterTheDialogue(const std::string& action, const std::string& input) {
    // The run without --outcome is the reference: what the other run prints beyond it must be the
    // outcome line.
    const ToolRun plain = runTool("--locale fr_FR " + action, input);
    const ToolRun run = runTool("--locale fr_FR --outcome " + action, input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.substr(0, plain.out.size()), plain.out);
    // substr throws when it starts past the end. If the run printed less than the reference, the
    // minimum makes `last` empty and the expectations below fail with a message instead.
    const std::string last = run.out.substr(std::min(plain.out.size(), run.out.size()));
    // EXPECT is used throughout because the ASSERT macros return without a value, which a function
    // that returns one does not allow.
    EXPECT_TRUE(last.starts_with("{\"outcome\": ")) << last;
    EXPECT_TRUE(last.ends_with("}\n")) << last;
    EXPECT_EQ(std::count(last.begin(), last.end(), '\n'), 1) << last;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(last), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << last;
    EXPECT_EQ(document.object().keys(), QStringList{QStringLiteral("outcome")}) << last;
    // The value is undefined when the key is absent, so callers assert that it is an object before
    // they look into it.
    return document.object().value(QLatin1StringView("outcome"));
}

// A missing key or a value that is not a text reads as the empty text, so a field that was not
// printed shows up as a plain mismatch.
std::string textAt(const QJsonObject& object, const char* key) {
    return object.value(QLatin1StringView(key)).toString().toStdString();
}

class OutcomeOption : public testing::TestWithParam<OutcomeCase> {};

// Every calculation states its outcome: it reads back and holds what was asked and typed.
TEST_P(OutcomeOption, PrintsTheOutcomeAfterTheDialogue) {
    const OutcomeCase& tried = GetParam();
    const QJsonValue outcome = outcomeAfterTheDialogue(tried.action, lines(tried.answers));
    ASSERT_TRUE(outcome.isObject());
    // The printed form must be accepted by the reader of outcomes, not merely be valid JSON.
    EXPECT_TRUE(kalimbra::outcomeFromJson(outcome));
    const QJsonObject object = outcome.toObject();
    EXPECT_EQ(textAt(object, "kind"), tried.kind);
    EXPECT_EQ(textAt(object, "ending"), tried.ending);
    // Readings and answers are matched by position. There may be fewer readings than answers: with
    // "abc" and "1", only "a" is listed, since the calculation ends at the bad number. More
    // readings than answers would make at() throw.
    for (std::size_t i = 0; i < tried.readings.size(); ++i)
        EXPECT_EQ(textAt(object.value(QLatin1StringView(tried.readings[i])).toObject(), "typed"),
                  tried.answers.at(i))
            << tried.readings[i];
    // Without the string_view, == would compare the addresses of two character arrays and not
    // their text. An answer to a system is a whole equation, so the equations are compared with
    // the answers as one list.
    if (std::string_view{tried.kind} == "linearSystem") {
        std::vector<std::string> typed;
        for (const QJsonValue& equation :
             object.value(QLatin1StringView("typedEquations")).toArray())
            typed.push_back(equation.toString().toStdString());
        EXPECT_EQ(typed, tried.answers);
    }
    if (std::string_view{tried.kind} == "elementLookup") {
        EXPECT_EQ(textAt(object, "typed"), tried.answers.at(0));
    }
    // The inputs of a satellite or a combustion, each as one of the answers typed.
    for (const QJsonValue& input : object.value(QLatin1StringView("inputs")).toArray()) {
        // Only membership is checked, not which answer belongs to which input. For kinds without
        // an "inputs" field the array is empty and the loop does nothing.
        const std::string typed =
            textAt(input.toObject().value(QLatin1StringView("reading")).toObject(), "typed");
        EXPECT_NE(std::find(tried.answers.begin(), tried.answers.end(), typed), tried.answers.end())
            << typed;
    }
}

// The numbers are in the French format. In the second quadratic the discriminant is 4 - 12 = -8,
// and the ending is still "answered". Twice 7;7;9 is 14;14;18, which contradicts 14;14;19, so
// there is no solution; in the system of three, the second equation is exactly twice the first,
// which leaves infinitely many. Dividing by 0 + 0i ends in "overflow". Without a name generator,
// gtest numbers these tests, so inserting a case renames the later ones.
INSTANTIATE_TEST_SUITE_P(
    EveryAction, OutcomeOption,
    testing::Values(
        OutcomeCase{"solveFirstDegree", {"3", "1"}, "firstDegree", "answered", {"a", "b"}},
        OutcomeCase{"solveFirstDegree", {"abc", "1"}, "firstDegree", "badNumber", {"a"}},
        OutcomeCase{
            "solveSecondDegree", {"1", "-2", "-1"}, "secondDegree", "answered", {"a", "b", "c"}},
        OutcomeCase{
            "solveSecondDegree", {"1", "2", "3"}, "secondDegree", "answered", {"a", "b", "c"}},
        OutcomeCase{"solveSystem2", {"7;7;9", "14;14;19"}, "linearSystem", "noSolution", {}},
        OutcomeCase{"solveSystem3",
                    {"7;9;7;6", "14;18;14;12", "-2;1;-9;-1"},
                    "linearSystem",
                    "infinitelyMany",
                    {}},
        OutcomeCase{"solveSystem4",
                    {"1;0;0;0;1", "0;1;0;0;2", "0;0;1;0;3", "0;0;0;1;4"},
                    "linearSystem",
                    "answered",
                    {}},
        OutcomeCase{"solveSystem5",
                    {"1;0;0;0;0;1", "0;1;0;0;0;2", "0;0;1;0;0;3", "0;0;0;1;0;4", "0;0;0;0;1;5"},
                    "linearSystem",
                    "answered",
                    {}},
        OutcomeCase{"solveSystem6",
                    {"1;0;0;0;0;0;1", "0;1;0;0;0;0;2", "0;0;1;0;0;0;3", "0;0;0;1;0;0;4",
                     "0;0;0;0;1;0;5", "0;0;0;0;0;1;6"},
                    "linearSystem",
                    "answered",
                    {}},
        OutcomeCase{
            "solveSumProduct", {"2,5", "1,5"}, "sumProduct", "answered", {"sum", "product"}},
        OutcomeCase{"addComplex",
                    {"2,5", "-0,5", "1", "1"},
                    "complexOperation",
                    "answered",
                    {"real1", "imaginary1", "real2", "imaginary2"}},
        OutcomeCase{"multiplyComplex",
                    {"1", "2", "3", "4"},
                    "complexOperation",
                    "answered",
                    {"real1", "imaginary1", "real2", "imaginary2"}},
        OutcomeCase{"divideComplex",
                    {"1", "2", "0", "0"},
                    "complexOperation",
                    "overflow",
                    {"real1", "imaginary1", "real2", "imaginary2"}},
        OutcomeCase{
            "modulusAndArgument", {"3", "4"}, "modulusArgument", "answered", {"real", "imaginary"}},
        OutcomeCase{"computeSpeed", {"7000", "Sat"}, "satellite", "answered", {}},
        OutcomeCase{"computeAltitude", {"42164", "Meteosat"}, "satellite", "answered", {}},
        OutcomeCase{"computePeriod", {"2,5", "Sat"}, "satellite", "answered", {}},
        OutcomeCase{"computeEnergies", {"1000", "7000", "Sat"}, "satellite", "answered", {}},
        OutcomeCase{
            "computeAcceleration", {"1", "7000", "7000", "Sat"}, "satellite", "answered", {}},
        OutcomeCase{"lookUpElement", {"Na"}, "elementLookup", "answered", {}},
        OutcomeCase{"balanceHydrocarbonCombustion", {"2", "6"}, "combustion", "answered", {}},
        OutcomeCase{"balanceAlcoholCombustion", {"abc"}, "combustion", "badNumber", {}}));

// The discriminant of x² - 2x - 1 is 4 + 4 = 8, and √8 = 2√2, so the roots are 1 ± √2. The
// radicand must come out reduced to 2, not left as 8.
TEST(DialogueTool, ARootOfTwoHasRadicandTwo) {
    const QJsonValue outcome = outcomeAfterTheDialogue("solveSecondDegree", "1\n-2\n-1\n");
    ASSERT_TRUE(outcome.isObject());
    const QJsonArray exact = outcome.toObject()
                                 .value(QLatin1StringView("roots"))
                                 .toObject()
                                 .value(QLatin1StringView("exact"))
                                 .toArray();
    ASSERT_EQ(exact.size(), 2);
    for (const QJsonValue& root : exact)
        EXPECT_EQ(textAt(root.toObject().value(QLatin1StringView("real")).toObject(), "radicand"),
                  "2");
}

// With --working, the very lines of the run without it, the outcome's line included when asked
// for, then one line per line of the worked solution of that outcome.
struct WorkingCase {
    // Given to both runs that are compared; empty for none.
    const char* options;
    const char* action;
    const char* answers;
};

void PrintTo(const WorkingCase& tried, std::ostream* out) {
    *out << tried.options << " " << tried.action;
}

class WorkingOption : public testing::TestWithParam<WorkingCase> {};

TEST_P(WorkingOption, PrintsTheWorkingAfterTheDialogue) {
    const WorkingCase& tried = GetParam();
    const std::string options = std::string{"--locale fr_FR "} + tried.options + " ";
    // Both runs get the same options. With --outcome, the outcome line is therefore already part
    // of the reference, and only the working is left after it.
    const ToolRun plain = runTool(options + tried.action, tried.answers);
    const ToolRun run = runTool(options + "--working " + tried.action, tried.answers);
    EXPECT_EQ(run.exitCode, 0);
    // This has to stop the test: if the run printed less than the reference, the substr that skips
    // the reference further down would throw.
    ASSERT_EQ(run.out.substr(0, plain.out.size()), plain.out);
    // The expected working is computed here from the outcome the tool prints, read back from its
    // JSON, so the test also depends on that outcome keeping everything the working needs. The
    // helper runs the tool twice more and always adds --outcome itself, whatever the options of
    // the case.
    const std::optional<kalimbra::Outcome> outcome =
        kalimbra::outcomeFromJson(outcomeAfterTheDialogue(tried.action, tried.answers));
    ASSERT_TRUE(outcome);
    const std::vector<std::string> expected =
        kalimbra::workingOf(*outcome, kalimbra::FRENCH_FORMAT);
    // If both lists were empty, the final comparison would pass without any working printed.
    ASSERT_FALSE(expected.empty());

    std::vector<std::string> printed;
    std::istringstream after{run.out.substr(plain.out.size())};
    for (std::string line; std::getline(after, line);) {
        QJsonParseError error{};
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line;
        // Each line is an object of its own with this single key, so an outcome line printed after
        // the working would fail here.
        ASSERT_EQ(document.object().keys(), QStringList{QStringLiteral("working")}) << line;
        printed.push_back(textAt(document.object(), "working"));
    }
    // Compares the number of lines, their order and their text at once.
    EXPECT_EQ(printed, expected);
}

// The first quadratic has irrational roots. The second has the discriminant 9 + 16 = 25 and so the
// rational roots 2 and -1/2. 0x + 5 = 0 has no solution, and its working must still not be empty.
INSTANTIATE_TEST_SUITE_P(Options, WorkingOption,
                         testing::Values(WorkingCase{"", "solveSecondDegree", "1\n-2\n-1\n"},
                                         WorkingCase{"--outcome", "solveSecondDegree",
                                                     "2\n-3\n-2\n"},
                                         WorkingCase{"--outcome", "solveFirstDegree", "0\n5\n"}));

}  // namespace
