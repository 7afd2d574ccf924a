#include "platform/SystemdUserTimers.h"

#include "platform/Clock.h"
#include "platform/DataFileRead.h"
#include "platform/DesktopAppFiles.h"
#include "platform/DeviceTimeZone.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vessora::platform {

namespace {

const QString kManagerPath = QStringLiteral("/org/freedesktop/systemd1");
const QString kManagerInterface = QStringLiteral("org.freedesktop.systemd1.Manager");
const QString kTimerSuffix = QStringLiteral(".timer");
const QString kServiceSuffix = QStringLiteral(".service");
const QString kReplaceMode = QStringLiteral("replace");
const QString kStopUnit = QStringLiteral("StopUnit");
const QString kStartUnit = QStringLiteral("StartUnit");
const QString kReloadManager = QStringLiteral("Reload");
const QString kEnableUnitFiles = QStringLiteral("EnableUnitFiles");
const QString kDisableUnitFiles = QStringLiteral("DisableUnitFiles");
const QString kListUnitsByNames = QStringLiteral("ListUnitsByNames");
const QString kUnitListSignature = QStringLiteral("a(ssssssouso)");
// Where enabling a timer links it (its [Install] section's WantedBy=).
const QString kTimersWantsFolder = QStringLiteral("timers.target.wants");
// The bound a unit file is looked at with (the app's are a few hundred bytes).
constexpr qint64 kUnitFileBound = qint64(1) << 20;
// systemd's longest unit name is 255 characters; the prefix and ".service" take 29.
constexpr qsizetype kMaxEscapedId = 255 - 29;
// Hex digits of the id's digest in a unit name (128 bits).
constexpr qsizetype kTokenLength = 32;
// How often, and how far apart, a just-started timer is looked at while its start is still
// under way in the manager.
constexpr int kStateLooks = 20;
constexpr int kStateLookGapMs = 50;
// What systemd refuses in an executable's name (besides control characters), and '$', which
// it takes literally there while the same line's arguments read "$$" as '$'.
bool unsafeInExecutable(QChar c)
{
    return c == u'"' || c == u'\'' || c == u'\\' || c == u'$';
}

// A local date and time with no zone: carried as UTC so arithmetic ignores every clock change.
QDateTime unzonedWallTime(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

// A stretch of wall time that the zone's clock skips (a spring change), as unzoned wall times:
// [start, end).
struct SkippedWallTime {
    QDateTime start;
    QDateTime end;
    qint64 length() const { return start.secsTo(end); }
    bool holds(const QDateTime &wall) const { return start <= wall && wall < end; }
};

// The stretches the zone's clock skips between two instants.
QList<SkippedWallTime> skippedWallTimes(const QTimeZone &zone, const QDateTime &from, const QDateTime &to)
{
    QList<SkippedWallTime> gaps;
    for (const QTimeZone::OffsetData &t : zone.transitions(from, to)) {
        const int after = t.offsetFromUtc;
        const int before = zone.offsetFromUtc(t.atUtc.addSecs(-1));
        // t.atUtc is UTC: adding an offset gives the wall time, still marked UTC.
        if (after > before)
            gaps.append({t.atUtc.addSecs(before), t.atUtc.addSecs(after)});
    }
    return gaps;
}

// The wall time the zone's clock shows instead of `wall` when its clock skips over it (a spring
// change moves it forward by the length of the gap); `wall` itself otherwise.
QDateTime wallTimePastGap(const QDateTime &wall, const QTimeZone &zone)
{
    // Any transition whose gap could hold `wall` lies within a day of it.
    for (const SkippedWallTime &gap : skippedWallTimes(zone, wall.addDays(-2), wall.addDays(2))) {
        if (gap.holds(wall))
            return wall.addSecs(gap.length());
    }
    return wall;
}

// A local date and time, with no zone: the manager reads it in the zone it is in when the time
// comes, and works it out again when that zone changes.
QString calendarAt(const QDateTime &wall)
{
    return wall.toString(QStringLiteral("yyyy-MM-dd HH:mm:00"));
}

// The rows of a ListUnitsByNames answer; nothing when it is not one.
std::optional<QList<SystemdUnitRow>> unitRows(const QDBusMessage &reply)
{
    if (reply.arguments().isEmpty())
        return std::nullopt;
    const QVariant first = reply.arguments().constFirst();
    if (!first.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = first.value<QDBusArgument>();
    if (argument.currentSignature() != kUnitListSignature)
        return std::nullopt;
    QList<SystemdUnitRow> rows;
    argument >> rows;
    return rows;
}

} // namespace

SystemdUserTimers::SystemdUserTimers(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    m_unitFolder = m_options.unitFolder;
    if (m_unitFolder.isEmpty())
        m_unitFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/systemd/user");
    // The user manager's own folders go with the default unit folder only.
    if (m_options.unitFolder.isEmpty())
        m_stampFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/systemd/timers");
    m_program = m_options.program.isEmpty() ? QCoreApplication::applicationFilePath() : m_options.program;
    if (m_options.service.isEmpty())
        m_options.service = kManagerService;
    registerSystemdUnitRow();
}

bool SystemdUserTimers::available() const
{
    const QDBusConnection bus = m_options.busName.isEmpty() ? QDBusConnection::sessionBus()
                                                            : QDBusConnection(m_options.busName);
    if (!bus.isConnected() || !bus.interface())
        return false;
    return bus.interface()->isServiceRegistered(m_options.service).value();
}

QString SystemdUserTimers::token(const QString &id)
{
    return QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex().left(kTokenLength));
}

QString SystemdUserTimers::unitName(const QString &id)
{
    return kUnitPrefix + token(id);
}

QString SystemdUserTimers::legacyUnitName(const QString &id)
{
    // As systemd-escape writes a name: letters, digits, ':', '_' and (not first) '.' stay; every
    // other byte of the UTF-8 form becomes \xNN. No escaped id holds a '-'.
    const QByteArray bytes = id.toUtf8();
    QString escaped;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':'
            || c == '_' || (c == '.' && i > 0);
        if (plain)
            escaped += QLatin1Char(static_cast<char>(c));
        else
            escaped += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    // An id too long for a unit name went by its digest, after a '-' no escaped id starts with.
    if (escaped.isEmpty() || escaped.size() > kMaxEscapedId)
        escaped = u'-' + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    return kUnitPrefix + escaped;
}

bool SystemdUserTimers::hasLegacyTimer(const QString &id) const
{
    return QFile::exists(path(legacyUnitName(id) + kTimerSuffix));
}

QStringList SystemdUserTimers::calendarExpressions(const NotificationRequest &request, const QTimeZone &zone,
                                                   const QDateTime &now)
{
    if (request.repeat == NotificationRequest::Repeat::Once) {
        const QDateTime wall = unzonedWallTime(request.fireAt.date(), QTime(request.fireAt.time().hour(), request.fireAt.time().minute()));
        return {calendarAt(zone.isValid() ? wallTimePastGap(wall, zone) : wall)};
    }
    const QTime time(request.hour, request.minute);
    QStringList expressions{QStringLiteral("*-*-* ") + time.toString(QStringLiteral("HH:mm:00"))};
    if (!zone.isValid())
        return expressions;
    // systemd skips a day whose clock never shows the time; a daily reminder (the pill) must
    // not miss that day, so it shows at the moment the clock jumps to. The days of the coming
    // year where that happens get their own expression.
    for (const SkippedWallTime &gap : skippedWallTimes(zone, now.addDays(-1), now.addDays(367))) {
        for (const QDate &day : {gap.start.date(), gap.end.date()}) {
            const QDateTime wall = unzonedWallTime(day, time);
            if (gap.holds(wall)) {
                const QString extra = calendarAt(wall.addSecs(gap.length()));
                if (!expressions.contains(extra))
                    expressions.append(extra);
            }
        }
    }
    return expressions;
}

std::optional<QString> SystemdUserTimers::execArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return std::nullopt;
        if (c == u'\\' || c == u'"')
            quoted += u'\\';
        else if (c == u'%' || c == u'$') // specifiers and environment variables: doubled, taken literally
            quoted += c;
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

std::optional<QString> SystemdUserTimers::execCommand(const QString &program, const QStringList &arguments)
{
    if (!program.startsWith(u'/'))
        return std::nullopt;
    QStringList words;
    bool direct = true;
    for (const QChar c : program) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return std::nullopt;
        direct = direct && !unsafeInExecutable(c);
    }
    if (direct) {
        // The executable's name: only specifiers need escaping in what is left.
        QString name = QStringLiteral("\"");
        for (const QChar c : program) {
            if (c == u'%')
                name += c;
            name += c;
        }
        words.append(name + u'"');
    } else {
        // The shell runs its first operand ("$0") with the rest ("$@"); the path stays data.
        words << QStringLiteral("/bin/sh") << QStringLiteral("-c") << *execArgument(QStringLiteral("exec \"$0\" \"$@\""))
              << *execArgument(program);
    }
    for (const QString &argument : arguments) {
        const auto word = execArgument(argument);
        if (!word)
            return std::nullopt;
        words.append(*word);
    }
    return words.join(u' ');
}

