// Every name is opened relative to the locked directory with O_NOFOLLOW and O_NONBLOCK, and what
// was opened is checked with fstat before a byte is read or written.
#include "journal/journal_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include <QFile>
#include <QRandomGenerator>

namespace kalimbra {

namespace {

// Another copy holds the lock for one append or one trim: milliseconds. Beyond this, something
// is wrong with it, and the write is given up rather than the window frozen.
constexpr std::chrono::milliseconds LOCK_PATIENCE{2000};
constexpr std::chrono::milliseconds LOCK_RETRY{2};
constexpr qsizetype CHUNK = 64 * 1024;

QByteArray nameBytes(const QString& name) {
    return QFile::encodeName(name);
}

bool isPlainFile(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

// A chunk read at `offset`; negative on an error.
ssize_t readAt(int fd, char* buffer, qsizetype size, qsizetype offset) {
    ssize_t got;
    do {
        got = ::pread(fd, buffer, static_cast<std::size_t>(size), static_cast<off_t>(offset));
    } while (got < 0 && errno == EINTR);
    return got;
}

}  // namespace

OpenFd& OpenFd::operator=(OpenFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

OpenFd::~OpenFd() {
    if (fd_ >= 0) ::close(fd_);
}

int OpenFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

JournalDirectory::JournalDirectory(const QString& path)
    : path_(path),
      directory_(::open(nameBytes(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!directory_.valid()) return;
    // flock, not fcntl locks: held by this open directory alone, so that two journals of one
    // process exclude each other too, and released when it is closed, even by a crash.
    const auto deadline = std::chrono::steady_clock::now() + LOCK_PATIENCE;
    for (;;) {
        if (::flock(directory_.get(), LOCK_EX | LOCK_NB) == 0) {
            locked_ = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= deadline) return;
        std::this_thread::sleep_for(LOCK_RETRY);
    }
    // A file system without locks: the journal is written as it was before there were locks,
    // rather than not at all.
    locked_ = errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS;
}

JournalDirectory::Opened JournalDirectory::openToRead(const QString& name) const {
    return open(name, O_RDONLY);
}

JournalDirectory::Opened JournalDirectory::openToAppend(const QString& name) const {
    return open(name, O_RDWR | O_APPEND);
}

// Looked at before it is opened, so that a FIFO or a device is never opened at all, and the
// opened file looked at again, in case it was swapped between the two.
JournalDirectory::Opened JournalDirectory::open(const QString& name, int access) const {
    const QByteArray entry = nameBytes(name);
    struct stat status {};
    if (::fstatat(directory_.get(), entry.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return {errno == ENOENT ? Found::Nothing : Found::Refused, {}};
    if (!S_ISREG(status.st_mode)) return {Found::Other, {}};
    OpenFd fd{::openat(directory_.get(), entry.constData(),
                       access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (!fd.valid()) {
        if (errno == ENOENT) return {Found::Nothing, {}};
        return {errno == EACCES || errno == EPERM ? Found::Refused : Found::Other, {}};
    }
    if (!isPlainFile(fd.get())) return {Found::Other, {}};
    return {Found::File, std::move(fd)};
}

OpenFd JournalDirectory::create(const QString& name) const {
    OpenFd fd{::openat(directory_.get(), nameBytes(name).constData(),
                       O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                       0600)};
    if (!fd.valid() || !syncDirectory()) return {};
    return fd;
}

bool JournalDirectory::has(const QString& name) const {
    struct stat status {};
    return ::fstatat(directory_.get(), nameBytes(name).constData(), &status, AT_SYMLINK_NOFOLLOW) ==
               0 ||
           errno != ENOENT;
}

bool JournalDirectory::rename(const QString& from, const QString& to) const {
    const QString base = path_ + QLatin1Char('/');
    return std::rename(nameBytes(base + from).constData(), nameBytes(base + to).constData()) == 0 &&
           syncDirectory();
}

// A new file under a free random name beside it, synced, then renamed over the old one.
bool JournalDirectory::replace(const QString& name, const QByteArray& content) const {
    QString temporary;
    OpenFd fd;
    for (int attempt = 0; attempt < 8 && !fd.valid(); ++attempt) {
        temporary =
            name + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate64(), 16);
        fd = OpenFd{::openat(directory_.get(), nameBytes(temporary).constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
        if (!fd.valid() && errno != EEXIST) return false;
    }
    if (!fd.valid()) return false;
    const bool written = writeAll(fd.get(), content.constData(), content.size()) &&
                         ::fsync(fd.get()) == 0 && ::close(fd.release()) == 0 &&
                         rename(temporary, name);
    if (!written) ::unlinkat(directory_.get(), nameBytes(temporary).constData(), 0);
    return written;
}

bool JournalDirectory::syncDirectory() const {
    return ::fsync(directory_.get()) == 0;
}

std::optional<QByteArray> readWhole(int fd, qsizetype limit) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size > limit) return std::nullopt;
    // One byte more than it holds, to find its end without growing; a file that grows meanwhile
    // is read on, up to the limit.
    QByteArray content(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == content.size()) {
            if (size > limit) return std::nullopt;
            content.resize(std::min(size + CHUNK, limit + 1));
        }
        const ssize_t got = readAt(fd, content.data() + size, content.size() - size, size);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        size += got;
    }
    if (size > limit) return std::nullopt;
    content.truncate(size);
    return content;
}

qsizetype sizeOf(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 ? static_cast<qsizetype>(status.st_size) : -1;
}

std::optional<qsizetype> countLineFeeds(int fd, qsizetype enough) {
    QByteArray chunk(CHUNK, Qt::Uninitialized);
    qsizetype feeds = 0;
    for (qsizetype offset = 0; feeds <= enough;) {
        const ssize_t got = readAt(fd, chunk.data(), chunk.size(), offset);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        feeds += std::count(chunk.cbegin(), chunk.cbegin() + got, '\n');
        offset += got;
    }
    return feeds;
}

bool appendSynced(int fd, const QByteArray& bytes) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return false;
    if (writeAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0) return true;
    // A line cut short by a full disk would spoil the next one.
    if (::ftruncate(fd, status.st_size) == 0) ::fsync(fd);
    return false;
}

bool endsWithLineFeed(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return false;
    if (status.st_size == 0) return true;
    char last = 0;
    return readAt(fd, &last, 1, static_cast<qsizetype>(status.st_size) - 1) == 1 && last == '\n';
}

}  // namespace kalimbra
