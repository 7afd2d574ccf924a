#include "platform/ShownRecord.h"

#include "platform/DataFileRead.h"
#include "platform/DesktopAppFiles.h"

#include <QFile>
#include <QList>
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

// The record's lines: the occurrence, and the claimant while the occurrence is being shown.
struct ShownRecordLines {
    QByteArray occurrence;
    QByteArray claimant;
};

ShownRecordLines shownRecordLines(const QByteArray &bytes)
{
    const qsizetype newline = bytes.indexOf('\n');
    if (newline < 0)
        return {bytes, {}};
    return {bytes.left(newline), bytes.mid(newline + 1).trimmed()};
}

// A small file of the system's, whole, or nothing.
QByteArray readProcFile(const char *path, bool *missing = nullptr)
{
    if (missing)
        *missing = false;
    int fd;
    do {
        fd = ::open(path, O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (missing)
            *missing = errno == ENOENT || errno == ESRCH;
        return {};
    }
    QByteArray bytes;
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || bytes.size() > 8192)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

QByteArray currentBootId()
{
    return readProcFile("/proc/sys/kernel/random/boot_id").trimmed();
}

// A process's state letter and start time (clock ticks since the boot), from its stat line:
// "pid (name) S ppid ... starttime ...", the name possibly holding spaces and parentheses.
struct ProcessStat {
    char state = 0;
    QByteArray startTime;
};

std::optional<ProcessStat> processStat(const QByteArray &stat)
{
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    // The state is the stat line's third field, the start time its twenty-second.
    if (fields.size() < 20 || fields[0].isEmpty())
        return std::nullopt;
    return ProcessStat{fields[0].at(0), fields[19]};
}

} // namespace

QByteArray ShownRecord::thisClaimant()
{
    static const QByteArray claimant = [] {
        const QByteArray boot = currentBootId();
        const std::optional<ProcessStat> self = processStat(readProcFile("/proc/self/stat"));
        return (boot.isEmpty() ? QByteArray("-") : boot) + ' ' + QByteArray::number(qint64(::getpid())) + ' '
            + (self ? self->startTime : QByteArray("-"));
    }();
    return claimant;
}

bool ShownRecord::claimantRuns(const QByteArray &claimant)
{
    const QList<QByteArray> parts = claimant.split(' ');
    bool pidOk = false;
    const qint64 pid = parts.size() == 3 ? parts[1].toLongLong(&pidOk) : 0;
    // Not one this version wrote: nobody can tell it ended.
    if (!pidOk || pid <= 0)
        return true;
    const QByteArray boot = currentBootId();
    if (boot.isEmpty() || parts[0] == "-" || parts[2] == "-")
        return true;
    // Another boot: every process of that one has ended.
    if (parts[0] != boot)
        return false;
    bool missing = false;
    const QByteArray statPath = "/proc/" + QByteArray::number(pid) + "/stat";
    const QByteArray stat = readProcFile(statPath.constData(), &missing);
    if (missing)
        return false;
    const std::optional<ProcessStat> process = processStat(stat);
    if (!process)
        return true;
    // Ended and not yet reaped, or another process under the same number since.
    if (process->state == 'Z' || process->state == 'X' || process->startTime != parts[2])
        return false;
    return true;
}

ShownRecord::Access ShownRecord::directAccess()
{
    Access access;
    access.read = [](const QString &path) -> std::optional<QByteArray> {
        const DataFileRead read = readDataFile(path, kMaxBytes, DataFileLinks::Refuse);
        if (!read.ok())
            return std::nullopt;
        return read.bytes;
    };
    access.replace = [](const QString &path, const QByteArray &bytes) { return DesktopAppFiles::replaceEntryAt(path, bytes); };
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

QByteArray ShownRecord::claimBytes() const
{
    return m_claimed + '\n' + thisClaimant() + '\n';
}

ShownRecord::State ShownRecord::stateOf(const std::optional<QByteArray> &bytes, const QByteArray &occurrence)
{
    if (!bytes)
        return State::Other;
    const ShownRecordLines lines = shownRecordLines(*bytes);
    if (lines.occurrence != occurrence)
        return State::Other;
    if (lines.claimant.isEmpty())
        return State::Shown;
    return claimantRuns(lines.claimant) ? State::BeingShown : State::Abandoned;
}

ShownRecord::State ShownRecord::state(const QByteArray &occurrence) const
{
    return m_folder.isEmpty() ? State::Other : stateOf(m_access.read(path()), occurrence);
}

ShownRecord::Claim ShownRecord::claim(const QByteArray &occurrence)
{
    m_holdsClaim = false;
    m_sent = false;
    // No folder (it could not be made): nowhere to record it.
    if (m_folder.isEmpty())
        return Claim::Failed;
    const ShownRecordFolderLock lock(m_folder);
    const std::optional<QByteArray> before = m_access.read(path());
    switch (stateOf(before, occurrence)) {
    case State::Shown:
        return Claim::ShownAlready;
    case State::BeingShown:
        return Claim::BeingShown;
    case State::Abandoned: // its claimant ended before its call left: this caller takes it over
    case State::Other:
        break;
    }
    m_claimed = occurrence;
    if (!m_access.replace(path(), claimBytes()))
        return Claim::Failed;
    m_before = before;
    m_holdsClaim = true;
    return Claim::Claimed;
}

void ShownRecord::sent()
{
    if (!m_holdsClaim || m_sent)
        return;
    m_sent = true;
    const ShownRecordFolderLock lock(m_folder);
    if (m_access.read(path()) == claimBytes())
        m_access.replace(path(), m_claimed);
}

void ShownRecord::unsent()
{
    if (!m_holdsClaim || !m_sent)
        return;
    m_sent = false;
    const ShownRecordFolderLock lock(m_folder);
    if (m_access.read(path()) == m_claimed)
        m_access.replace(path(), claimBytes());
}

void ShownRecord::giveBack()
{
    if (!m_holdsClaim)
        return;
    m_holdsClaim = false;
    const ShownRecordFolderLock lock(m_folder);
    const std::optional<QByteArray> now = m_access.read(path());
    if (now != claimBytes() && !(m_sent && now == m_claimed))
        return;
    m_sent = false;
    if (m_before)
        m_access.replace(path(), *m_before);
    else
        m_access.remove(path());
}

} // namespace vessora::platform