std::optional<QByteArray> SystemdUserTimers::timerText(const NotificationRequest &request, const QDateTime &now) const
{
    // The days whose clock skips a time are those of the zone the device is in now; the app makes
    // the units again when it moves to another.
    const QTimeZone zone = m_options.timeZone.isEmpty() ? currentTimeZone().value_or(QTimeZone()) : QTimeZone(m_options.timeZone);
    const QStringList calendars = calendarExpressions(request, zone, now);
    if (calendars.isEmpty())
        return std::nullopt;
    QString text = QStringLiteral("# A reminder of Vessora's. The app rewrites and removes this file itself.\n"
                                  "[Unit]\nDescription=Vessora reminder\n\n[Timer]\n");
    for (const QString &calendar : calendars)
        text += QStringLiteral("OnCalendar=") + calendar + u'\n';
    text += QStringLiteral("AccuracySec=1s\n");
    // A one-time reminder missed while the computer was off shows when the user is back.
    if (request.repeat == NotificationRequest::Repeat::Once)
        text += QStringLiteral("Persistent=true\n");
    text += QStringLiteral("\n[Install]\nWantedBy=timers.target\n");
    return text.toUtf8();
}

std::optional<QByteArray> SystemdUserTimers::serviceText(const QString &id) const
{
    const auto command = execCommand(m_program, {kNotifierSwitch, token(id)});
    if (!command)
        return std::nullopt;
    // The notifier waits up to two minutes for the desktop's notification service (a timer that
    // catches up at login fires before the desktop is there); when it still could not show the
    // request it fails and runs again, a few times, while the request is pending. A request it
    // does not find, or arguments it refuses, are not tried again. It never runs longer than
    // the start timeout.
    const QString text = QStringLiteral("# A reminder of Vessora's. The app rewrites and removes this file itself.\n"
                                        "[Unit]\nDescription=Vessora reminder\n"
                                        "StartLimitIntervalSec=20min\nStartLimitBurst=6\n\n"
                                        "[Service]\nType=oneshot\nExecStart=")
        + *command
        + QStringLiteral("\nTimeoutStartSec=150s\nRestart=on-failure\nRestartSec=30s\nRestartPreventExitStatus=2 3\n");
    return text.toUtf8();
}

