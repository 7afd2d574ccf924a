#include "platform/ShownRecord.h"

#include "platform/DataFileRead.h"
#include "platform/DesktopAppFiles.h"

#include <QFile>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vessora::platform {

namespace {

// The folder's flock while a claim reads and replaces a record. Claims hold it for a read and a
// rename; one that cannot be had within a while (a holder stopped in between) is done without
// it rather than never.
class ShownRecordFolderLock {
public:
    explicit ShownRecordFolderLock(const QString &folder)
    {
        do {
            m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        } while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0)
            return;
        for (int tries = 0; tries < kTries; ++tries) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            QThread::msleep(kTryGapMs);
        }
    }
    ~ShownRecordFolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // lets the lock go
    }
    ShownRecordFolderLock(const ShownRecordFolderLock &) = delete;
    ShownRecordFolderLock &operator=(const ShownRecordFolderLock &) = delete;

private:
    static constexpr int kTries = 200;
    static constexpr unsigned long kTryGapMs = 10;
    int m_fd = -1;
};

} // namespace

ShownRecord::Access ShownRecord::directAccess()
{
    Access access;
    access.read = [](const QString &path) -> std::optional<QByteArray> {
        const DataFileRead read = readDataFile(path, kMaxBytes, DataFileLinks::Refuse);
        if (!read.ok())
            return std::nullopt;
        return read.bytes;
    };
    access.replace = [](const QString &path, const QByteArray &bytes) { return DesktopAppFiles::replaceEntry(path, bytes); };
    access.remove = [](const QString &path) {
        return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
    };
    return access;
}

ShownRecord::ShownRecord(QString folder, QString fileName, Access access)
    : m_folder(std::move(folder))
    , m_fileName(std::move(fileName))
    , m_access(std::move(access))
{
}

bool ShownRecord::names(const QByteArray &occurrence) const
{
    return !m_folder.isEmpty() && m_access.read(path()) == occurrence;
}

ShownRecord::Claim ShownRecord::claim(const QByteArray &occurrence)
{
    m_holdsClaim = false;
    // No folder (it could not be made): nowhere to record it.
    if (m_folder.isEmpty())
        return Claim::Failed;
    const ShownRecordFolderLock lock(m_folder);
    const std::optional<QByteArray> before = m_access.read(path());
    if (before == occurrence)
        return Claim::ShownAlready;
    if (!m_access.replace(path(), occurrence))
        return Claim::Failed;
    m_before = before;
    m_claimed = occurrence;
    m_holdsClaim = true;
    return Claim::Claimed;
}

void ShownRecord::giveBack()
{
    if (!m_holdsClaim)
        return;
    m_holdsClaim = false;
    const ShownRecordFolderLock lock(m_folder);
    if (m_access.read(path()) != m_claimed)
        return;
    if (m_before)
        m_access.replace(path(), *m_before);
    else
        m_access.remove(path());
}

} // namespace vessora::platform
