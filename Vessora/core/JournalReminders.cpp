#include "core/JournalReminders.h"

#include "core/Diagnostics.h"
#include "platform/Clock.h"

#include <QPointer>
#include <QTime>

#include <QCoro/QCoroSignal>

#include <algorithm>
#include <limits>

namespace vessora::core {

namespace reminder {
const char *const kStatusDefault = QT_TRID_NOOP("reminder.status_default");
const char *const kStatusOff = QT_TRID_NOOP("reminder.status_off");
const char *const kStatusDisabled = QT_TRID_NOOP("reminder.status_disabled");
const char *const kStatusFailed = QT_TRID_NOOP("reminder.status_failed");
const char *const kStatusScheduled = QT_TRID_NOOP("reminder.status_scheduled");

QStringList allIds()
{
    return {QString::fromLatin1(kCheckInId), QString::fromLatin1(kPeriodId), QString::fromLatin1(kPillId)};
}
} // namespace reminder

namespace {

const char *const kCheckInBody = QT_TRID_NOOP("notification.checkin_body");
const char *const kPillExplicit = QT_TRID_NOOP("notification.pill_explicit");
const char *const kPillDiscreet = QT_TRID_NOOP("notification.pill_discreet");
const char *const kPeriodExplicit = QT_TRID_NOOP("notification.period_explicit");
const char *const kPeriodDiscreet = QT_TRID_NOOP("notification.period_discreet");

int toInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

platform::NotificationRequest request(const char *id, const char *bodyKey, AppLanguage language)
{
    platform::NotificationRequest r;
    r.id = QString::fromLatin1(id);
    r.title = QString::fromUtf8(reminder::kTitle);
    r.body = localized(QString::fromLatin1(bodyKey), language);
    return r;
}

platform::NotificationRequest daily(const char *id, const char *bodyKey, const ReminderSettings &settings,
                                    AppLanguage language)
{
    platform::NotificationRequest r = request(id, bodyKey, language);
    r.repeat = platform::NotificationRequest::Repeat::Daily;
    r.hour = settings.hour;
    r.minute = settings.minute;
    return r;
}

} // namespace

ReminderSettings ReminderSettings::fromProfile(const Profile &profile)
{
    ReminderSettings s;
    s.reminders = profile.reminders;
    s.pillReminder = profile.pillReminder;
    s.periodReminder = profile.periodReminder;
    s.explicitReminders = profile.explicitReminders;
    s.hour = toInt(profile.reminderHour);
    s.minute = toInt(profile.reminderMinute);
    return s;
}

platform::NotificationRequest checkInReminderRequest(const ReminderSettings &settings, AppLanguage language)
{
    return daily(reminder::kCheckInId, kCheckInBody, settings, language);
}

platform::NotificationRequest pillReminderRequest(const ReminderSettings &settings, AppLanguage language)
{
    return daily(reminder::kPillId, settings.explicitReminders ? kPillExplicit : kPillDiscreet, settings, language);
}

std::optional<platform::NotificationRequest> periodReminderRequest(const ReminderSettings &settings,
                                                                   const Journal &journal, const QDateTime &now,
                                                                   AppLanguage language, const Calendar &calendar)
{
    const std::optional<Forecast> forecast = journal.forecast(now, calendar);
    if (!forecast)
        return std::nullopt;
    const QDate day = calendar.dayOf(calendar.addDays(forecast->period.lower, -reminder::kPeriodLeadDays));
    const QTime time(settings.hour, settings.minute);
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime moment = calendar.at(day, time);
    if (!moment.isValid() || moment <= now)
        return std::nullopt;

    platform::NotificationRequest r = request(reminder::kPeriodId,
                                              settings.explicitReminders ? kPeriodExplicit : kPeriodDiscreet, language);
    r.repeat = platform::NotificationRequest::Repeat::Once;
    r.hour = settings.hour;
    r.minute = settings.minute;
    r.fireAt = moment;
    return r;
}

JournalReminders::JournalReminders(platform::NotificationCenter *center, platform::Clock *clock,
                                   Diagnostics *diagnostics, QObject *parent)
    : QObject(parent)
    , m_center(center)
    , m_clock(clock)
    , m_diagnostics(diagnostics)
{
}

void JournalReminders::recordFailure()
{
    (m_diagnostics ? m_diagnostics : Diagnostics::shared())->record(Diagnostics::Code::reminderFailed);
}

QCoro::Task<std::optional<QString>> JournalReminders::schedule(ReminderSettings settings, AppLanguage language,
                                                               std::function<Journal()> currentJournal,
                                                               bool requestAuthorization)
{
    const quint64 run = ++m_generation;
    QPointer<JournalReminders> self(this);
    const QStringList ids = reminder::allIds();
    m_center->removePending(ids);

    // An older run may still be inside the notification system, and an addition it started
    // could land after our withdrawal. Let it step aside first, then withdraw again.
    if (m_busy) {
        while (m_busy) {
            co_await qCoro(this, &JournalReminders::runEnded);
            if (!self || run != m_generation)
                co_return std::nullopt;
        }
        m_center->removePending(ids);
    }

    m_busy = true;
    // Ends this run's turn; later runs waiting for it go on from here.
    const auto leave = [this](std::optional<QString> status) {
        m_busy = false;
        emit runEnded();
        return status;
    };
    const auto superseded = [&] { return run != m_generation; };

    if (!settings.anyOn())
        co_return leave(QString::fromLatin1(reminder::kStatusOff));

    if (requestAuthorization) {
        const platform::NotificationAuthorizationResult answer = co_await m_center->requestAuthorization();
        if (!self)
            co_return std::nullopt;
        if (superseded())
            co_return leave(std::nullopt);
        if (answer.failed) {
            recordFailure();
            co_return leave(QString::fromLatin1(reminder::kStatusFailed));
        }
        if (!answer.granted)
            co_return leave(QString::fromLatin1(reminder::kStatusDisabled));
    }

    const platform::NotificationAuthorization status = co_await m_center->authorizationStatus();
    if (!self)
        co_return std::nullopt;
    if (superseded())
        co_return leave(std::nullopt);
    if (status != platform::NotificationAuthorization::Authorized)
        co_return leave(QString::fromLatin1(reminder::kStatusDisabled));

    std::vector<platform::NotificationRequest> wanted;
    if (settings.reminders)
        wanted.push_back(checkInReminderRequest(settings, language));
    if (settings.pillReminder)
        wanted.push_back(pillReminderRequest(settings, language));
    // The period request is worked out from the journal as it is when its turn comes.
    const bool period = settings.periodReminder;

    for (std::size_t i = 0; i <= wanted.size(); ++i) {
        std::optional<platform::NotificationRequest> next;
        if (i < wanted.size()) {
            next = wanted[i];
        } else if (period) {
            next = periodReminderRequest(settings, currentJournal ? currentJournal() : Journal(), m_clock->now(),
                                         language);
        }
        if (!next)
            continue;
        QString errorText;
        const bool added = co_await m_center->add(*next, &errorText);
        if (!self)
            co_return std::nullopt;
        if (superseded())
            co_return leave(std::nullopt);
        if (!added) {
            recordFailure();
            co_return leave(QString::fromLatin1(reminder::kStatusFailed));
        }
    }
    co_return leave(QString::fromLatin1(reminder::kStatusScheduled));
}

} // namespace vessora::core

#include "moc_JournalReminders.cpp"
