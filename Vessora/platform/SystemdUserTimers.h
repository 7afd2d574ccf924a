#pragma once

#include "platform/Notifications.h"
#include "platform/TurnQueue.h"

#include <QObject>
#include <QStringList>
#include <QTimeZone>

#include <QCoro/QCoroTask>

#include <optional>

class QDBusArgument;
class QDBusMessage;

namespace vessora::platform {

class Clock;

// One row of the manager's ListUnitsByNames answer (D-Bus signature "(ssssssouso)").
struct SystemdUnitRow {
    QString name;
    QString description;
    QString loadState;   // "loaded", "not-found", "bad-setting", "error", "masked"
    QString activeState; // "active", "inactive", "activating", "failed", ...
    QString subState;
    QString following;
    QString path;
    uint jobId = 0;
    QString jobType;
    QString jobPath;
};
QDBusArgument &operator<<(QDBusArgument &argument, const SystemdUnitRow &row);
const QDBusArgument &operator>>(const QDBusArgument &argument, SystemdUnitRow &row);
// Registers the row with QtDBus (done by SystemdUserTimers' constructor).
void registerSystemdUnitRow();

// Where SystemdUserTimers finds the manager, the units and the binary.
struct SystemdUserTimersOptions {
    QString busName;     // a named QDBusConnection; empty: the session bus
    QString service;     // the manager's bus name; empty: kManagerService
    QString unitFolder;  // empty: $XDG_CONFIG_HOME/systemd/user
    QString program;     // the binary the services run; empty: this process's binary
    QByteArray timeZone; // an IANA zone whose clock changes the units allow for; empty: the device's at each write
    Clock *clock = nullptr; // the time requests are compared with; none: the system's
};

// Hands pending notification requests to the user's service manager (systemd's user instance),
// so they show while the app is closed. Each request becomes a timer with its service in the
// user's unit folder ($XDG_CONFIG_HOME/systemd/user), both owner-only, named after a digest of
// the request's identifier: the unit list, the unit files and the notifier's command line say
// nothing of what a reminder is about (no id, body or kind). The timer fires at the request's
// local time, written with no zone, so the manager reads it in the zone the device is in when
// it comes (and works it out again when the zone changes); the service runs the app's own binary in its notifier mode
// ("<binary> --show-notification <token>"), which finds the request in the pending-requests
// file by that token and shows it. The units are loaded, enabled, started, stopped and disabled
// through the manager's D-Bus interface (org.freedesktop.systemd1 on the session bus); a timer
// counts as installed only once the manager has loaded both units and the timer is active.
// A unit the user masked (a link to /dev/null in its place) is the user's: it is neither written,
// stopped, disabled nor removed, and its request is not handed over (the app shows it).
// Operations run one at a time, in the order they were asked for (a turn queue: each waits for
// the one before, however slowly the manager answers). One whose object went while it waited
// or while the manager answered ends there, false.
class SystemdUserTimers : public QObject
{
    Q_OBJECT
public:
    inline static const QString kManagerService = QStringLiteral("org.freedesktop.systemd1");
    inline static const QString kUnitPrefix = QStringLiteral("vessora-notification-");
    // The notifier mode's command-line switch.
    inline static const QString kNotifierSwitch = QStringLiteral("--show-notification");

    using Options = SystemdUserTimersOptions;

    explicit SystemdUserTimers(Options options = {}, QObject *parent = nullptr);

    // Whether a service manager answers on the bus (its name is owned there).
    bool available() const;
    // Whether the service of this request's timer is running or waiting to run again (its
    // notifier may still show the request). False when the manager cannot tell.
    QCoro::Task<bool> notifierRunning(QString id);

    // Writes the request's units and starts its timer, replacing the units of the same id.
    // False when the units could not be written, the manager refused them, or the user masked
    // the timer (masked() tells which).
    QCoro::Task<bool> install(NotificationRequest request);
    // Stops, disables and removes the units of these ids (ids without units are skipped).
    QCoro::Task<bool> uninstall(QStringList ids);
    // Makes the units match the requests: installs each (so a moved binary or a changed zone is
    // followed) and removes the units of requests that are no longer pending. A request whose
    // timer the user masked is left to the caller (masked()), and is no failure of the others.
    QCoro::Task<bool> sync(QList<NotificationRequest> requests);
    // Whether the user masked the timer (or service) of this id's units: the manager never runs
    // it, and the app leaves it so.
    bool masked(const QString &id) const { return unitMasked(unitName(id)); }

