#include "platform/DataFolderLock.h"

#include "platform/DataFileRead.h"
#include "platform/DesktopAppFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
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

// Whether anyone holds the folder's own lock (a shared lock is refused while anyone holds the
// exclusive one, and is let go at once). False too when the folder cannot be locked at all.
bool folderItselfIsHeld(const QByteArray &folderName)
{
    const int fd = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    if (!DesktopAppFiles::makePrivateFolders(m_folder)) {
        qCWarning(lcVessoraFolderLock).noquote() << "cannot make the data folder" << m_folder;
        m_state = State::Unwritable;
    } else {
        m_state = take();
    }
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
    const State state = takeLocks();
    // Either both locks are this run's, or neither.
    if (state != State::Held)
        releaseFolderItself();
    return state;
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
        if (fd < 0) {
            const int error = errno;
            if (error == ELOOP)
                qCWarning(lcVessoraFolderLock).noquote() << path << "is a link, not the folder's lock file";
            else
                qCWarning(lcVessoraFolderLock).noquote() << "cannot open" << path << ":" << std::strerror(error);
            return State::Unwritable;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            DataFileCheck found;
            found.state = DataFileState::NotAFile;
            found.type = quint32(st.st_mode & S_IFMT);
            qCWarning(lcVessoraFolderLock).noquote() << describeDataFile(path, found, kMaxFileBytes);
            ::close(fd);
            return State::Unwritable;
        }
        if (const int error = lockWithoutWaiting(fd, LOCK_EX); error != 0) {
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
    if (m_fd < 0)
        return;
    // Removed while still held, so whoever opened it meanwhile sees it gone once it locks it.
    const QByteArray name = QFile::encodeName(filePath());
    if (isStillTheLockFile(m_fd, name))
        ::unlink(name.constData());
    ::close(m_fd);
    m_fd = -1;
    // The folder's own lock last: a waiter that finds it free finds the file let go as well.
    releaseFolderItself();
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
    if (folderItselfIsHeld(QFile::encodeName(m_folder)))
        return false;
    const QByteArray name = QFile::encodeName(filePath());
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    // A shared lock is refused while anyone holds the exclusive one, and let go at once.
    struct stat st {};
    const bool gone = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) == 0;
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