QString SystemdUserTimers::path(const QString &unit) const
{
    return m_unitFolder + u'/' + unit;
}

namespace {

// Whether the unit file at `file` holds exactly `data`: read through the data-file check, so a
// FIFO or a device in its place is never waited on or read without end (it differs, and the
// unit is written again).
bool unitFileHolds(const QString &file, const QByteArray &data)
{
    const DataFileRead read = readDataFile(file, data.size(), DataFileLinks::Refuse);
    return read.ok() && read.bytes == data;
}

// Whether the manager may be handed what is at `file`: a regular file, or nothing. The manager
// opens a unit file it is asked about with a plain blocking open: a FIFO there would hold it in
// that open for good (every later call of the app's, and of anyone's, waiting out its timeout).
bool unitPlaceUsable(const QString &file, DataFileLinks links)
{
    const DataFileState state = checkDataFile(file, kUnitFileBound, links).state;
    return state == DataFileState::Regular || state == DataFileState::Missing || state == DataFileState::TooLarge;
}

bool sameEntry(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

// Opens the FIFO found at `name` (as `found`) for reading and writing, which never waits on
// Linux and lets every reader waiting in its open go on: a manager asked about the unit before
// then reads its end once the FIFO is closed, instead of waiting for a writer nobody can ever be
// once the name is gone. A FIFO of the user's that the user may not write is made owner-only
// read/write first (it is about to go); it gets its mode back when it cannot be held after all.
// The descriptor, or -1 when the FIFO cannot be held: it must then stay where it is.
int holdFifo(const QByteArray &name, const struct stat &found)
{
    constexpr int kFlags = O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(name.constData(), kFlags);
    if (fd < 0 && errno == EACCES && found.st_uid == ::geteuid()
        && ::fchmodat(AT_FDCWD, name.constData(), S_IRUSR | S_IWUSR, AT_SYMLINK_NOFOLLOW) == 0) {
        struct stat now {};
        const bool same = ::lstat(name.constData(), &now) == 0 && sameEntry(now, found);
        if (same)
            fd = ::open(name.constData(), kFlags);
        if (same && fd < 0)
            ::fchmodat(AT_FDCWD, name.constData(), found.st_mode & 07777, AT_SYMLINK_NOFOLLOW);
    }
    if (fd < 0)
        return -1;
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !sameEntry(held, found)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether what stands at `file` is the user's mask of the unit (what `systemctl --user mask`
// puts there: a link to the null device). The manager never runs a masked unit; the app leaves
// the link and the unit as they are.
bool maskedPlace(const QString &file)
{
    const QByteArray name = QFile::encodeName(file);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    return ::stat(name.constData(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3);
}

// Takes what stands at one of the app's unit files' places and is not a regular file away from
// it, without ever waiting on it. A FIFO is held open (holdFifo) while its name goes, so a reader
// waiting in it goes on; one that cannot be held stays. A link, a device or a socket is unlinked
// itself (never what a link leads to); an empty folder is removed. False when something stays
// there.
bool clearUnitPlace(const QString &file)
{
    const QByteArray name = QFile::encodeName(file);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISREG(st.st_mode))
        return true;
    if (S_ISDIR(st.st_mode))
        return ::rmdir(name.constData()) == 0;
    int held = -1;
    if (S_ISFIFO(st.st_mode) && (held = holdFifo(name, st)) < 0)
        return false;
    const bool gone = ::unlink(name.constData()) == 0 || errno == ENOENT;
    if (held >= 0)
        ::close(held);
    return gone;
}

// Takes a unit's file away from its place, as it is now: whatever stands there goes as
// clearUnitPlace takes it (a regular file too), except the user's mask, which stays.
bool removeUnitPlace(const QString &file)
{
    if (maskedPlace(file))
        return true;
    const QByteArray name = QFile::encodeName(file);
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return ::unlink(name.constData()) == 0 || errno == ENOENT;
    return clearUnitPlace(file);
}

} // namespace

void SystemdUserTimers::clearUnitPlaces() const
{
    const QStringList entries = QDir(m_unitFolder).entryList({kUnitPrefix + u'*'},
                                                             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (!unitPlaceUsable(path(entry), DataFileLinks::Refuse) && !maskedPlace(path(entry)))
            clearUnitPlace(path(entry));
    }
}

bool SystemdUserTimers::unitMasked(const QString &unit) const
{
    return maskedPlace(path(unit + kTimerSuffix)) || maskedPlace(path(unit + kServiceSuffix));
}

bool SystemdUserTimers::clearWantsEntry(const QString &unit) const
{
    const QByteArray name = QFile::encodeName(m_unitFolder + u'/' + kTimersWantsFolder + u'/' + unit + kTimerSuffix);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISREG(st.st_mode))
        return true;
    if (!S_ISLNK(st.st_mode))
        return clearUnitPlace(QFile::decodeName(name));
    // A link that leads nowhere the manager could open (its file was removed or replaced) holds
    // nobody: the manager makes it again when it enables the timer, and takes it away when it
    // disables it.
    struct stat target {};
    if (::stat(name.constData(), &target) != 0 || S_ISREG(target.st_mode))
        return true;
    // A link to a FIFO, a device or a folder: the link goes, never what it leads to.
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

bool SystemdUserTimers::unitMayBeHandedOver(const QString &unit) const
{
    return unitPlaceUsable(path(unit + kTimerSuffix), DataFileLinks::Refuse)
        && unitPlaceUsable(path(unit + kServiceSuffix), DataFileLinks::Refuse) && clearWantsEntry(unit);
}

bool SystemdUserTimers::writePrivate(const QString &file, const QByteArray &data) const
{
    // The place as it is now, after whatever the manager was waited for: a mask the user put
    // there meanwhile stays.
    if (maskedPlace(file))
        return false;
    if (unitFileHolds(file, data)
        && QFile::permissions(file) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser))
        return true;
    // The entry itself is replaced: a link put in the place is never written through. A FIFO
    // there when the new file takes its name is held meanwhile, so a reader waiting in it goes on.
    const QByteArray name = QFile::encodeName(file);
    int held = -1;
    const bool written = DesktopAppFiles::replaceEntryAt(file, data, nullptr, [&] {
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || !S_ISFIFO(st.st_mode))
            return true;
        held = holdFifo(name, st);
        return held >= 0;
    });
    if (held >= 0)
        ::close(held);
    return written;
}

