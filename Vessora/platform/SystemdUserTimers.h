#pragma once

#include "platform/Notifications.h"

#include <QObject>
#include <QStringList>
#include <QTimeZone>

#include <QCoro/QCoroTask>

#include <optional>

class QDBusMessage;

namespace vessora::platform {

// Hands pending notification requests to the user's service manager (systemd's user instance),
// so they show while the app is closed. Each request becomes a timer with its service in the
// user's unit folder ($XDG_CONFIG_HOME/systemd/user), both owner-only, named after the
// request's identifier (escaped as systemd escapes names; the body never appears in a name).
// The timer fires at the request's local time in the device's zone; the service runs the app's
// own binary in its notifier mode ("<binary> --show-notification <id>"), which reads the
// request from the pending-requests file and shows it. The units are loaded, enabled, started,
// stopped and disabled through the manager's D-Bus interface (org.freedesktop.systemd1 on the
// session bus). Operations run one at a time, in the order they were asked for.
class SystemdUserTimers : public QObject
{
    Q_OBJECT
public:
    inline static const QString kManagerService = QStringLiteral("org.freedesktop.systemd1");
    inline static const QString kUnitPrefix = QStringLiteral("vessora-notification-");
    // The notifier mode's command-line switch.
    inline static const QString kNotifierSwitch = QStringLiteral("--show-notification");

    struct Options {
        QString busName;     // a named QDBusConnection; empty: the session bus
        QString service;     // the manager's bus name; empty: kManagerService
        QString unitFolder;  // empty: $XDG_CONFIG_HOME/systemd/user
        QString program;     // the binary the services run; empty: this process's binary
        QByteArray timeZone; // an IANA zone; empty: the device's zone
    };

    explicit SystemdUserTimers(Options options = {}, QObject *parent = nullptr);

    // Whether a service manager answers on the bus (its name is owned there).
    bool available() const;

    // Writes the request's units and starts its timer, replacing the units of the same id.
    // False when the units could not be written or the manager refused them.
    QCoro::Task<bool> install(NotificationRequest request);
    // Stops, disables and removes the units of these ids (ids without units are skipped).
    QCoro::Task<bool> uninstall(QStringList ids);
    // Makes the units match the requests: installs each (so a moved binary or a changed zone is
    // followed) and removes the units of requests that are no longer pending.
    QCoro::Task<bool> sync(QList<NotificationRequest> requests);

    QString unitFolder() const { return m_unitFolder; }
    // Whether an operation is under way (the next one waits for it).
    bool busy() const { return m_busy; }

    // The unit name for an id, without its ".timer"/".service" suffix.
    static QString unitName(const QString &id);
    // The OnCalendar= values for a request in a zone, looking a year ahead from `now`. A daily
    // request is one repeating expression; on a day whose clock skips its time (a spring clock
    // change), a one-day expression adds the moment the clock jumps to, so the day is not missed.
    // A one-time request is its date and time (moved past a skipped hour likewise). A time the
    // clock shows twice (autumn) elapses the first time. Empty when the zone has no usable name.
    static QStringList calendarExpressions(const NotificationRequest &request, const QTimeZone &zone,
                                           const QDateTime &now);
    // One Exec= argument, quoted for systemd (nothing when it cannot be written on one line).
    static std::optional<QString> execArgument(const QString &argument);
    // The unit files' texts; nothing when the request cannot be written as units.
    std::optional<QByteArray> timerText(const NotificationRequest &request, const QDateTime &now) const;
    std::optional<QByteArray> serviceText(const QString &id) const;

private:
    QCoro::Task<> waitForTurn();
    void endTurn();
    QCoro::Task<bool> installOne(const NotificationRequest &request);
    QCoro::Task<bool> uninstallOne(const QString &id);
    // Calls the manager; false on an error reply (the error's name goes to *errorName).
    QCoro::Task<bool> callManager(const QString &method, const QVariantList &arguments, QString *errorName = nullptr);
    QString path(const QString &unit) const;
    bool writePrivate(const QString &file, const QByteArray &data) const;

    Options m_options;
    QString m_unitFolder;
    QString m_program;
    QTimeZone m_zone;
    bool m_busy = false;

signals:
    void turnEnded();
};

} // namespace vessora::platform
