// The journal's file on a temporary directory: kept across runs, trimmed, and every fault met
// with the calculation still done, one message, and not a byte of an unreadable file lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "journal/journal_file.h"
#include "journal/journal_lines.h"
#include "journal/journaling_dialogs.h"
#include "math/equation_solvers.h"
#include "scripted/scripted_dialogs.h"

namespace kalimbra {
namespace {

constexpr const char* SOLUTION = "La solution cherchee est  x= 3";

CalculationRecord numbered(int number) {
    return {.when = "2026-12-14T05:00:00+01:00",
            .id = {},
            .window = "Math",
            .calculation = "Calcul " + std::to_string(number),
            .action = "solveFirstDegree",
            .steps = {}};
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray linesOf(int first, int last) {
    QByteArray content;
    for (int number = first; number <= last; ++number)
        content += toJournalLine(numbered(number)) + '\n';
    return content;
}

std::vector<std::string> calculationsOf(const std::vector<CalculationRecord>& records) {
    std::vector<std::string> names;
    for (const CalculationRecord& record : records) names.push_back(record.calculation);
    return names;
}

class JournalFileTest : public testing::Test {
  protected:
    QString path() const { return directory.filePath(QStringLiteral("data/journal.jsonl")); }
    QDir dataDirectory() const { return QDir(directory.filePath(QStringLiteral("data"))); }
    QStringList setAsideFiles() const {
        return dataDirectory().entryList({QStringLiteral("journal-illisible-*.jsonl")},
                                         QDir::AllEntries | QDir::System);
    }
    void makeDataDirectory() const { ASSERT_TRUE(QDir().mkpath(dataDirectory().path())); }

    // A first-degree equation as a student runs it, through the journal: the answer must be
    // shown whatever happens to the file.
    bool calculate(JournalFile& journal) const {
        ScriptedDialogs shown{{"2", "-6"}, FRENCH_FORMAT};
        JournalingDialogs recording{shown, numbered(0)};
        solveFirstDegree(recording);
        EXPECT_EQ(shown.transcript().back(), DialogLine::tell(SOLUTION));
        return journal.append(recording.record());
    }

    QTemporaryDir directory;
};

TEST_F(JournalFileTest, CalculationsLastAcrossRunsAndTheDirectoryIsMadeWhenMissing) {
    {
        JournalFile journal{path()};
        EXPECT_TRUE(journal.records().empty());
        EXPECT_FALSE(QFile::exists(path()));  // nothing is written before it is needed
        EXPECT_TRUE(calculate(journal));
        EXPECT_TRUE(journal.append(numbered(2)));
        EXPECT_FALSE(journal.takeProblemToReport());
    }
    JournalFile restarted{path()};
    ASSERT_EQ(restarted.records().size(), 2u);
    EXPECT_EQ(restarted.records()[0].lastMessage(), SOLUTION);
    EXPECT_EQ(restarted.records()[1], numbered(2));
    EXPECT_FALSE(restarted.takeProblemToReport());
}

TEST_F(JournalFileTest, KeepsTheLastThousandCalculations) {
    makeDataDirectory();
    writeAll(path(), linesOf(1, 1000));
    {
        JournalFile journal{path()};
        EXPECT_TRUE(journal.append(numbered(1001)));
        EXPECT_EQ(journal.records().size(), 1000u);
    }
    EXPECT_EQ(readAll(path()), linesOf(2, 1001));
    JournalFile restarted{path()};
    EXPECT_EQ(restarted.records().front().calculation, "Calcul 2");
    EXPECT_EQ(restarted.records().back().calculation, "Calcul 1001");
}

TEST_F(JournalFileTest, AnOverlongFileIsTrimmedWhenRead) {
    makeDataDirectory();
    writeAll(path(), linesOf(1, 1200));
    JournalFile journal{path()};
    EXPECT_EQ(journal.records().size(), 1000u);
    EXPECT_EQ(journal.records().front().calculation, "Calcul 201");
    EXPECT_FALSE(journal.takeProblemToReport());
    EXPECT_EQ(readAll(path()), linesOf(201, 1200));
}

TEST_F(JournalFileTest, ClearingEmptiesTheFile) {
    JournalFile journal{path()};
    ASSERT_TRUE(calculate(journal));
    EXPECT_TRUE(journal.clear());
    EXPECT_TRUE(journal.records().empty());
    EXPECT_TRUE(JournalFile{path()}.records().empty());
}

struct DamagedFile {
    const char* name;
    QByteArray content;
    std::vector<std::string> readable;
};

void PrintTo(const DamagedFile& tried, std::ostream* out) {
    *out << tried.name;
}

class DamagedJournal : public JournalFileTest, public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedJournal, IsSetAsideWholeAndWhatCouldBeReadIsKept) {
    makeDataDirectory();
    writeAll(path(), GetParam().content);
    JournalFile journal{path()};
    EXPECT_EQ(calculationsOf(journal.records()), GetParam().readable);
    EXPECT_TRUE(calculate(journal));