QCoro::Task<std::optional<QDBusMessage>> SystemdUserTimers::callManagerReply(const QString &method,
                                                                            const QVariantList &arguments)
{
    QDBusConnection bus = m_options.busName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(m_options.busName);
    QDBusMessage call = QDBusMessage::createMethodCall(m_options.service, kManagerPath, kManagerInterface, method);
    call.setArguments(arguments);
    // The watcher is nobody's child: the answer comes (or the call times out) even when this
    // object goes meanwhile, so the caller resumes, finds it gone and ends.
    QDBusPendingCallWatcher *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    co_await qCoro(watcher, &QDBusPendingCallWatcher::finished);
    watcher->deleteLater();
    if (watcher->isError())
        co_return std::nullopt;
    co_return watcher->reply();
}

QCoro::Task<bool> SystemdUserTimers::callManager(const QString &method, const QVariantList &arguments)
{
    co_return (co_await callManagerReply(method, arguments)).has_value();
}

QCoro::Task<std::optional<QList<SystemdUnitRow>>> SystemdUserTimers::listUnits(const QStringList &units)
{
    QVariantList arguments;
    arguments.append(QVariant(units));
    const auto reply = co_await callManagerReply(kListUnitsByNames, arguments);
    if (!reply)
        co_return std::nullopt;
    co_return unitRows(*reply);
}

