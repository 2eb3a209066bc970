// The journal's file on a temporary directory: kept across runs, trimmed, shared by copies of
// the program, and every fault met with the calculation still done, one message, and not a byte
// of an unreadable file lost. What could hang runs in a child process that is given 10 s.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "journal/journal_file.h"
#include "journal/journal_lines.h"
#include "journal/journaling_dialogs.h"
#include "math/equation_solvers.h"
#include "scripted/scripted_dialogs.h"

namespace kalimbra {
namespace {

// The answer to 2x - 6 = 0, the equation that calculate() runs. It is compared whole, so spacing
// and missing accents count.
constexpr const char* SOLUTION = "La solution cherchee est  x= 3";

// Everything but the number is fixed, so two calls with the same number give equal records and
// identical lines. The id is empty, and records without an id each count as a calculation of their
// own.
CalculationRecord numbered(int number) {
    return {.when = "2026-12-14T05:00:00+01:00",
            .id = {},
            .window = "Math",
            .calculation = "Calcul " + std::to_string(number),
            .action = "solveFirstDegree",
            .steps = {},
            .outcome = {}};
}

// A missing file and an empty one both give an empty array; tests that must tell them apart check
// for existence.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// Replaces whatever the file held. A failed ASSERT leaves only this helper, not the test that
// called it.
void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Both ends are included: linesOf(1, 1000) is 1000 complete lines, each with its newline.
QByteArray linesOf(int first, int last) {
    QByteArray content;
    for (int number = first; number <= last; ++number)
        content += toJournalLine(numbered(number)) + '\n';
    return content;
}

// A record too long for any line the program writes: a field it does not know fills it.
QByteArray overlongLine(int number) {
    QByteArray line = toJournalLine(numbered(number));
    // Takes off the closing brace so that one more field can be added; the line stays valid JSON
    // and only its length, over 307,200 bytes, is out of bounds.
    line.chop(1);
    return line + R"(,"padding":")" + QByteArray(300 * 1024, 'x') + "\"}\n";
}

// A record of `steps` messages of the longest kind.
CalculationRecord withMessages(int number, int steps) {
    // Each message is 8000 bytes, so 30 of them make a record of about 240,000 bytes.
    CalculationRecord record = numbered(number);
    record.steps.assign(static_cast<std::size_t>(steps), DialogLine::tell(std::string(8000, 'x')));
    return record;
}

pid_t startChild(const std::function<int()>& work) {
    const pid_t child = fork();
    // _exit keeps the child from returning into GoogleTest and from running destructors, which
    // would delete the temporary directory the parent still uses. The child works on copies of the
    // captured objects, so only files and the exit code come back.
    if (child == 0) _exit(work());
    return child;
}

// The child's exit code; none when it was killed, or had not ended within 10 s (it is killed
// then), so that a wait that never ends fails the test instead of stalling it.
std::optional<int> exitOf(pid_t child) {
    // A failed fork gives -1, which waitpid would take to mean any child.
    if (child < 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    // With WNOHANG, 0 means the child is still running; its process number ends the loop.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, so that it does not linger as a zombie.
            waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by a signal has no exit code to give.
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

// Keeps the order of the records, so comparing the names checks order as well as content.
std::vector<std::string> calculationsOf(const std::vector<CalculationRecord>& records) {
    std::vector<std::string> names;
    for (const CalculationRecord& record : records) names.push_back(record.calculation);
    return names;
}

// Gives each test its own temporary directory, with the journal one level down in "data". That
// level does not exist until makeDataDirectory() or the journal itself makes it.
class JournalFileTest : public testing::Test {
  protected:
    QString path() const { return directory.filePath(QStringLiteral("data/journal.jsonl")); }
    QDir dataDirectory() const { return QDir(directory.filePath(QStringLiteral("data"))); }
    // Folders, links and fifos are listed as well as files, since whatever stood in the journal's
    // place is set aside under such a name.
    QStringList setAsideFiles() const {
        return dataDirectory().entryList({QStringLiteral("journal-illisible-*.jsonl")},
                                         QDir::AllEntries | QDir::System);
    }
    void makeDataDirectory() const { ASSERT_TRUE(QDir().mkpath(dataDirectory().path())); }

    // A first-degree equation as a student runs it, through the journal: the answer must be
    // shown whatever happens to the file.
    bool calculate(JournalFile& journal) const {
        // The answers are a = 2 and b = -6, hence x = 3. The record is number 0, so tests look for
        // it as "Calcul 0".
        ScriptedDialogs shown{{"2", "-6"}, FRENCH_FORMAT};
        JournalingDialogs recording{shown, numbered(0)};
        solveFirstDegree(recording);
        // Checked before the write, and whatever the write returns: a broken journal must not cost
        // the student the answer.
        EXPECT_EQ(shown.transcript().back(), DialogLine::tell(SOLUTION));
        return journal.write(recording.record());
    }

    // Deleted with its content when the test ends.
    QTemporaryDir directory;
};

TEST_F(JournalFileTest, CalculationsLastAcrossRunsAndTheDirectoryIsMadeWhenMissing) {
    {
        JournalFile journal{path()};
        EXPECT_TRUE(journal.read().empty());
        EXPECT_FALSE(QFile::exists(path()));  // nothing is written before it is needed
        EXPECT_TRUE(calculate(journal));
        EXPECT_TRUE(journal.write(numbered(2)));
        EXPECT_FALSE(journal.takeProblemToReport());
    }
    // A second object on the same path stands for the next run, so what it reads can only have
    // come from the disk.
    JournalFile restarted{path()};
    const std::vector<CalculationRecord> kept = restarted.read();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].lastMessage(), SOLUTION);
    EXPECT_EQ(kept[1], numbered(2));
    EXPECT_FALSE(restarted.takeProblemToReport());
}

TEST_F(JournalFileTest, KeepsTheLastThousandCalculations) {
    makeDataDirectory();
    // The file may grow to this many lines; the write that passes it cuts the file back to the
    // last 1000.
    const int trimmedPast = static_cast<int>(JOURNAL_LINES_BEFORE_TRIM);
    writeAll(path(), linesOf(1, 1000));
    {
        JournalFile journal{path()};
        EXPECT_TRUE(journal.write(numbered(1001)));
        // The file holds 1001 lines, but reading gives the last 1000, so "Calcul 1" is already
        // gone from the result while still on disk.
        EXPECT_EQ(journal.read().size(), 1000u);
        EXPECT_EQ(journal.read().front().calculation, "Calcul 2");
        // Not rewritten at each calculation: the file grows a little before it is trimmed.
        EXPECT_EQ(readAll(path()), linesOf(1, 1001));
        // The last pass writes line trimmedPast + 1, the first beyond the limit, and so sets off
        // the trim.
        for (int number = 1002; number <= trimmedPast + 1; ++number)
            ASSERT_TRUE(journal.write(numbered(number)));
    }
    // From trimmedPast - 998 to trimmedPast + 1 is exactly 1000 lines; were the limit 1100, they
    // would run from 102 to 1101.
    EXPECT_EQ(readAll(path()), linesOf(trimmedPast - 998, trimmedPast + 1));
    JournalFile restarted{path()};
    EXPECT_EQ(restarted.read().front().calculation, "Calcul " + std::to_string(trimmedPast - 998));
    EXPECT_EQ(restarted.read().back().calculation, "Calcul " + std::to_string(trimmedPast + 1));
}

TEST_F(JournalFileTest, AnOverlongFileIsTrimmedWhenRead) {
    makeDataDirectory();
    // 1200 must stay above JOURNAL_LINES_BEFORE_TRIM, or reading would leave the file as it is.
    // The oldest 200 go, so 201 comes first.
    writeAll(path(), linesOf(1, 1200));
    JournalFile journal{path()};
    EXPECT_EQ(journal.read().size(), 1000u);
    EXPECT_EQ(journal.read().front().calculation, "Calcul 201");
    // Trimming is ordinary upkeep and is not reported as damage.
    EXPECT_FALSE(journal.takeProblemToReport());
    EXPECT_EQ(readAll(path()), linesOf(201, 1200));
}

TEST_F(JournalFileTest, ClearingEmptiesTheFile) {
    JournalFile journal{path()};
    ASSERT_TRUE(calculate(journal));
    EXPECT_TRUE(journal.clear());
    EXPECT_TRUE(journal.read().empty());
    // A fresh object shows that the file itself was emptied, not just what the first object may
    // remember.
    EXPECT_TRUE(JournalFile{path()}.read().empty());
}

// A file the journal cannot read whole, with the names of the calculations that must survive it.
struct DamagedFile {
    const char* name;
    // A function rather than the bytes, so that large contents are built only when their test
    // runs.
    QByteArray (*content)();
    // In file order; empty when the whole file is refused.
    std::vector<std::string> readable;
};

void PrintTo(const DamagedFile& tried, std::ostream* out) {
    *out << tried.name;
}

class DamagedJournal : public JournalFileTest, public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedJournal, IsSetAsideWholeAndWhatCouldBeReadIsKept) {
    makeDataDirectory();
    const QByteArray content = GetParam().content();
    writeAll(path(), content);
    JournalFile journal{path()};
    // This first read sets the file aside and writes the readable records to a new one; the
    // calculation that follows must then be added after them.
    EXPECT_EQ(calculationsOf(journal.read()), GetParam().readable);
    EXPECT_TRUE(calculate(journal));

