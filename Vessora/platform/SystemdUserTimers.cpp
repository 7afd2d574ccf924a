#include "platform/SystemdUserTimers.h"

#include "platform/DesktopAppFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <QCoro/QCoroSignal>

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
// systemd's longest unit name is 255 characters; the prefix and ".service" take 29.
constexpr qsizetype kMaxEscapedId = 255 - 29;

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

QString calendarAt(const QDateTime &wall, const QString &zone)
{
    return wall.toString(QStringLiteral("yyyy-MM-dd HH:mm:00 ")) + zone;
}

bool usableCalendarZone(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'/' && c != u'_' && c != u'-' && c != u'+')
            return false;
    }
    return true;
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
    m_program = m_options.program.isEmpty() ? QCoreApplication::applicationFilePath() : m_options.program;
    m_zone = m_options.timeZone.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(m_options.timeZone);
    if (m_options.service.isEmpty())
        m_options.service = kManagerService;
}

bool SystemdUserTimers::available() const
{
    const QDBusConnection bus = m_options.busName.isEmpty() ? QDBusConnection::sessionBus()
                                                            : QDBusConnection(m_options.busName);
    if (!bus.isConnected() || !bus.interface())
        return false;
    return bus.interface()->isServiceRegistered(m_options.service).value();
}

QString SystemdUserTimers::unitName(const QString &id)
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
    // An id too long for a unit name goes by its digest, after a '-' no escaped id starts with.
    if (escaped.isEmpty() || escaped.size() > kMaxEscapedId)
        escaped = u'-' + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    return kUnitPrefix + escaped;
}

