// Each change the journal makes to its directory reaches the disk with it: the directory is
// synced once a file is made, set aside or replaced, so that a power cut cannot undo it. fsync is
// watched here, and still done: each time the data directory is synced, its entries are noted.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "journal/journal_file.h"
#include "journal/journal_lines.h"

namespace {

// Each entry by name and inode, so that a file replaced under the same name shows.
using Entries = std::set<std::pair<std::string, ino_t>>;

// Canonical path of the directory whose syncs are noted. While it is empty, fsync notes nothing.
// It is global because fsync receives only a descriptor.
QString watched;
// One listing for each sync of the watched directory, oldest first.
std::vector<Entries> syncedEntries;

Entries entriesOf(const QString& directory) {
    Entries entries;
    // System is needed to list fifos and links whose target does not exist; without it the
    // dangling link of one case below would be missed.
    const QDir listed(directory);
    for (const QString& name :
         listed.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        struct stat status {};
        // lstat describes a link itself, where stat would follow it and fail on a dangling one.
        if (::lstat(QFile::encodeName(listed.filePath(name)).constData(), &status) == 0)
            entries.emplace(name.toStdString(), status.st_ino);
    }
    return entries;
}

}  // namespace

// Every fsync of the program under test comes here first.
extern "C" int fsync(int fd) {
    struct stat status {};
    // Syncs of ordinary files are passed over. The descriptor is turned back into a path through
    // /proc, and the listing is taken before the real sync, so it holds only entries that were
    // there when the sync began.
    if (!watched.isEmpty() && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) &&
        QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).canonicalFilePath() == watched)
        syncedEntries.push_back(entriesOf(watched));
    // Calling fsync here would call this function again without end, so the system call is made
    // directly.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace kalimbra {
namespace {

// Both ends are included, and every line ends with a newline.
QByteArray linesOf(int first, int last) {
    QByteArray content;
    for (int number = first; number <= last; ++number)
        content += toJournalLine({.when = "2026-12-14T05:00:00+01:00",
                                  .id = {},
                                  .window = "Math",
                                  .calculation = "Calcul " + std::to_string(number),
                                  .action = "solveFirstDegree",
                                  .steps = {},
                                  .outcome = {}}) +
                   '\n';
    return content;
}

// The first function prepares the disk before any JournalFile exists; the second makes the change
// that is watched.
struct DirectoryChange {
    const char* name;
    std::function<void(const QString& path)> before;
    std::function<void(JournalFile&)> change;
};

void PrintTo(const DirectoryChange& tried, std::ostream* out) {
    *out << tried.name;
}

// The file is closed on return, so the content is on hand before the journal opens it.
void holding(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class Synced : public testing::TestWithParam<DirectoryChange> {
  protected:
    // Stops the noting even when a test body ends early.
    void TearDown() override { watched.clear(); }
    QTemporaryDir directory;
};

// Compares the listing at the last sync with the final one: a file made, renamed or replaced after
// that sync has a name or inode the listing lacks.
TEST_P(Synced, TheDirectoryAsLastSyncedIsTheDirectoryAsItIs) {
    const QString path = directory.filePath(QStringLiteral("journal.jsonl"));
    GetParam().before(path);
    JournalFile journal{path};
    // fsync compares canonical paths, so a temporary directory reached through a link would
    // otherwise never match. Watching starts after the preparation, which must not count.
    watched = QFileInfo(directory.path()).canonicalFilePath();
    syncedEntries.clear();
    GetParam().change(journal);
    const Entries now = entriesOf(watched);
    watched.clear();
    // Must stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(syncedEntries.empty());
    EXPECT_EQ(syncedEntries.back(), now);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, Synced,
    testing::Values(
        DirectoryChange{"FileMade", [](const QString&) {},
                        [](JournalFile& journal) { EXPECT_TRUE(journal.write({})); }},
        DirectoryChange{"FileSetAsideAndWhatCouldBeReadWrittenBack",
                        [](const QString& path) { holding(path, linesOf(1, 1) + "bonjour\n"); },
                        [](JournalFile& journal) { EXPECT_EQ(journal.read().size(), 1u); }},
        DirectoryChange{"LinkSetAsideAndFileMade",
                        [](const QString& path) {
                            // The target is never created, so the link dangles.
                            ASSERT_TRUE(QFile::link(path + QStringLiteral(".ailleurs"), path));
                        },
                        [](JournalFile& journal) { EXPECT_TRUE(journal.write({})); }},
        DirectoryChange{"FileTrimmed",
                        [](const QString& path) {
                            // One line past the limit, the smallest file that gets trimmed.
                            holding(path,
                                    linesOf(1, static_cast<int>(JOURNAL_LINES_BEFORE_TRIM) + 1));
                        },
                        [](JournalFile& journal) { EXPECT_EQ(journal.read().size(), 1000u); }},
        DirectoryChange{"FileCleared", [](const QString& path) { holding(path, linesOf(1, 2)); },
                        [](JournalFile& journal) { EXPECT_TRUE(journal.clear()); }}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace kalimbra