    const auto problem = journal.takeProblemToReport();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("n’a pas pu être lu en entier"), std::string::npos) << *problem;
    EXPECT_FALSE(journal.takeProblemToReport());  // said once

    const QStringList aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1);
    // The message must name the file, so that the user can find it.
    EXPECT_NE(problem->find(aside.front().toStdString()), std::string::npos);
    // Byte for byte, including the parts that could not be read.
    EXPECT_EQ(readAll(dataDirectory().filePath(aside.front())), content);

    std::vector<std::string> kept = GetParam().readable;
    kept.push_back("Calcul 0");
    EXPECT_EQ(calculationsOf(JournalFile{path()}.read()), kept);
}

// Each case breaks one rule. Chopping 9 bytes removes the newline and the end of the JSON, which
// leaves the last record unreadable. The content that is not a journal gives its length, 16,
// because it holds zero bytes that would otherwise end the string early.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedJournal,
    testing::Values(DamagedFile{"TornLastLine",
                                [] { return linesOf(1, 2) + linesOf(3, 3).chopped(9); },
                                {"Calcul 1", "Calcul 2"}},
                    DamagedFile{"LineThatIsNotJson",
                                [] { return linesOf(1, 1) + "bonjour\n" + linesOf(2, 2); },
                                {"Calcul 1", "Calcul 2"}},
                    DamagedFile{"NotTheJournalAtAll",
                                [] { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
                                {}},
                    // Beyond what the program writes: the line is not read.
                    DamagedFile{"LineLongerThanAnyWritten",
                                [] { return linesOf(1, 1) + overlongLine(9) + linesOf(2, 2); },
                                {"Calcul 1", "Calcul 2"}},
                    DamagedFile{"RecordOfTooManySteps",
                                [] {
                                    CalculationRecord record = numbered(9);
                                    // The messages are tiny, so it is the count of 201 that rules
                                    // this record out and not the length of its line.
                                    record.steps.assign(201, DialogLine::tell("x= 1"));
                                    return linesOf(1, 1) + toJournalLine(record) + '\n' +
                                           linesOf(2, 2);
                                },
                                {"Calcul 1", "Calcul 2"}},
                    // Beyond twice what the writer lets the file hold: the file is not read at all.
                    DamagedFile{"RecordOfTenMegabytes",
                                [] {
                                    CalculationRecord huge = numbered(9);
                                    // Ten million bytes in one message put the whole file over its
                                    // limit, so even the two good lines before it are not
                                    // recovered.
                                    huge.steps = {DialogLine::tell(std::string(10'000'000, 'x'))};
                                    return linesOf(1, 2) + toJournalLine(huge) + '\n';
                                },
                                {}},
                    DamagedFile{"TooManyLines", [] { return linesOf(1, 2001); }, {}},
                    DamagedFile{"TooManyBytes",
                                [] {
                                    QByteArray content;
                                    // 40 records of 30 messages of 8000 bytes make over 9,600,000
                                    // bytes in only 40 lines: the size is refused, not the number
                                    // of lines.
                                    for (int number = 1; number <= 40; ++number)
                                        content += toJournalLine(withMessages(number, 30)) + '\n';
                                    return content;
                                },
                                {}}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(JournalFileTest, SomethingElseInItsPlaceIsSetAsideUntouched) {
    makeDataDirectory();
    // Makes a folder bearing the journal's own name, with a file inside to show that the folder is
    // moved with its content.
    ASSERT_TRUE(QDir().mkpath(path()));
    writeAll(path() + QStringLiteral("/notes.txt"), "mes notes");
    JournalFile journal{path()};
    EXPECT_TRUE(journal.read().empty());
    EXPECT_TRUE(calculate(journal));
    EXPECT_TRUE(journal.takeProblemToReport());
    const QStringList aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readAll(dataDirectory().filePath(aside.front() + QStringLiteral("/notes.txt"))),
              "mes notes");
}

TEST_F(JournalFileTest, AnUnusableDirectoryLeavesTheCalculationsGoing) {
    // The data directory cannot be made: a file holds its name.
    writeAll(directory.filePath(QStringLiteral("data")), "pas un dossier");
    JournalFile journal{path()};
    EXPECT_FALSE(calculate(journal));
    // Two failed writes, yet the checks below find a single message.
    EXPECT_FALSE(calculate(journal));
    const auto problem = journal.takeProblemToReport();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("n’a pas pu être enregistré"), std::string::npos) << *problem;
    EXPECT_FALSE(journal.takeProblemToReport());
    EXPECT_TRUE(journal.read().empty());
    // The file in the way is neither replaced nor renamed.
    EXPECT_EQ(readAll(directory.filePath(QStringLiteral("data"))), "pas un dossier");
}

