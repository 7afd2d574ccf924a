#include "platform/DesktopAppFiles.h"

#include "platform/DataFileRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcVessoraFiles, "vessora.files", QtWarningMsg)

namespace vessora::platform {

namespace {

constexpr QFile::Permissions kFileMode = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kFolderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// What a write's temporary file adds to the file's name, before six random letters or digits:
// a name no one else gives a file, so clean-up can tell the writer's own leftovers from the
// user's copies ("journal.aesgcm.backup").
constexpr char kWriteMark[] = ".vessora-write-";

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

// Writes a new file of mode 0600 beside `replaced` and renames it over that name: the entry
// itself is replaced, whatever it is (a link there is replaced too, never followed). The
// temporary file, "<name>.vessora-write-" and six letters or digits, is created by this call
// alone (O_EXCL: a name that is there already, a link included, is never opened), so no byte
// lands in a file anyone else may read or has put there. `beforeRename`, when given, runs with
// the bytes on the disk just before the rename; false abandons the write.
bool replaceWithNewFile(const QString &replaced, const QByteArray &data, QString *error,
                        const std::function<bool()> &beforeRename)
{
    const QByteArray replacedName = QFile::encodeName(replaced);
    QByteArray temporary = replacedName + kWriteMark + "XXXXXX";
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
    if (beforeRename && !beforeRename())
        return abandon();
    if (::rename(temporary.constData(), replacedName.constData()) != 0) {
        setError(error, systemError("cannot replace", replaced, errno));
        return abandon();
    }
    // The rename is stored with the folder. Once it is done the new file is the file: a folder
    // that cannot be synced leaves the old or the new one after a power cut, never a part, so
    // the write still counts as done.
    DesktopAppFiles::syncFolder(QFileInfo(replaced).path());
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
        // What is not a regular file is never replaced: a FIFO, a device or a folder in the
        // file's place (or where its link leads) is no file of the app's, and whatever it is
        // stays as it was.
        const DataFileCheck there = checkDataFile(replaced, std::numeric_limits<qint64>::max());
        if (there.state == DataFileState::NotAFile) {
            setError(error, QStringLiteral("cannot write %1").arg(describeDataFile(replaced, there, 0)));
            return false;
        }
        if (::access(replacedName.constData(), W_OK) != 0) {
            setError(error, systemError("cannot write", replaced, errno));
            return false;
        }
    }

    return replaceCommitted(target, replaced, data, error);
}

bool DesktopAppFiles::replaceCommitted(const QString &target, const QString &replaced, const QByteArray &data, QString *error)
{
    return replaceWithNewFile(replaced, data, error, [&] {
        if (beforeCommit(target))
            return true;
        setError(error, QStringLiteral("write of %1 abandoned before commit").arg(replaced));
        return false;
    });
}

bool DesktopAppFiles::replaceEntryAt(const QString &path, const QByteArray &data, QString *error,
                                     const std::function<bool()> &beforeRename)
{
    return replaceWithNewFile(QDir::cleanPath(path), data, error, beforeRename);
}

bool DesktopAppFiles::replaceEntry(const QString &path, const QByteArray &data, QString *error)
{
    const QString target = touch(path);
    if (!makePrivateFolders(QFileInfo(target).path())) {
        setError(error, QStringLiteral("cannot create the folder of %1").arg(target));
        return false;
    }
    return replaceCommitted(target, target, data, error);
}

std::optional<QByteArray> DesktopAppFiles::read(const QString &path, qint64 maxBytes) const
{
    const QString resolved = touch(path);
    DataFileRead file = readDataFile(resolved, maxBytes);
    if (file.ok())
        return std::move(file.bytes);
    if (file.state != DataFileState::Missing)
        qCWarning(lcVessoraFiles).noquote() << "not read:" << describeDataFile(resolved, file, maxBytes);
    return std::nullopt;
}

bool DesktopAppFiles::exists(const QString &path) const
{
    return QFileInfo::exists(touch(path));
}

AppFiles::Presence DesktopAppFiles::presence(const QString &path) const
{
    const QByteArray name = QFile::encodeName(touch(path));
    struct stat st {};
    if (::stat(name.constData(), &st) == 0)
        return Presence::Present;
    // Only "no such entry" says the file is not there; a folder on the way that cannot be
    // searched (EACCES) or is a file (ENOTDIR) says nothing about it.
    if (errno != ENOENT)
        return Presence::Unknown;
    // Nor does a link whose file is not there (a synced drive not mounted): the file is
    // somewhere, out of reach.
    return ::lstat(name.constData(), &st) == 0 ? Presence::Unknown : Presence::Missing;
}

int DesktopAppFiles::removeWriteLeftovers(const QString &path)
{
    return removeLeftoversOf(resolve(path));
}

namespace {

// Six letters or digits, as mkostemp and QTemporaryFile fill "XXXXXX".
bool isWriteSuffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    for (const QChar c : suffix) {
        if (c.unicode() > 0x7f || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

// Six random letters and digits as the app's writes before the mark named them: at least two
// capitals and two small letters, which a word, a date, a number or a capitalised name
// ("backup", "2024ab", "BACKUP", "Backup") never has, and some random names do not either
// (those stay: a leftover kept costs some space, a copy removed costs the user's data).
bool isOlderWriteSuffix(QStringView suffix)
{
    if (!isWriteSuffix(suffix))
        return false;
    int upper = 0;
    int lower = 0;
    for (const QChar c : suffix) {
        upper += c.isUpper() ? 1 : 0;
        lower += c.isLower() ? 1 : 0;
    }
    return upper >= 2 && lower >= 2;
}

// What a write of this run's user leaves: a regular file of the user's own (not a link, not a
// second name of another file). The older names also need the writer's mode: nobody else may
// read it.
bool isOwnWriteFile(const QString &path, bool older)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1)
        return false;
    return !older || (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Removes the leftovers of writes of `fileName` in `folder`; answers how many.
int removeLeftoversIn(const QDir &folder, const QString &fileName)
{
    const QString prefix = fileName + u'.';
    const QString markedPrefix = fileName + QLatin1String(kWriteMark);
    int removed = 0;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        const bool marked = name.startsWith(markedPrefix) && isWriteSuffix(QStringView(name).mid(markedPrefix.size()));
        const bool older = !marked && name.startsWith(prefix) && isOlderWriteSuffix(QStringView(name).mid(prefix.size()));
        if (!marked && !older)
            continue;
        const QString path = folder.filePath(name);
        if (isOwnWriteFile(path, older) && QFile::remove(path))
            ++removed;
    }
    return removed;
}

} // namespace

int DesktopAppFiles::removeLeftoversOf(const QString &resolved) const
{
    // A write goes to "<name>.vessora-write-XXXXXX" (six random letters or digits) and renames it
    // over the file; a process killed between the two leaves it behind. Earlier versions named
    // it "<name>.XXXXXX": such a name is removed only where it is surely one.
    const QFileInfo target(resolved);
    int removed = removeLeftoversIn(target.dir(), target.fileName());
    // A write through a link makes its temporary file beside the file the link names.
    if (target.isSymLink()) {
        const QString linked = target.canonicalFilePath();
        if (!linked.isEmpty() && linked != resolved) {
            const QFileInfo real(linked);
            removed += removeLeftoversIn(real.dir(), real.fileName());
        }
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
