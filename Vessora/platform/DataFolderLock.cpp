#include "platform/DataFolderLock.h"

#include "platform/DesktopAppFiles.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace vessora::platform {

DataFolderLock::DataFolderLock(const QString &folder)
    : m_folder(QDir::cleanPath(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                                : folder))
{
    if (!DesktopAppFiles::makePrivateFolders(m_folder))
        return;
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(QString::fromLatin1(kFileName)));
    // Never stale by age: only a lock whose process is gone is taken over.
    m_lock->setStaleLockTime(0);
    m_held = m_lock->tryLock(0);
}

DataFolderLock::~DataFolderLock() = default;

qint64 DataFolderLock::holderPid() const
{
    if (m_held || !m_lock)
        return 0;
    qint64 pid = 0;
    QString host;
    QString app;
    return m_lock->getLockInfo(&pid, &host, &app) ? pid : 0;
}

} // namespace vessora::platform
