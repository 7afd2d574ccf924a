#include "platform/DesktopNotificationCenter.h"

#include "platform/AppFiles.h"
#include "platform/Clock.h"
#include "platform/DeviceTimeZone.h"
#include "platform/Preferences.h"
#include "platform/SystemdUserTimers.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>


#include <algorithm>
#include <memory>

namespace vessora::platform {

namespace {

const QString kAuthorized = QStringLiteral("authorized");
const QString kDenied = QStringLiteral("denied");
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm");

// The longest single wait; the scheduler looks at the clock again at least this often, so a
// changed system clock or a suspended machine is noticed.
constexpr int kMaxWaitMs = 60 * 1000;
// How long after its time a one-shot request handed to the service manager is left to its
// timer's notifier before the app looks whether it was shown, and how long it waits again while
// that notifier is still at work.
constexpr qint64 kNotifierGraceSecs = 60;
constexpr qint64 kNotifierRecheckSecs = 60;
// How far ahead of an occurrence's time a showing still counts as at its time.
constexpr qint64 kTimerSlackSecs = 5;

QDateTime atMinute(const QDate &date, int hour, int minute)
{
    return QDateTime(date, QTime(hour, minute));
}

QDateTime truncatedToMinute(const QDateTime &moment)
{
    return atMinute(moment.date(), moment.time().hour(), moment.time().minute());
}

// The local moment of a date and time of the file. A time the clock skips (a spring change) is
// read with the offset in force before the change, so it lands as far past the jump as it was
// into the gap: 02:30 in a gap from 02:00 to 03:00 is 03:30, as for the daily requests.
QDateTime localMoment(const QDate &date, const QTime &time)
{
    const QDateTime moment(date, time);
    if (moment.isValid() || !date.isValid() || !time.isValid())
        return moment;
    const int offsetBefore = QDateTime(date.addDays(-1), QTime(12, 0)).offsetFromUtc();
    const qint64 utc = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch() - offsetBefore;
    return QDateTime::fromSecsSinceEpoch(utc, Qt::LocalTime);
}

QString validationError(const NotificationRequest &request)
{
    if (request.id.isEmpty())
        return QStringLiteral("a notification needs an identifier");
    if (request.repeat == NotificationRequest::Repeat::Daily) {
        if (request.hour < 0 || request.hour > 23 || request.minute < 0 || request.minute > 59)
            return QStringLiteral("a daily notification needs an hour from 0 to 23 and a minute from 0 to 59");
    } else if (!request.fireAt.isValid()) {
        return QStringLiteral("a one-time notification needs a valid date and time");
    }
    return {};
}

const QString kSinceKey = QStringLiteral("since");

QJsonObject toJson(const NotificationRequest &request, const QDateTime &since)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), request.id);
    o.insert(QStringLiteral("title"), request.title);
    o.insert(QStringLiteral("body"), request.body);
    if (request.repeat == NotificationRequest::Repeat::Daily) {
        o.insert(QStringLiteral("repeat"), QStringLiteral("daily"));
        o.insert(QStringLiteral("hour"), request.hour);
        o.insert(QStringLiteral("minute"), request.minute);
    } else {
        o.insert(QStringLiteral("repeat"), QStringLiteral("once"));
        // Local calendar components, as the request was made; no zone is attached.
        o.insert(QStringLiteral("fireAt"), truncatedToMinute(request.fireAt).toString(kDateFormat));
    }
    // An instant, whatever the zone is when it is read again.
    if (since.isValid())
        o.insert(kSinceKey, since.toUTC().toString(Qt::ISODate));
    return o;
}

std::optional<DesktopNotificationCenter::PendingNotification> fromJson(const QJsonObject &o)
{
    NotificationRequest request;
    request.id = o.value(QStringLiteral("id")).toString();
    request.title = o.value(QStringLiteral("title")).toString();
    request.body = o.value(QStringLiteral("body")).toString();
    const QString repeat = o.value(QStringLiteral("repeat")).toString();
    if (repeat == u"daily") {
        request.repeat = NotificationRequest::Repeat::Daily;
        request.hour = o.value(QStringLiteral("hour")).toInt(-1);
        request.minute = o.value(QStringLiteral("minute")).toInt(-1);
    } else if (repeat == u"once") {
        request.repeat = NotificationRequest::Repeat::Once;
        const QString fireAt = o.value(QStringLiteral("fireAt")).toString();
        // Date and time apart: the whole text read at once is no moment in a skipped hour.
        const qsizetype t = fireAt.indexOf(u'T');
        if (t < 0)
            return std::nullopt;
        request.fireAt = localMoment(QDate::fromString(fireAt.left(t), QStringLiteral("yyyy-MM-dd")),
                                     QTime::fromString(fireAt.mid(t + 1), QStringLiteral("HH:mm")));
    } else {
        return std::nullopt;
    }
    if (!validationError(request).isEmpty())
        return std::nullopt;
    // Files of earlier versions say nothing of it; nor does one a person wrote wrong.
    QDateTime since = QDateTime::fromString(o.value(kSinceKey).toString(), Qt::ISODate);
    if (since.isValid() && since.timeSpec() != Qt::UTC)
        since = QDateTime();
    return DesktopNotificationCenter::PendingNotification{request, since};
}

