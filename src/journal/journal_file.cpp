// Reads the journal tolerantly, keeps what it could read, and sets aside under a dated name any
// file it could not read entirely before writing a new one in its place.
#include "journal/journal_file.h"

#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "journal/journal_lines.h"

namespace kalimbra {

namespace {

// Far beyond JOURNAL_CAPACITY calculations: a bigger file is not the journal.
constexpr qint64 LARGEST_READABLE_FILE = 64 * 1024 * 1024;

const QString FILE_NAME = QStringLiteral("journal.jsonl");

// French typography: a no-break space inside guillemets and before a semicolon.
std::string setAsideMessage(const QString& name) {
    return "L'historique des calculs n'a pas pu être lu en entier. Son fichier a été mis de côté "
           "sous le nom « " +
           name.toStdString() + " » ; ce qui a pu être lu est gardé.";
}
constexpr const char* CANNOT_SET_ASIDE_MESSAGE =
    "L'historique des calculs n'a pas pu être lu, et son fichier n'a pas pu être mis de côté. "
    "Les calculs de cette séance ne seront pas enregistrés.";
constexpr const char* CANNOT_WRITE_MESSAGE =
    "L'historique des calculs n'a pas pu être enregistré (dossier inaccessible ou disque plein). "
    "Les calculs continuent normalement.";

// "journal-illisible-20261214-050203.jsonl", numbered if that name is taken.
QString freeSetAsideName(const QDir& directory) {
    const QString stem = QStringLiteral("journal-illisible-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem + QStringLiteral(".jsonl");
    for (int number = 2; directory.exists(name); ++number)
        name = stem + QLatin1Char('-') + QString::number(number) + QStringLiteral(".jsonl");
    return name;
}

}  // namespace

JournalFile::JournalFile(QString path) : path_(std::move(path)) {}

QString JournalFile::standardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           FILE_NAME;
}

const std::vector<CalculationRecord>& JournalFile::records() {
    loadOnce();
    return records_;
}

bool JournalFile::append(CalculationRecord record) {
    loadOnce();
    const QByteArray line = toJournalLine(record) + '\n';
    records_.push_back(std::move(record));
    if (!writable_) return false;
    bool written;
    if (records_.size() > JOURNAL_CAPACITY) {
        records_.erase(records_.begin());
        written = rewrite();
    } else {
        written = appendLine(line);
    }
    if (!written) noteProblem(CANNOT_WRITE_MESSAGE);
    return written;
}

bool JournalFile::clear() {
    loadOnce();
    records_.clear();
    if (!writable_) return false;
    if (!QFileInfo::exists(path_)) return true;
    const bool written = rewrite();
    if (!written) noteProblem(CANNOT_WRITE_MESSAGE);
    return written;
}

std::optional<std::string> JournalFile::takeProblemToReport() {
    if (problemReported_ || !problem_) return std::nullopt;
    problemReported_ = true;
    return problem_;
}

void JournalFile::loadOnce() {
    if (loaded_) return;
    loaded_ = true;
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink()) return;
    if (!info.isFile() || info.size() > LARGEST_READABLE_FILE) return setAside();
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return setAside();
    const QByteArray content = file.read(LARGEST_READABLE_FILE + 1);
    if (file.error() != QFileDevice::NoError || content.size() > LARGEST_READABLE_FILE)
        return setAside();
    file.close();

    bool damaged = false;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        // A last line without its line feed was cut short while being written.
        const bool torn = end < 0;
        if (torn) end = content.size();
        const QByteArrayView line = QByteArrayView(content).sliced(start, end - start);
        start = end + 1;
        if (line.trimmed().isEmpty()) continue;
        auto record = torn ? std::nullopt : fromJournalLine(line);
        if (!record) {
            damaged = true;
            continue;
        }
        records_.push_back(std::move(*record));
    }
    const bool tooMany = records_.size() > JOURNAL_CAPACITY;
    if (tooMany)
        records_.erase(records_.begin(),
                       records_.end() - static_cast<std::ptrdiff_t>(JOURNAL_CAPACITY));
    if (damaged) {
        setAside();
        if (writable_ && !records_.empty() && !rewrite()) noteProblem(CANNOT_WRITE_MESSAGE);
    } else if (tooMany && !rewrite()) {
        noteProblem(CANNOT_WRITE_MESSAGE);
    }
}

// The file is renamed, never copied or rewritten, so not a byte of it is lost.
void JournalFile::setAside() {
    const QFileInfo info(path_);
    QDir directory = info.absoluteDir();
    const QString name = freeSetAsideName(directory);
    if (directory.rename(info.fileName(), name)) {
        noteProblem(setAsideMessage(name));
        return;
    }
    writable_ = false;
    noteProblem(CANNOT_SET_ASIDE_MESSAGE);
}

bool JournalFile::rewrite() {
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (const CalculationRecord& record : records_) file.write(toJournalLine(record) + '\n');
    return file.commit();
}

bool JournalFile::appendLine(const QByteArray& line) {
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
    QFile file(path_);
    // Unbuffered: nothing is left to be written later, after a failure has been undone.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return false;
    const qint64 sizeBefore = file.size();
    const bool written = file.write(line) == line.size() && ::fsync(file.handle()) == 0;
    // A line cut short by a full disk would spoil the next one: the file goes back as it was.
    if (!written) file.resize(sizeBefore);
    return written;
}

void JournalFile::noteProblem(std::string message) {
    if (!problem_) problem_ = std::move(message);
}

}  // namespace kalimbra