TEST_F(JournalFileTest, AFullDiskLeavesTheFileAsItWas) {
    makeDataDirectory();
    writeAll(path(), linesOf(1, 2));
    JournalFile journal{path()};
    ASSERT_EQ(journal.read().size(), 2u);
    // The file may grow by a few bytes only, as on a disk that is almost full.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, to 10 bytes beyond the present size. The hard limit is kept,
    // so that the soft one can be raised again.
    const rlimit almostFull{static_cast<rlim_t>(linesOf(1, 2).size() + 10), limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &almostFull), 0);
    const bool written = calculate(journal);
    // Lifted before the checks, because the limit holds for every file this process writes, test
    // reports included.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(written);
    EXPECT_TRUE(journal.takeProblemToReport());
    // The few bytes that fitted must not remain at the end of the file.
    EXPECT_EQ(readAll(path()), linesOf(1, 2));
    EXPECT_TRUE(calculate(journal));  // the disk has room again
    EXPECT_EQ(JournalFile{path()}.read().size(), 3u);
}

TEST_F(JournalFileTest, AKilledProgramLosesOnlyTheCalculationInProgress) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The journal is created in the child, so nothing it remembers can reach the parent except
        // through the file.
        JournalFile journal{path()};
        for (int number = 1; number <= 3; ++number) journal.write(numbered(number));
        // The fourth calculation is under way when the program is killed.
        ScriptedDialogs shown{{"2"}, FRENCH_FORMAT};
        JournalingDialogs recording{shown, numbered(4)};
        // Only the first question is answered, and the record is never given to write(), so the
        // fourth calculation leaves no trace.
        recording.ask("Saisissez la valeur de a");
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Makes sure the child got as far as its own kill, rather than ending earlier for another
    // reason.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    JournalFile restarted{path()};
    EXPECT_EQ(calculationsOf(restarted.read()),
              (std::vector<std::string>{"Calcul 1", "Calcul 2", "Calcul 3"}));
    EXPECT_FALSE(restarted.takeProblemToReport());
}