QStringList SystemdUserTimers::calendarExpressions(const NotificationRequest &request, const QTimeZone &zone,
                                                   const QDateTime &now)
{
    const QString name = QString::fromLatin1(zone.id());
    if (!zone.isValid() || !usableCalendarZone(name))
        return {};
    if (request.repeat == NotificationRequest::Repeat::Once) {
        const QDateTime wall = unzonedWallTime(request.fireAt.date(), QTime(request.fireAt.time().hour(), request.fireAt.time().minute()));
        return {calendarAt(wallTimePastGap(wall, zone), name)};
    }
    const QTime time(request.hour, request.minute);
    QStringList expressions{QStringLiteral("*-*-* %1:%2:00 %3")
                                .arg(request.hour, 2, 10, QLatin1Char('0'))
                                .arg(request.minute, 2, 10, QLatin1Char('0'))
                                .arg(name)};
    // systemd skips a day whose clock never shows the time; a daily reminder (the pill) must
    // not miss that day, so it shows at the moment the clock jumps to. The days of the coming
    // year where that happens get their own expression.
    for (const SkippedWallTime &gap : skippedWallTimes(zone, now.addDays(-1), now.addDays(367))) {
        for (const QDate &day : {gap.start.date(), gap.end.date()}) {
            const QDateTime wall = unzonedWallTime(day, time);
            if (gap.holds(wall)) {
                const QString extra = calendarAt(wall.addSecs(gap.length()), name);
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

std::optional<QByteArray> SystemdUserTimers::timerText(const NotificationRequest &request, const QDateTime &now) const
{
    const QStringList calendars = calendarExpressions(request, m_zone, now);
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
    const auto program = execArgument(m_program);
    const auto argument = execArgument(id);
    if (m_program.isEmpty() || !program || !argument)
        return std::nullopt;
    const QString text = QStringLiteral("# A reminder of Vessora's. The app rewrites and removes this file itself.\n"
                                        "[Unit]\nDescription=Vessora reminder\n\n[Service]\nType=oneshot\nExecStart=")
        + *program + u' ' + *execArgument(kNotifierSwitch) + u' ' + *argument + u'\n';
    return text.toUtf8();
}

QString SystemdUserTimers::path(const QString &unit) const
{
    return m_unitFolder + u'/' + unit;
}

bool SystemdUserTimers::writePrivate(const QString &file, const QByteArray &data) const
{
    QFile current(file);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == data
        && current.permissions() == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser))
        return true;
    current.close();
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return out.write(data) == data.size() && out.commit();
}

QCoro::Task<> SystemdUserTimers::waitForTurn()
{
    while (m_busy)
        co_await qCoro(this, &SystemdUserTimers::turnEnded);
    m_busy = true;
}

void SystemdUserTimers::endTurn()
{
    m_busy = false;
    emit turnEnded();
}

QCoro::Task<bool> SystemdUserTimers::callManager(const QString &method, const QVariantList &arguments,
                                                 QString *errorName)
{
    QDBusConnection bus = m_options.busName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(m_options.busName);
    QDBusMessage call = QDBusMessage::createMethodCall(m_options.service, kManagerPath, kManagerInterface, method);
    call.setArguments(arguments);
    QPointer<QDBusPendingCallWatcher> watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    co_await qCoro(watcher.data(), &QDBusPendingCallWatcher::finished);
    if (!watcher)
        co_return false;
    watcher->deleteLater();
    if (watcher->isError()) {
        if (errorName)
            *errorName = watcher->error().name();
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> SystemdUserTimers::install(NotificationRequest request)
{
    QPointer<SystemdUserTimers> self(this);
    co_await waitForTurn();
    if (!self)
        co_return false;
    const bool ok = co_await installOne(request);
    if (self)
        endTurn();
    co_return ok;
}

QCoro::Task<bool> SystemdUserTimers::installOne(const NotificationRequest &request)
{
    QPointer<SystemdUserTimers> self(this);
    const QString unit = unitName(request.id);
    const QString timer = unit + kTimerSuffix;
    const auto timerBytes = timerText(request, QDateTime::currentDateTime());
    const auto serviceBytes = serviceText(request.id);
    if (!timerBytes || !serviceBytes || !DesktopAppFiles::makePrivateFolders(m_unitFolder))
        co_return false;

    const QVariantList unitArguments{timer, kReplaceMode};
    const QVariantList enableArguments{QStringList(timer), false, true};
    const QVariantList noArguments;
    QFile timerFile(path(timer));
    QFile serviceFile(path(unit + kServiceSuffix));
    const bool present = timerFile.exists();
    const bool unchanged = present && serviceFile.exists() && timerFile.open(QIODevice::ReadOnly)
        && timerFile.readAll() == *timerBytes && serviceFile.open(QIODevice::ReadOnly)
        && serviceFile.readAll() == *serviceBytes;
    timerFile.close();
    serviceFile.close();

    if (!unchanged) {
        // A timer that runs keeps its old schedule until it is started again.
        if (present) {
            (void)co_await callManager(kStopUnit, unitArguments);
            if (!self)
                co_return false;
        }
        if (!writePrivate(serviceFile.fileName(), *serviceBytes) || !writePrivate(timerFile.fileName(), *timerBytes))
            co_return false;
        if (!co_await callManager(kReloadManager, noArguments) || !self)
            co_return false;
    }
    if (!co_await callManager(kEnableUnitFiles, enableArguments) || !self)
        co_return false;
    co_return co_await callManager(kStartUnit, unitArguments);
}

QCoro::Task<bool> SystemdUserTimers::uninstall(QStringList ids)
{
    QPointer<SystemdUserTimers> self(this);
    co_await waitForTurn();
    if (!self)
        co_return false;
    bool ok = true;
    for (const QString &id : std::as_const(ids)) {
        ok = co_await uninstallOne(unitName(id)) && ok;
        if (!self)
            co_return false;
    }
    endTurn();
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
    const QVariantList unitArguments{timer, kReplaceMode};
    const QVariantList disableArguments{QStringList(timer), false};
    const QVariantList noArguments;
    // A timer the manager does not know is already stopped.
    (void)co_await callManager(kStopUnit, unitArguments);
    if (!self)
        co_return false;
    bool ok = co_await callManager(kDisableUnitFiles, disableArguments);
    if (!self)
        co_return false;
    ok = QFile::remove(timerPath) && ok;
    ok = (QFile::remove(servicePath) || !QFile::exists(servicePath)) && ok;
    ok = co_await callManager(kReloadManager, noArguments) && ok;
    co_return ok;
}

QCoro::Task<bool> SystemdUserTimers::sync(QList<NotificationRequest> requests)
{
    QPointer<SystemdUserTimers> self(this);
    co_await waitForTurn();
    if (!self)
        co_return false;
    bool ok = true;
    QSet<QString> wanted;
    for (const NotificationRequest &request : std::as_const(requests)) {
        wanted.insert(unitName(request.id));
        ok = co_await installOne(request) && ok;
        if (!self)
            co_return false;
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
    endTurn();
    co_return ok;
}

} // namespace vessora::platform

#include "moc_SystemdUserTimers.cpp"