QCoro::Task<bool> SystemdUserTimers::timerInForce(const QString &unit)
{
    QPointer<SystemdUserTimers> self(this);
    const QString timer = unit + kTimerSuffix;
    const QString service = unit + kServiceSuffix;
    // The start job is queued when StartUnit answers; the timer is active once it has run.
    for (int look = 0; look < kStateLooks; ++look) {
        if (look > 0) {
            QTimer gap;
            gap.setSingleShot(true);
            gap.start(kStateLookGapMs);
            co_await gap;
        }
        if (!self)
            co_return false;
        const QStringList both{timer, service};
        const auto rows = co_await listUnits(both);
        if (!self || !rows || rows->size() != 2)
            co_return false;
        const SystemdUnitRow &t = rows->at(0).name == timer ? rows->at(0) : rows->at(1);
        const SystemdUnitRow &s = rows->at(0).name == timer ? rows->at(1) : rows->at(0);
        if (t.name != timer || s.name != service)
            co_return false;
        // A unit file the manager could not read, or whose settings it refused, never runs.
        if (t.loadState != u"loaded" || s.loadState != u"loaded")
            co_return false;
        if (t.activeState == u"active")
            co_return true;
        if (t.activeState != u"activating" && t.jobId == 0)
            co_return false;
    }
    co_return false;
}