// The valid requests of the file's bytes, the last of each id; nothing when the bytes are no file
// of requests at all (not JSON, or no list of requests).
std::optional<QList<DesktopNotificationCenter::PendingNotification>> parsePending(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    const QJsonValue list = doc.object().value(QStringLiteral("requests"));
    if (error.error != QJsonParseError::NoError || !doc.isObject() || !list.isArray())
        return std::nullopt;
    QList<DesktopNotificationCenter::PendingNotification> requests;
    for (const QJsonValue &value : list.toArray()) {
        const auto pending = fromJson(value.toObject());
        if (!pending)
            continue;
        auto it = std::find_if(requests.begin(), requests.end(),
                               [&](const DesktopNotificationCenter::PendingNotification &p) { return p.request.id == pending->request.id; });
        if (it != requests.end())
            *it = *pending;
        else
            requests.append(*pending);
    }
    return requests;
}

// A moment a request asked for its times since, as it is kept: one later than now (the clock was
// fast when it was set, and has been put right) counts as now.
QDateTime sinceNoLaterThan(const QDateTime &since, const QDateTime &now)
{
    return since.isValid() && since > now ? now.toUTC() : since;
}

// Whether two requests ask for the same times (their texts aside).
bool sameTimes(const NotificationRequest &a, const NotificationRequest &b)
{
    if (a.repeat != b.repeat)
        return false;
    if (a.repeat == NotificationRequest::Repeat::Daily)
        return a.hour == b.hour && a.minute == b.minute;
    return truncatedToMinute(a.fireAt) == truncatedToMinute(b.fireAt);
}

// The latest occurrence of a daily request at or before `reached`: its day, and the moment its
// time of day comes then (a time the clock skips comes as far past the jump as it lies in the
// gap).
struct DailyOccurrence {
    QDate day;
    QDateTime moment;
};
std::optional<DailyOccurrence> latestDailyOccurrence(const NotificationRequest &request, const QDateTime &reached)
{
    for (const QDate &day : {reached.date(), reached.date().addDays(-1)}) {
        const QDateTime moment = localMoment(day, QTime(request.hour, request.minute));
        if (moment.isValid() && moment <= reached)
            return DailyOccurrence{day, moment};
    }
    return std::nullopt;
}

} // namespace

DesktopNotificationCenter::DesktopNotificationCenter(Preferences *preferences, AppFiles *files, Clock *clock,
                                                     Asker asker, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_files(files)
    , m_clock(clock)
    , m_asker(std::move(asker))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DesktopNotificationCenter::deliverDue);
    load();
    // One-shot requests missed while the app was closed show now, from the event loop.
    m_timer.start(0);
}

DesktopNotificationCenter::~DesktopNotificationCenter() = default;

void DesktopNotificationCenter::useServiceManager(SystemdUserTimers *timers)
{
    // A run without the data folder sees none of the owner's requests: matching the units to
    // that empty list would take the owner's reminders away.
    if (!timers || m_timers || m_files->inUseElsewhere() || !timers->available())
        return;
    m_timers = timers;
    m_delivery = NotificationDelivery::System;
    emit deliveryChanged();
    // A one-shot request past its time that an earlier version handed over under its old
    // unit name was its timer's to show, and that version's notifier left no record of it.
    const QDateTime now = m_clock->now();
    QStringList handedEarlier;
    for (const Entry &e : std::as_const(m_entries)) {
        if (e.request.repeat == NotificationRequest::Repeat::Once && e.request.fireAt <= now
            && m_timers->hasLegacyTimer(e.request.id))
            handedEarlier.append(e.request.id);
    }
    if (!handedEarlier.isEmpty()) {
        m_entries.removeIf([&](const Entry &e) { return handedEarlier.contains(e.request.id); });
        save(nullptr);
    }
    // The units follow the file: requests pending from before, a moved binary, a new zone.
    resyncUnits();
    arm();
    // And the device's zone while the app runs, whatever is pending: the new zone's days whose
    // clock skips a time are not the old one's.
    onDeviceTimeZoneChange(this, [this] { resyncIfZoneMoved(); });
}

