#include "platform/DataFileRead.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vessora::platform {

namespace {

DataFileCheck unreadableFile(int error, quint32 type = 0)
{
    DataFileCheck check;
    check.state = DataFileState::Unreadable;
    check.error = error;
    check.type = type;
    return check;
}

// What a stat found, as a check: a regular file within the bound, or why not.
DataFileCheck checkOfStat(const struct stat &st, qint64 maxBytes)
{
    DataFileCheck check;
    check.type = quint32(st.st_mode & S_IFMT);
    if (!S_ISREG(st.st_mode)) {
        check.state = DataFileState::NotAFile;
        return check;
    }
    check.size = qint64(st.st_size);
    check.state = check.size > maxBytes ? DataFileState::TooLarge : DataFileState::Regular;
    return check;
}

// Looks at the path without opening it.
DataFileCheck lookAtDataFile(const QByteArray &name, qint64 maxBytes, DataFileLinks links)
{
    struct stat st {};
    const bool follow = links == DataFileLinks::Follow;
    if ((follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0) {
        const int error = errno;
        // Only "no such entry" says the file is not there. A link whose file is not there (a
        // synced drive not mounted) is there, out of reach; so is one behind a folder on the way
        // that cannot be searched (EACCES) or is a file (ENOTDIR).
        if (error == ENOENT && !(follow && ::lstat(name.constData(), &st) == 0))
            return {};
        return unreadableFile(error, error == ENOENT ? quint32(S_IFLNK) : 0);
    }
    if (!follow && S_ISLNK(st.st_mode))
        return unreadableFile(ELOOP, quint32(S_IFLNK));
    return checkOfStat(st, maxBytes);
}

QString fileTypeName(quint32 type)
{
    switch (type) {
    case S_IFIFO:
        return QStringLiteral("a FIFO");
    case S_IFCHR:
        return QStringLiteral("a character device");
    case S_IFBLK:
        return QStringLiteral("a block device");
    case S_IFSOCK:
        return QStringLiteral("a socket");
    case S_IFDIR:
        return QStringLiteral("a folder");
    case S_IFLNK:
        return QStringLiteral("a link");
    default:
        return QStringLiteral("not a file");
    }
}

} // namespace

DataFileCheck checkDataFile(const QString &path, qint64 maxBytes, DataFileLinks links)
{
    return lookAtDataFile(QFile::encodeName(path), maxBytes, links);
}

int openDataFile(const QString &path, qint64 maxBytes, DataFileLinks links, DataFileCheck *check)
{
    const QByteArray name = QFile::encodeName(path);
    DataFileCheck looked = lookAtDataFile(name, maxBytes, links);
    const auto answer = [check](DataFileCheck found, int fd) {
        if (check)
            *check = found;
        return fd;
    };
    if (!looked.ok())
        return answer(looked, -1);
    // Something else may have taken the file's place since: opening never waits (O_NONBLOCK:
    // a FIFO answers at once, a device is not made this process's terminal), and what was opened
    // is looked at again.
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (links == DataFileLinks::Refuse)
        flags |= O_NOFOLLOW;
    int fd;
    do {
        fd = ::open(name.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        return answer(error == ENOENT ? DataFileCheck{} : unreadableFile(error), -1);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return answer(unreadableFile(error), -1);
    }
    looked = checkOfStat(st, maxBytes);
    if (!looked.ok()) {
        ::close(fd);
        return answer(looked, -1);
    }
    // A regular file's reads never wait anyway; the reader gets an ordinary descriptor.
    if (const int status = ::fcntl(fd, F_GETFL); status >= 0)
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return answer(looked, fd);
}

DataFileRead readDataFile(const QString &path, qint64 maxBytes, DataFileLinks links)
{
    DataFileRead read;
    const int fd = openDataFile(path, maxBytes, links, &read);
    if (fd < 0)
        return read;
    // Room for the size the file had, and one byte more to see it grew past the bound.
    QByteArray bytes(qsizetype(std::min(read.size, maxBytes) + 1), Qt::Uninitialized);
    qsizetype held = 0;
    for (;;) {
        if (held == bytes.size()) {
            if (held > maxBytes)
                break;
            bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, std::max<qint64>(2 * held, 4096))));
        }
        const ssize_t n = ::read(fd, bytes.data() + held, size_t(bytes.size() - held));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return DataFileRead{unreadableFile(error, read.type), {}};
        }
        if (n == 0)
            break;
        held += n;
    }
    ::close(fd);
    if (held > maxBytes) {
        // It grew past the bound while it was read.
        read.state = DataFileState::TooLarge;
        read.size = held;
        return read;
    }
    bytes.truncate(held);
    read.bytes = std::move(bytes);
    return read;
}

QString describeDataFile(const QString &path, const DataFileCheck &check, qint64 maxBytes)
{
    switch (check.state) {
    case DataFileState::Regular:
        return {};
    case DataFileState::Missing:
        return QStringLiteral("%1 is not there").arg(path);
    case DataFileState::NotAFile:
        return QStringLiteral("%1 is %2, not a regular file").arg(path, fileTypeName(check.type));
    case DataFileState::TooLarge:
        return QStringLiteral("%1 holds %2 bytes, more than the %3 a file of its kind may have")
            .arg(path, QString::number(check.size), QString::number(maxBytes));
    case DataFileState::Unreadable:
        if (check.type == S_IFLNK)
            return QStringLiteral("%1 is a link that cannot be followed: %2")
                .arg(path, QString::fromLocal8Bit(std::strerror(check.error)));
        return QStringLiteral("%1 cannot be read: %2").arg(path, QString::fromLocal8Bit(std::strerror(check.error)));
    }
    return {};
}

} // namespace vessora::platform
