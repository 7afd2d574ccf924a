/*
 * Drives JournalReminders against a notification centre that can hold back or refuse additions, on
 * a fake clock set to 1 April 2024 at 09:00 with permission already granted. The tests check which
 * requests each run withdraws and adds, their identifiers, wording, repeat and time, and when
 * permission is asked for. They also cover how refused additions are recorded, which of several
 * overlapping runs decides the result, and how catchUp mends what is pending without starting
 * over. A last test goes through AppStore to check the status texts and the reschedule that
 * follows a language change.
 */
#include "core/JournalReminders.h"

#include "JournalRemindersHeldCenter.h"
#include "core/AppLanguage.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "support/FakePlatform.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace vessora::core;
using namespace vessora::testing;
using Repeat = vessora::platform::NotificationRequest::Repeat;

namespace {

// The first test expects one withdrawal naming exactly these three identifiers, in this order.
const QStringList kAllIds{"vessora.checkin", "vessora.period", "vessora.pill"};

// Looks up the localized text for a key, so expectations compare against what each language really
// says.
QString text(const char *key, AppLanguage language)
{
    return localized(QString::fromLatin1(key), language);
}

// Four regular cycles of 28, 28 and 29 days: the forecast period runs from 21 to 25 April 2024.
Journal regularJournal()
{
    // Periods start on 1 January, 29 January, 26 February and 26 March, each lasting five days.
    // The gaps between starts are 28, 28 and 29 days.
    Journal journal;
    for (const auto &[first, count] : {std::pair{QDate(2024, 1, 1), 5}, {QDate(2024, 1, 29), 5},
                                       {QDate(2024, 2, 26), 5}, {QDate(2024, 3, 26), 5}}) {
        for (int i = 0; i < count; ++i)
            journal.periodDays.insert(dayKey(first.addDays(i)));
    }
    return journal;
}

class JournalRemindersTest : public ::testing::Test {
protected:
    // The diagnostics member is built from fake.platform(), which works because fake is declared
    // before it. The same holds for reminders, which takes the addresses of center, the fake clock
    // and diagnostics.
    JournalRemindersTest()
        : diagnostics(fake.platform())
    {
        // Permission is granted by default, so a run only asks when a test resets the status.
        fake.clock.current = QDateTime(QDate(2024, 4, 1), QTime(9, 0));
        center.status = NotificationAuthorization::Authorized;
    }

    // The journal is handed over as a lambda rather than a copy, so a run sees any change a test
    // makes to the journal member while it is in progress.
    std::optional<QString> run(const ReminderSettings &settings, bool ask = false,
                               AppLanguage language = AppLanguage::vi)
    {
        return QCoro::waitFor(reminders.schedule(settings, language, [this] { return journal; }, ask));
    }

    bool recordedFailure() const
    {
        return diagnostics.events().contains(Diagnostics::Code::reminderFailed);
    }

    FakePlatform fake;
    HeldNotificationCenter center;
    Diagnostics diagnostics;
    JournalReminders reminders{&center, &fake.clock, &diagnostics};
    Journal journal = regularJournal();
};

// Defaults place daily reminders at 20:00 with discreet wording.
ReminderSettings settings(bool checkIn, bool pill, bool period, bool explicitText = false, int hour = 20,
                          int minute = 0)
{
    ReminderSettings s;
    s.reminders = checkIn;
    s.pillReminder = pill;
    s.periodReminder = period;
    s.explicitReminders = explicitText;
    s.hour = hour;
    s.minute = minute;
    return s;
}

} // namespace

// Everything is off, so all three identifiers are withdrawn in a single call. No permission is
// asked even though ask is true and permission is undetermined, and nothing is added.
TEST_F(JournalRemindersTest, AllSwitchesOffWithdrawsEverythingWithoutAsking)
{
    center.status = NotificationAuthorization::NotDetermined;
    for (const QString &id : kAllIds)
        center.pendingRequests.append({id, "LUMÁE", "old", Repeat::Daily, 8, 0, {}});

    EXPECT_EQ(run(settings(false, false, false), /*ask*/ true), "reminder.status_off");
    ASSERT_EQ(center.removals.size(), 1);
    EXPECT_EQ(center.removals.first(), kAllIds);
    EXPECT_TRUE(center.pending().isEmpty());
    EXPECT_EQ(center.authorizationRequests, 0);
    EXPECT_TRUE(center.added.isEmpty());
}