    QString unitFolder() const { return m_unitFolder; }
    // Whether an operation is under way (the next one waits for it).
    bool busy() const { return m_turns.busy(); }

    // What stands for an id in unit names and on the notifier's command line: a digest of it,
    // which says nothing of the request.
    static QString token(const QString &id);
    // The unit name for an id, without its ".timer"/".service" suffix.
    static QString unitName(const QString &id);
    // The name earlier versions gave an id's units (the id escaped as systemd-escape does): such
    // units are taken away when the id's units are written or removed.
    static QString legacyUnitName(const QString &id);
    // Whether the folder holds a timer an earlier version wrote for this id.
    bool hasLegacyTimer(const QString &id) const;
    // The OnCalendar= values for a request, local times with no zone, looking a year ahead from
    // `now` in `zone`. A daily request is one repeating expression; on a day whose clock skips
    // its time in that zone (a spring clock change), a one-day expression adds the moment the
    // clock jumps to, so the day is not missed. A one-time request is its date and time (moved
    // past a skipped hour likewise). A time the clock shows twice (autumn) elapses the first
    // time. An invalid zone: the request's times alone.
    static QStringList calendarExpressions(const NotificationRequest &request, const QTimeZone &zone,
                                           const QDateTime &now);
    // One Exec= argument after the first, quoted as systemd reads a command line: in double
    // quotes with C-style escapes, '$' as "$$" and '%' as "%%" (nothing when it cannot be
    // written on one line).
    static std::optional<QString> execArgument(const QString &argument);
    // The ExecStart= value that runs `program` with `arguments`. systemd takes '$' literally in
    // the executable's name and refuses quotes and backslashes there: such a binary is started
    // through /bin/sh, which is handed the path as an argument (and runs it with exec).
    static std::optional<QString> execCommand(const QString &program, const QStringList &arguments);
    // The unit files' texts; nothing when the request cannot be written as units.
    std::optional<QByteArray> timerText(const NotificationRequest &request, const QDateTime &now) const;
    std::optional<QByteArray> serviceText(const QString &id) const;

private:
    QCoro::Task<bool> installOne(const NotificationRequest &request);
    QCoro::Task<bool> uninstallOne(const QString &unit);
    // Whether the manager loaded the unit's timer and service and the timer is active.
    QCoro::Task<bool> timerInForce(const QString &unit);
    QCoro::Task<std::optional<QList<SystemdUnitRow>>> listUnits(const QStringList &units);
    // Calls the manager; nothing on an error reply.
    QCoro::Task<std::optional<QDBusMessage>> callManagerReply(const QString &method, const QVariantList &arguments);
    // Calls the manager; false on an error reply.
    QCoro::Task<bool> callManager(const QString &method, const QVariantList &arguments);
    QString path(const QString &unit) const;
    // Puts the unit file's bytes in its place, owner-only, replacing the entry itself (never
    // writing through a link). False when the place is masked or could not be replaced.
    bool writePrivate(const QString &file, const QByteArray &data) const;
    // Takes away whatever stands at a place of the app's units (named with kUnitPrefix) and is
    // not a regular file (a FIFO, a device, a socket, a link), before the manager could be asked
    // to open it: the unit is written again where it is wanted. The user's mask (a link to the
    // null device) stays, and so does a FIFO that cannot be held while it goes.
    void clearUnitPlaces() const;
    // Whether the user masked the unit: one of its places is a link to the null device.
    bool unitMasked(const QString &unit) const;
    // Makes the timer's entry in timers.target.wants one the manager can follow without being
    // held: a link there that leads to a FIFO, a device or a folder, or such an entry itself, is
    // taken away (the manager makes the link again when it enables the timer); a link to a
    // regular file or to nothing stays. False when something stays that could hold it.
    bool clearWantsEntry(const QString &unit) const;
    // Whether the manager may be asked about the unit: its files are regular files or not
    // there, and its timer's entry in timers.target.wants is made safe (clearWantsEntry).
    bool unitMayBeHandedOver(const QString &unit) const;

    Options m_options;
    QString m_unitFolder;
    QString m_stampFolder; // where the manager keeps persistent timers' stamps; empty: not looked after
    QString m_program;
    TurnQueue m_turns;
};

} // namespace vessora::platform

Q_DECLARE_METATYPE(vessora::platform::SystemdUnitRow)
