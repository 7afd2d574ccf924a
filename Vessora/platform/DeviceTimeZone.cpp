#include "platform/DeviceTimeZone.h"

#include <QDateTime>
#include <QObject>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Tells, from the watch's thread, that the zone file changed; listeners get it queued.
class ZoneFileChangeSignal : public QObject
{
    Q_OBJECT
signals:
    void changed();
};

// Counts the changes of /etc/localtime (made, replaced, removed, written) as inotify reports
// them, on a thread of its own that waits for them, so a lookup learns the file is unchanged
// without a system call, and tells each change to the listeners. Inactive where inotify cannot
// watch /etc; lookups then look at the file.
class ZoneFileWatch {
public:
    // Started on first use and kept for the whole run (its thread never ends).
    static ZoneFileWatch &instance()
    {
        static auto *watch = new ZoneFileWatch;
        return *watch;
    }

    bool active() const { return m_active.load(std::memory_order_acquire); }
    quint64 changes() const { return m_changes.load(std::memory_order_acquire); }
    const ZoneFileChangeSignal *changeSignal() const { return &m_changeSignal; }

private:
    ZoneFileWatch()
    {
        const int fd = ::inotify_init1(IN_CLOEXEC);
        if (fd < 0)
            return;
        constexpr uint32_t mask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_MODIFY
            | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
        if (::inotify_add_watch(fd, "/etc", mask) < 0) {
            ::close(fd);
            return;
        }
        m_active.store(true, std::memory_order_release);
        std::thread([this, fd] { run(fd); }).detach();
    }

    void run(int fd)
    {
        alignas(inotify_event) char buffer[4096];
        while (true) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            bool changed = false;
            for (const char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                if ((event->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF))
                    || (event->len > 0 && std::strcmp(event->name, "localtime") == 0))
                    changed = true;
                if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF))
                    m_active.store(false, std::memory_order_release);  // /etc itself went away
                p += sizeof(inotify_event) + event->len;
            }
            if (changed) {
                // Counted first, so a listener that looks up the zone reads it again.
                m_changes.fetch_add(1, std::memory_order_acq_rel);
                emit m_changeSignal.changed();
            }
        }
        // Reading failed: from now on lookups look at the file again.
        m_active.store(false, std::memory_order_release);
        m_changes.fetch_add(1, std::memory_order_acq_rel);
        emit m_changeSignal.changed();
        ::close(fd);
    }

    std::atomic<bool> m_active{false};
    std::atomic<quint64> m_changes{0};
    ZoneFileChangeSignal m_changeSignal;
};

// The last zone read on this thread and what it was read from.
struct Cached {
    bool valid = false;
    bool fromTz = false;
    QByteArray tz;          // the TZ value it was read from
    bool watched = false;   // or, with TZ unset, the watch's change count then
    quint64 changes = 0;
    FileIdentity file;      // or the zone file's identity, without the watch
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
            cached = Cached{true, true, tz, false, 0, {}, readSystemZone()};
        return cached.zone;
    }

    const ZoneFileWatch &watch = ZoneFileWatch::instance();
    if (watch.active()) {
        // The count is taken before the zone is read, so a change during the read is seen next time.
        const quint64 changes = watch.changes();
        if (!cached.valid || cached.fromTz || !cached.watched || cached.changes != changes)
            cached = Cached{true, false, {}, true, changes, {}, readSystemZone()};
        return cached.zone;
    }
    const auto file = identify("/etc/localtime");
    if (!file)
        return readSystemZone();
    if (!cached.valid || cached.fromTz || cached.watched || !(cached.file == *file))
        cached = Cached{true, false, {}, false, 0, *file, readSystemZone()};
    return cached.zone;
}

QMetaObject::Connection onDeviceTimeZoneChange(QObject *context, std::function<void()> changed)
{
    return QObject::connect(ZoneFileWatch::instance().changeSignal(), &ZoneFileChangeSignal::changed, context,
                            std::move(changed), Qt::QueuedConnection);
}

} // namespace vessora::platform

#include "DeviceTimeZone.moc"