void DesktopNotificationCenter::resyncIfZoneMoved()
{
    const std::optional<QTimeZone> zone = currentTimeZone();
    if ((zone ? zone->id() : QByteArray()) != m_zoneId)
        resyncUnits();
}

void DesktopNotificationCenter::resyncUnits()
{
    if (!m_timers || m_delivery != NotificationDelivery::System)
        return;
    const std::optional<QTimeZone> zone = currentTimeZone();
    m_zoneId = zone ? zone->id() : QByteArray();
    // A request whose timer the user masked is the app's to show; the manager keeps the others.
    QCoro::connect(m_timers->sync(pending()), this, [this](bool ok) {
        if (!ok) {
            fallBack();
            return;
        }
        for (const NotificationRequest &request : pending())
            setMasked(request.id, m_timers && m_timers->masked(request.id));
    });
}

void DesktopNotificationCenter::setMasked(const QString &id, bool masked)
{
    if (m_masked.contains(id) == masked)
        return;
    const QStringList before = appOnly();
    if (masked) {
        m_masked.insert(id);
        // From now on the in-app scheduler's: from its next time on.
        const QDateTime now = m_clock->now();
        for (Entry &e : m_entries) {
            if (e.request.id == id)
                e.appFrom = now;
        }
    } else {
        m_masked.remove(id);
    }
    if (appOnly() != before)
        emit deliveryChanged();
    arm();
}

QStringList DesktopNotificationCenter::appOnly() const
{
    QStringList ids;
    if (m_delivery != NotificationDelivery::System)
        return ids;
    for (const Entry &e : m_entries) {
        if (m_masked.contains(e.request.id))
            ids.append(e.request.id);
    }
    return ids;
}

bool DesktopNotificationCenter::shownByApp(const Entry &entry) const
{
    return m_delivery != NotificationDelivery::System || m_masked.contains(entry.request.id);
}

void DesktopNotificationCenter::fallBack()
{
    if (m_delivery != NotificationDelivery::System)
        return;
    m_delivery = NotificationDelivery::AppAfterRefusal;
    // Whatever the manager still holds is taken back, so nothing shows twice.
    if (m_timers)
        QCoro::connect(m_timers->sync({}), this, [](bool) {});
    const QDateTime now = m_clock->now();
    for (Entry &e : m_entries) {
        if (e.request.repeat == NotificationRequest::Repeat::Daily)
            e.appFrom = now;
    }
    emit deliveryChanged();
    arm();
}

QMetaObject::Connection DesktopNotificationCenter::onDeliveryChanged(QObject *context, std::function<void()> changed)
{
    return connect(this, &DesktopNotificationCenter::deliveryChanged, context, std::move(changed));
}

std::optional<NotificationRequest> DesktopNotificationCenter::findPending(const QByteArray &bytes, const QString &key)
{
    const std::optional<PendingNotification> pending = findPendingNotification(bytes, key);
    if (!pending)
        return std::nullopt;
    return pending->request;
}

std::optional<DesktopNotificationCenter::PendingNotification>
DesktopNotificationCenter::findPendingNotification(const QByteArray &bytes, const QString &key)
{
    for (const PendingNotification &pending : parsePending(bytes).value_or(QList<PendingNotification>())) {
        if (pending.request.id == key || SystemdUserTimers::token(pending.request.id) == key)
            return pending;
    }
    return std::nullopt;
}

QString DesktopNotificationCenter::shownRecordName(const QString &id)
{
    return SystemdUserTimers::token(id) + QStringLiteral(".shown");
}

QByteArray DesktopNotificationCenter::shownRecord(const NotificationRequest &request)
{
    return truncatedToMinute(request.fireAt).toString(kDateFormat).toLatin1();
}

QByteArray DesktopNotificationCenter::shownRecord(const NotificationRequest &request, const QDate &occurrenceDay)
{
    if (request.repeat == NotificationRequest::Repeat::Once)
        return shownRecord(request);
    // The day and the time of day as asked, whatever a clock change made of the moment.
    return QDateTime(occurrenceDay, QTime(request.hour, request.minute), Qt::UTC).toString(kDateFormat).toLatin1();
}

