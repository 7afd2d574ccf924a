#include "platform/DesktopAppFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vessora::platform {

namespace {

constexpr QFile::Permissions kFileMode = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kFolderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString systemError(const char *step, const QString &path, int code)
{
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(step), path, QString::fromLocal8Bit(std::strerror(code)));
}

// Writes every byte straight to the descriptor (a full disk or a file-size limit answers here,
// not later), then asks for them to be on the disk before anything refers to them.
bool writeAllAndSync(int fd, const QByteArray &data, const QString &path, QString *error)
{
    const char *next = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(std::min<qint64>(left, qint64(1) << 30)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that stores nothing without an error would repeat forever; count it as one.
            setError(error, systemError("cannot write", path, written < 0 ? errno : ENOSPC));
            return false;
        }
        next += written;
        left -= written;
    }
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            setError(error, systemError("cannot store", path, errno));
            return false;
        }
    }
    return true;
}

} // namespace

bool DesktopAppFiles::syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    ::close(fd);
    return result == 0;
}

bool DesktopAppFiles::commitWhole(QSaveFile &file, const QByteArray &data, QString *error)
{
    const QString target = file.fileName();
    // The bytes go past QSaveFile's buffer: a write it keeps in its buffer meets a full disk only
    // while commit() flushes, and commit() renames the short file over the old one all the same.
    if (!writeAllAndSync(file.handle(), data, target, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    // The rename is stored with the folder. Once it is done the new file is the file: a folder
    // that cannot be synced leaves the old or the new one after a power cut, never a part, so
    // the write still counts as done.
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

DesktopAppFiles::DesktopAppFiles(QString root)
    : m_root(root.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            : QDir::cleanPath(root))
{
}

QString DesktopAppFiles::resolve(const QString &path) const
{
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(m_root + u'/' + path);
}

QString DesktopAppFiles::touch(const QString &path) const
{
    const QString resolved = resolve(path);
    QMutexLocker lock(&m_touchedLock);
    if (!m_touched.contains(resolved)) {
        m_touched.insert(resolved);
        removeLeftoversOf(resolved);
    }
    return resolved;
}

bool DesktopAppFiles::makePrivateFolders(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    // Walk down from the first missing ancestor so every folder made here gets our mode.
    QStringList missing;
    QString current = clean;
    while (!current.isEmpty() && !QFileInfo::exists(current)) {
        missing.prepend(current);
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        current = parent;
    }
    if (!QFileInfo(current).isDir())
        return false;
    for (const QString &folder : std::as_const(missing)) {
        if (!QDir().mkdir(folder, kFolderMode) && !QFileInfo(folder).isDir())
            return false;
    }
    return QFileInfo(clean).isDir();
}

bool DesktopAppFiles::makePrivateFile(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kFileMode) || QFileInfo::exists(path);
    }
    return QFile::setPermissions(path, kFileMode);
}

QString DesktopAppFiles::folder(const QString &relative, bool create)
{
    const QString path = resolve(relative);
    if (create && !makePrivateFolders(path))
        return {};
    return path;
}

bool DesktopAppFiles::beforeCommit(const QString &)
{
    return true;
}

bool DesktopAppFiles::writeAtomic(const QString &path, const QByteArray &data, QString *error)
{
    const QString target = touch(path);
    const QString folder = QFileInfo(target).path();
    if (!makePrivateFolders(folder)) {
        setError(error, QStringLiteral("cannot create the folder of %1").arg(target));
        return false;
    }
    // A link is followed: the file it names is replaced, the link stays. A file that is there
    // but may not be written is refused, as if it were written in place.
    QString replaced = target;
    QByteArray replacedName = QFile::encodeName(target);
    struct stat st {};
    if (::lstat(replacedName.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            const QString linked = QFileInfo(target).canonicalFilePath();
            if (!linked.isEmpty()) {
                replaced = linked;
                replacedName = QFile::encodeName(linked);
            }
        }
        if (::access(replacedName.constData(), W_OK) != 0) {
            setError(error, systemError("cannot write", replaced, errno));
            return false;
        }
    }

    // "<name>." and six letters or digits beside the file, created here with mode 0600, so no
    // byte lands in a file anyone else may read.
    QByteArray temporary = replacedName + ".XXXXXX";
    int fd;
    do {
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        setError(error, systemError("cannot create a temporary file for", replaced, errno));
        return false;
    }
    const auto abandon = [&] {
        ::unlink(temporary.constData());
        return false;
    };
    // mkostemp asks for 0600; only a umask that takes the owner's own access leaves less.
    struct stat made {};
    if ((::fstat(fd, &made) != 0 || (made.st_mode & 07777) != (S_IRUSR | S_IWUSR))
        && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        setError(error, QStringLiteral("cannot restrict the permissions of %1").arg(replaced));
        ::close(fd);
        return abandon();
    }
    const bool written = writeAllAndSync(fd, data, replaced, error);
    if (::close(fd) != 0 && written) {
        setError(error, systemError("cannot store", replaced, errno));
        return abandon();
    }
    if (!written)
        return abandon();
    if (!beforeCommit(target)) {
        setError(error, QStringLiteral("write of %1 abandoned before commit").arg(replaced));
        return abandon();
    }
    if (::rename(temporary.constData(), replacedName.constData()) != 0) {
        setError(error, systemError("cannot replace", replaced, errno));
        return abandon();
    }
    // The rename is stored with the folder. Once it is done the new file is the file: a folder
    // that cannot be synced leaves the old or the new one after a power cut, never a part, so
    // the write still counts as done.
    syncFolder(replaced == target ? folder : QFileInfo(replaced).path());
    return true;
}

std::optional<QByteArray> DesktopAppFiles::read(const QString &path) const
{
    return readWhole(touch(path));
}

std::optional<QByteArray> DesktopAppFiles::readWhole(const QString &absolutePath)
{
    QFile file(absolutePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool DesktopAppFiles::exists(const QString &path) const
{
    return QFileInfo::exists(touch(path));
}

AppFiles::Presence DesktopAppFiles::presence(const QString &path) const
{
    struct stat st {};
    if (::stat(QFile::encodeName(touch(path)).constData(), &st) == 0)
        return Presence::Present;
    // Only "no such entry" says the file is not there; a folder on the way that cannot be
    // searched (EACCES) or is a file (ENOTDIR) says nothing about it.
    return errno == ENOENT ? Presence::Missing : Presence::Unknown;
}

int DesktopAppFiles::removeWriteLeftovers(const QString &path)
{
    return removeLeftoversOf(resolve(path));
}

int DesktopAppFiles::removeLeftoversOf(const QString &resolved) const
{
    // A write goes to "<name>.XXXXXX" (six random letters or digits) and renames it over the
    // file; a process killed between the two leaves it behind.
    static const QRegularExpression suffix(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const QFileInfo target(resolved);
    const QString prefix = target.fileName() + u'.';
    const QFileInfoList entries =
        target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    int removed = 0;
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (!name.startsWith(prefix) || !suffix.match(name.mid(prefix.size())).hasMatch())
            continue;
        if (QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

bool DesktopAppFiles::remove(const QString &path)
{
    return QFile::remove(touch(path));
}

bool DesktopAppFiles::move(const QString &from, const QString &to)
{
    const QString target = touch(to);
    if (!makePrivateFolders(QFileInfo(target).path()))
        return false;
    // QFile::rename refuses to overwrite an existing target.
    return QFile::rename(touch(from), target);
}

bool DesktopAppFiles::excludeFromBackup(const QString &)
{
    // Desktop backups have no per-folder exclusion flag.
    return true;
}

} // namespace vessora::platform
