// The dialogue tool's contract: JSON lines out, exit codes, locales, end of input.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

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
    std::replace(testName.begin(), testName.end(), '/', '_');
    const std::string inputPath = testing::TempDir() + "dialogue_input_" + testName + ".txt";
    std::ofstream(inputPath, std::ios::binary) << input;
    const std::string command = environment + " " + std::string{KALIMBRA_DIALOGUE_TOOL} + " " +
                                arguments + " < " + inputPath + " " + errorRedirection;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (std::size_t count = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, count);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(DialogueTool, RunsTheFirstDegreeSolverInFrench) {
    const ToolRun run = runTool("--locale fr_FR solveFirstDegree", "3\r\n1\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "{\"ask\": \"Saisissez la valeur de a\", \"title\": \"0\", \"answer\": \"3\"}\n"
              "{\"ask\": \"Saisissez la valeur de b\", \"title\": \"0\", \"answer\": \"1\"}\n"
              "{\"tell\": \"La solution cherchee est  x= -0,333333333333333\"}\n");
}

TEST(DialogueTool, ReadsTheSeparatorOfTheLocale) {
    const ToolRun run = runTool("--locale en_US solveSecondDegree", "0.5\n-1\n-4");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "{\"ask\": \"Saisissez la valeur de a\", \"title\": \"\", \"answer\": \"0.5\"}\n"
              "{\"ask\": \"Saisissez la valeur de b\", \"title\": \"\", \"answer\": \"-1\"}\n"
              "{\"ask\": \"Saisissez la valeur de c\", \"title\": \"\", \"answer\": \"-4\"}\n"
              "{\"tell\": \"Les solution de votre equations sont X1= -2et X2= 4\"}\n");
}

TEST(DialogueTool, EndOfInputAnswersEmpty) {
    const ToolRun run = runTool("--locale fr_FR solveFirstDegree", "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "{\"ask\": \"Saisissez la valeur de a\", \"title\": \"0\", \"answer\": \"\"}\n"
              "{\"tell\": \"Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un "
              "chiffre !\"}\n");
}

TEST(DialogueTool, KeepsBlanksOfAnAnswer) {
    const ToolRun run = runTool("--locale fr_FR solveFirstDegree", " 2 \n\t-6\n");
    EXPECT_NE(run.out.find("\"answer\": \" 2 \""), std::string::npos);
    EXPECT_NE(run.out.find("\"answer\": \"\\t-6\""), std::string::npos);
    EXPECT_NE(run.out.find("x= 3\"}"), std::string::npos);
}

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
    const char* name;
    const char* action;
    const char* answers;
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
    const std::size_t lastLineStart = run.out.rfind('\n', run.out.size() - 2) + 1;
    EXPECT_EQ(run.out.substr(lastLineStart), std::string{GetParam().lastLine} + "\n");
}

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

TEST(DialogueTool, FollowsTheUserLocaleByDefault) {
    const ToolRun run =
        runTool("solveFirstDegree", "4\n1\n", "LANG=fr_FR.UTF-8 LC_ALL= LC_NUMERIC=");
    EXPECT_NE(run.out.find("x= -0,25\"}"), std::string::npos) << run.out;
}

TEST(DialogueTool, RejectsUnknownActionLocaleAndOption) {
    EXPECT_EQ(runTool("solveEverything", "").exitCode, 2);
    EXPECT_EQ(runTool("--locale xx_YY solveFirstDegree", "").exitCode, 2);
    EXPECT_EQ(runTool("--verbose solveFirstDegree", "").exitCode, 2);
    EXPECT_EQ(runTool("", "").exitCode, 2);
    EXPECT_EQ(runTool("--locale", "").exitCode, 2);
    EXPECT_EQ(runTool("--list --verbose", "").exitCode, 2);
    EXPECT_EQ(runTool("--list --locale xx_YY", "").exitCode, 2);
    EXPECT_EQ(runTool("--list solveFirstDegree", "").exitCode, 2);
}

TEST(DialogueTool, ExplainsAUsageErrorInOneLine) {
    const ToolRun run = runTool("solveEverything", "", "", "2>&1");
    EXPECT_EQ(run.out, "kalimbra-dialogue: unknown action solveEverything\n");
}

}  // namespace