std::optional<QDate> DesktopNotificationCenter::occurrenceDue(const NotificationRequest &request, const QDateTime &since,
                                                             const QDateTime &now)
{
    // A timer elapses on its second, or a little after; a clock read a moment before it is as good.
    const QDateTime reached = now.addSecs(kTimerSlackSecs);
    if (request.repeat == NotificationRequest::Repeat::Once) {
        if (!request.fireAt.isValid() || truncatedToMinute(request.fireAt) > reached)
            return std::nullopt;
        return request.fireAt.date();
    }
    const std::optional<DailyOccurrence> latest = latestDailyOccurrence(request, reached);
    // A time that came before the request asked for it is none of its occurrences. A `since`
    // later than now (the clock was fast when the time was set) counts as now: the occurrence
    // whose timer runs now still comes.
    const QDateTime from = since.isValid() && since > now ? truncatedToMinute(now.addSecs(-kTimerSlackSecs)) : since;
    if (!latest || (from.isValid() && latest->moment < from))
        return std::nullopt;
    return latest->day;
}

QDBusMessage DesktopNotificationCenter::notifyCall(const NotificationRequest &request, uint replacesId, bool bodyMarkup)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    call << QCoreApplication::applicationName() << replacesId << QString() << request.title
         << (bodyMarkup ? request.body.toHtmlEscaped() : request.body) << QStringList() << QVariantMap() << int(-1);
    return call;
}

QDBusMessage DesktopNotificationCenter::capabilitiesCall()
{
    return QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetCapabilities"));
}

bool DesktopNotificationCenter::readsBodyMarkup(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().toStringList().contains(QStringLiteral("body-markup"));
}

bool DesktopNotificationCenter::serviceAbsent(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ErrorMessage)
        return reply.type() != QDBusMessage::ReplyMessage;
    const QString error = reply.errorName();
    return error == u"org.freedesktop.DBus.Error.ServiceUnknown" || error == u"org.freedesktop.DBus.Error.NameHasNoOwner"
        || error == u"org.freedesktop.DBus.Error.Disconnected" || error == u"org.freedesktop.DBus.Error.NoServer"
        || error.startsWith(u"org.freedesktop.DBus.Error.Spawn.");
}

DesktopNotificationCenter::NotifyOutcome DesktopNotificationCenter::notifyOutcome(const QDBusMessage &reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return NotifyOutcome::Taken;
    const QString error = reply.errorName();
    if (reply.type() == QDBusMessage::ErrorMessage
        && (error == u"org.freedesktop.DBus.Error.NoReply" || error == u"org.freedesktop.DBus.Error.Timeout"))
        return NotifyOutcome::Left;
    return NotifyOutcome::NotTaken;
}

NotificationAuthorization DesktopNotificationCenter::storedStatus() const
{
    const QString value = m_preferences->value(kAuthorizationKey).toString();
    if (value == kAuthorized)
        return NotificationAuthorization::Authorized;
    if (value == kDenied)
        return NotificationAuthorization::Denied;
    return NotificationAuthorization::NotDetermined;
}

QCoro::Task<NotificationAuthorization> DesktopNotificationCenter::authorizationStatus()
{
    co_return storedStatus();
}

QCoro::Task<NotificationAuthorizationResult> DesktopNotificationCenter::requestAuthorization()
{
    QPointer<DesktopNotificationCenter> self(this);
    // Someone is already asking: wait for that answer (the turn after it) instead of asking twice.
    const TurnQueue::Turn turn = co_await m_asking.take();
    if (!self || !turn)
        co_return NotificationAuthorizationResult{false, true};
    const NotificationAuthorization status = storedStatus();
    if (status != NotificationAuthorization::NotDetermined)
        co_return NotificationAuthorizationResult{status == NotificationAuthorization::Authorized, false};

    std::optional<bool> answer = true;
    if (m_asker) {
        answer = co_await m_asker();
        if (!self)
            co_return NotificationAuthorizationResult{false, true};
    }
    // An answer that cannot be stored is taken back, not kept for this run only: the request
    // fails (the caller says so) and the question is asked again next time.
    const bool kept = !answer.has_value() || storeKept(*m_preferences, kAuthorizationKey, *answer ? kAuthorized : kDenied);
    if (kept && answer.value_or(false))
        arm();
    emit authorizationAnswered();
    if (!kept)
        co_return NotificationAuthorizationResult{false, true};
    if (!answer.has_value())
        co_return NotificationAuthorizationResult{false, true};
    co_return NotificationAuthorizationResult{*answer, false};
}

