#pragma once

// The journal's local reminders: a daily check-in, a daily pill reminder and a one-time period
// reminder two days before the forecast period. Every run withdraws the three pending requests
// and adds back exactly what the profile asks for; the outcome is a status key.
#include "core/AppLanguage.h"
#include "core/DayKey.h"
#include "core/Journal.h"
#include "platform/Notifications.h"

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

// Runs the reminder rebuilds. Runs may overlap (a journal edit and a language change); each
// new run supersedes the older ones: an older run stops at its next step and reports nothing,
// and the new run waits until the older one is out of the notification system before it
// withdraws and adds, so the pending set always ends as the newest run's settings ask.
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

    // Runs started so far; the newest run is the one whose number equals this.
    quint64 generation() const { return m_generation; }

signals:
    // A run left the notification system (finished or stepped aside).
    void runEnded();

private:
    void recordFailure();

    platform::NotificationCenter *m_center;
    platform::Clock *m_clock;
    Diagnostics *m_diagnostics;
    quint64 m_generation = 0;
    bool m_busy = false;
};

} // namespace vessora::core
