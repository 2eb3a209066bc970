// Replays the recorded dialogues of dialogue_corpus.jsonl through kalimbra-dialogue: every
// calculation must still print exactly the lines it printed when they were recorded.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. Passing it to posix_spawn gives the tool the
// environment of the test.
extern char** environ;

namespace {

struct RecordedDialogue {
    // Counted from 1, so that a failure message points to the line of the corpus file.
    int corpusLine;
    std::string action;
    std::string locale;
    std::vector<std::string> answers;
    std::string output;  // the lines, each ended by a line break, as the tool printed them
};

// A missing key or a value that is not a string gives the empty text, not an error.
std::string utf8(const QJsonValue& value) {
    return value.toString().toStdString();
}

std::vector<RecordedDialogue> readCorpus() {
    std::vector<RecordedDialogue> corpus;
    // If the file cannot be opened, the loop does not run and the corpus stays empty; the coverage
    // test below reports that.
    std::ifstream file{KALIMBRA_DIALOGUE_CORPUS, std::ios::binary};
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        // A line that does not parse becomes an empty object, and its entry is still added, with
        // empty fields.
        const QJsonObject entry = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        RecordedDialogue dialogue{lineNumber, utf8(entry["action"]), utf8(entry["locale"]), {}, {}};
        for (const QJsonValue& answer : entry["answers"].toArray())
            dialogue.answers.push_back(utf8(answer));
        // The lines are recorded without their line breaks. Putting them back turns "x" and "y"
        // into "x\ny\n", which can be compared with the tool's output byte for byte.
        for (const QJsonValue& printed : entry["lines"].toArray())
            dialogue.output += utf8(printed) + "\n";
        corpus.push_back(std::move(dialogue));
    }
    return corpus;
}

// The file is parsed at the first call, and the same entries then serve the list of test
// parameters and the tests themselves.
const std::vector<RecordedDialogue>& corpus() {
    static const std::vector<RecordedDialogue> entries = readCorpus();
    return entries;
}

struct ToolRun {
    // -1 when the tool could not be started or did not end by exiting; a real exit code is between
    // 0 and 255.
    int exitCode;
    std::string out;
};

// Runs the tool directly, without a shell: the answers go through a pipe (a few hundred bytes,
// well under a pipe's capacity, so writing them all before reading cannot block).
ToolRun runTool(const std::vector<std::string>& arguments, const std::string& input) {
    std::array<int, 2> toTool{};
    std::array<int, 2> fromTool{};
    if (pipe(toTool.data()) != 0 || pipe(fromTool.data()) != 0) return {-1, "pipe failed"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these actions out in the order added: the pipe ends must be duplicated
    // onto standard input and output before the originals are closed. It must also close its copy
    // of toTool[1], or it would hold its own input open and never see the end of it.
    posix_spawn_file_actions_adddup2(&actions, toTool[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromTool[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (const int descriptor : {toTool[0], toTool[1], fromTool[0], fromTool[1]})
        posix_spawn_file_actions_addclose(&actions, descriptor);
    // `words` owns the characters that `argv` points into, so it must be complete before the
    // pointers are taken: a later insertion could move the strings. The list ends with the null
    // pointer that posix_spawn expects.
    std::vector<std::string> words{KALIMBRA_DIALOGUE_TOOL};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search PATH, so the tool has to be given as a path. It returns the
    // error number, with 0 for success.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends. If it kept fromTool[1], the read loop below would wait
    // for an end of output that never comes.
    close(toTool[0]);
    close(fromTool[1]);
    if (spawned == 0 && !input.empty()) {
        [[maybe_unused]] const ssize_t written = write(toTool[1], input.data(), input.size());
    }
    // This is the end of input for the tool.
    close(toTool[1]);
    std::string out;
    std::array<char, 4096> buffer{};
    // Reads until every writer has closed the pipe. The child is waited for only afterwards:
    // waiting first could hang, with the tool blocked on a full pipe and the test on the tool.
    for (ssize_t count; (count = read(fromTool[0], buffer.data(), buffer.size())) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        out.append(buffer.data(), static_cast<std::size_t>(count));
    }
    close(fromTool[0]);
    // Without a child there is nothing to wait for, so this comes before waitpid.
    if (spawned != 0) return {-1, "the tool could not be started"};
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string described(const RecordedDialogue& dialogue) {
    QJsonArray answers;
    for (const std::string& answer : dialogue.answers)
        answers.append(QString::fromStdString(answer));
    return "line " + std::to_string(dialogue.corpusLine) + ": " + dialogue.action + " in " +
           dialogue.locale + ", answers " +
           QJsonDocument{answers}.toJson(QJsonDocument::Compact).toStdString();
}

// Each action once, in the order of first appearance; the uniqueness matters because the actions
// become test names.
std::vector<std::string> recordedActions() {
    std::vector<std::string> actions;
    for (const RecordedDialogue& dialogue : corpus())
        if (std::find(actions.begin(), actions.end(), dialogue.action) == actions.end())
            actions.push_back(dialogue.action);
    return actions;
}

// The parameter is the name of an action, so a failure names the calculation whose dialogue
// changed.
class DialogueCorpus : public testing::TestWithParam<std::string> {};

TEST_P(DialogueCorpus, PrintsTheRecordedLines) {
    int replayed = 0;
    for (const RecordedDialogue& dialogue : corpus()) {
        if (dialogue.action != GetParam()) continue;
        std::string input;
        for (const std::string& answer : dialogue.answers) input += answer + "\n";
        const ToolRun run = runTool({"--locale", dialogue.locale, dialogue.action}, input);
        ++replayed;
        EXPECT_EQ(run.exitCode, 0) << described(dialogue);
        EXPECT_EQ(run.out, dialogue.output) << described(dialogue);
    }
    // Keeps the test from passing without having replayed anything.
    EXPECT_GT(replayed, 0);
}

// The action itself names the test, so it may hold only characters gtest accepts there: letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Recorded, DialogueCorpus, testing::ValuesIn(recordedActions()),
                         [](const auto& info) { return info.param; });

TEST(DialogueCorpusCoverage, HoldsTenDialoguesOfEveryCalculation) {
    ASSERT_FALSE(corpus().empty()) << "cannot read " << KALIMBRA_DIALOGUE_CORPUS;
    std::map<std::string, int> entries;
    for (const RecordedDialogue& dialogue : corpus()) ++entries[dialogue.action];
    const ToolRun list = runTool({"--list"}, "");
    ASSERT_EQ(list.exitCode, 0);
    std::istringstream names{list.out};
    // Indexing the map adds a count of 0 for a name that has no recording, so a calculation newly
    // listed by the tool fails here until ten of its dialogues are in the corpus.
    for (std::string name; std::getline(names, name);) EXPECT_GE(entries[name], 10) << name;
}

}  // namespace
