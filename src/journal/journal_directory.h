// The journal's directory, locked against every other copy of the program, and the few file
// operations done in it: none follows a symbolic link or waits on what is not a plain file, and
// each rename or new file is synced to the disk with the directory.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace kalimbra {

/// An open file descriptor, closed when it goes.
class OpenFd {
  public:
    OpenFd() = default;
    explicit OpenFd(int fd) : fd_(fd) {}
    OpenFd(OpenFd&& other) noexcept : fd_(other.release()) {}
    OpenFd& operator=(OpenFd&& other) noexcept;
    ~OpenFd();

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();

  private:
    int fd_ = -1;
};

class JournalDirectory {
  public:
    /// What is found under a name of the directory.
    enum class Found {
        Nothing,
        File,     ///< a plain file, opened
        Other,    ///< a link, a directory, a FIFO, a device or a socket: never opened for use
        Refused,  ///< a name that cannot be looked at, or a plain file that cannot be opened
    };
    struct Opened {
        Found found = Found::Nothing;
        OpenFd fd;
    };

    /// Opens the directory at `path` and locks it, giving up after about two seconds while
    /// another copy holds it; locked() tells.
    explicit JournalDirectory(const QString& path);
    JournalDirectory(const JournalDirectory&) = delete;
    JournalDirectory& operator=(const JournalDirectory&) = delete;

    /// Whether the directory could be opened.
    bool opened() const { return directory_.valid(); }
    /// Whether the directory is open and this copy alone holds it (or it lies on a file system
    /// without locks).
    bool locked() const { return locked_; }

    /// The file `name` opened for reading only.
    Opened openToRead(const QString& name) const;
    /// The file `name` opened for appending (and reading).
    Opened openToAppend(const QString& name) const;
    /// A new empty file `name`, opened for appending; none when the name is taken or the
    /// directory refuses it.
    OpenFd create(const QString& name) const;

    /// Whether anything, a dangling link included, has the name `name`.
    bool has(const QString& name) const;
    /// Gives the entry `from` the name `to`, the entry itself even when it is a link.
    bool rename(const QString& from, const QString& to) const;
    /// Puts a file holding exactly `content` under `name` in one step: whatever had that name
    /// is replaced whole, a link itself rather than what it points to.
    bool replace(const QString& name, const QByteArray& content) const;

  private:
    Opened open(const QString& name, int access) const;
    bool syncDirectory() const;

    QString path_;
    OpenFd directory_;
    bool locked_ = false;
};

/// The whole content of an open file, or none when it holds more than `limit` bytes or cannot
/// be read; it is read from its start whatever the file's position.
std::optional<QByteArray> readWhole(int fd, qsizetype limit);

/// The size of an open file in bytes; -1 when it cannot be known.
qsizetype sizeOf(int fd);

/// The number of line feeds in an open file, counted until `enough` is passed.
std::optional<qsizetype> countLineFeeds(int fd, qsizetype enough);

/// Appends `bytes` to a file opened for appending and syncs it to the disk; on failure the file
/// is put back to its former length, so that no line is ever left cut short.
bool appendSynced(int fd, const QByteArray& bytes);

/// Whether the open file is empty or ends with a line feed.
bool endsWithLineFeed(int fd);

}  // namespace kalimbra