QDateTime DesktopNotificationCenter::firstDue(const NotificationRequest &request, const QDateTime &now) const
{
    if (request.repeat == NotificationRequest::Repeat::Once)
        return truncatedToMinute(request.fireAt);
    // The next start of hour:minute strictly after now.
    for (const QDate &day : {now.date(), now.date().addDays(1), now.date().addDays(2)}) {
        const QDateTime due = localMoment(day, QTime(request.hour, request.minute));
        if (due.isValid() && due > now)
            return due;
    }
    return {};
}

QDateTime DesktopNotificationCenter::sinceFor(const NotificationRequest &request, const QDateTime &now) const
{
    // The same times as pending: asked for since then (a rebuild, a new wording).
    for (const Entry &e : m_entries) {
        if (e.request.id == request.id)
            return sameTimes(e.request, request) ? sinceNoLaterThan(e.since, now) : now;
    }
    // Taken back and made again with the same times, before any of them came round meanwhile
    // (a rebuild withdraws every request before it adds them again).
    const auto withdrawn = m_withdrawn.constFind(request.id);
    if (withdrawn != m_withdrawn.cend() && sameTimes(withdrawn->request, request)) {
        if (request.repeat == NotificationRequest::Repeat::Once)
            return sinceNoLaterThan(withdrawn->since, now);
        const std::optional<DailyOccurrence> latest = latestDailyOccurrence(request, now);
        if (!latest || latest->moment <= withdrawn->at)
            return sinceNoLaterThan(withdrawn->since, now);
    }
    return now;
}

QCoro::Task<bool> DesktopNotificationCenter::add(NotificationRequest request, QString *errorText)
{
    const QString invalid = validationError(request);
    if (!invalid.isEmpty()) {
        if (errorText)
            *errorText = invalid;
        co_return false;
    }
    if (request.repeat == NotificationRequest::Repeat::Once)
        request.fireAt = truncatedToMinute(request.fireAt);

    const QList<Entry> before = m_entries;
    const QStringList appOnlyBefore = appOnly();
    const QDateTime now = m_clock->now();
    const QDateTime since = sinceFor(request, now);
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry &e) { return e.request.id == request.id; });
    // The in-app scheduler shows what comes from now on, or from when it showed the request with
    // these times before.
    QDateTime appFrom = now;
    if (it != m_entries.end() && sameTimes(it->request, request))
        appFrom = it->appFrom;
    else if (const auto w = m_withdrawn.constFind(request.id);
             w != m_withdrawn.cend() && sameTimes(w->request, request) && sinceNoLaterThan(w->since, now) == since)
        appFrom = w->appFrom;
    const Entry entry{request, since, appFrom, {}};
    if (it != m_entries.end())
        *it = entry;
    else
        m_entries.append(entry);

    if (!save(errorText)) {
        m_entries = before;
        co_return false;
    }
    // One whose timer the user masked is the app's again at once.
    if (appOnly() != appOnlyBefore)
        emit deliveryChanged();
    arm();
    if (m_delivery == NotificationDelivery::System && m_timers) {
        QPointer<DesktopNotificationCenter> self(this);
        const bool handed = co_await m_timers->install(request);
        if (!self || !m_timers)
            co_return true;
        // The user masked its timer: the app shows this one, the manager keeps the others.
        // Refused: the request is kept all the same, and the app shows them all itself.
        const bool masked = !handed && m_timers->masked(request.id);
        if (handed || masked)
            setMasked(request.id, masked);
        else
            fallBack();
    }
    co_return true;
}