QCoro::Task<bool> SystemdUserTimers::notifierRunning(QString id)
{
    const QString service = unitName(id) + kServiceSuffix;
    if (!unitPlaceUsable(path(service), DataFileLinks::Refuse))
        co_return false;
    const QStringList one{service};
    const auto rows = co_await listUnits(one);
    if (!rows || rows->size() != 1 || rows->constFirst().name != service)
        co_return false;
    const QString state = rows->constFirst().activeState;
    co_return state == u"activating" || state == u"active" || state == u"deactivating" || state == u"reloading";
}

QCoro::Task<bool> SystemdUserTimers::install(NotificationRequest request)
{
    QPointer<SystemdUserTimers> self(this);
    const TurnQueue::Turn turn = co_await m_turns.take();
    if (!self || !turn)
        co_return false;
    co_return co_await installOne(request);
}

QCoro::Task<bool> SystemdUserTimers::installOne(const NotificationRequest &request)
{
    QPointer<SystemdUserTimers> self(this);
    // Nothing is asked of the manager about a unit whose files it could be held opening.
    clearUnitPlaces();
    const QString unit = unitName(request.id);
    const QString timer = unit + kTimerSuffix;
    // The user masked it: the unit and the mask stay as they are, and the reminder is not the
    // manager's to show (the app shows it, and says so). A timer masked while it ran keeps
    // running until it is stopped: it is, so the reminder never shows twice.
    if (unitMasked(unit)) {
        const QVariantList stopArguments{timer, kReplaceMode};
        (void)co_await callManager(kStopUnit, stopArguments);
        co_return false;
    }
    // Units an earlier version wrote for this id go first, so the request never fires twice.
    if (!co_await uninstallOne(legacyUnitName(request.id)) || !self)
        co_return false;
    const QDateTime now = m_options.clock ? m_options.clock->now() : QDateTime::currentDateTime();
    // A one-time request whose time has passed is the app's to show when no notifier did; its
    // units, if any, are left as they are (their service may be trying still), and none are
    // written (a new timer would catch up at once and show it a second time).
    if (request.repeat == NotificationRequest::Repeat::Once && request.fireAt <= now)
        co_return true;
    const auto timerBytes = timerText(request, now);
    const auto serviceBytes = serviceText(request.id);
    if (!timerBytes || !serviceBytes || !DesktopAppFiles::makePrivateFolders(m_unitFolder))
        co_return false;
    if (!unitMayBeHandedOver(unit))
        co_return false;

    const QVariantList unitArguments{timer, kReplaceMode};
    const QVariantList enableArguments{QStringList(timer), false, true};
    const QVariantList noArguments;
    const bool present = QFile::exists(path(timer));
    const bool unchanged = present && unitFileHolds(path(timer), *timerBytes)
        && unitFileHolds(path(unit + kServiceSuffix), *serviceBytes);

    if (!unchanged) {
        // A timer that runs keeps its old schedule until it is started again.
        if (present) {
            (void)co_await callManager(kStopUnit, unitArguments);
            if (!self)
                co_return false;
        }
        if (!writePrivate(path(unit + kServiceSuffix), *serviceBytes) || !writePrivate(path(timer), *timerBytes))
            co_return false;
        if (!co_await callManager(kReloadManager, noArguments) || !self)
            co_return false;
        // The entry the manager follows while enabling, as it is now.
        if (!clearWantsEntry(unit))
            co_return false;
    }
    if (!co_await callManager(kEnableUnitFiles, enableArguments) || !self)
        co_return false;
    if (!co_await callManager(kStartUnit, unitArguments) || !self)
        co_return false;
    co_return co_await timerInForce(unit);
}

QCoro::Task<bool> SystemdUserTimers::uninstall(QStringList ids)
{
    QPointer<SystemdUserTimers> self(this);
    const TurnQueue::Turn turn = co_await m_turns.take();
    if (!self || !turn)
        co_return false;
    clearUnitPlaces();
    bool ok = true;
    for (const QString &id : std::as_const(ids)) {
        for (const QString &unit : {unitName(id), legacyUnitName(id)}) {
            ok = co_await uninstallOne(unit) && ok;
            if (!self)
                co_return false;
        }
    }
    co_return ok;
}