// The program writes a calculation again after each message, the last line standing for it.
TEST_F(JournalFileTest, ACalculationWrittenAgainIsOneCalculationWhereItBegan) {
    makeDataDirectory();
    // Two lines short of a trim: the third write below makes one.
    const int before = static_cast<int>(JOURNAL_LINES_BEFORE_TRIM) - 2;
    writeAll(path(), linesOf(1, before));
    JournalFile journal{path()};
    CalculationRecord running = numbered(before + 1);
    // The shared id is what makes the two writes of this record one calculation.
    running.id = "5d0c3e1f9a7b2468";
    running.steps = {DialogLine::tell("x= 1")};
    ASSERT_TRUE(journal.write(running));
    // Comes between the two writes, to show that the second one does not move the calculation to
    // the end.
    ASSERT_TRUE(journal.write(numbered(before + 2)));
    running.steps.push_back(DialogLine::ask("Encore ?", "", "non"));
    ASSERT_TRUE(journal.write(running));

    const std::vector<CalculationRecord> kept = journal.read();
    ASSERT_EQ(kept.size(), 1000u);
    // There are before + 2 distinct calculations, so the last 1000 start at before + 2 - 999. The
    // running one, number before + 1, is last but one, at index 998.
    EXPECT_EQ(kept.front(), numbered(before + 2 - 999));
    EXPECT_EQ(kept[998], running);
    EXPECT_EQ(kept[999], numbered(before + 2));
    // Past the lines allowed, the file was trimmed to one line per calculation.
    EXPECT_EQ(countLines(readAll(path())), 1000u);
    EXPECT_FALSE(journal.takeProblemToReport());
}