void DesktopNotificationCenter::removePending(const QStringList &ids)
{
    const QStringList appOnlyBefore = appOnly();
    // The record of showing a one-shot request goes with it. A daily request's stays: the
    // occurrence it names was shown, also when the request is made again (its timer started
    // anew may run at once for it).
    QStringList onceIds;
    for (const Entry &e : std::as_const(m_entries)) {
        if (ids.contains(e.request.id) && e.request.repeat == NotificationRequest::Repeat::Once)
            onceIds.append(e.request.id);
    }
    const QDateTime now = m_clock->now();
    for (const Entry &e : std::as_const(m_entries)) {
        if (ids.contains(e.request.id))
            m_withdrawn.insert(e.request.id, Withdrawn{e.request, e.since, e.appFrom, now});
    }
    const auto removed = m_entries.removeIf([&](const Entry &e) { return ids.contains(e.request.id); });
    if (removed > 0) {
        save(nullptr);
        arm();
    }
    for (const QString &id : std::as_const(onceIds)) {
        const QString record = recordPath(id);
        if (!record.isEmpty() && m_files->exists(record))
            m_files->remove(record);
    }
    if (appOnly() != appOnlyBefore)
        emit deliveryChanged();
    if (m_delivery == NotificationDelivery::System && m_timers) {
        QCoro::connect(m_timers->uninstall(ids), this, [this](bool ok) {
            if (!ok)
                fallBack();
        });
    }
}

bool DesktopNotificationCenter::handingOver() const
{
    return m_timers && m_timers->busy();
}

QList<NotificationRequest> DesktopNotificationCenter::pending() const
{
    QList<NotificationRequest> requests;
    requests.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        requests.append(e.request);
    return requests;
}

QDateTime DesktopNotificationCenter::wakeAt(const Entry &entry) const
{
    if (shownByApp(entry)) {
        // A one-shot request the service did not take is tried again a while later.
        if (entry.request.repeat == NotificationRequest::Repeat::Once) {
            if (m_showingOnce.contains(entry.request.id))
                return {};
            return std::max(firstDue(entry.request, m_clock->now()), entry.recheckAt);
        }
        return firstDue(entry.request, m_clock->now());
    }
    // The manager shows them; the app looks after one-shot requests once their time is past.
    if (entry.request.repeat == NotificationRequest::Repeat::Daily)
        return {};
    if (m_showingOnce.contains(entry.request.id))
        return {};
    return std::max(entry.request.fireAt.addSecs(kNotifierGraceSecs), entry.recheckAt);
}

QDateTime DesktopNotificationCenter::nextDue() const
{
    QDateTime next;
    for (const Entry &e : m_entries) {
        const QDateTime at = wakeAt(e);
        if (at.isValid() && (!next.isValid() || at < next))
            next = at;
    }
    return next;
}

void DesktopNotificationCenter::deliverDue()
{
    const QDateTime now = m_clock->now();
    deliverOwn(now);
    if (m_delivery == NotificationDelivery::System) {
        // The device moved to another zone (also where no watch told of it): the units' times
        // stay the local ones (the manager follows the zone), but the days whose clock skips a
        // time are the new zone's.
        if (m_timers)
            resyncIfZoneMoved();
        if (m_checkingPast)
            return; // the check under way arms the timer when it ends
        QStringList past;
        for (const Entry &e : std::as_const(m_entries)) {
            const QDateTime at = wakeAt(e);
            if (!shownByApp(e) && at.isValid() && at <= now)
                past.append(e.request.id);
        }
        if (past.isEmpty()) {
            arm();
            return;
        }
        m_checkingPast = true;
        m_timer.stop();
        QCoro::connect(checkPast(past), this, [this] {
            m_checkingPast = false;
            arm();
        });
        return;
    }
    arm();
}

void DesktopNotificationCenter::deliverOwn(const QDateTime &now)
{
    const bool authorized = storedStatus() == NotificationAuthorization::Authorized;
    bool changed = false;
    QList<std::pair<NotificationRequest, QDate>> due;
    for (qsizetype i = 0; i < m_entries.size();) {
        Entry &e = m_entries[i];
        if (!shownByApp(e)) {
            ++i;
            continue;
        }
        const bool once = e.request.repeat == NotificationRequest::Repeat::Once;
        // A one-shot request being shown, or waiting to be tried again, is left to that.
        if (once && (m_showingOnce.contains(e.request.id) || (e.recheckAt.isValid() && e.recheckAt > now))) {
            ++i;
            continue;
        }
        // What came before the app showed this request is not its to show (the app was closed,
        // or the manager had it); nor what came before the request asked for it.
        const QDateTime from = once ? QDateTime() : std::max(e.since.isValid() ? e.since : e.appFrom, e.appFrom);
        const std::optional<QDate> day = occurrenceDue(e.request, from, now);
        if (!day) {
            ++i;
            continue;
        }
        // Without consent it passes silently, as the system would do: a later consent shows the
        // times that come after it.
        if (!authorized) {
            if (once) {
                m_entries.removeAt(i);
                changed = true;
                continue;
            }
            e.appFrom = now;
        } else {
            due.append({e.request, *day});
        }
        ++i;
    }
    if (changed)
        save(nullptr);
    for (const auto &[request, day] : std::as_const(due)) {
        if (request.repeat == NotificationRequest::Repeat::Once)
            showOnce(request);
        else
            showOccurrence(request, day);
    }
}

