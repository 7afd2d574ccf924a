// Reminder updates that overlap, through the real classes: the reminder settings screen, the
// store and its reminder runs, the desktop notification centre and the service manager's timers,
// on a private D-Bus where a stand-in for systemd's user manager answers slowly (as a loaded
// one does: a round trip for two reminders took 2.6 s). A second update comes while the first
// still waits for the manager; at the end the units enabled, notifications.json and the
// settings' status are what the user turned on. A start finishes what an earlier run left
// half done. A timer's link that leads to a FIFO elsewhere goes, and the reminder is handed over.
#include "settings/ReminderSettingsController.h"

#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/JournalReminders.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/SystemdUserTimers.h"
#include "support/FakePlatform.h"
#include "support/FifoRelease.h"
#include "support/JournalSamples.h"
#include "support/SystemdManagerStandIn.h"
#include "support/TestBus.h"

#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace vessora;
using namespace vessora::core;
using namespace vessora::settings;
using namespace vessora::testing;
using vessora::platform::DesktopNotificationCenter;
using vessora::platform::NotificationDelivery;
using vessora::platform::SystemdUserTimers;

namespace {

const QString kCheckIn = QString::fromLatin1(reminder::kCheckInId);
const QString kPill = QString::fromLatin1(reminder::kPillId);
const QString kPeriod = QString::fromLatin1(reminder::kPeriodId);
const QString kPendingFile = QStringLiteral("/memory/Vessora/notifications.json");

// What the user turned on.
struct Wanted {
    bool checkIn = false;
    bool pill = false;
    bool period = false;
    bool explicitWording = false;
};

class ReminderUpdatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "no dbus-daemon to start a private bus";
        platform::registerSystemdUnitRow();
        QDBusConnection managerBus = QDBusConnection::connectToBus(bus.address(), managerConnection);
        ASSERT_TRUE(managerBus.isConnected());
        ASSERT_TRUE(managerBus.registerObject(QStringLiteral("/org/freedesktop/systemd1"), &manager,
                                              QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(managerBus.registerService(SystemdUserTimers::kManagerService));
        ASSERT_TRUE(QDBusConnection::connectToBus(bus.address(), appConnection).isConnected());
        // The last period began on 30 October: the period reminder is for 23 November, 20:00.
        fake.clock.current = QDateTime(QDate(2026, 11, 15), QTime(9, 0));
        fake.preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    }
    void TearDown() override
    {
        if (timers) {
            EXPECT_TRUE(settle());
        }
        quit();
        QDBusConnection::disconnectFromBus(appConnection);
        QDBusConnection::disconnectFromBus(managerConnection);
    }

    // As the app starts: the platform, whose notification centre hands the reminders to the
    // manager, then the store, then the reminder settings screen.
    void launch()
    {
        timers = std::make_unique<SystemdUserTimers>(SystemdUserTimers::Options{
            appConnection, {}, unitFolder, QStringLiteral("/opt/vessora/vessora"), "Europe/Berlin", &fake.clock});
        center = std::make_unique<DesktopNotificationCenter>(&fake.preferences, &fake.files, &fake.clock);
        center->useServiceManager(timers.get());
        platform::Platform platform = fake.platform();
        platform.notifications = center.get();
        store = std::make_unique<AppStore>(platform, &log);
        screen = std::make_unique<ReminderSettingsController>();
        screen->setStore(store.get());
    }
    void quit()
    {
        screen.reset();
        store.reset();
        center.reset();
        timers.reset();
    }
    // Onboards the journal with these reminders, then applies them from the screen.
    void onboard(const Wanted &wanted)
    {
        ASSERT_TRUE(QCoro::waitFor(store->save([&](Journal &journal) {
            journal = sampleJournal(QStringLiteral("calendar"));
            journal.profile.reminders = wanted.checkIn;
            journal.profile.pillReminder = wanted.pill;
            journal.profile.periodReminder = wanted.period;
            journal.profile.explicitReminders = wanted.explicitWording;
        })));
        screen->apply();
        ASSERT_TRUE(settle());
    }
    // Nothing under way for a while: no save of the screen, no turn of the timers, no answer of
    // the manager outstanding.
    bool settle()
    {
        QElapsedTimer quiet;
        const qint64 quietEnough = 4 * std::max(manager.replyDelayMs, 25);
        return QTest::qWaitFor(
            [&] {
                if (screen->savesUnderWay() > 0 || timers->busy() || manager.unanswered() > 0) {
                    quiet.invalidate();
                    return false;
                }
                if (!quiet.isValid())
                    quiet.start();
                return quiet.elapsed() >= quietEnough;
            },
            60000);
    }
    // The store's text for a key, in its language.
    QString text(const char *key) const { return localized(QString::fromLatin1(key), store->language()); }

    // Everything the user turned on, and nothing else, is pending, handed to the manager as
    // enabled and started timers with the unit files as they are now, and the status says so.
    // The reminders whose timers the user masked (`masked`) keep the mask and are not handed
    // over; Settings names them as coming only while the app is open.
    void expectScheduled(const Wanted &wanted, const QStringList &masked = {})
    {
        const Profile profile = store->journal().profile;
        EXPECT_EQ(profile.reminders, wanted.checkIn);
        EXPECT_EQ(profile.pillReminder, wanted.pill);
        EXPECT_EQ(profile.periodReminder, wanted.period);
        EXPECT_EQ(profile.explicitReminders, wanted.explicitWording);

        const std::optional<QByteArray> pendingFile = fake.files.read(kPendingFile);
        ASSERT_TRUE(pendingFile.has_value());
        const struct {
            QString id;
            bool on;
            QString body;
        } reminders[] = {
            {kCheckIn, wanted.checkIn, text("notification.checkin_body")},
            {kPill, wanted.pill, text(wanted.explicitWording ? "notification.pill_explicit" : "notification.pill_discreet")},
            {kPeriod, wanted.period,
             text(wanted.explicitWording ? "notification.period_explicit" : "notification.period_discreet")},
        };
        int units = 0;
        for (const auto &r : reminders) {
            SCOPED_TRACE(r.id.toStdString());
            const auto pending = DesktopNotificationCenter::findPending(*pendingFile, r.id);
            ASSERT_EQ(pending.has_value(), r.on) << pendingFile->constData();
            if (pending) {
                EXPECT_EQ(pending->body, r.body);
                if (r.id == kPeriod) {
                    EXPECT_EQ(pending->fireAt, QDateTime(QDate(2026, 11, 23), QTime(20, 0)));
                }
            }
            const QString timer = SystemdUserTimers::unitName(r.id) + QStringLiteral(".timer");
            const QString service = SystemdUserTimers::unitName(r.id) + QStringLiteral(".service");
            if (masked.contains(r.id)) {
                EXPECT_EQ(QFileInfo(unitFolder + u'/' + timer).symLinkTarget(), QStringLiteral("/dev/null")) << "the user's mask stays";
                EXPECT_FALSE(manager.running.contains(timer));
                units += 1 + (QFileInfo::exists(unitFolder + u'/' + service) ? 1 : 0); // the mask, and the service
                continue;
            }
            EXPECT_EQ(QFile::exists(unitFolder + u'/' + timer), r.on);
            EXPECT_EQ(QFile::exists(unitFolder + u'/' + service), r.on);
            EXPECT_EQ(manager.enabled.contains(timer), r.on);
            EXPECT_EQ(manager.running.contains(timer), r.on);
            if (r.on) {
                QFile file(unitFolder + u'/' + timer);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(manager.enabledTexts.value(timer), file.readAll()) << "enabled as written";
                units += 2;
            }
        }
        EXPECT_EQ(QDir(unitFolder).entryList(QDir::Files).size(), units);
        EXPECT_EQ(center->pending().size(), int(wanted.checkIn) + int(wanted.pill) + int(wanted.period));
        EXPECT_EQ(center->delivery(), NotificationDelivery::System);
        EXPECT_EQ(store->reminderStatusKey(), QStringLiteral("reminder.status_scheduled"));
        if (masked.isEmpty()) {
            EXPECT_EQ(screen->status(), text("reminder.status_scheduled"));
            EXPECT_EQ(screen->deliveryNote(), text("reminder.delivery_system"));
            return;
        }
        QStringList names;
        for (const auto &[id, key] : {std::pair{kCheckIn, "reminders.daily"}, {kPill, "reminders.pill"}, {kPeriod, "reminders.period"}}) {
            if (masked.contains(id))
                names.append(text(key));
        }
        const QString named = names.join(QStringLiteral(", "));
        EXPECT_EQ(screen->status(), localizedFormat(QStringLiteral("reminder.status_scheduled_app_only"), store->language(), named));
        EXPECT_EQ(screen->deliveryNote(), localizedFormat(QStringLiteral("reminder.delivery_system_except"), store->language(), named));
        EXPECT_TRUE(screen->deliveryNote().contains(text("reminders.daily"))) << screen->deliveryNote().toStdString();
    }

    TestBus bus;
    QString managerConnection = QStringLiteral("vessora-test-manager-%1").arg(quintptr(this), 0, 16);
    QString appConnection = QStringLiteral("vessora-test-app-%1").arg(quintptr(this), 0, 16);
    QTemporaryDir temp;
    QString unitFolder = temp.path() + QStringLiteral("/systemd/user");
    ManagerStandIn manager{unitFolder};
    FakePlatform fake;
    Diagnostics log{fake.platform()};
    std::unique_ptr<SystemdUserTimers> timers;
    std::unique_ptr<DesktopNotificationCenter> center;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<ReminderSettingsController> screen;
};

} // namespace