TEST_F(JournalFileTest, TheWriterKeepsTheFileWithinItsByteBudget) {
    makeDataDirectory();
    QByteArray content;
    int last = 0;
    // Adds records while one more still fits, counting 1 for its newline. The size is measured on
    // the very record to be added, since a longer number makes a longer line.
    while (static_cast<std::size_t>(content.size()) +
               toJournalLine(withMessages(last + 1, 1)).size() + 1 <=
           JOURNAL_BYTE_BUDGET)
        content += toJournalLine(withMessages(++last, 1)) + '\n';
    writeAll(path(), content);
    JournalFile journal{path()};
    // This record did not fit in the loop above, so room has to be made for it.
    ASSERT_TRUE(journal.write(withMessages(last + 1, 1)));
    // Measured before read(), which can trim the file too.
    EXPECT_LE(static_cast<std::size_t>(QFileInfo(path()).size()), JOURNAL_BYTE_BUDGET);
    const std::vector<CalculationRecord> kept = journal.read();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.front().calculation, "Calcul 2");  // the oldest alone made room
    EXPECT_EQ(kept.back(), withMessages(last + 1, 1));
    EXPECT_FALSE(journal.takeProblemToReport());
}

// Two copies of the program, each writing its calculations twice as the program does, while the
// journal is full: every write trims it, and none may drop what the other wrote.
TEST_F(JournalFileTest, TwoCopiesWritingAtTheCapacityLoseNothing) {
    makeDataDirectory();
    writeAll(path(), linesOf(1, 1000));
    // Each copy makes 40 calculations of two writes, so 80 new calculations push out the first 80
    // of the 1000.
    constexpr int EACH = 40;
    const auto copy = [this](const std::string& name) {
        return [this, name] {
            // Made inside the child, so that each copy has its own journal object as two real
            // programs would.
            JournalFile journal{path()};
            bool written = true;
            for (int number = 1; number <= EACH; ++number) {
                CalculationRecord record = numbered(number);
                record.calculation = name + ' ' + std::to_string(number);
                // Unique across both copies, as in "A7" and "B7"; a shared id would merge two
                // calculations into one.
                record.id = name + std::to_string(number);
                record.steps = {DialogLine::tell("x= 1")};
                // write() stands first so that an earlier failure does not make && skip it.
                written = journal.write(record) && written;
                record.steps.push_back(DialogLine::ask("Encore ?", "", "non"));
                written = journal.write(record) && written;
                // A user's pause between calculations, however short, lets the other copy in.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return written ? 0 : 1;
        };
    };
    const pid_t first = startChild(copy("A"));
    // Both children start before either is waited for; otherwise they would run one after the
    // other and never compete.
    const pid_t second = startChild(copy("B"));
    EXPECT_EQ(exitOf(first), 0);
    EXPECT_EQ(exitOf(second), 0);

    const QByteArray content = readAll(path());
    EXPECT_LE(countLines(content), JOURNAL_LINES_BEFORE_TRIM);
    // Every line whole, none written twice.
    std::set<QByteArray> lines;
    for (const QByteArray& line : content.split('\n')) {
        // The newline that ends the file leaves an empty last piece.
        if (line.isEmpty()) continue;
        ASSERT_TRUE(fromJournalLine(line)) << line.toStdString();
        // insert() reports false when an identical line is already there.
        EXPECT_TRUE(lines.insert(line).second) << line.toStdString();
    }
    JournalFile journal{path()};
    const std::vector<CalculationRecord> kept = journal.read();
    ASSERT_EQ(kept.size(), JOURNAL_CAPACITY);
    // 2 × 40 + 1 = 81: exactly as many old calculations left as new ones came.
    EXPECT_EQ(kept.front().calculation, "Calcul " + std::to_string(2 * EACH + 1));
    std::vector<std::string> ofEachCopy[2];
    for (const CalculationRecord& record : kept) {
        // The records that filled the journal at the start have no id; those of the copies do.
        if (record.id.empty()) continue;
        // Two steps show that the second write took the place of the first.
        EXPECT_EQ(record.steps.size(), 2u) << record.calculation;
        // The comparison gives 0 for copy A and 1 for copy B.
        ofEachCopy[record.id[0] == 'B'].push_back(record.calculation);
    }
    for (int which = 0; which < 2; ++which) {
        std::vector<std::string> expected;
        for (int number = 1; number <= EACH; ++number)
            expected.push_back(std::string{which ? "B " : "A "} + std::to_string(number));
        // Each copy's calculations must all be there in order; how the two mix is left open.
        EXPECT_EQ(ofEachCopy[which], expected);
    }
    EXPECT_FALSE(journal.takeProblemToReport());
    EXPECT_TRUE(setAsideFiles().empty());
}

// Another copy that keeps the journal locked costs this one a write, not a frozen window.
TEST_F(JournalFileTest, ACopyHoldingTheJournalTooLongCostsAWriteNotAWait) {
    makeDataDirectory();
    writeAll(path(), linesOf(1, 2));
    const int held = ::open(QFile::encodeName(dataDirectory().path()).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // The lock is on the directory and is taken before the fork, so the child meets it from its
    // first write.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const pid_t child = startChild([this] {
        JournalFile journal{path()};
        const bool written = journal.write(numbered(3));
        // Read all the same, without setting anything aside.
        const bool read =
            calculationsOf(journal.read()) == std::vector<std::string>{"Calcul 1", "Calcul 2"};
        const auto problem = journal.takeProblemToReport();
        const bool said =
            problem && problem->find("n’a pas pu être enregistré") != std::string::npos;
        // The child succeeds only if the write failed, the reading still worked and the failure
        // was reported.
        return !written && read && said ? 0 : 1;
    });
    // Besides the result, this waits for the child to end. It inherited the locked descriptor, and
    // a flock lasts until every copy of that descriptor is closed.
    EXPECT_EQ(exitOf(child), 0);
    EXPECT_EQ(readAll(path()), linesOf(1, 2));
    ::close(held);
    // With the lock released, the same write goes through.
    EXPECT_TRUE(JournalFile{path()}.write(numbered(3)));
    EXPECT_EQ(readAll(path()), linesOf(1, 3));
}

