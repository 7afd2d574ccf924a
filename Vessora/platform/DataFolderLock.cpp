#include "platform/DataFolderLock.h"

#include "platform/DataFileRead.h"
#include "platform/DesktopAppFiles.h"
#include "platform/InstanceChannel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcVessoraFolderLock, "vessora.instance", QtWarningMsg)

namespace vessora::platform {

namespace {

// A file or folder this user may not write, or a read-only file system.
bool isLockPermissionError(int code)
{
    return code == EACCES || code == EPERM || code == EROFS;
}

const char *folderLockStateText(DataFolderLock::State state)
{
    switch (state) {
    case DataFolderLock::State::Held:
        return "held";
    case DataFolderLock::State::HeldElsewhere:
        return "held by another run";
    case DataFolderLock::State::Unwritable:
        return "cannot write the data folder";
    case DataFolderLock::State::LockFileUnusable:
        return "cannot use or replace the lock file";
    }
    return "";
}

// What the lock file says of its holder: QLockFile's lines (pid, program name, host name,
// machine id, boot id), which older builds of the app wrote and read.
QByteArray folderLockLines()
{
    const qint64 pid = QCoreApplication::applicationPid();
    const QString program = QCoreApplication::instance()
        ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
        : QString();
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
        + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

bool writeFolderLockLines(int fd)
{
    if (::ftruncate(fd, 0) != 0)
        return false;
    const QByteArray lines = folderLockLines();
    qsizetype done = 0;
    while (done < lines.size()) {
        const ssize_t n = ::pwrite(fd, lines.constData() + done, size_t(lines.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Whether the descriptor and the name are the same file: a lock taken on a file its holder
// removed (or that was replaced) meanwhile is no lock of the folder.
bool isStillTheLockFile(int fd, const QByteArray &name)
{
    struct stat opened {};
    struct stat current {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &current) == 0 && opened.st_dev == current.st_dev
           && opened.st_ino == current.st_ino;
}

// flock(2) without waiting, tried again when a signal cuts it short: 0, or the errno it failed
// with (EWOULDBLOCK while someone else holds it).
int lockWithoutWaiting(int fd, int operation)
{
    while (::flock(fd, operation | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// What a lock of the folder itself came to.
enum class FolderClaim { Taken, HeldElsewhere, Unsupported };

// The folder's own lock, an flock(2) on the folder itself: no one can remove or replace the
// folder under its holder the way a file in it can be, so this one holds whatever happens to the
// lock file. `fd` stays -1 unless it was taken. A folder where no lock can be taken on a
// folder (some network file systems) is held by its lock file alone, as before.
FolderClaim claimFolderItself(const QByteArray &folderName, int *fd)
{
    *fd = -1;
    const int folderFd = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        qCWarning(lcVessoraFolderLock).noquote() << "cannot open the folder" << QFile::decodeName(folderName)
                                                 << "to lock it:" << std::strerror(errno);
        return FolderClaim::Unsupported;
    }
    if (const int error = lockWithoutWaiting(folderFd, LOCK_EX); error != 0) {
        ::close(folderFd);
        if (error == EWOULDBLOCK)
            return FolderClaim::HeldElsewhere;
        qCWarning(lcVessoraFolderLock).noquote() << "cannot lock the folder" << QFile::decodeName(folderName) << ":"
                                                 << std::strerror(error);
        return FolderClaim::Unsupported;
    }
    *fd = folderFd;
    return FolderClaim::Taken;
}

// What the folder's own lock says, looked at without taking it.
enum class FolderLook { Held, Free, Unlockable };

FolderLook lookAtFolderItself(const QByteArray &folderName)
{
    const int fd = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return FolderLook::Unlockable;
    const int error = lockWithoutWaiting(fd, LOCK_SH);
    ::close(fd);
    if (error == EWOULDBLOCK)
        return FolderLook::Held;
    return error == 0 ? FolderLook::Free : FolderLook::Unlockable;
}

// The lock of the data folder's path: a file in the user's private folder of this computer, named
// after the folder as the instance channel names it (its path with the links on the way resolved,
// from the nearest folder there when it is gone), so every spelling of the folder's path meets
// the same lock, before the folder is moved away and after. Empty when the user has no such
// folder.
QByteArray folderPathLockName(const QString &folder)
{
    const QByteArray key = QCryptographicHash::hash(QFile::encodeName(InstanceChannel::folderName(folder)),
                                                    QCryptographicHash::Sha256);
    const QString name = QStringLiteral("vessora-folder-") + QString::fromLatin1(key.left(12).toHex())
        + QStringLiteral(".lock");
    const QString privateFolder = InstanceChannel::privateFolder(name.size());
    return privateFolder.isEmpty() ? QByteArray() : QFile::encodeName(QDir(privateFolder).filePath(name));
}

// Whether anyone holds the path's lock, looked at without taking it.
bool folderPathIsHeld(const QByteArray &name)
{
    if (name.isEmpty())
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = lockWithoutWaiting(fd, LOCK_SH) == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace

DataFolderLock::DataFolderLock(const QString &folder)
    : m_folder(QDir::cleanPath(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                                : folder))
{
    m_state = take();
    qCInfo(lcVessoraFolderLock) << "data folder lock:" << folderLockStateText(m_state);
}

DataFolderLock::~DataFolderLock()
{
    release();
}

QString DataFolderLock::filePath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(kFileName));
}

DataFolderLock::State DataFolderLock::take()
{
    // A path held by a run means the folder is that run's, wherever it is now (moved away from
    // the path by the user, say): nothing is made there. Looked at only here, and taken last, so
    // a start that takes the lock file first, ahead of one paused before locking it, holds the
    // folder and the other hands over to it.
    if (folderPathIsHeld(folderPathLockName(m_folder)))
        return State::HeldElsewhere;
    State state = State::Unwritable;
    if (DesktopAppFiles::makePrivateFolders(m_folder))
        state = takeLocks();
    else
        qCWarning(lcVessoraFolderLock).noquote() << "cannot make the data folder" << m_folder;
    if (state == State::Held)
        state = takePath();
    // Either every lock is this run's, or none.
    if (state != State::Held)
        release();
    return state;
}

DataFolderLock::State DataFolderLock::takePath()
{
    const QByteArray name = folderPathLockName(m_folder);
    if (name.isEmpty())
        return State::Held;
    // As the lock file's: one removed by its holder between the open and the lock is another one.
    for (int round = 0; round < 8; ++round) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                              S_IRUSR | S_IWUSR);
        if (fd < 0) {
            // The folder and its own locks still hold it, as where there is no private folder.
            qCWarning(lcVessoraFolderLock).noquote() << "cannot open the lock of the path" << m_folder << ":"
                                                     << std::strerror(errno);
            return State::Held;
        }
        if (const int error = lockWithoutWaiting(fd, LOCK_EX); error != 0) {
            ::close(fd);
            if (error == EWOULDBLOCK)
                return State::HeldElsewhere;
            qCWarning(lcVessoraFolderLock).noquote() << "cannot lock the path" << m_folder << ":" << std::strerror(error);
            return State::Held;
        }
        if (!isStillTheLockFile(fd, name)) {
            ::close(fd);
            continue;
        }
        m_pathFd = fd;
        m_pathLockName = name;
        return State::Held;
    }
    return State::HeldElsewhere;
}

void DataFolderLock::releasePath()
{
    if (m_pathFd < 0)
        return;
    // The name it was taken under: the folder's links may lead elsewhere by now.
    if (isStillTheLockFile(m_pathFd, m_pathLockName))
        ::unlink(m_pathLockName.constData());
    ::close(m_pathFd);
    m_pathFd = -1;
    m_pathLockName.clear();
}

DataFolderLock::State DataFolderLock::replaceUnusableLockFile(bool isFolder, int *fd)
{
    *fd = -1;
    const QString path = filePath();
    const QByteArray name = QFile::encodeName(path);
    const QByteArray folderName = QFile::encodeName(m_folder);
    // Whether a run holds the folder is the folder's own lock to tell.
    if (m_folderFd < 0 && !m_folderUnlockable) {
        switch (claimFolderItself(folderName, &m_folderFd)) {
        case FolderClaim::Taken:
            break;
        case FolderClaim::HeldElsewhere:
            return State::HeldElsewhere;
        case FolderClaim::Unsupported:
            m_folderUnlockable = true;
            break;
        }
    }
    if (m_folderUnlockable) {
        qCWarning(lcVessoraFolderLock).noquote() << path
                                                 << "cannot be locked, and no lock on the folder tells whether a run holds it";
        return State::LockFileUnusable;
    }
    if (::faccessat(AT_FDCWD, folderName.constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        qCWarning(lcVessoraFolderLock).noquote() << "cannot write" << m_folder << ":" << std::strerror(errno);
        return State::Unwritable;
    }
    if (isFolder) {
        // An empty one goes; one with something in it is someone's, and stays.
        if (::rmdir(name.constData()) != 0) {
            qCWarning(lcVessoraFolderLock).noquote() << "cannot replace the folder" << path << ":" << std::strerror(errno);
            return State::LockFileUnusable;
        }
        qCInfo(lcVessoraFolderLock).noquote() << "removed an empty folder in the lock file's place";
        return State::Held;
    }
    // A new lock file, locked before it takes the place: at no moment is there none.
    QByteArray temporary = name + ".vessora-write-XXXXXX";
    int made;
    do {
        made = ::mkostemp(temporary.data(), O_CLOEXEC);
    } while (made < 0 && errno == EINTR);
    if (made < 0) {
        qCWarning(lcVessoraFolderLock).noquote() << "cannot make a new" << path << ":" << std::strerror(errno);
        return State::Unwritable;
    }
    if (lockWithoutWaiting(made, LOCK_EX) != 0 || ::rename(temporary.constData(), name.constData()) != 0) {
        qCWarning(lcVessoraFolderLock).noquote() << "cannot replace" << path << ":" << std::strerror(errno);
        ::unlink(temporary.constData());
        ::close(made);
        return State::LockFileUnusable;
    }
    qCInfo(lcVessoraFolderLock).noquote() << "replaced a lock file that could not be used";
    *fd = made;
    return State::Held;
}

DataFolderLock::State DataFolderLock::takeLocks()
{
    const QString path = filePath();
    const QByteArray name = QFile::encodeName(path);
    // A few rounds at most: one more each time the file locked was removed meanwhile (its holder
    // ended) or was one this user may not write (made again).
    for (int round = 0; round < 8; ++round) {
        // Never a link, never waiting (a FIFO in its place), never this process's terminal.
        constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        bool readOnly = false;
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | kOpenFlags, S_IRUSR | S_IWUSR);
        if (fd < 0 && isLockPermissionError(errno)) {
            // A file there that this user may not write (one restored as another user's, say):
            // looked at as it is.
            readOnly = true;
            fd = ::open(name.constData(), O_RDONLY | kOpenFlags);
        }
        const int openError = errno;
        struct stat st {};
        if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            DataFileCheck found;
            found.state = DataFileState::NotAFile;
            found.type = quint32(st.st_mode & S_IFMT);
            qCInfo(lcVessoraFolderLock).noquote() << describeDataFile(path, found, kMaxFileBytes);
            ::close(fd);
            fd = -1;
        }
        // A file with other names as well (a hard link to a file elsewhere): writing the lock's
        // lines and mode into it would change that other file. Never written; replaced, as
        // anything else that cannot be used.
        const bool otherNames = fd >= 0 && st.st_nlink > 1;
        if (otherNames) {
            ::close(fd);
            fd = -1;
        }
        bool replaced = false;
        if (fd < 0) {
            struct stat there {};
            if (::lstat(name.constData(), &there) != 0) {
                // Nothing there, and no file could be made: the folder's to blame.
                qCWarning(lcVessoraFolderLock).noquote() << "cannot open" << path << ":" << std::strerror(openError);
                return State::Unwritable;
            }
            // Something there that cannot be locked (a file this user may not open, a link, a
            // FIFO, a folder, a file with other names): no lock of anyone's.
            qCInfo(lcVessoraFolderLock).noquote() << "cannot use" << path << "as the lock file:"
                                                  << (otherNames                ? "a file with other names too"
                                                      : S_ISREG(there.st_mode) ? std::strerror(openError)
                                                                               : "not a regular file");
            const State state = replaceUnusableLockFile(S_ISDIR(there.st_mode), &fd);
            if (state != State::Held)
                return state;
            if (fd < 0)
                continue;
            replaced = true;
            readOnly = false;
        }
        if (const int error = replaced ? 0 : lockWithoutWaiting(fd, LOCK_EX); error != 0) {
            ::close(fd);
            if (error == EWOULDBLOCK)
                return State::HeldElsewhere;
            qCWarning(lcVessoraFolderLock).noquote() << "cannot lock" << path << ":" << std::strerror(error);
            return State::Unwritable;
        }
        // Held, but perhaps a file its holder removed at its end between the open and the lock:
        // then the folder's lock file is another one (or none), and the round starts again.
        if (!isStillTheLockFile(fd, name)) {
            ::close(fd);
            continue;
        }
        // The folder's own lock as well, kept from one round to the next: a holder whose lock
        // file was removed or replaced from outside (a backup restored over it) still holds
        // this one, and the file this start locked is then not the folder's.
        const QByteArray folderName = QFile::encodeName(m_folder);
        if (m_folderFd < 0 && !m_folderUnlockable) {
            switch (claimFolderItself(folderName, &m_folderFd)) {
            case FolderClaim::Taken:
                break;
            case FolderClaim::HeldElsewhere:
                ::close(fd);
                return State::HeldElsewhere;
            case FolderClaim::Unsupported:
                m_folderUnlockable = true;
                break;
            }
        }
        // Nobody holds the folder now. A folder this run cannot write is of no use to it (its
        // files could not be saved); the locks go as they came.
        if (::faccessat(AT_FDCWD, folderName.constData(), W_OK | X_OK, AT_EACCESS) != 0) {
            qCWarning(lcVessoraFolderLock).noquote() << "cannot write" << m_folder << ":" << std::strerror(errno);
            ::close(fd);
            return State::Unwritable;
        }
        if (readOnly) {
            // A lock file this user cannot write, which no run holds: removed while held (as its
            // holder removes it), and made anew in the next round.
            const bool removed = ::unlink(name.constData()) == 0;
            const int error = errno;
            ::close(fd);
            if (!removed) {
                qCWarning(lcVessoraFolderLock).noquote() << "cannot replace" << path << ":" << std::strerror(error);
                return State::Unwritable;
            }
            continue;
        }
        // Ours now: the user's alone (a file an older build or a backup left wider is narrowed),
        // and saying who holds it.
        ::fchmod(fd, S_IRUSR | S_IWUSR);
        if (!writeFolderLockLines(fd)) {
            // A full disk, or a file-size limit: nothing could be saved in the folder either.
            qCWarning(lcVessoraFolderLock).noquote() << "cannot write" << path << ":" << std::strerror(errno);
            ::unlink(name.constData());
            ::close(fd);
            return State::Unwritable;
        }
        // The folder itself stays open, even where it cannot be locked: what atItsPath() looks at.
        if (m_folderFd < 0)
            m_folderFd = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        m_fd = fd;
        return State::Held;
    }
    // The file kept being replaced under each lock taken: someone holds the folder.
    return State::HeldElsewhere;
}

void DataFolderLock::releaseFolderItself()
{
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_folderFd = -1;
}

void DataFolderLock::release()
{
    if (m_fd < 0) {
        releaseFolderItself();
        releasePath();
        return;
    }
    // Removed while still held, so whoever opened it meanwhile sees it gone once it locks it. It
    // is looked for in the folder held, wherever that folder is now (moved away, its lock file
    // goes with it).
    struct stat held {};
    struct stat there {};
    if (m_folderFd >= 0) {
        if (::fstat(m_fd, &held) == 0 && ::fstatat(m_folderFd, kFileName, &there, AT_SYMLINK_NOFOLLOW) == 0
            && held.st_dev == there.st_dev && held.st_ino == there.st_ino)
            ::unlinkat(m_folderFd, kFileName, 0);
    } else {
        const QByteArray name = QFile::encodeName(filePath());
        if (isStillTheLockFile(m_fd, name))
            ::unlink(name.constData());
    }
    ::close(m_fd);
    m_fd = -1;
    // The folder's own lock next: a waiter that finds it free finds the file let go as well; the
    // path's last.
    releaseFolderItself();
    releasePath();
}

bool DataFolderLock::atItsPath() const
{
    if (m_state != State::Held || m_folderFd < 0)
        return true;
    struct stat held {};
    struct stat there {};
    if (::fstat(m_folderFd, &held) != 0)
        return true;
    return ::stat(QFile::encodeName(m_folder).constData(), &there) == 0 && held.st_dev == there.st_dev
           && held.st_ino == there.st_ino;
}

bool DataFolderLock::tryAgain()
{
    if (m_state != State::HeldElsewhere)
        return held();
    const State state = take();
    if (state != m_state) {
        m_state = state;
        qCInfo(lcVessoraFolderLock) << "data folder lock:" << folderLockStateText(m_state);
    }
    return held();
}

bool DataFolderLock::holderGone() const
{
    if (m_state != State::HeldElsewhere)
        return false;
    if (folderPathIsHeld(folderPathLockName(m_folder)))
        return false;
    const FolderLook folder = lookAtFolderItself(QFile::encodeName(m_folder));
    if (folder == FolderLook::Held)
        return false;
    const QByteArray name = QFile::encodeName(filePath());
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        // Something there no one can lock: with the folder's own lock free, no run holds it
        // (the next take replaces it).
        return folder == FolderLook::Free;
    }
    // A shared lock is refused while anyone holds the exclusive one, and let go at once.
    struct stat st {};
    const bool gone = ::fstat(fd, &st) == 0
        && (S_ISREG(st.st_mode) ? ::flock(fd, LOCK_SH | LOCK_NB) == 0 : folder == FolderLook::Free);
    ::close(fd);
    return gone;
}

qint64 DataFolderLock::holderPid() const
{
    if (m_state != State::HeldElsewhere)
        return 0;
    // Read as every data file is: a regular file of a few lines, never waited for.
    const DataFileRead file = readDataFile(filePath(), kMaxFileBytes, DataFileLinks::Refuse);
    if (!file.ok())
        return 0;
    bool ok = false;
    const qint64 pid = file.bytes.left(file.bytes.indexOf('\n')).toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

} // namespace vessora::platform