void DesktopNotificationCenter::showOnce(const NotificationRequest &request)
{
    m_showingOnce.insert(request.id);
    showOccurrence(request, request.fireAt.date(), [this, request](Showing showing) {
        m_showingOnce.remove(request.id);
        const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) { return e.request.id == request.id; });
        if (it == m_entries.end() || it->request != request) {
            arm(); // replaced or withdrawn meanwhile
            return;
        }
        if (showing == Showing::Shown) {
            removePending({request.id});
            return;
        }
        // Not taken (the service is away or refused it), or a notifier still shows it: looked at
        // again a while later.
        it->recheckAt = m_clock->now().addSecs(kNotifierRecheckSecs);
        arm();
    });
}

QString DesktopNotificationCenter::recordPath(const QString &id) const
{
    const QString folder = m_files->folder(kFolder, false);
    return folder.isEmpty() ? QString() : folder + u'/' + shownRecordName(id);
}

ShownRecord DesktopNotificationCenter::shownRecordOf(const QString &id)
{
    ShownRecord::Access access;
    access.read = [this](const QString &path) { return m_files->read(path, kMaxShownRecordBytes); };
    // Replaced, never written through: whatever stands at its name is none of the record's.
    access.replace = [this](const QString &path, const QByteArray &bytes) { return m_files->replaceEntry(path, bytes); };
    access.remove = [this](const QString &path) { return m_files->remove(path); };
    return ShownRecord(m_files->folder(kFolder, true), shownRecordName(id), std::move(access));
}

void DesktopNotificationCenter::showOccurrence(const NotificationRequest &request, const QDate &day,
                                               std::function<void(Showing)> ended)
{
    const auto end = [ended](Showing showing) {
        if (ended)
            ended(showing);
    };
    const QByteArray occurrence = shownRecord(request, day);
    // This run showed it, or tried to, while its record could not be written.
    if (m_lastShown.value(request.id) == occurrence) {
        end(Showing::Shown);
        return;
    }
    auto record = std::make_shared<ShownRecord>(shownRecordOf(request.id));
    switch (record->claim(occurrence)) {
    case ShownRecord::Claim::ShownAlready:
        end(Showing::Shown);
        return;
    case ShownRecord::Claim::BeingShown:
        end(Showing::ShownElsewhere);
        return;
    case ShownRecord::Claim::Failed: {
        // Nobody can tell it was shown: it is, once in this run.
        m_lastShown.insert(request.id, occurrence);
        const QString id = request.id;
        show(request, {}, [this, id, occurrence, end](bool shown) {
            if (!shown && m_lastShown.value(id) == occurrence)
                m_lastShown.remove(id);
            end(shown ? Showing::Shown : Showing::NotShown);
        });
        return;
    }
    case ShownRecord::Claim::Claimed:
        break;
    }
    // Shown once the call has left; not taken by the notification service, the claim goes back,
    // and the next look shows it.
    show(request, [record] { record->sent(); }, [record, end](bool shown) {
        if (!shown)
            record->giveBack();
        end(shown ? Showing::Shown : Showing::NotShown);
    });
}

QCoro::Task<> DesktopNotificationCenter::checkPast(QStringList ids)
{
    QPointer<DesktopNotificationCenter> self(this);
    QStringList done;
    QList<NotificationRequest> missed;
    for (const QString &id : std::as_const(ids)) {
        const auto find = [this, &id] {
            return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) { return e.request.id == id; });
        };
        auto it = find();
        if (it == m_entries.end() || m_showingOnce.contains(id))
            continue;
        const NotificationRequest request = it->request;
        // While its notifier still runs (or waits to run again) it may show it: its claim in
        // the record says nothing before it has ended.
        const bool running = m_timers && co_await m_timers->notifierRunning(id);
        if (!self)
            co_return;
        it = find();
        if (it == m_entries.end() || it->request != request || m_showingOnce.contains(id))
            continue; // replaced, withdrawn or being shown meanwhile
        const ShownRecord::State state = shownRecordOf(id).state(shownRecord(request));
        if (running || state == ShownRecord::State::BeingShown) {
            it->recheckAt = m_clock->now().addSecs(kNotifierRecheckSecs);
            continue;
        }
        // Missed (the desktop was not there, the notifier never ran or was ended before its
        // call left): the app shows it, and the request goes once the service took it.
        if (state != ShownRecord::State::Shown && storedStatus() == NotificationAuthorization::Authorized)
            missed.append(request);
        else
            done.append(id); // shown, or without consent passing silently, as the system would do
    }
    for (const NotificationRequest &request : std::as_const(missed))
        showOnce(request);
    if (!done.isEmpty())
        removePending(done);
}

