#pragma once

// Stands in for systemd's user manager (org.freedesktop.systemd1.Manager) on a test's D-Bus:
// records each call, keeps which timers are enabled and running, and loads units from the unit
// folder by systemd's rules (a command line it would refuse leaves the service unloaded). Like
// the manager it opens a unit's file with a plain, blocking open: when it first loads the unit
// (a start, a stop or a listing), on every reload of a unit it loaded, and when it enables or
// disables it (the unit file, and what the timer's link in timers.target.wants leads to); as the
// manager does, enabling a timer puts that link there (to the unit file's absolute path, in place
// of whatever stood there) and disabling it takes the link away. It can
// refuse everything, and answer slowly, as a loaded manager does (its answers then leave in the
// order the calls came, each that long after its call). It runs a timer's service when the test
// says the timer elapsed, and, as systemd 252 does, at once when a timer is started again after
// a time of its calendar passed since its last start, when that last start was with a calendar
// other than the one before (the reminder's time changed): even when it already ran for that time,
// or was stopped through it. The services it ran are listed, for the test to run what their units
// say.
#include "platform/SystemdUserTimers.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

namespace vessora::testing {

// A command line as systemd reads an ExecStart= value: specifiers ("%%" only here) on the
// whole line, then words split and unquoted with C-style escapes; the executable's name must
// hold no quote, backslash or control character and is taken as it stands, while the other
// words read "$$" as '$' (no other variable is set here). Nothing when systemd would refuse it.
std::optional<QStringList> systemdCommandLine(const QString &value);

// The value of a unit file's setting.
QString unitSetting(const QByteArray &text, const QByteArray &key);

class ManagerStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")
public:
    explicit ManagerStandIn(QString folder) : unitFolder(std::move(folder)) {}

    struct Call {
        QString method;
        QStringList units;
    };
    QList<Call> calls;
    QHash<QString, QByteArray> enabledTexts; // timer name -> its text when enabled
    QSet<QString> enabled;                   // unit files enabled and not disabled since
    QSet<QString> running;
    // The services run because their timer elapsed, in order.
    QStringList ran;
    // The manager's time (the system's when not set).
    std::function<QDateTime()> now;
    // The timer elapsed now: its service runs.
    void elapse(const QString &timer);
    QSet<QString> loaded; // units whose file was read, read again on each reload
    // Opens of a unit's file that found a FIFO there (each one waited for a writer).
    int fifoOpens = 0;
    QHash<QString, QString> serviceStates; // service name -> its ActiveState (default "inactive")
    bool refuse = false;
    bool badSetting = false; // every service is refused when loaded
    // How long each answer takes (0: at once).
    int replyDelayMs = 0;
    // Runs when ListUnitsByNames is called, before the answer is made (a notifier that ends
    // just then, say).
    std::function<void(const QStringList &)> beforeListing;
    // Runs as each call comes, before it is carried out or answered (something the user does
    // while the app waits for this answer, say).
    std::function<void(const QString &method, const QStringList &units)> onCall;
    QString unitFolder;

    QStringList methods() const;
    // Calls whose answer has not left yet.
    int unanswered() const { return m_unanswered; }

public slots:
    void Reload();
    bool EnableUnitFiles(const QStringList &files, bool runtime, bool force);
    void DisableUnitFiles(const QStringList &files, bool runtime);
    QDBusObjectPath StartUnit(const QString &unit, const QString &mode);
    QDBusObjectPath StopUnit(const QString &unit, const QString &mode);
    QList<vessora::platform::SystemdUnitRow> ListUnitsByNames(const QStringList &names);

private:
    // Reads the file as the manager does (waiting in the open of a FIFO); nothing when it
    // cannot be opened.
    std::optional<QByteArray> readUnitFile(const QString &path);
    // Loads the unit, unless it is loaded already.
    void load(const QString &unit);
    // Where enabling the timer links it.
    QString wantsLink(const QString &file) const;
    // What enabling or disabling reads: the unit file, and the timer's link's file.
    void readForInstall(const QString &file);
    // Records the call; false (and an error answer) when refusing.
    bool record(const QString &method, const QStringList &units);
    void answer(const QVariantList &values);
    void answerError(const QString &name, const QString &text);
    void send(const QDBusMessage &reply);

    QDateTime currentTime() const { return now ? now() : QDateTime::currentDateTime(); }
    // Whether a time of the timer's calendar (its OnCalendar= values, as local wall times) lies
    // after `since` and not after `until`.
    bool calendarPassed(const QString &timer, const QDateTime &since, const QDateTime &until) const;

    int m_unanswered = 0;
    // The timer's OnCalendar= lines as they are now.
    QByteArrayList calendar(const QString &timer) const;

    struct Start {
        QDateTime at;
        QByteArrayList calendar;
        bool calendarChanged = false; // started with a calendar other than at the start before
    };
    QHash<QString, Start> m_starts; // timer -> its last start
};

} // namespace vessora::testing