// The forecast period starts on 21 April, so the reminder fires once on 19 April at the reminder
// time of 20:00.
TEST_F(JournalRemindersTest, PeriodReminderComesTwoDaysBeforeTheForecast)
{
    EXPECT_EQ(run(settings(false, false, true)), "reminder.status_scheduled");
    ASSERT_EQ(center.added.size(), 1);
    const auto &request = center.added.first();
    EXPECT_EQ(request.id, "vessora.period");
    EXPECT_EQ(request.title, QString::fromUtf8("LUMÁE"));
    EXPECT_EQ(request.body, text("notification.period_discreet", AppLanguage::vi));
    EXPECT_EQ(request.repeat, Repeat::Once);
    EXPECT_EQ(request.fireAt, QDateTime(QDate(2024, 4, 19), QTime(20, 0)));
    EXPECT_EQ(center.pending().size(), 1);

    // Past that moment the period reminder is skipped, and the run still counts as scheduled.
    fake.clock.current = QDateTime(QDate(2024, 4, 19), QTime(20, 30));
    center.added.clear();
    EXPECT_EQ(run(settings(false, false, true)), "reminder.status_scheduled");
    EXPECT_TRUE(center.added.isEmpty());
    EXPECT_TRUE(center.pending().isEmpty());

    // No period logged: no forecast, nothing to place.
    fake.clock.current = QDateTime(QDate(2024, 4, 1), QTime(9, 0));
    journal = Journal();
    EXPECT_EQ(run(settings(false, false, true)), "reminder.status_scheduled");
    EXPECT_TRUE(center.added.isEmpty());
}

TEST_F(JournalRemindersTest, DailyRemindersUseTheChosenWordingAndLanguage)
{
    // Times of 07:45 in English. Requests are added in a fixed order: check-in, pill, then period.
    EXPECT_EQ(run(settings(true, true, true, false, 7, 45), false, AppLanguage::en), "reminder.status_scheduled");
    ASSERT_EQ(center.added.size(), 3);
    const auto checkIn = center.added[0];
    const auto pill = center.added[1];
    EXPECT_EQ(checkIn.id, "vessora.checkin");
    EXPECT_EQ(checkIn.repeat, Repeat::Daily);
    EXPECT_EQ(checkIn.hour, 7);
    EXPECT_EQ(checkIn.minute, 45);
    EXPECT_EQ(checkIn.body, text("notification.checkin_body", AppLanguage::en));
    EXPECT_EQ(pill.id, "vessora.pill");
    EXPECT_EQ(pill.repeat, Repeat::Daily);
    EXPECT_EQ(pill.body, text("notification.pill_discreet", AppLanguage::en));
    // The period reminder uses the same 07:45 on its forecast day, 19 April.
    EXPECT_EQ(center.added[2].fireAt, QDateTime(QDate(2024, 4, 19), QTime(7, 45)));

    // The wording really differs by variant and by language.
    EXPECT_NE(text("notification.pill_discreet", AppLanguage::en), text("notification.pill_explicit", AppLanguage::en));
    EXPECT_NE(text("notification.pill_explicit", AppLanguage::en), text("notification.pill_explicit", AppLanguage::vi));
    EXPECT_NE(text("notification.period_explicit", AppLanguage::vi), "notification.period_explicit");

    center.added.clear();
    // The run uses explicit wording in Vietnamese and has the check-in switched off.
    EXPECT_EQ(run(settings(false, true, true, true)), "reminder.status_scheduled");
    ASSERT_EQ(center.added.size(), 2);
    EXPECT_EQ(center.added[0].body, text("notification.pill_explicit", AppLanguage::vi));
    EXPECT_EQ(center.added[1].body, text("notification.period_explicit", AppLanguage::vi));
    // The check-in left over from the previous run was withdrawn.
    EXPECT_EQ(center.pending().size(), 2);
}

// The sequence runs as follows. Undetermined permission without asking gives disabled and no
// request. Asking while refused gives disabled, one request and no recorded failure. Asking while
// granted schedules. A failing request is recorded and leaves nothing pending.
TEST_F(JournalRemindersTest, AuthorisationIsAskedOnlyWhenWanted)
{
    center.status = NotificationAuthorization::NotDetermined;
    EXPECT_EQ(run(settings(true, false, false)), "reminder.status_disabled");
    EXPECT_EQ(center.authorizationRequests, 0);

    center.grantOnRequest = false;
    EXPECT_EQ(run(settings(true, false, false), true), "reminder.status_disabled");
    EXPECT_EQ(center.authorizationRequests, 1);
    EXPECT_TRUE(center.pending().isEmpty());
    EXPECT_FALSE(recordedFailure());

    center.status = NotificationAuthorization::NotDetermined;
    center.grantOnRequest = true;
    EXPECT_EQ(run(settings(true, false, false), true), "reminder.status_scheduled");
    EXPECT_EQ(center.pending().size(), 1);

    center.failRequest = true;
    EXPECT_EQ(run(settings(true, false, false), true), "reminder.status_failed");
    EXPECT_TRUE(recordedFailure());
    EXPECT_TRUE(center.pending().isEmpty());
}

