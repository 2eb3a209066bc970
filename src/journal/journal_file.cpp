// Reads the journal tolerantly, keeps what it could read, and sets aside under a dated name any
// file it could not read entirely before writing a new one in its place. Every read and write is
// done with the directory locked, so that copies of the program running together lose nothing.
#include "journal/journal_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "journal/journal_directory.h"
#include "journal/journal_lines.h"

namespace kalimbra {

namespace {

const QString FILE_NAME = QStringLiteral("journal.jsonl");

// French typography: a no-break space inside guillemets and before a semicolon.
std::string setAsideMessage(const QString& name) {
    return "L’historique des calculs n’a pas pu être lu en entier. Son fichier a été mis de côté "
           "sous le nom « " +
           name.toStdString() + " » ; ce qui a pu être lu est gardé.";
}
constexpr const char* CANNOT_SET_ASIDE_MESSAGE =
    "L’historique des calculs n’a pas pu être lu, et son fichier n’a pas pu être mis de côté. "
    "Les calculs de cette séance ne seront pas enregistrés.";
constexpr const char* CANNOT_WRITE_MESSAGE =
    "L’historique des calculs n’a pas pu être enregistré (dossier inaccessible ou disque plein). "
    "Les calculs continuent normalement.";

// "journal-illisible-20261214-050203.jsonl", numbered if that name is taken.
QString freeSetAsideName(const JournalDirectory& directory) {
    const QString stem = QStringLiteral("journal-illisible-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem + QStringLiteral(".jsonl");
    for (int number = 2; directory.has(name); ++number)
        name = stem + QLatin1Char('-') + QString::number(number) + QStringLiteral(".jsonl");
    return name;
}

bool overWriterBounds(qsizetype bytes, std::size_t lines) {
    return bytes > static_cast<qsizetype>(JOURNAL_BYTE_BUDGET) || lines > JOURNAL_LINES_BEFORE_TRIM;
}

}  // namespace

JournalFile::JournalFile(QString path)
    : directoryPath_(QFileInfo(path).absolutePath()), fileName_(QFileInfo(path).fileName()) {}

QString JournalFile::standardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           FILE_NAME;
}

std::vector<CalculationRecord> JournalFile::read() {
    const std::lock_guard guard{mutex_};
    // Nothing was ever written: there is nothing to lock either.
    if (!QFileInfo(directoryPath_).isDir()) return {};
    const JournalDirectory directory{directoryPath_};
    if (!directory.opened()) return {};
    if (!directory.locked()) return readUnlocked(directory);
    JournalDirectory::Opened file = directory.openToRead(fileName_);
    switch (file.found) {
        case JournalDirectory::Found::Nothing:
            return {};
        case JournalDirectory::Found::File:
            return settle(directory, file.fd.get());
        case JournalDirectory::Found::Other:
        case JournalDirectory::Found::Refused:
            break;
    }
    setAside(directory);
    return {};
}

bool JournalFile::write(const CalculationRecord& record) {
    const std::lock_guard guard{mutex_};
    if (!writable_) return false;
    const QByteArray line = toJournalLine(record) + '\n';
    // A record the reader would refuse would cost it the whole file.
    bool written = withinJournalBounds(record) &&
                   static_cast<std::size_t>(line.size()) <= LONGEST_JOURNAL_LINE &&
                   QDir().mkpath(directoryPath_);
    if (written) {
        const JournalDirectory directory{directoryPath_};
        written = directory.locked() && appendTo(directory, line);
    }
    if (!written) noteProblem(CANNOT_WRITE_MESSAGE);
    return written;
}

bool JournalFile::clear() {
    const std::lock_guard guard{mutex_};
    if (!writable_) return false;
    if (!QFileInfo(directoryPath_).isDir()) return true;
    const JournalDirectory directory{directoryPath_};
    const bool cleared =
        directory.locked() && (!directory.has(fileName_) || directory.replace(fileName_, {}));
    if (!cleared) noteProblem(CANNOT_WRITE_MESSAGE);
    return cleared;
}

std::optional<std::string> JournalFile::takeProblemToReport() {
    const std::lock_guard guard{mutex_};
    if (problemReported_ || !problem_) return std::nullopt;
    problemReported_ = true;
    return problem_;
}

// What the file holds, read under the lock. A file that cannot be read whole is set aside and
// what could be read of it written back; a file over what the writer allows is trimmed.
std::vector<CalculationRecord> JournalFile::settle(const JournalDirectory& directory, int fd) {
    const std::optional<QByteArray> content = readWhole(fd, LARGEST_READABLE_FILE);
    const std::size_t lines = content ? countLines(*content) : 0;
    // Counted before anything is parsed: not the journal, and not worth the time.
    if (!content || lines > MOST_READABLE_LINES) {
        setAside(directory);
        return {};
    }
    JournalContents contents = readJournalContents(*content);
    // Within the writer's bounds, the file stays as it is.
    if (!contents.damaged && !overWriterBounds(content->size(), lines)) {
        dropBeyondCapacity(contents.records);
        return std::move(contents.records);
    }
    KeptJournal kept = keepNewest(std::move(contents.records));
    bool written = true;
    if (!contents.damaged)
        written = directory.replace(fileName_, kept.content);
    else if (setAside(directory) && !kept.records.empty())
        written = directory.replace(fileName_, kept.content);
    if (!written) noteProblem(CANNOT_WRITE_MESSAGE);
    return std::move(kept.records);
}

// While another copy holds the lock for too long: what can be read, nothing set aside or
// trimmed, since the file may be in the middle of a change.
std::vector<CalculationRecord> JournalFile::readUnlocked(const JournalDirectory& directory) const {
    const JournalDirectory::Opened file = directory.openToRead(fileName_);
    if (file.found != JournalDirectory::Found::File) return {};
    const std::optional<QByteArray> content = readWhole(file.fd.get(), LARGEST_READABLE_FILE);
    if (!content || countLines(*content) > MOST_READABLE_LINES) return {};
    return keepNewest(readJournalContents(*content).records).records;
}

bool JournalFile::appendTo(const JournalDirectory& directory, const QByteArray& line) {
    JournalDirectory::Opened file = directory.openToAppend(fileName_);
    if (file.found == JournalDirectory::Found::Refused) return false;
    // A link, a directory, a FIFO...: set aside untouched, and a new journal begun.
    if (file.found == JournalDirectory::Found::Other && !setAside(directory)) return false;
    if (file.found != JournalDirectory::Found::File) {
        file.fd = directory.create(fileName_);
        if (!file.fd.valid()) return false;
    }
    const int fd = file.fd.get();
    // A line left cut short by a copy killed while writing is ended first, so that it does not
    // swallow this one.
    if (!appendSynced(fd, endsWithLineFeed(fd) ? line : '\n' + line)) return false;
    // Counted cheaply; read and trimmed only past the bounds, once in a hundred calculations
    // when the journal is full.
    const qsizetype bytes = sizeOf(fd);
    const auto feeds = bytes > static_cast<qsizetype>(JOURNAL_BYTE_BUDGET)
                           ? 0
                           : countLineFeeds(fd, JOURNAL_LINES_BEFORE_TRIM).value_or(0);
    if (overWriterBounds(bytes, static_cast<std::size_t>(feeds))) settle(directory, fd);
    return true;
}

// The file is renamed, never copied or rewritten, so not a byte of it is lost.
bool JournalFile::setAside(const JournalDirectory& directory) {
    const QString name = freeSetAsideName(directory);
    if (directory.rename(fileName_, name)) {
        noteProblem(setAsideMessage(name));
        return true;
    }
    writable_ = false;
    noteProblem(CANNOT_SET_ASIDE_MESSAGE);
    return false;
}

void JournalFile::noteProblem(std::string message) {
    if (!problem_) problem_ = std::move(message);
}

}  // namespace kalimbra