// A copy killed while writing left a line cut short: the next line is not swallowed by it.
TEST_F(JournalFileTest, ALineCutShortByAKilledCopyDoesNotSpoilTheNext) {
    makeDataDirectory();
    // The third line has lost its newline, so text simply added to the file would run on from it
    // and be lost too.
    writeAll(path(), linesOf(1, 2) + linesOf(3, 3).chopped(9));
    JournalFile journal{path()};
    ASSERT_TRUE(journal.write(numbered(4)));
    EXPECT_EQ(calculationsOf(journal.read()),
              (std::vector<std::string>{"Calcul 1", "Calcul 2", "Calcul 4"}));
    // The broken line still counts as damage, so the old file is set aside once.
    EXPECT_EQ(setAsideFiles().size(), 1);
}

// A calculation killed with its answer on screen, at the first or the second of its messages.
class KilledWhileShowing : public ScriptedDialogs {
  public:
    // The second argument is the number of messages let through before the kill.
    KilledWhileShowing(std::vector<std::string> answers, int shownBeforeKill)
        : ScriptedDialogs(std::move(answers), FRENCH_FORMAT), left_(shownBeforeKill) {}
    void tell(std::string_view text) override {
        // Compares the count before lowering it: starting from 1, the first message is shown and
        // the second kills. The kill comes before the base class sees the text, so a message found
        // in the journal was saved before it was shown.
        if (left_-- == 0) raise(SIGKILL);
        ScriptedDialogs::tell(text);
    }

