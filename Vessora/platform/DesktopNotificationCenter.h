#pragma once

#include "platform/Notifications.h"
#include "platform/ShownRecord.h"
#include "platform/TurnQueue.h"

#include <QHash>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class QDBusMessage;

namespace vessora::platform {

class AppFiles;
class Clock;
class Preferences;
class SystemdUserTimers;

// Local notifications on the desktop. The user's consent is kept as a preference and asked for
// once, through the asker. Pending requests are kept in a JSON file among the app's files, each
// with the moment its time was set. Where the user's service manager takes them
// (useServiceManager), each is handed to it as a timer at the local time of day (or date and
// time) with no zone, so it follows the device's zone, whose service runs the app's notifier
// mode, which shows it through the desktop's notification service
// (org.freedesktop.Notifications on the session bus) whether the app runs or not. The app then
// shows only the one-shot requests whose time passed with no record and no notifier still at
// work (the desktop was not there in time), and drops the others; the record is read once the
// manager said the notifier is not at work, so one that showed the request and ended meanwhile
// is not followed by a second showing. Otherwise, or once the manager refuses a request, an
// in-app scheduler shows them while the app runs: a one-shot request missed while the app was
// closed shows at the next start; daily requests from the first time that comes while it runs.
// A request whose timer the user masked is the in-app scheduler's alone, while the manager
// keeps the others. Which occurrence is due is one rule for the app and the notifier
// (occurrenceDue), and whoever shows it claims it in its record first (ShownRecord): nobody
// shows a recorded one again (a timer the manager runs at once when it is started again, say).
class DesktopNotificationCenter : public QObject, public NotificationCenter
{
    Q_OBJECT
public:
    // Asks the user; true when granted, false when refused, nothing when asking failed.
    using Asker = std::function<QCoro::Task<std::optional<bool>>()>;

    inline static const QString kAuthorizationKey = QStringLiteral("notifications-authorization");
    inline static const QString kFolder = QStringLiteral("Vessora");
    inline static const QString kFileName = QStringLiteral("notifications.json");
    // The pending file holds a few requests, a notifier's record one line: anything much larger
    // is none of the app's, and is not read.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 20;
    static constexpr qint64 kMaxShownRecordBytes = ShownRecord::kMaxBytes;
    // How long a call that shows a request waits for the service's answer (the service may be
    // started by the bus for it).
    static constexpr int kNotifyTimeoutMs = 10 * 1000;

    // Loads the pending requests and starts the scheduler. Without an asker every request for
    // consent is granted.
    DesktopNotificationCenter(Preferences *preferences, AppFiles *files, Clock *clock, Asker asker = {},
                              QObject *parent = nullptr);
    ~DesktopNotificationCenter() override;

    void setAsker(Asker asker) { m_asker = std::move(asker); }
    // Hands the pending requests, now and from now on, to the user's service manager when one
    // answers on the bus. Its units are made to match the pending requests at once.
    void useServiceManager(SystemdUserTimers *timers);

    QCoro::Task<NotificationAuthorization> authorizationStatus() override;
    QCoro::Task<NotificationAuthorizationResult> requestAuthorization() override;
    QCoro::Task<bool> add(NotificationRequest request, QString *errorText = nullptr) override;
    void removePending(const QStringList &ids) override;
    QList<NotificationRequest> pending() const override;
    NotificationDelivery delivery() const override { return m_delivery; }
    // While the service manager's units are being made to match the pending requests.
    bool handingOver() const override;
    // With the service manager in force: the pending requests whose timer the user masked.
    QStringList appOnly() const override;
    QMetaObject::Connection onDeliveryChanged(QObject *context, std::function<void()> changed) override;

    // A pending request with the moment its time was set: since then it asks for each
    // occurrence at that time (invalid when the file does not say: an earlier version wrote it).
    struct PendingNotification {
        NotificationRequest request;
        QDateTime since;
    };
    // The request with this id, or whose id has this token (SystemdUserTimers::token), in the
    // pending file's bytes (what the notifier mode shows).
    static std::optional<NotificationRequest> findPending(const QByteArray &bytes, const QString &key);
    static std::optional<PendingNotification> findPendingNotification(const QByteArray &bytes, const QString &key);
    // The record that an occurrence of a request was shown: the file's name beside the pending
    // file, and what it holds (the occurrence's local date and time, so a new request of the same
    // id, or the next day's occurrence, is not taken for shown). Of a one-shot request: its time.
    static QString shownRecordName(const QString &id);
    static QByteArray shownRecord(const NotificationRequest &request);
    static QByteArray shownRecord(const NotificationRequest &request, const QDate &occurrenceDay);
    // The one rule for whoever shows a request, the app or a timer's notifier: the day of the
    // occurrence that a showing at `now` is for. A one-shot request's, once its time has come
    // (late too: a timer catching up). A daily request's latest time of day at or before now,
    // however late (the machine slept through it, the service manager was held), unless that
    // time came before the request asked for it (`since`: its time was set after that time had
    // passed, or the timer that runs now was left from before the request changed). Nothing when
    // no occurrence is due now. Whether it was shown already is the record's to say.
    static std::optional<QDate> occurrenceDue(const NotificationRequest &request, const QDateTime &since,
                                              const QDateTime &now);
    // The call that shows a request on the desktop's notification service. The body is the
    // request's text as it was written: to a service that reads markup in bodies (its
    // capabilities say "body-markup") it goes escaped, so that it shows as written there too.
    static QDBusMessage notifyCall(const NotificationRequest &request, uint replacesId = 0, bool bodyMarkup = false);
    // The call that asks the service for its capabilities, and whether its reply says that it
    // reads markup in bodies (false for an error or no reply).
    static QDBusMessage capabilitiesCall();
    static bool readsBodyMarkup(const QDBusMessage &reply);
    // Whether a reply to a call on the notification service says there is no service to take a
    // call (nobody owns its name, starting it failed, no bus): nothing is sent to it then.
    static bool serviceAbsent(const QDBusMessage &reply);
    // What the answer to a call that shows a request says: the service took it, or the call left
    // and had no answer in time (a service that stalls takes it when it recovers: it counts as
    // shown, and is never sent a second time), or the service did not take it.
    enum class NotifyOutcome { Taken, Left, NotTaken };
    static NotifyOutcome notifyOutcome(const QDBusMessage &reply);

