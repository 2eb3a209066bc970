// The dialogue tool's contract: JSON lines out, exit codes, locales, end of input.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct ToolRun {
    int exitCode;
    std::string out;
};

// Runs the tool with `input` on standard input; standard error is dropped.
ToolRun runTool(const std::string& arguments, const std::string& input) {
    // ctest runs the cases in parallel: each gets its own input file.
    const std::string inputPath = testing::TempDir() + "dialogue_input_" +
                                  testing::UnitTest::GetInstance()->current_test_info()->name() +
                                  ".txt";
    std::ofstream(inputPath, std::ios::binary) << input;
    const std::string command =
        std::string{KALIMBRA_DIALOGUE_TOOL} + " " + arguments + " < " + inputPath + " 2>/dev/null";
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

TEST(DialogueTool, ListsItsActions) {
    const ToolRun run = runTool("--list", "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("solveFirstDegree\n"), std::string::npos);
    EXPECT_NE(run.out.find("solveSecondDegree\n"), std::string::npos);
}

TEST(DialogueTool, RejectsUnknownActionLocaleAndOption) {
    EXPECT_EQ(runTool("solveEverything", "").exitCode, 2);
    EXPECT_EQ(runTool("--locale xx_YY solveFirstDegree", "").exitCode, 2);
    EXPECT_EQ(runTool("--verbose solveFirstDegree", "").exitCode, 2);
    EXPECT_EQ(runTool("", "").exitCode, 2);
    EXPECT_EQ(runTool("--locale", "").exitCode, 2);
}

}  // namespace
