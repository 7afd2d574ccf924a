#include "platform/DeviceTimeZone.h"

#include <QDateTime>

#include <sys/stat.h>

namespace vessora::platform {

namespace {

// What identifies the zone file's content without reading it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    friend bool operator==(const FileIdentity &a, const FileIdentity &b)
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size
            && a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec
            && a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
    }
};

// The link itself when the path is a symbolic link: the system's zone is changed by pointing
// the link elsewhere (or by replacing the file), and not following it halves the cost.
std::optional<FileIdentity> identify(const char *path)
{
    struct stat info;
    if (::lstat(path, &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

// Qt's reading of the system zone, with a zone of one constant offset turned into that offset.
std::optional<QTimeZone> readSystemZone()
{
    QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return std::nullopt;
    const QDateTime farFuture(QDate(9999, 1, 1), QTime(0, 0), Qt::UTC);
    if (!zone.hasDaylightTime() && !zone.previousTransition(farFuture).atUtc.isValid())
        zone = QTimeZone(zone.offsetFromUtc(farFuture));
    return zone;
}

// The last zone read on this thread and what it was read from.
struct Cached {
    bool valid = false;
    bool fromTz = false;
    QByteArray tz;          // the TZ value it was read from
    FileIdentity file;      // or the zone file's identity, with TZ unset
    std::optional<QTimeZone> zone;
};

} // namespace

std::optional<QTimeZone> currentTimeZone()
{
    thread_local Cached cached;

    if (qEnvironmentVariableIsSet("TZ")) {
        const QByteArray tz = qgetenv("TZ");
        // An empty TZ is UTC to the C library, whatever the system's zone is.
        if (tz.isEmpty())
            return QTimeZone::utc();
        // A TZ naming a file by path is read afresh every time.
        if (tz.startsWith('/') || tz.startsWith(":/"))
            return readSystemZone();
        if (!cached.valid || !cached.fromTz || cached.tz != tz)
            cached = Cached{true, true, tz, {}, readSystemZone()};
        return cached.zone;
    }

    const auto file = identify("/etc/localtime");
    if (!file)
        return readSystemZone();
    if (!cached.valid || cached.fromTz || !(cached.file == *file))
        cached = Cached{true, false, {}, *file, readSystemZone()};
    return cached.zone;
}

} // namespace vessora::platform