TEST_F(JournalRemindersTest, FailedAdditionStopsTheRunAndIsRecorded)
{
    // The centre refuses only the pill. The refused request is still logged in added, so added
    // holds two requests while only one is pending.
    center.failId = QStringLiteral("vessora.pill");
    EXPECT_EQ(run(settings(true, true, true)), "reminder.status_failed");
    EXPECT_TRUE(recordedFailure());
    // The check-in added before stays; the period reminder is not attempted.
    ASSERT_EQ(center.pending().size(), 1);
    EXPECT_EQ(center.pending().first().id, "vessora.checkin");
    ASSERT_EQ(center.added.size(), 2);
    EXPECT_EQ(center.added.last().id, "vessora.pill");
}

TEST_F(JournalRemindersTest, OverlappingRunsEndAsTheLastStartedRunAsks)
{
    // Holding makes each addition wait until releaseAll() is called.
    center.hold = true;
    // The first run gets as far as adding its check-in, then waits inside the notification system.
    auto first = reminders.schedule(settings(true, false, false), AppLanguage::vi, [this] { return journal; }, false);
    ASSERT_EQ(center.waiting, 1);
    // A second and a third run start meanwhile; only the third's settings may survive.
    auto second = reminders.schedule(settings(true, true, false), AppLanguage::en, [this] { return journal; }, false);
    auto third = reminders.schedule(settings(false, true, true), AppLanguage::en, [this] { return journal; }, false);
    // Still one waiting: neither newer run has reached the centre's add while the first run is
    // held.
    EXPECT_EQ(center.waiting, 1);

    center.hold = false;
    center.releaseAll(); // the first run's check-in lands after the newer runs withdrew

    // Superseded runs end with no status, and only the last one started reports one. The first
    // run's late check-in is not left pending, and the second run's English check-in never
    // appears.
    EXPECT_EQ(QCoro::waitFor(first), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(second), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(third), "reminder.status_scheduled");
    QStringList pendingIds;
    for (const auto &r : center.pending())
        pendingIds.append(r.id);
    EXPECT_EQ(pendingIds, (QStringList{"vessora.pill", "vessora.period"}));
    EXPECT_EQ(center.pending().first().body, text("notification.pill_discreet", AppLanguage::en));
    // Three runs were started, so the generation reads 3.
    EXPECT_EQ(reminders.generation(), 3u);

    // Afterwards a new run proceeds at once.
    EXPECT_EQ(run(settings(false, false, false)), "reminder.status_off");
    EXPECT_TRUE(center.pending().isEmpty());
}

TEST_F(JournalRemindersTest, PeriodStepReadsTheJournalWhenItsTurnComes)
{
    center.hold = true;
    // The journal starts empty and gains its periods only while the run is held at the check-in,
    // so the forecast must come from the journal as it stands at the period step.
    journal = Journal();
    auto task = reminders.schedule(settings(true, false, true), AppLanguage::vi, [this] { return journal; }, false);
    // The journal gains its periods while the check-in is being added.
    journal = regularJournal();
    center.hold = false;
    center.releaseAll();
    EXPECT_EQ(QCoro::waitFor(task), "reminder.status_scheduled");
    ASSERT_EQ(center.pending().size(), 2);
    EXPECT_EQ(center.pending().last().fireAt, QDateTime(QDate(2024, 4, 19), QTime(20, 0)));
}

