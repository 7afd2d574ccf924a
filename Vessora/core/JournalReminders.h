#pragma once

// The journal's local reminders: a daily check-in, a daily pill reminder and a one-time period
// reminder two days before the forecast period. Every run withdraws the three pending requests
// and adds back exactly what the profile asks for; the outcome is a status key.
#include "core/AppLanguage.h"
#include "core/DayKey.h"
#include "core/Journal.h"
#include "platform/Notifications.h"
#include "platform/TurnQueue.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace vessora::platform {
class Clock;
} // namespace vessora::platform

namespace vessora::core {

class Diagnostics;

namespace reminder {
inline constexpr char kCheckInId[] = "vessora.checkin";
inline constexpr char kPillId[] = "vessora.pill";
inline constexpr char kPeriodId[] = "vessora.period";
// The brand word is the title of every notification, in every language.
inline constexpr char kTitle[] = "LUMÁE";
// The period reminder comes this many calendar days before the forecast period's first day.
inline constexpr qint64 kPeriodLeadDays = 2;

extern const char *const kStatusDefault;
extern const char *const kStatusOff;
extern const char *const kStatusDisabled;
extern const char *const kStatusFailed;
extern const char *const kStatusScheduled;

// The three identifiers, in withdrawal order.
QStringList allIds();
} // namespace reminder

// What a run reads from the profile when it starts.
struct ReminderSettings {
    bool reminders = false;
    bool pillReminder = false;
    bool periodReminder = false;
    bool explicitReminders = false;
    int hour = 20;
    int minute = 0;

    static ReminderSettings fromProfile(const Profile &profile);
    bool anyOn() const { return reminders || pillReminder || periodReminder; }
};

// The daily check-in request, its body in the given language.
platform::NotificationRequest checkInReminderRequest(const ReminderSettings &settings, AppLanguage language);
// The daily pill request, discreet or explicit as the settings say.
platform::NotificationRequest pillReminderRequest(const ReminderSettings &settings, AppLanguage language);
// The one-time period request at the reminder time two days before the forecast period, or
// nothing when the journal has no forecast or that moment is not later than now.
std::optional<platform::NotificationRequest> periodReminderRequest(const ReminderSettings &settings,
                                                                   const Journal &journal, const QDateTime &now,
                                                                   AppLanguage language,
                                                                   const Calendar &calendar = Calendar());

// Runs the reminder rebuilds. Runs may overlap (a journal edit, a switch, Apply, a language
// change); they take turns, in the order they started, and each new run supersedes the older
// ones: an older run stops at its next step and reports nothing, and the new run withdraws at
// once, then waits for its turn (the older ones are out of the notification system by then)
// and withdraws again before it adds, so the pending set always ends as the newest run's
// settings ask. A run waiting for its turn is resumed once, from the event loop; one whose
// object went meanwhile ends there and reports nothing.
class JournalReminders : public QObject {
    Q_OBJECT
public:
    // Failures are recorded on `diagnostics`, or on Diagnostics::shared() when none is given
    // (obtained only when something is recorded).
    JournalReminders(platform::NotificationCenter *center, platform::Clock *clock,
                     Diagnostics *diagnostics = nullptr, QObject *parent = nullptr);

    // One run. `settings` and `language` are read now; `currentJournal` is asked for the
    // journal when the period step is reached. Answers the status key the run ended with, or
    // nothing when a later run superseded it (its result is that later run's).
    QCoro::Task<std::optional<QString>> schedule(ReminderSettings settings, AppLanguage language,
                                                 std::function<Journal()> currentJournal,
                                                 bool requestAuthorization);
    // The run at the app's start, which never asks for permission: the pending requests become
    // what the settings ask for, whatever an earlier run left half done (one cut short by a
    // crash or a quit: a request missing, one the user turned off, an old wording or time).
    // Unlike schedule it leaves alone what is pending already as asked (its system timer is the
    // notification centre's to make sure of), and a pending one-time period request whose time
    // passed while the period reminder is on (the centre shows or drops it); it withdraws the
    // rest of the three and adds what is missing, all worked out from the journal as it is now.
    // Answers as schedule, and takes its turn among the runs as one of them.
    QCoro::Task<std::optional<QString>> catchUp(ReminderSettings settings, AppLanguage language,
                                                std::function<Journal()> currentJournal);

    // The app ends before the run under way is done (its quit waited for the system as long as
    // it could): the pending requests become, at once, what `settings` ask for with the journal
    // as it is now, and every run under way or waiting stops at its next step and reports
    // nothing. As catchUp it leaves alone what is pending as asked and a passed one-time period
    // request while the period reminder is on; it withdraws the rest of the three and adds what
    // is missing, each addition started without waiting for the one before, so the centre keeps
    // them all before it answers (the desktop centre writes its file first, and hands the
    // request to the system after the calls before it). Nothing is asked of the user.
    void settleNow(ReminderSettings settings, AppLanguage language, const Journal &journal);
    // Whether a run is under way (or waiting for its turn).
    bool busy() const { return m_turns.busy(); }
    // Runs started so far; the newest run is the one whose number equals this.
    quint64 generation() const { return m_generation; }

private:
    QCoro::Task<std::optional<QString>> run(ReminderSettings settings, AppLanguage language,
                                            std::function<Journal()> currentJournal, bool requestAuthorization,
                                            bool catchingUp);
    void recordFailure();
    QCoro::Task<> settle(ReminderSettings settings, AppLanguage language, Journal journal);

    platform::NotificationCenter *m_center;
    platform::Clock *m_clock;
    Diagnostics *m_diagnostics;
    quint64 m_generation = 0;
    platform::TurnQueue m_turns;
};

} // namespace vessora::core
