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

QString LockedAppFiles::folder(const QString &relative, bool create)
{
    return m_lock.held() ? m_files.folder(relative, create) : QString();
}

bool LockedAppFiles::writeAtomic(const QString &path, const QByteArray &data, QString *error)
{
    if (!m_lock.held()) {
        if (error)
            *error = m_lock.unwritable() ? QStringLiteral("The data folder cannot be written.")
                                         : QStringLiteral("The data folder is in use by another run of the app.");
        return false;
    }
    return m_files.writeAtomic(path, data, error);
}

std::optional<QByteArray> LockedAppFiles::read(const QString &path, qint64 maxBytes) const
{
    return m_lock.held() ? m_files.read(path, maxBytes) : std::nullopt;
}

bool LockedAppFiles::exists(const QString &path) const
{
    return m_lock.held() && m_files.exists(path);
}

AppFiles::Presence LockedAppFiles::presence(const QString &path) const
{
    return m_lock.held() ? m_files.presence(path) : Presence::Unknown;
}

int LockedAppFiles::removeWriteLeftovers(const QString &path)
{
    return m_lock.held() ? m_files.removeWriteLeftovers(path) : 0;
}

bool LockedAppFiles::remove(const QString &path)
{
    return m_lock.held() && m_files.remove(path);
}

bool LockedAppFiles::move(const QString &from, const QString &to)
{
    return m_lock.held() && m_files.move(from, to);
}

bool LockedAppFiles::excludeFromBackup(const QString &path)
{
    return m_lock.held() && m_files.excludeFromBackup(path);
}

} // namespace vessora::platform