TEST_F(JournalRemindersTest, CatchUpKeepsWhatIsPendingAsAskedAndMendsTheRest)
{
    // Unlike schedule, catchUp takes no ask flag, and the last case checks it never asks.
    const auto catchUp = [this](const ReminderSettings &s) {
        return QCoro::waitFor(reminders.catchUp(s, AppLanguage::vi, [this] { return journal; }));
    };
    const auto pendingIds = [this] {
        QStringList ids;
        for (const auto &r : center.pending())
            ids.append(r.id);
        return ids;
    };
    // As an update cut short left it: the check-in as asked, the pill in the old wording, no
    // period reminder.
    const ReminderSettings all = settings(true, true, true, true);
    // The pill request was built with discreet wording while the settings ask for explicit, and
    // there is no period request yet.
    center.pendingRequests = {checkInReminderRequest(all, AppLanguage::vi),
                              pillReminderRequest(settings(true, true, true, false), AppLanguage::vi)};
    EXPECT_EQ(catchUp(all), "reminder.status_scheduled");
    // Mending adds without withdrawing anything first. Adding under an existing identifier still
    // leaves a single pill request, as the pending list shows.
    EXPECT_TRUE(center.removals.isEmpty());
    ASSERT_EQ(center.added.size(), 2);
    EXPECT_EQ(center.added[0].body, text("notification.pill_explicit", AppLanguage::vi));
    EXPECT_EQ(center.added[1].fireAt, QDateTime(QDate(2024, 4, 19), QTime(20, 0)));
    EXPECT_EQ(pendingIds(), (QStringList{"vessora.checkin", "vessora.pill", "vessora.period"}));

    // Nothing to mend: nothing is touched. A switch turned off: its request is withdrawn.
    center.added.clear();
    EXPECT_EQ(catchUp(all), "reminder.status_scheduled");
    EXPECT_TRUE(center.added.isEmpty());
    EXPECT_TRUE(center.removals.isEmpty());
    // Turning off only the pill withdraws just its identifier.
    EXPECT_EQ(catchUp(settings(true, false, true, true)), "reminder.status_scheduled");
    EXPECT_EQ(center.removals, QList<QStringList>{QStringList{"vessora.pill"}});
    EXPECT_TRUE(center.added.isEmpty());

    // The period reminder's time passed while the app was closed: it stays for the notification
    // centre to show (or drop, when its notifier did); the others follow the switches.
    fake.clock.current = QDateTime(QDate(2024, 4, 19), QTime(20, 30));
    EXPECT_EQ(catchUp(settings(true, false, true, true)), "reminder.status_scheduled");
    EXPECT_EQ(pendingIds(), (QStringList{"vessora.checkin", "vessora.period"}));
    EXPECT_EQ(catchUp(settings(false, false, false)), "reminder.status_off");
    EXPECT_TRUE(center.pending().isEmpty());

    // Without permission nothing stays, and nobody is asked.
    center.pendingRequests = {checkInReminderRequest(all, AppLanguage::vi)};
    center.status = NotificationAuthorization::NotDetermined;
    EXPECT_EQ(catchUp(all), "reminder.status_disabled");
    EXPECT_TRUE(center.pending().isEmpty());
    EXPECT_EQ(center.authorizationRequests, 0);
}

// Through the store: the status fields and the reschedule that follows a language change.
TEST(JournalRemindersStore, StatusAndLanguageChangeReschedule)
{
    FakePlatform fake;
    fake.clock.current = QDateTime(QDate(2024, 4, 1), QTime(9, 0));
    const Platform platform = fake.platform();
    Diagnostics diagnostics(platform);
    AppStore store(platform, &diagnostics);
    // A fresh store over the fake platform opens ready.
    ASSERT_TRUE(store.ready());
    // Pill and period reminders are on with explicit wording, while the daily check-in is not
    // switched on. That is why two requests are pending later.
    ASSERT_TRUE(QCoro::waitFor(store.save([](Journal &j) {
        j = regularJournal();
        j.profile.pillReminder = true;
        j.profile.periodReminder = true;
        j.profile.explicitReminders = true;
    })));

    // The request is refused, so asking ends disabled. The status text comes out in Vietnamese,
    // the store's language at this point.
    fake.notifications.grantOnRequest = false;
    QCoro::waitFor(store.scheduleReminders(true));
    EXPECT_EQ(store.reminderStatusKey(), "reminder.status_disabled");
    EXPECT_EQ(store.reminderStatus(), text("reminder.status_disabled", AppLanguage::vi));

    // Permission is now granted and the store is not asked to request it, yet the run schedules
    // both reminders.
    fake.notifications.status = NotificationAuthorization::Authorized;
    QCoro::waitFor(store.scheduleReminders(false));
    EXPECT_EQ(store.reminderStatusKey(), "reminder.status_scheduled");
    ASSERT_EQ(fake.notifications.pending().size(), 2);
    EXPECT_EQ(fake.notifications.pending().first().body, text("notification.pill_explicit", AppLanguage::vi));

    // Switching the language makes the pending reminders again in English, without asking.
    const int asked = fake.notifications.authorizationRequests;
    // The reschedule after a language change does not finish inside setLanguage. Events are
    // processed, up to ten times, until the pill wording turns English.
    store.setLanguage(AppLanguage::en);
    for (int i = 0; i < 10 && fake.notifications.pending().first().body != text("notification.pill_explicit", AppLanguage::en); ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(fake.notifications.pending().size(), 2);
    EXPECT_EQ(fake.notifications.pending().first().body, text("notification.pill_explicit", AppLanguage::en));
    EXPECT_EQ(fake.notifications.pending().last().body, text("notification.period_explicit", AppLanguage::en));
    // The authorization request count is unchanged, so the language change asked nothing of the
    // user.
    EXPECT_EQ(fake.notifications.authorizationRequests, asked);
    EXPECT_EQ(store.reminderStatus(), text("reminder.status_scheduled", AppLanguage::en));

    // A failing addition sets the failed status and records reminderFailed in diagnostics.
    fake.notifications.failAdd = true;
    QCoro::waitFor(store.scheduleReminders(false));
    EXPECT_EQ(store.reminderStatusKey(), "reminder.status_failed");
    EXPECT_TRUE(diagnostics.events().contains(Diagnostics::Code::reminderFailed));
}