void DesktopNotificationCenter::arm()
{
    const QDateTime next = nextDue();
    if (!next.isValid()) {
        m_timer.stop();
        return;
    }
    const qint64 wait = std::clamp<qint64>(m_clock->now().msecsTo(next), 0, kMaxWaitMs);
    m_timer.start(static_cast<int>(wait));
}

void DesktopNotificationCenter::show(const NotificationRequest &request, std::function<void()> sent,
                                     std::function<void(bool)> ended)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        ended(false);
        return;
    }
    // Whether the service reads markup in the body decides how the body goes; an answer that
    // says no service is there sends nothing.
    auto *asked = new QDBusPendingCallWatcher(bus.asyncCall(capabilitiesCall()), this);
    connect(asked, &QDBusPendingCallWatcher::finished, this, [this, request, sent, ended](QDBusPendingCallWatcher *a) {
        a->deleteLater();
        const QDBusMessage capabilities = a->reply();
        if (serviceAbsent(capabilities)) {
            ended(false);
            return;
        }
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QDBusMessage call = notifyCall(request, m_shownIds.value(request.id, 0u), readsBodyMarkup(capabilities));
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kNotifyTimeoutMs), this);
        if (sent)
            sent();
        const QString id = request.id;
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id, ended](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            const QDBusMessage reply = w->reply();
            const NotifyOutcome outcome = notifyOutcome(reply);
            if (outcome == NotifyOutcome::Taken) {
                if (!reply.arguments().isEmpty())
                    m_shownIds.insert(id, reply.arguments().constFirst().toUInt());
                emit delivered(id);
            }
            ended(outcome != NotifyOutcome::NotTaken);
        });
    });
}

QString DesktopNotificationCenter::filePath(bool create) const
{
    const QString folder = m_files->folder(kFolder, create);
    if (folder.isEmpty())
        return {};
    return folder + u'/' + kFileName;
}

void DesktopNotificationCenter::load()
{
    m_entries.clear();
    const QString path = filePath(false);
    const auto bytes = path.isEmpty() ? std::nullopt : m_files->read(path, kMaxFileBytes);
    m_fileUnread = !bytes && !path.isEmpty() && m_files->presence(path) != AppFiles::Presence::Missing;
    if (!bytes)
        return;
    // Read, but no file of requests: kept aside before a new one is written, as an unreadable one.
    const std::optional<QList<PendingNotification>> requests = parsePending(*bytes);
    if (!requests) {
        m_fileUnread = true;
        return;
    }
    // The in-app scheduler shows what comes from now on: not what came while the app was closed.
    const QDateTime now = m_clock->now();
    for (const PendingNotification &pending : *requests)
        m_entries.append(Entry{pending.request, sinceNoLaterThan(pending.since, now), now, {}});
}

bool DesktopNotificationCenter::save(QString *errorText)
{
    QJsonArray requests;
    for (const Entry &e : std::as_const(m_entries))
        requests.append(toJson(e.request, e.since));
    QJsonObject root;
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("requests"), requests);
    const QString path = filePath(true);
    if (path.isEmpty()) {
        if (errorText)
            *errorText = QStringLiteral("cannot create the folder for pending notifications");
        return false;
    }
    // What could not be read is not written over: it is kept aside first.
    if (m_fileUnread) {
        const QString aside = path + QStringLiteral(".unreadable-")
            + m_clock->now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        if (m_files->presence(path) != AppFiles::Presence::Missing && (m_files->exists(aside) || !m_files->move(path, aside))) {
            if (errorText)
                *errorText = QStringLiteral("%1 could not be read and cannot be kept aside").arg(path);
            return false;
        }
        m_fileUnread = false;
    }
    return m_files->writeWithin(path, QJsonDocument(root).toJson(QJsonDocument::Indented), kMaxFileBytes, errorText);
}

} // namespace vessora::platform

#include "moc_DesktopNotificationCenter.cpp"