  private:
    int left_;
};

class KilledAtAMessage : public JournalFileTest, public testing::WithParamInterface<int> {};

TEST_P(KilledAtAMessage, EveryMessageShownIsKeptWhole) {
    const int shownBefore = GetParam();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        JournalFile journal{path()};
        KilledWhileShowing shown{{"1", "0", "1"}, shownBefore};  // x² + 1 = 0: two messages
        CalculationRecord started = numbered(1);
        // The calculation is saved again as it advances, and the id keeps those lines one
        // calculation.
        started.id = "c0ffee0000000001";
        // The callback writes each state of the record to the journal while the calculation is
        // still running.
        JournalingDialogs recording{
            shown, started, [&journal](const CalculationRecord& record) { journal.write(record); }};
        solveSecondDegree(recording);
        // Reached only if the kill never came, in which case the signal check below fails.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The same equation run without a journal gives the texts to compare with.
    ScriptedDialogs direct{{"1", "0", "1"}, FRENCH_FORMAT};
    solveSecondDegree(direct);
    JournalFile restarted{path()};
    const std::vector<CalculationRecord> kept = restarted.read();
    ASSERT_EQ(kept.size(), 1u);
    // The three questions, then each message up to the one on screen.
    ASSERT_EQ(kept[0].steps.size(), static_cast<std::size_t>(4 + shownBefore));
    // Messages start at index 3, after the questions at 0 to 2, so the last one saved is at 3 +
    // shownBefore.
    EXPECT_EQ(kept[0].lastMessage(),
              direct.transcript()[static_cast<std::size_t>(3 + shownBefore)].text);
    EXPECT_FALSE(restarted.takeProblemToReport());
}