TEST_F(ReminderUpdatesTest, UpdatesOverlappingOnASlowManagerEndAsTheUserTurnedThemOn)
{
    launch();
    onboard({true, true, true, false});
    expectScheduled({true, true, true, false});

    manager.replyDelayMs = 40;
    using Flag = ReminderSettingsController::Flag;
    const auto flip = [&](Flag flag, bool on) { return [this, flag, on] { EXPECT_TRUE(screen->setFlag(flag, on)); }; };
    const auto apply = [&] { screen->apply(); };
    const struct {
        const char *name;
        std::vector<std::function<void()>> steps; // each while the one before waits for the manager
        Wanted after;
    } cases[] = {
        {"wording switched, then Apply", {flip(Flag::Explicit, true), apply}, {true, true, true, true}},
        {"Apply twice", {apply, apply}, {true, true, true, true}},
        {"pill switched off and on again", {flip(Flag::Pill, false), flip(Flag::Pill, true)}, {true, true, true, true}},
        {"period switched off, Apply, switched on again", {flip(Flag::Period, false), apply, flip(Flag::Period, true)},
         {true, true, true, true}},
        {"check-in off, wording back, Apply", {flip(Flag::Daily, false), flip(Flag::Explicit, false), apply},
         {false, true, true, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &step : c.steps) {
            const qsizetype before = manager.calls.size();
            step();
            // The next step comes while this one's update waits for the manager's answer.
            ASSERT_TRUE(QTest::qWaitFor([&] { return manager.calls.size() > before && manager.unanswered() > 0; }, 10000));
        }
        ASSERT_TRUE(settle());
        expectScheduled(c.after);
    }
}

TEST_F(ReminderUpdatesTest, AStartSchedulesWhatTheUserTurnedOnWhateverAnEarlierRunLeftHalfDone)
{
    launch();
    onboard({true, true, true, false});
    expectScheduled({true, true, true, false});
    quit();

    // What an update cut short leaves: notifications.json holds only the check-in; the pill's
    // units are written but not enabled; the period's are gone.
    {
        DesktopNotificationCenter cutShort(&fake.preferences, &fake.files, &fake.clock);
        cutShort.removePending({kPill, kPeriod});
    }
    const QString pill = SystemdUserTimers::unitName(kPill) + QStringLiteral(".timer");
    manager.enabled.remove(pill);
    manager.running.remove(pill);
    const QString period = SystemdUserTimers::unitName(kPeriod);
    ASSERT_TRUE(QFile::remove(unitFolder + u'/' + period + QStringLiteral(".timer")));
    ASSERT_TRUE(QFile::remove(unitFolder + u'/' + period + QStringLiteral(".service")));
    manager.enabled.remove(period + QStringLiteral(".timer"));
    manager.running.remove(period + QStringLiteral(".timer"));

    manager.replyDelayMs = 40;
    launch();
    ASSERT_TRUE(settle());
    expectScheduled({true, true, true, false});

    // Changes saved by a run that ended before their reschedule did: the next start follows them.
    ASSERT_TRUE(QCoro::waitFor(store->save([](Journal &journal) {
        journal.profile.pillReminder = false;
        journal.profile.explicitReminders = true;
    })));
    quit();
    launch();
    ASSERT_TRUE(settle());
    expectScheduled({true, false, true, true});

    // Nothing to mend: a start leaves the units as they are.
    quit();
    manager.calls.clear();
    launch();
    ASSERT_TRUE(settle());
    expectScheduled({true, false, true, true});
    for (const QString &method : manager.methods())
        EXPECT_TRUE(method == u"EnableUnitFiles" || method == u"StartUnit" || method == u"ListUnitsByNames")
            << method.toStdString();
}

// A reminder whose timer's link in timers.target.wants leads to a FIFO that is not the app's:
// the link goes (the FIFO stays, and nobody waits on it), the manager links the timer again as it
// enables it, and Settings says the reminders come while the app is closed, as they do. (Should
// the manager be asked about the FIFO, a writer opened after a few seconds lets the stand-in go
// on, and the test fails instead of hanging.)
TEST_F(ReminderUpdatesTest, ATimersLinkToSomeoneElsesFifoGoesAndSettingsSaysWhatHappens)
{
    launch();
    onboard({true, false, false, false});
    expectScheduled({true, false, false, false});

    QTemporaryDir elsewhere;
    const QString timer = SystemdUserTimers::unitName(kPill) + QStringLiteral(".timer");
    const QByteArray fifo = QFile::encodeName(elsewhere.filePath(timer));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(unitFolder + QStringLiteral("/timers.target.wants")));
    ASSERT_TRUE(QFile::link(QFile::decodeName(fifo), unitFolder + QStringLiteral("/timers.target.wants/") + timer));
    FifoRelease release(fifo);
    EXPECT_TRUE(screen->setFlag(ReminderSettingsController::Flag::Pill, true));
    const bool settled = settle();
    release.stop();
    EXPECT_TRUE(settled);
    EXPECT_FALSE(release.waitedOn()) << "the update waited on a FIFO";
    EXPECT_EQ(manager.fifoOpens, 0) << "the manager was asked to open a FIFO";
    expectScheduled({true, true, false, false});
    EXPECT_EQ(screen->deliveryNote(), text("reminder.delivery_system"));
    EXPECT_EQ(QFileInfo(unitFolder + QStringLiteral("/timers.target.wants/") + timer).symLinkTarget().toStdString(), (unitFolder + u'/' + timer).toStdString());
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "someone else's FIFO stays";
}