    // Shows every request that is due by the clock now, then waits for the next one. The
    // scheduler's timer calls it; tests on a fixed clock call it directly.
    void deliverDue();
    // When the next pending request is due (invalid when nothing is pending). With the service
    // manager in force: when the app next looks whether a past one-shot request was shown.
    QDateTime nextDue() const;

signals:
    // The notification service took a request and showed it.
    void delivered(const QString &id);
    // The one pending question to the user was answered (or failed).
    void authorizationAnswered();
    void deliveryChanged();

private:
    struct Entry {
        NotificationRequest request;
        QDateTime since;     // when its time was set (invalid: not known, from an earlier version)
        QDateTime appFrom;   // from when the in-app scheduler shows its occurrences
        QDateTime recheckAt; // when to look again whether it was shown, or to show it again
    };
    // A request taken back, remembered for the run: made again with the same time before that
    // time comes round, it keeps its `since` (a rebuild withdraws and adds every request).
    struct Withdrawn {
        NotificationRequest request;
        QDateTime since;
        QDateTime appFrom;
        QDateTime at;
    };
    // Whether the in-app scheduler shows this request: without the manager, or when the user
    // masked its timer.
    bool shownByApp(const Entry &entry) const;
    // Notes whether the user masked the request's timer, as the manager's units were last made.
    void setMasked(const QString &id, bool masked);
    // Shows the requests of the in-app scheduler that are due by `now`, each occurrence once.
    void deliverOwn(const QDateTime &now);
    QString recordPath(const QString &id) const;

    NotificationAuthorization storedStatus() const;
    QDateTime firstDue(const NotificationRequest &request, const QDateTime &now) const;
    // When a request added now has asked for its time since.
    QDateTime sinceFor(const NotificationRequest &request, const QDateTime &now) const;
    // The record of showing this request's occurrences, through the app's files.
    ShownRecord shownRecordOf(const QString &id);
    // The service manager's units are made again for the pending requests (the zone changed).
    void resyncUnits();
    // resyncUnits when the device's zone is no longer the one the units were last made in.
    void resyncIfZoneMoved();
    QString filePath(bool create) const;
    void load();
    bool save(QString *errorText);
    void arm();
    // How a showing of an occurrence ended: shown (now or before, by anyone), being shown by a
    // notifier that still runs, or not shown (the service was not there or refused it).
    enum class Showing { Shown, ShownElsewhere, NotShown };
    // Shows an occurrence unless its record says someone showed it: claims it in the record
    // first, and gives the claim back when the notification service did not take it. `ended`
    // runs once with the outcome.
    void showOccurrence(const NotificationRequest &request, const QDate &day, std::function<void(Showing)> ended = {});
    // Shows a request: `sent` runs once the call that shows it has left for the service, `ended`
    // with whether it counts as shown (taken, or left and unanswered).
    void show(const NotificationRequest &request, std::function<void()> sent, std::function<void(bool)> ended);
    // A one-shot request the app showed goes, unless it was replaced meanwhile; one it could not
    // show is tried again a while later.
    void showOnce(const NotificationRequest &request);
    QDateTime wakeAt(const Entry &entry) const;
    // The service manager refused: the app shows the requests itself from now on.
    void fallBack();
    // With the manager: of these one-shot requests past their time, drops the ones a notifier
    // showed, shows the ones none did, and waits for those whose notifier is still at work.
    QCoro::Task<> checkPast(QStringList ids);

    Preferences *m_preferences;
    AppFiles *m_files;
    Clock *m_clock;
    Asker m_asker;
    TurnQueue m_asking; // one question to the user at a time
    bool m_checkingPast = false;
    QList<Entry> m_entries;
    // The pending file is there but could not be read (not a regular file, too large, no
    // permission): the first save keeps it aside before writing a new one, or fails.
    bool m_fileUnread = false;
    QHash<QString, uint> m_shownIds; // request id -> the service's id, so a new showing replaces it
    QHash<QString, Withdrawn> m_withdrawn;
    // The occurrence of each request this run showed last, for a record that cannot be written.
    QHash<QString, QByteArray> m_lastShown;
    // One-shot requests whose showing is under way: not looked at again until it ends.
    QSet<QString> m_showingOnce;
    QByteArray m_zoneId; // the device's zone the units were last made in
    QTimer m_timer;
    QPointer<SystemdUserTimers> m_timers;
    QSet<QString> m_masked; // ids whose timer the user masked
    NotificationDelivery m_delivery = NotificationDelivery::AppOnly;
};

} // namespace vessora::platform
