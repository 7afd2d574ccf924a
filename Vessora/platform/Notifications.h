#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>

namespace vessora::platform {

// A local notification request: delivered daily at hour:minute, or once at a date and time.
struct NotificationRequest {
    enum class Repeat { Daily, Once };
    QString id;
    QString title;
    QString body;
    Repeat repeat = Repeat::Once;
    int hour = 0;      // Daily: hour and minute of every day, local time
    int minute = 0;
    QDateTime fireAt;  // Once: the local date and time (seconds are ignored)

    bool operator==(const NotificationRequest &) const = default;
};

// Who keeps the pending requests until they show.
enum class NotificationDelivery {
    System,  // the system: they show whether the app is open or not
    AppOnly, // the app itself: they show only while it runs
    AppAfterRefusal, // the app itself, because the system did not take them
};

enum class NotificationAuthorization { NotDetermined, Denied, Authorized };

struct NotificationAuthorizationResult {
    bool granted = false;
    bool failed = false; // the request itself failed (distinct from a refusal)
};

// Local notifications. Adding a request with the id of a pending one replaces it.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;
    virtual QCoro::Task<NotificationAuthorization> authorizationStatus() = 0;
    // Asks the user once; later calls answer with the stored decision.
    virtual QCoro::Task<NotificationAuthorizationResult> requestAuthorization() = 0;
    // False when the request could not be added (errorText says why).
    virtual QCoro::Task<bool> add(NotificationRequest request, QString *errorText = nullptr) = 0;
    virtual void removePending(const QStringList &ids) = 0;
    virtual QList<NotificationRequest> pending() const = 0;

    virtual NotificationDelivery delivery() const { return NotificationDelivery::System; }
    // Whether requests are still being handed to the system (or taken back from it) after the
    // calls above returned: a quit then would leave the system without what is pending.
    virtual bool handingOver() const { return false; }
    // The pending requests that show only while the app runs although delivery() is System: the
    // user turned their system timers off (masked them), while the system keeps the others.
    // A change of it is told as a change of delivery().
    virtual QStringList appOnly() const { return {}; }
    // Calls `changed` in `context` after each change of delivery(); nothing where it never changes.
    virtual QMetaObject::Connection onDeliveryChanged(QObject *context, std::function<void()> changed)
    {
        (void)context;
        (void)changed;
        return {};
    }
};

} // namespace vessora::platform
