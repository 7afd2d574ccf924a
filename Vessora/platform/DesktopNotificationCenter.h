#pragma once

#include "platform/Notifications.h"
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
// once, through the asker. Pending requests are kept in a JSON file among the app's files.
// Where the user's service manager takes them (useServiceManager), each is handed to it as a
// timer whose service runs the app's notifier mode, which shows it through the desktop's
// notification service (org.freedesktop.Notifications on the session bus) whether the app runs
// or not, and leaves a record beside the file of the occurrence it showed. The app then shows
// only the one-shot requests whose time passed with no record and no notifier still at work
// (the desktop was not there in time), and drops the others; the record is read again once the
// manager said the notifier is not at work, so one that showed the request and ended meanwhile
// is not followed by a second showing. Otherwise, or once the manager refuses a request, an
// in-app scheduler shows them while the app runs: a one-shot request missed while the app was
// closed shows at the next start; daily requests continue from the next due minute. A request
// whose timer the user masked is the in-app scheduler's alone, while the manager keeps the
// others. Whoever shows an occurrence records it, and nobody shows a recorded one again (a timer
// the manager runs at once when it is started again, say).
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
    static constexpr qint64 kMaxShownRecordBytes = 4096;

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

    // The request with this id, or whose id has this token (SystemdUserTimers::token), in the
    // pending file's bytes (what the notifier mode shows).
    static std::optional<NotificationRequest> findPending(const QByteArray &bytes, const QString &key);
    // The record that an occurrence of a request was shown: the file's name beside the pending
    // file, and what it holds (the occurrence's local date and time, so a new request of the same
    // id, or the next day's occurrence, is not taken for shown). Of a one-shot request: its time.
    static QString shownRecordName(const QString &id);
    static QByteArray shownRecord(const NotificationRequest &request);
    static QByteArray shownRecord(const NotificationRequest &request, const QDate &occurrenceDay);
    // How long after its time an occurrence of a daily request is still shown: the notifier's
    // runs again while the desktop's notification service is not there end within it.
    static constexpr qint64 kDailyLateSecs = 15 * 60;
    // The day of the occurrence that a showing at `now` is for: a one-shot request's, once its
    // time has come (late too: a timer catching up); a daily request's latest time of day at or
    // before now, while no more than kDailyLateSecs have passed since. Nothing when no occurrence
    // is due now (a timer left from before the request changed, one run out of its time).
    static std::optional<QDate> occurrenceDue(const NotificationRequest &request, const QDateTime &now);
    // The call that shows a request on the desktop's notification service. The body is the
    // request's text as it was written: to a service that reads markup in bodies (its
    // capabilities say "body-markup") it goes escaped, so that it shows as written there too.
    static QDBusMessage notifyCall(const NotificationRequest &request, uint replacesId = 0, bool bodyMarkup = false);
    // The call that asks the service for its capabilities, and whether its reply says that it
    // reads markup in bodies (false for an error or no reply).
    static QDBusMessage capabilitiesCall();
    static bool readsBodyMarkup(const QDBusMessage &reply);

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
        QDateTime due;
        QDateTime recheckAt; // with the manager: when to look again whether it was shown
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
    QString filePath(bool create) const;
    void load();
    bool save(QString *errorText);
    void arm();
    void show(const NotificationRequest &request);
    // Shows an occurrence unless its record says someone showed it, and records it.
    void showOccurrence(const NotificationRequest &request, const QDate &day);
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
    QTimer m_timer;
    QPointer<SystemdUserTimers> m_timers;
    QSet<QString> m_masked; // ids whose timer the user masked
    NotificationDelivery m_delivery = NotificationDelivery::AppOnly;
};

} // namespace vessora::platform
