/*
 * Builds the three reminder requests from the profile and the journal, and keeps the notification
 * centre's pending set in line with them. run serves both schedule and catchUp. Each run numbers
 * itself by raising m_generation and waits for its turn in m_turns. After every await it checks,
 * through the QPointer and that number, that its object still exists and no newer run has started.
 * schedule withdraws all three identifiers and adds everything asked for, while catchUp and settle
 * compare against what is pending through pendingNotWanted and change only the difference.
 */
#include "core/JournalReminders.h"

#include "core/Detach.h"
#include "core/Diagnostics.h"
#include "platform/Clock.h"

#include <QPointer>
#include <QTime>

#include <algorithm>
#include <limits>

namespace vessora::core {

namespace reminder {
// QT_TRID_NOOP only marks these ids for translation extraction; the pointers hold the id strings
// themselves, which run hands back as its status keys.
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

// Body ids, localized when a request is built; explicitReminders chooses between each explicit and
// discreet pair.
const char *const kCheckInBody = QT_TRID_NOOP("notification.checkin_body");
const char *const kPillExplicit = QT_TRID_NOOP("notification.pill_explicit");
const char *const kPillDiscreet = QT_TRID_NOOP("notification.pill_discreet");
const char *const kPeriodExplicit = QT_TRID_NOOP("notification.period_explicit");
const char *const kPeriodDiscreet = QT_TRID_NOOP("notification.period_discreet");

int toInt(qint64 value)
{
    // Clamps instead of wrapping: a stored 5000000000 becomes INT_MAX, and QTime then finds that
    // hour invalid, so no period request is made.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

platform::NotificationRequest request(const char *id, const char *bodyKey, AppLanguage language)
{
    platform::NotificationRequest r;
    r.id = QString::fromLatin1(id);
    // kTitle holds a non-ASCII letter, so it is read as UTF-8; Latin-1 would misread its bytes.
    r.title = QString::fromUtf8(reminder::kTitle);
    r.body = localized(QString::fromLatin1(bodyKey), language);
    return r;
}

// Whether a pending request is the one wanted, as the notification centre keeps it: a daily one
// by its time of day, a one-time one by its date and time.
bool samePending(const platform::NotificationRequest &wanted, const platform::NotificationRequest &pending)
{
    // Title and body take part in the match, so a language change or a switch of wording makes the
    // pending request differ, and it is replaced.
    if (wanted.id != pending.id || wanted.title != pending.title || wanted.body != pending.body
        || wanted.repeat != pending.repeat)
        return false;
    if (wanted.repeat == platform::NotificationRequest::Repeat::Daily)
        return wanted.hour == pending.hour && wanted.minute == pending.minute;
    // One-time requests match on fireAt alone, which already holds the hour and minute.
    return wanted.fireAt == pending.fireAt;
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

// Of the reminders' pending requests (`ids`): the ones to withdraw, those not wanted; `wanted`
// keeps only what is not pending as asked (an addition replaces a pending request that differs).
// A one-time period request whose time passed (nobody showed it while the app was closed) is
// the centre's to show or drop, and stays while `keepPassedPeriod`.
QStringList pendingNotWanted(const QList<platform::NotificationRequest> &pending,
                             std::vector<platform::NotificationRequest> &wanted, const QStringList &ids,
                             const QDateTime &now, bool keepPassedPeriod)
{
    QStringList withdrawn;
    for (const platform::NotificationRequest &p : pending) {
        if (!ids.contains(p.id))
            continue;
        // For each pending request of ours: if no wanted request has its id, it is withdrawn; if a
        // matching one is wanted, that one is dropped from `wanted` as already in place; if one
        // differs, it stays in `wanted` for its addition to replace.
        const auto asked = std::find_if(wanted.begin(), wanted.end(),
                                        [&](const platform::NotificationRequest &w) { return w.id == p.id; });
        if (asked == wanted.end()) {
            // Example: a period request that was to fire yesterday at 20:00 is no longer wanted,
            // because its moment passed, yet it stays pending while keepPassedPeriod is true. A
            // daily request never counts as passed.
            const bool passed = p.repeat == platform::NotificationRequest::Repeat::Once && p.fireAt <= now;
            if (!(p.id == QLatin1String(reminder::kPeriodId) && keepPassedPeriod && passed))
                withdrawn.append(p.id);
        } else if (samePending(*asked, p)) {
            wanted.erase(asked);
        }
    }
    return withdrawn;
}
} // namespace

ReminderSettings ReminderSettings::fromProfile(const Profile &profile)
{
    ReminderSettings s;
    s.reminders = profile.reminders;
    s.pillReminder = profile.pillReminder;
    s.periodReminder = profile.periodReminder;
    s.explicitReminders = profile.explicitReminders;
    // Clamped only to the int range, not to a clock range, so an hour such as 25 reaches the
    // requests as it is.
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
    // Example: a forecast period starting on the 12th gives the 10th; at the default 20:00 the
    // request fires on the 10th at 20:00, and none is made once that moment is now or past.
    const QDate day = calendar.dayOf(calendar.addDays(forecast->period.lower, -reminder::kPeriodLeadDays));
    const QTime time(settings.hour, settings.minute);
    // An hour or minute off the clock, such as 25, makes QTime invalid, and then there is no
    // request.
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

// The shared Diagnostics is fetched only here, when something has failed.
void JournalReminders::recordFailure()
{
    (m_diagnostics ? m_diagnostics : Diagnostics::shared())->record(Diagnostics::Code::reminderFailed);
}

QCoro::Task<std::optional<QString>> JournalReminders::schedule(ReminderSettings settings, AppLanguage language,
                                                               std::function<Journal()> currentJournal,
                                                               bool requestAuthorization)
{
    return run(settings, language, std::move(currentJournal), requestAuthorization, false);
}

QCoro::Task<std::optional<QString>> JournalReminders::catchUp(ReminderSettings settings, AppLanguage language,
                                                              std::function<Journal()> currentJournal)
{
    return run(settings, language, std::move(currentJournal), false, true);
}

QCoro::Task<std::optional<QString>> JournalReminders::run(ReminderSettings settings, AppLanguage language,
                                                          std::function<Journal()> currentJournal,
                                                          bool requestAuthorization, bool catchingUp)
{
    // The number is taken before any await, so a later run always gets a larger one and
    // superseded() turns true for every earlier run.
    const quint64 number = ++m_generation;
    // The QPointer becomes null if this object is destroyed while the coroutine is suspended;
    // every resume checks it before touching members.
    QPointer<JournalReminders> self(this);
    const QStringList ids = reminder::allIds();
    // Withdrawn at once, before the wait, so the old requests are gone even while older runs hold
    // the turn; a catch-up run skips this to keep what is already in place.
    if (!catchingUp)
        m_center->removePending(ids);

    // An older run may still be inside the notification system, and an addition it started
    // could land after our withdrawal. Wait for our turn (the older runs step aside at their
    // next step), then withdraw again.
    const bool overlapping = m_turns.busy();
    const platform::TurnQueue::Turn turn = co_await m_turns.take();
    // A turn that comes back empty, or an object gone while waiting, ends the run with nothing.
    if (!self || !turn)
        co_return std::nullopt;
    const auto superseded = [&] { return number != m_generation; };
    if (superseded())
        co_return std::nullopt;
    // A run that found the queue idle had no older run left that could add after its first
    // withdrawal.
    if (overlapping && !catchingUp)
        m_center->removePending(ids);

    // A catch-up run withdraws only what is pending.
    const auto withdrawPending = [&] {
        QStringList withdrawn;
        for (const platform::NotificationRequest &request : m_center->pending()) {
            if (ids.contains(request.id))
                withdrawn.append(request.id);
        }
        if (!withdrawn.isEmpty())
            m_center->removePending(withdrawn);
    };

    // With everything off, a schedule run is done because its withdrawal already cleared all
    // three; a catch-up run withdraws only what is pending now.
    if (!settings.anyOn()) {
        if (catchingUp)
            withdrawPending();
        co_return QString::fromLatin1(reminder::kStatusOff);
    }

    if (requestAuthorization) {
        // The answer may come much later, so a run superseded meanwhile drops it.
        const platform::NotificationAuthorizationResult answer = co_await m_center->requestAuthorization();
        if (!self || superseded())
            co_return std::nullopt;
        if (answer.failed) {
            recordFailure();
            co_return QString::fromLatin1(reminder::kStatusFailed);
        }
        // A refusal is not a failure and is not recorded.
        if (!answer.granted)
            co_return QString::fromLatin1(reminder::kStatusDisabled);
    }

    const platform::NotificationAuthorization status = co_await m_center->authorizationStatus();
    if (!self || superseded())
        co_return std::nullopt;
    if (status != platform::NotificationAuthorization::Authorized) {
        if (catchingUp)
            withdrawPending();
        co_return QString::fromLatin1(reminder::kStatusDisabled);
    }

    std::vector<platform::NotificationRequest> wanted;
    if (settings.reminders)
        wanted.push_back(checkInReminderRequest(settings, language));
    if (settings.pillReminder)
        wanted.push_back(pillReminderRequest(settings, language));
    // The period request is worked out from the journal as it is when its turn comes.
    bool period = settings.periodReminder;

    if (catchingUp) {
        const QDateTime now = m_clock->now();
        if (period) {
            // For catchUp the period request is settled here, so pendingNotWanted can compare it;
            // clearing `period` keeps the loop below from adding it a second time.
            if (auto request = periodReminderRequest(settings, currentJournal ? currentJournal() : Journal(), now, language))
                wanted.push_back(*request);
            period = false;
        }
        // keepPassedPeriod follows the period setting: with it off, a passed period request is
        // withdrawn too.
        const QStringList withdrawn = pendingNotWanted(m_center->pending(), wanted, ids, now, settings.periodReminder);
        if (!withdrawn.isEmpty())
            m_center->removePending(withdrawn);
    }

    // The loop runs one step past `wanted`; that extra step builds the period request only now,
    // after the earlier additions were awaited, from the journal as it is then.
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
        if (!self || superseded())
            co_return std::nullopt;
        // The first failed addition ends the run, and the requests after it are not added.
        if (!added) {
            recordFailure();
            co_return QString::fromLatin1(reminder::kStatusFailed);
        }
    }
    co_return QString::fromLatin1(reminder::kStatusScheduled);
}

void JournalReminders::settleNow(ReminderSettings settings, AppLanguage language, const Journal &journal)
{
    // Every run started so far is superseded: it stops at its next step.
    ++m_generation;
    // settle runs on without being awaited; its by-value parameters, the journal among them, are
    // copied into the coroutine frame, so the caller's journal may go once this returns.
    detach(settle(settings, language, journal));
}

QCoro::Task<> JournalReminders::settle(ReminderSettings settings, AppLanguage language, Journal journal)
{
    // The generation is read here without being raised, so only a later settleNow or run
    // supersedes this settle, which never waits for a turn.
    const quint64 number = m_generation;
    QPointer<JournalReminders> self(this);
    const QStringList ids = reminder::allIds();
    const QDateTime now = m_clock->now();
    std::vector<platform::NotificationRequest> wanted;
    bool authorized = false;
    if (settings.anyOn()) {
        // The desktop centre answers at once, from its stored answer.
        const platform::NotificationAuthorization status = co_await m_center->authorizationStatus();
        if (!self || number != m_generation)
            co_return;
        authorized = status == platform::NotificationAuthorization::Authorized;
        if (authorized) {
            if (settings.reminders)
                wanted.push_back(checkInReminderRequest(settings, language));
            if (settings.pillReminder)
                wanted.push_back(pillReminderRequest(settings, language));
            if (settings.periodReminder) {
                if (auto request = periodReminderRequest(settings, journal, now, language))
                    wanted.push_back(*request);
            }
        }
    }
    // With everything off or permission missing, `wanted` is empty and keepPassedPeriod is false,
    // so every pending request of the three is withdrawn.
    const QStringList withdrawn
        = pendingNotWanted(m_center->pending(), wanted, ids, now, authorized && settings.periodReminder);
    if (!withdrawn.isEmpty())
        m_center->removePending(withdrawn);
    // Each addition is started without waiting for the one before, and its result is not checked.
    for (const platform::NotificationRequest &request : wanted)
        detach(m_center->add(request));
}

} // namespace vessora::core

#include "moc_JournalReminders.cpp"