// The equation shows two messages, so these are the only values that lead to a kill.
INSTANTIATE_TEST_SUITE_P(Messages, KilledAtAMessage, testing::Values(0, 1));

// How the journal first meets what is in its place: reading it, or writing a calculation.
struct FirstUse {
    const char* name;
    // Returns whether the first use went as it should.
    std::function<bool(JournalFile&)> use;
    // What the new journal holds after that use, before calculate() adds its own record.
    std::vector<std::string> kept;
};

void PrintTo(const FirstUse& tried, std::ostream* out) {
    *out << tried.name;
}

class FirstMeeting : public JournalFileTest, public testing::WithParamInterface<FirstUse> {
  protected:
    // Something else found where the journal should be is renamed, nothing more.
    void expectSetAsideAndANewJournal(JournalFile& journal) const {
        EXPECT_TRUE(calculate(journal));
        std::vector<std::string> kept = GetParam().kept;
        kept.push_back("Calcul 0");
        EXPECT_EQ(calculationsOf(JournalFile{path()}.read()), kept);
        // isFile() follows links, so the second test is needed to rule out a link to a file.
        EXPECT_TRUE(QFileInfo(path()).isFile() && !QFileInfo(path()).isSymLink());
    }
};

TEST_P(FirstMeeting, ALinkInPlaceOfTheFileIsSetAsideAndWhatItPointsToUntouched) {
    makeDataDirectory();
    const QString target = directory.filePath(QStringLiteral("ailleurs.jsonl"));
    // The target holds two good records; finding them in the journal would mean that the link had
    // been followed.
    writeAll(target, linesOf(1, 2));
    ASSERT_TRUE(QFile::link(target, path()));
    JournalFile journal{path()};
    EXPECT_TRUE(GetParam().use(journal));
    expectSetAsideAndANewJournal(journal);
    EXPECT_EQ(readAll(target), linesOf(1, 2));
    const QStringList aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1);
    // The link itself was renamed and still points to the same place.
    EXPECT_EQ(QFileInfo(dataDirectory().filePath(aside.front())).symLinkTarget(), target);
    const auto problem = journal.takeProblemToReport();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(aside.front().toStdString()), std::string::npos);
}

TEST_P(FirstMeeting, AFifoSwappedInAfterTheFirstWriteIsSetAsideWithoutWaiting) {
    JournalFile journal{path()};
    // The journal object has already used a regular file here, so it must look again at what is in
    // place and not rely on its first finding.
    ASSERT_TRUE(journal.write(numbered(1)));
    ASSERT_TRUE(journal.read().size() == 1);
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_EQ(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    // Opening a fifo can wait forever for the other end, hence the child and its time limit. The
    // child uses a copy of the journal, so the parent's object knows nothing of the change made on
    // disk.
    const pid_t child = startChild([&journal] { return GetParam().use(journal) ? 0 : 1; });
    EXPECT_EQ(exitOf(child), 0);
    const QStringList aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1);
    struct stat status {};
    // lstat looks at the entry without opening it, so the check itself cannot wait.
    ASSERT_EQ(
        lstat(QFile::encodeName(dataDirectory().filePath(aside.front())).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    // Goes on with the parent's object, which must find the new file the child left. "Calcul 1" is
    // not expected, since it went with the removed file.
    expectSetAsideAndANewJournal(journal);
}

// Reading must find nothing and leave an empty journal; writing must leave its own record, number
// 9.
INSTANTIATE_TEST_SUITE_P(
    Uses, FirstMeeting,
    testing::Values(
        FirstUse{"Reading", [](JournalFile& journal) { return journal.read().empty(); }, {}},
        FirstUse{"Writing",
                 [](JournalFile& journal) { return journal.write(numbered(9)); },
                 {"Calcul 9"}}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace kalimbra
