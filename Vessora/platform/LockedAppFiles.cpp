/*
 * Wraps an AppFiles so that it is used only while the DataFolderLock is held and the folder is
 * still at its path. Every call checks usable() first and passes through to AppFiles only when it
 * is true. Otherwise reads return nothing, presence is Unknown, removals count 0, and writes fail
 * with a reason. Writes check the path again once they are done.
 */
#include "platform/LockedAppFiles.h"

#include "platform/DataFolderLock.h"

namespace vessora::platform {

LockedAppFiles::LockedAppFiles(AppFiles &files, const DataFolderLock &lock)
    : m_files(files)
    , m_lock(lock)
{
}

bool LockedAppFiles::inUseElsewhere() const
{
    return !m_lock.held();
}

bool LockedAppFiles::dataFolderUnwritable() const
{
    return m_lock.unwritable();
}

bool LockedAppFiles::lockFileUnusable() const
{
    return m_lock.lockFileUnusable();
}

bool LockedAppFiles::dataFolderMoved() const
{
    // The lock is held, but the folder it holds is no longer the one at its path.
    return m_lock.held() && !m_lock.atItsPath();
}

bool LockedAppFiles::usable() const
{
    return m_lock.held() && m_lock.atItsPath();
}

QString LockedAppFiles::folder(const QString &relative, bool create)
{
    return usable() ? m_files.folder(relative, create) : QString();
}

QString LockedAppFiles::unusableReason() const
{
    // The order matters: the only way a held lock can be unusable is a moved folder. So each later
    // case applies only to a lock that is not held.
    if (m_lock.held())
        return QStringLiteral("The data folder was moved or renamed while the app ran.");
    if (m_lock.unwritable())
        return QStringLiteral("The data folder cannot be written.");
    if (m_lock.lockFileUnusable())
        return QStringLiteral("The data folder's lock file can be neither used nor replaced.");
    return QStringLiteral("The data folder is in use by another run of the app.");
}

// Runs `write` only when usable. If `write` itself fails, `error` is left as `write` set it.
bool LockedAppFiles::writeChecked(const std::function<bool()> &write, QString *error)
{
    if (!usable()) {
        if (error)
            *error = unusableReason();
        return false;
    }
    if (!write())
        return false;
    // Moved while it was written: the write may have gone to the path, not to the folder held.
    if (!m_lock.atItsPath()) {
        if (error)
            *error = QStringLiteral("The data folder was moved or renamed while the app ran.");
        return false;
    }
    return true;
}

bool LockedAppFiles::writeAtomic(const QString &path, const QByteArray &data, QString *error)
{
    return writeChecked([&] { return m_files.writeAtomic(path, data, error); }, error);
}

bool LockedAppFiles::replaceEntry(const QString &path, const QByteArray &data, QString *error)
{
    return writeChecked([&] { return m_files.replaceEntry(path, data, error); }, error);
}

std::optional<QByteArray> LockedAppFiles::read(const QString &path, qint64 maxBytes) const
{
    return usable() ? m_files.read(path, maxBytes) : std::nullopt;
}

bool LockedAppFiles::exists(const QString &path) const
{
    return usable() && m_files.exists(path);
}

AppFiles::Presence LockedAppFiles::presence(const QString &path) const
{
    // Unknown rather than absent: the folder cannot be looked at, so absence cannot be told.
    return usable() ? m_files.presence(path) : Presence::Unknown;
}

int LockedAppFiles::removeWriteLeftovers(const QString &path)
{
    return usable() ? m_files.removeWriteLeftovers(path) : 0;
}

bool LockedAppFiles::remove(const QString &path)
{
    return usable() && m_files.remove(path);
}

bool LockedAppFiles::move(const QString &from, const QString &to)
{
    return usable() && m_files.move(from, to);
}

bool LockedAppFiles::excludeFromBackup(const QString &path)
{
    return usable() && m_files.excludeFromBackup(path);
}

} // namespace vessora::platform