QCoro::Task<bool> SystemdUserTimers::uninstallOne(const QString &unit)
{
    QPointer<SystemdUserTimers> self(this);
    const QString timer = unit + kTimerSuffix;
    const QString timerPath = path(timer);
    const QString servicePath = path(unit + kServiceSuffix);
    if (!QFile::exists(timerPath) && !QFile::exists(servicePath))
        co_return true;
    // The user's mask stays, and the unit with it; a timer masked while it ran is stopped.
    if (unitMasked(unit)) {
        const QVariantList stopArguments{timer, kReplaceMode};
        (void)co_await callManager(kStopUnit, stopArguments);
        co_return true;
    }
    // Left as they are while the manager could be held opening them (see installOne).
    if (!unitMayBeHandedOver(unit))
        co_return false;
    const QVariantList unitArguments{timer, kReplaceMode};
    const QVariantList disableArguments{QStringList(timer), false};
    const QVariantList noArguments;
    // A timer the manager does not know is already stopped.
    (void)co_await callManager(kStopUnit, unitArguments);
    if (!self)
        co_return false;
    bool ok = clearWantsEntry(unit);
    if (ok) {
        ok = co_await callManager(kDisableUnitFiles, disableArguments);
        if (!self)
            co_return false;
    }
    ok = removeUnitPlace(timerPath) && ok;
    ok = removeUnitPlace(servicePath) && ok;
    // The manager keeps a persistent timer's last run in a stamp named after it.
    if (!m_stampFolder.isEmpty())
        QFile::remove(m_stampFolder + QStringLiteral("/stamp-") + timer);
    ok = co_await callManager(kReloadManager, noArguments) && ok;
    co_return ok;
}

QCoro::Task<bool> SystemdUserTimers::sync(QList<NotificationRequest> requests)
{
    QPointer<SystemdUserTimers> self(this);
    const TurnQueue::Turn turn = co_await m_turns.take();
    if (!self || !turn)
        co_return false;
    clearUnitPlaces();
    bool ok = true;
    QSet<QString> wanted;
    for (const NotificationRequest &request : std::as_const(requests)) {
        wanted.insert(unitName(request.id));
        const bool installed = co_await installOne(request);
        if (!self)
            co_return false;
        ok = (installed || unitMasked(unitName(request.id))) && ok;
    }
    // Units of ours whose request is gone.
    const QStringList files = QDir(m_unitFolder).entryList({kUnitPrefix + u'*'}, QDir::Files);
    QSet<QString> stale;
    for (const QString &file : files) {
        QString unit = file;
        if (file.endsWith(kTimerSuffix))
            unit.chop(kTimerSuffix.size());
        else if (file.endsWith(kServiceSuffix))
            unit.chop(kServiceSuffix.size());
        else
            continue;
        if (!wanted.contains(unit))
            stale.insert(unit);
    }
    for (const QString &unit : std::as_const(stale)) {
        ok = co_await uninstallOne(unit) && ok;
        if (!self)
            co_return false;
    }
    co_return ok;
}

QDBusArgument &operator<<(QDBusArgument &argument, const SystemdUnitRow &row)
{
    argument.beginStructure();
    argument << row.name << row.description << row.loadState << row.activeState << row.subState << row.following
             << QDBusObjectPath(row.path.isEmpty() ? QStringLiteral("/") : row.path) << row.jobId << row.jobType
             << QDBusObjectPath(row.jobPath.isEmpty() ? QStringLiteral("/") : row.jobPath);
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SystemdUnitRow &row)
{
    QDBusObjectPath path;
    QDBusObjectPath jobPath;
    argument.beginStructure();
    argument >> row.name >> row.description >> row.loadState >> row.activeState >> row.subState >> row.following >> path
        >> row.jobId >> row.jobType >> jobPath;
    argument.endStructure();
    row.path = path.path();
    row.jobPath = jobPath.path();
    return argument;
}

void registerSystemdUnitRow()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<SystemdUnitRow>();
        qDBusRegisterMetaType<QList<SystemdUnitRow>>();
        return true;
    }();
    (void)registered;
}

} // namespace vessora::platform

#include "moc_SystemdUserTimers.cpp"
