#include "platform/DataFolderLock.h"

#include "platform/DesktopAppFiles.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcVessoraFolderLock, "vessora.instance", QtWarningMsg)

namespace vessora::platform {

namespace {

// What is to be done with a lock file QLockFile would not take.
enum class ForeignLock {
    Held,       // a live process may hold it: left alone
    Removed,    // no live process on this computer can hold it: removed, to be taken again
    Unwritable, // it is not held, but cannot be removed
};

bool isFolderPermissionError(int code)
{
    return code == EACCES || code == EPERM || code == EROFS;
}

// QLockFile's lines: pid, program name, host name, then (since Qt 5.10) machine and boot ids.
struct FolderLockInfo {
    bool readable = false;
    bool thisComputer = false;
    bool sinceBoot = true; // written since this computer last started
    qint64 pid = 0;
};

FolderLockInfo readFolderLockInfo(int fd)
{
    QByteArray bytes;
    char buffer[1024];
    while (bytes.size() < 8192) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    const QList<QByteArray> lines = bytes.split('\n');
    FolderLockInfo info;
    bool ok = false;
    info.pid = lines.value(0).toLongLong(&ok);
    // At least the three lines every QLockFile writes, each ended: anything else is garbled.
    info.readable = ok && info.pid > 0 && lines.size() >= 4;
    if (!info.readable)
        return info;
    const QByteArray host = lines.value(2);
    const QByteArray hostId = lines.value(3);
    const QByteArray bootId = lines.value(4);
    info.thisComputer = host.isEmpty() || host == QSysInfo::machineHostName().toUtf8();
    const QByteArray ourHostId = QSysInfo::machineUniqueId();
    if (!hostId.isEmpty() && !ourHostId.isEmpty())
        info.thisComputer = hostId == ourHostId;
    info.sinceBoot = bootId.isEmpty() || bootId == QSysInfo::bootUniqueId();
    return info;
}

bool isProcessAlive(qint64 pid)
{
    // A stopped process is alive too; one of another user answers EPERM.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Looks at a lock file QLockFile would not take. While a run holds its lock, QLockFile keeps an
// exclusive flock on the file (taken before it writes its lines): a lock nobody holds that way,
// and whose lines name no live process of this computer, is no run's.
ForeignLock settleForeignLock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    for (int look = 0;; ++look) {
        // Read-write where it can be: a flock over NFS needs it.
        int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0 && isFolderPermissionError(errno))
            fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            return errno == ENOENT ? ForeignLock::Removed : ForeignLock::Held;
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return ForeignLock::Held;
        }
        const FolderLockInfo info = readFolderLockInfo(fd);
        if (info.readable && info.thisComputer && info.sinceBoot && isProcessAlive(info.pid)) {
            ::close(fd);
            return ForeignLock::Held;
        }
        if (!info.readable && look == 0) {
            // A run creating its lock makes the file, then holds it, then writes: give one that
            // may be a moment away from holding it the time to.
            ::close(fd);
            QThread::msleep(100);
            continue;
        }
        // Still the same file (not replaced by a run that took it meanwhile): it goes.
        struct stat current {};
        ForeignLock result = ForeignLock::Removed;
        if (::stat(name.constData(), &current) == 0 && current.st_dev == opened.st_dev && current.st_ino == opened.st_ino
            && ::unlink(name.constData()) != 0)
            result = isFolderPermissionError(errno) ? ForeignLock::Unwritable : ForeignLock::Held;
        ::close(fd);
        return result;
    }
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

} // namespace

DataFolderLock::DataFolderLock(const QString &folder)
    : m_folder(QDir::cleanPath(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                                : folder))
{
    if (!DesktopAppFiles::makePrivateFolders(m_folder)) {
        m_state = State::Unwritable;
        qCInfo(lcVessoraFolderLock) << "data folder lock:" << folderLockStateText(m_state);
        return;
    }
    const QString path = QDir(m_folder).filePath(QString::fromLatin1(kFileName));
    m_lock = std::make_unique<QLockFile>(path);
    // Never stale by age: only a lock no live process can hold is taken over.
    m_lock->setStaleLockTime(0);
    bool locked = m_lock->tryLock(0);
    ForeignLock foreign = ForeignLock::Held;
    if (!locked && m_lock->error() == QLockFile::LockFailedError) {
        foreign = settleForeignLock(path);
        if (foreign == ForeignLock::Removed)
            locked = m_lock->tryLock(0);
    }
    if (locked) {
        // QLockFile makes the file with the umask's mode; like every file of the app it is the
        // user's alone.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        m_state = State::Held;
    } else if (m_lock->error() == QLockFile::LockFailedError && foreign != ForeignLock::Unwritable) {
        m_state = State::HeldElsewhere;
    } else {
        // The file could not be made or written (PermissionError: a read-only folder; or a full
        // disk), or a lock nobody holds could not be removed.
        m_state = State::Unwritable;
    }
    qCInfo(lcVessoraFolderLock) << "data folder lock:" << folderLockStateText(m_state);
}

DataFolderLock::~DataFolderLock() = default;

qint64 DataFolderLock::holderPid() const
{
    if (m_state != State::HeldElsewhere || !m_lock)
        return 0;
    qint64 pid = 0;
    QString host;
    QString app;
    return m_lock->getLockInfo(&pid, &host, &app) ? pid : 0;
}

} // namespace vessora::platform
