#pragma once

// What may befall a held folder's lock file from outside, for the tests that tell the folder stays
// held through it: the file removed (by hand, a clean-up), or replaced by a copy of itself (a
// backup restored: copied, then renamed over it). Each change answers whether it was made.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vessora::testing {

struct LockFileChange {
    const char *name;
    bool (*change)(const QString &path);
};

inline constexpr LockFileChange kLockFileChangesFromOutside[] = {
    {"removed", [](const QString &path) { return QFile::remove(path); }},
    {"replaced by a copy",
     [](const QString &path) {
         const QString copy = path + QStringLiteral(".restored");
         return QFile::copy(path, copy)
             && ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0;
     }},
};

// What may stand in a lock file's place that no run can open or lock, put there before a start or
// swapped in (by a backup tool, by hand) while a run holds the folder: a file of mode 000, another
// user's file only its owner may read, a FIFO, an empty folder, a hard link to a file outside the
// folder. Each put takes away whatever is at the path first and answers whether it was made; a
// case that needs root to be made (another user's file) says so. Root opens such files all the
// same: the tests meet them without the right to pass over file modes. `keptOutside`, where a put
// leaves something outside the data folder, answers whether that is still as the put left it.
struct UnusableLockFile {
    const char *name;
    bool (*put)(const QString &path);
    bool needsRoot;
    bool (*keptOutside)(const QString &path) = nullptr;
};

inline bool clearLockFilePlace(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISDIR(st.st_mode) ? ::rmdir(name.constData()) == 0 : ::unlink(name.constData()) == 0;
}

inline bool putLockFileOfMode(const QString &path, mode_t mode, uid_t owner)
{
    if (!clearLockFilePlace(path))
        return false;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "1\nvessora\n", 10) == 10;
    ::close(fd);
    return written && ::chown(name.constData(), owner, gid_t(-1)) == 0 && ::chmod(name.constData(), mode) == 0;
}

// The user's own file beside the data folder that a hard link in the lock file's place leads to:
// its text, and its mode (wider than a lock file's).
inline QString linkedOutsideFile(const QString &lockPath)
{
    return QDir(QFileInfo(QFileInfo(lockPath).path()).path()).filePath(QStringLiteral("notes.txt"));
}
inline constexpr char kLinkedOutsideText[] = "Notes of my own, kept beside the app's folder.\n";
inline constexpr mode_t kLinkedOutsideMode = 0644;

inline bool putHardLinkToAFileOutside(const QString &path)
{
    const QString outside = linkedOutsideFile(path);
    const QByteArray outsideName = QFile::encodeName(outside);
    if (!clearLockFilePlace(path) || !clearLockFilePlace(outside))
        return false;
    QFile file(outside);
    const QByteArray text(kLinkedOutsideText);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush()
        && ::chmod(outsideName.constData(), kLinkedOutsideMode) == 0
        && ::link(outsideName.constData(), QFile::encodeName(path).constData()) == 0;
}

inline bool linkedOutsideFileKept(const QString &path)
{
    const QString outside = linkedOutsideFile(path);
    struct stat st {};
    QFile file(outside);
    return ::lstat(QFile::encodeName(outside).constData(), &st) == 0 && S_ISREG(st.st_mode)
        && (st.st_mode & 07777) == kLinkedOutsideMode && file.open(QIODevice::ReadOnly)
        && file.readAll() == QByteArray(kLinkedOutsideText);
}

inline constexpr UnusableLockFile kUnusableLockFiles[] = {
    {"a file of mode 000", [](const QString &path) { return putLockFileOfMode(path, 0, ::geteuid()); }, false},
    {"another user's file (0600)", [](const QString &path) { return putLockFileOfMode(path, 0600, 65534); }, true},
    {"a FIFO",
     [](const QString &path) {
         return clearLockFilePlace(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
     },
     false},
    {"an empty folder", [](const QString &path) { return clearLockFilePlace(path) && QDir().mkdir(path); }, false},
    {"a hard link to a file outside the folder", putHardLinkToAFileOutside, false, linkedOutsideFileKept},
};

} // namespace vessora::testing