// With the app closed, the user takes the check-in's timer away and masks it (`rm`, then
// `systemctl --user mask`, which reloads the manager: the timer still runs until stopped). At the
// next start the mask stays and the check-in is the app's to show, while the pill and period
// reminders are handed to the manager as before; Settings' status and delivery lines name the
// check-in as the one that comes only while the app is open. Switching, Apply and a later start
// keep it so, and the app shows the check-in at its time, recording it for any notifier.
TEST_F(ReminderUpdatesTest, AUsersMaskOnOneTimerLeavesTheOthersWithTheManagerAndSettingsNamesIt)
{
    launch();
    onboard({true, true, true, false});
    expectScheduled({true, true, true, false});
    quit();

    const QString checkInTimer = unitFolder + u'/' + SystemdUserTimers::unitName(kCheckIn) + QStringLiteral(".timer");
    ASSERT_TRUE(QFile::remove(checkInTimer));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), checkInTimer));
    manager.replyDelayMs = 40;
    launch();
    ASSERT_TRUE(settle());
    expectScheduled({true, true, true, false}, {kCheckIn});

    using Flag = ReminderSettingsController::Flag;
    EXPECT_TRUE(screen->setFlag(Flag::Pill, false));
    ASSERT_TRUE(settle());
    expectScheduled({true, false, true, false}, {kCheckIn});
    EXPECT_TRUE(screen->setFlag(Flag::Pill, true));
    screen->apply();
    ASSERT_TRUE(settle());
    expectScheduled({true, true, true, false}, {kCheckIn});
    quit();
    launch();
    ASSERT_TRUE(settle());
    expectScheduled({true, true, true, false}, {kCheckIn});

    // 20:00: the app shows the check-in itself, claiming that occurrence in its record first.
    fake.clock.current = QDateTime(QDate(2026, 11, 15), QTime(20, 0, 10));
    center->deliverDue();
    const QList<platform::NotificationRequest> pending = center->pending();
    const auto checkIn = std::find_if(pending.cbegin(), pending.cend(),
                                      [](const platform::NotificationRequest &r) { return r.id == kCheckIn; });
    ASSERT_NE(checkIn, pending.cend());
    const QByteArray record =
        fake.files.read(QStringLiteral("/memory/Vessora/") + DesktopNotificationCenter::shownRecordName(kCheckIn)).value_or(QByteArray());
    EXPECT_EQ(record.left(record.indexOf('\n')), QByteArray("2026-11-15T20:00")) << record.constData();
}