    const auto problem = journal.takeProblemToReport();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("n'a pas pu être lu en entier"), std::string::npos) << *problem;
    EXPECT_FALSE(journal.takeProblemToReport());  // said once

    const QStringList aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_NE(problem->find(aside.front().toStdString()), std::string::npos);
    EXPECT_EQ(readAll(dataDirectory().filePath(aside.front())), GetParam().content);

    std::vector<std::string> kept = GetParam().readable;
    kept.push_back("Calcul 0");
    EXPECT_EQ(calculationsOf(JournalFile{path()}.records()), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedJournal,
    testing::Values(
        DamagedFile{
            "TornLastLine", linesOf(1, 2) + linesOf(3, 3).chopped(9), {"Calcul 1", "Calcul 2"}},
        DamagedFile{"LineThatIsNotJson",
                    linesOf(1, 1) + "bonjour\n" + linesOf(2, 2),
                    {"Calcul 1", "Calcul 2"}},
        DamagedFile{"NotTheJournalAtAll", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {}}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(JournalFileTest, SomethingElseInItsPlaceIsSetAsideUntouched) {
    makeDataDirectory();
    ASSERT_TRUE(QDir().mkpath(path()));
    writeAll(path() + QStringLiteral("/notes.txt"), "mes notes");
    JournalFile journal{path()};
    EXPECT_TRUE(journal.records().empty());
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
    EXPECT_FALSE(calculate(journal));
    const auto problem = journal.takeProblemToReport();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("n'a pas pu être enregistré"), std::string::npos) << *problem;
    EXPECT_FALSE(journal.takeProblemToReport());
    EXPECT_EQ(journal.records().size(), 2u);  // still shown for this run
    EXPECT_EQ(readAll(directory.filePath(QStringLiteral("data"))), "pas un dossier");
}

TEST_F(JournalFileTest, AFullDiskLeavesTheFileAsItWas) {
    makeDataDirectory();
    writeAll(path(), linesOf(1, 2));
    JournalFile journal{path()};
    ASSERT_EQ(journal.records().size(), 2u);
    // The file may grow by a few bytes only, as on a disk that is almost full.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit almostFull{static_cast<rlim_t>(linesOf(1, 2).size() + 10), limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &almostFull), 0);
    const bool written = calculate(journal);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(written);
    EXPECT_TRUE(journal.takeProblemToReport());
    EXPECT_EQ(readAll(path()), linesOf(1, 2));
    EXPECT_TRUE(calculate(journal));  // the disk has room again
    EXPECT_EQ(JournalFile{path()}.records().size(), 3u);
}

TEST_F(JournalFileTest, AKilledProgramLosesOnlyTheCalculationInProgress) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        JournalFile journal{path()};
        for (int number = 1; number <= 3; ++number) journal.append(numbered(number));
        // The fourth calculation is under way when the program is killed.
        ScriptedDialogs shown{{"2"}, FRENCH_FORMAT};
        JournalingDialogs recording{shown, numbered(4)};
        recording.ask("Saisissez la valeur de a");
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    JournalFile restarted{path()};
    EXPECT_EQ(calculationsOf(restarted.records()),
              (std::vector<std::string>{"Calcul 1", "Calcul 2", "Calcul 3"}));
    EXPECT_FALSE(restarted.takeProblemToReport());
}

}  // namespace
}  // namespace kalimbra
