// A quit signal a moment after the user switched a reminder on (or switched it on and tapped
// Apply) never leaves the user's service manager without it: the quit waits for the update under
// way. The app's run as its main wires it (reminder-quit/: the real journal store, keychain,
// notification centre, root controller and quit signals) hands its reminders to a stand-in for
// systemd's user manager on a private bus, which answers slowly, as a loaded one does; SIGTERM
// comes at a table of moments after the switch. Once the run has ended, the manager's timers and
// notifications.json hold exactly what the user switched on. A manager that stops answering holds
// the quit no longer than its limit: the window says meanwhile that it finishes the reminders,
// and notifications.json is left holding what Settings shows. A window manager's close of a real
// window right after a switch waits for the update as the quit signal does.
// Needs the test command's D-Bus session with an unlocked keyring.
#include "SessionKeyringTest.h"
#include "app/RootController.h"
#include "core/AppStore.h"
#include "core/Diagnostics.h"
#include "core/JournalReminders.h"
#include "core/SecureKeys.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/DesktopPlatform.h"
#include "platform/SystemdUserTimers.h"
#include "support/SystemdManagerStandIn.h"
#include "support/TestBus.h"
#include "support/QuitSignalsAtDefault.h"

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>

#include <signal.h>

using namespace vessora;
using platform::SystemdUserTimers;

namespace {

// Milliseconds from the switch to SIGTERM: at once, while the manager answers the withdrawal and
// the additions, and after the update has ended.
constexpr int kQuitMoments[] = {0, 60, 150, 316, 1500};
// How long the window's thread is busy right after the switch and the close (0: not at all), and
// how often each is tried.
constexpr int kCloseMoments[] = {0, 100, 300};
constexpr int kCloseRounds = 2;
// How long each answer of the manager takes.
constexpr int kManagerAnswerMs = 120;
// How long each answer takes once the manager is stopped: longer than a quit waits for it.
constexpr int kStoppedManagerAnswerMs = 2 * app::RootController::kQuitWaitsForRemindersMs;
// How long, at least, the window says what a quit that gave up leaves before it goes.
constexpr int kLeftNoticeAtLeastMs = 2000;

class ReminderUpdateQuitTest : public vessora::testing::SessionKeyringTest {
protected:
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "no dbus-daemon to start a private bus";
        platform::registerSystemdUnitRow();
        SessionKeyringTest::SetUp();
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(kManagerConnection);
        SessionKeyringTest::TearDown();
    }

    // An earlier run's journal, onboarded without a PIN with the daily check-in on (and, `withPill`,
    // the pill reminder too, with a period forecast three weeks ahead), and notifications allowed.
    static void onboardWithCheckIn(const QTemporaryDir &folder, bool withPill = false)
    {
        platform::DesktopPlatform desktop(in(folder));
        desktop.preferences().setValue(platform::DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
        ASSERT_TRUE(desktop.preferences().sync());
        core::Diagnostics log(desktop.platform());
        core::AppStore store(desktop.platform(), &log);
        core::Profile profile;
        profile.reminders = true;
        profile.pillReminder = withPill;
        const std::optional<QDateTime> lastPeriodStart
            = withPill ? std::optional<QDateTime>(QDateTime::currentDateTime().addDays(-5)) : std::nullopt;
        ASSERT_TRUE(QCoro::waitFor(store.completeOnboarding(profile, lastPeriodStart, QString())));
    }

    struct Run {
        QByteArray told;
        QProcess::ExitStatus status = QProcess::CrashExit;
        int code = -1;
    };
    // One run of the flow with SIGTERM `moment` ms after the switch. The stand-in answers from
    // this event loop meanwhile. `whenReady` runs once the child has told "ready".
    Run run(const char *flow, const QTemporaryDir &folder, int moment,
            const std::function<void(QProcess &)> &whenReady = {})
    {
        QProcess child;
        child.setChildProcessModifier(vessora::testing::quitSignalsAtDefault);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList arguments{QString::fromLatin1(flow), folder.path(), bus.address(), QString::number(moment)};
        // The window manager's close goes to a real window, on a display of the run's own.
        if (qstrcmp(flow, "close") == 0)
            child.start(QStringLiteral("bash"), QStringList{QStringLiteral(VESSORA_SOURCE_DIR "/scripts/in-window"),
                                                            QStringLiteral(VESSORA_REMINDER_QUIT_CHILD)}
                                                    + arguments);
        else
            child.start(QStringLiteral(VESSORA_REMINDER_QUIT_CHILD), arguments);
        Run r;
        bool readied = false;
        const auto over = [&] {
            r.told += child.readAllStandardOutput();
            if (whenReady && !readied && r.told.contains("ready")) {
                readied = true;
                whenReady(child);
            }
            return child.state() == QProcess::NotRunning;
        };
        if (!QTest::qWaitFor(over, 90000)) {
            child.terminate();
            child.waitForFinished(3000);
            child.kill();
            child.waitForFinished();
        }
        r.told += child.readAllStandardOutput();
        r.status = child.exitStatus();
        r.code = child.exitCode();
        // Answers still on their way to the ended run change nothing.
        (void)QTest::qWaitFor([this] { return manager->unanswered() == 0; }, 5000);
        return r;
    }

    static bool ended(const Run &r) { return r.status == QProcess::NormalExit && r.code == 0 && r.told.contains("ended:0"); }

    // The stand-in manager over the folder's unit folder, on the private bus.
    void standInFor(const QTemporaryDir &folder)
    {
        QDBusConnection::disconnectFromBus(kManagerConnection);
        manager = std::make_unique<vessora::testing::ManagerStandIn>(folder.filePath(QStringLiteral("config/systemd/user")));
        manager->replyDelayMs = kManagerAnswerMs;
        QDBusConnection managerBus = QDBusConnection::connectToBus(bus.address(), kManagerConnection);
        ASSERT_TRUE(managerBus.isConnected());
        ASSERT_TRUE(managerBus.registerObject(QStringLiteral("/org/freedesktop/systemd1"), manager.get(),
                                              QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(managerBus.registerService(SystemdUserTimers::kManagerService));
    }

    // The ids in the folder's notifications.json.
    static QStringList pendingIds(const QTemporaryDir &folder)
    {
        QFile file(folder.filePath(QStringLiteral("files/Vessora/notifications.json")));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QStringList ids;
        for (const QString &id : core::reminder::allIds()) {
            if (platform::DesktopNotificationCenter::findPending(bytes, id))
                ids.append(id);
        }
        return ids;
    }

    inline static const QString kManagerConnection = QStringLiteral("reminder-quit-manager");
    vessora::testing::TestBus bus;
    std::unique_ptr<vessora::testing::ManagerStandIn> manager;
};

} // namespace

// Check-in on from before; the user switches the pill reminder on (and taps Apply), and the app
// is told to quit. Both reminders reach the manager and the pending file before the run ends.
TEST_F(ReminderUpdateQuitTest, AQuitSignalAfterASwitchLeavesTheManagerWithWhatTheUserSwitchedOn)
{
    const QString checkIn = QString::fromLatin1(core::reminder::kCheckInId);
    const QString pill = QString::fromLatin1(core::reminder::kPillId);
    const QSet<QString> timers{SystemdUserTimers::unitName(checkIn) + QStringLiteral(".timer"),
                               SystemdUserTimers::unitName(pill) + QStringLiteral(".timer")};
    for (const char *flow : {"switch", "apply"}) {
        for (const int moment : kQuitMoments) {
            SCOPED_TRACE(std::string(flow) + " at " + std::to_string(moment) + " ms");
            removeItems();
            QTemporaryDir folder;
            onboardWithCheckIn(folder);
            standInFor(folder);
            const Run r = run(flow, folder, moment);
            ASSERT_TRUE(r.told.contains("ready")) << r.told.toStdString();
            EXPECT_TRUE(ended(r)) << r.told.toStdString();
            EXPECT_EQ(pendingIds(folder), (QStringList{checkIn, pill}));
            EXPECT_EQ(manager->enabled, timers);
            EXPECT_EQ(manager->running, timers);
        }
    }
}

// The manager stops answering right after the start (stopped, or too loaded to answer within the
// quit's wait); the user switches the pill reminder on (and taps Apply, whose update then waits
// for the switch's, which is inside the manager, with all three reminders withdrawn), and the app
// is told to quit at once. While the quit waits, the root says it is finishing the reminders (the
// window's notice) until the window goes; the wait gives up, the notice then says what is left
// (the reminders are completed at the next start) for a while, the run ends as its own quit
// does, and notifications.json holds both reminders the journal has on (what Settings shows),
// so nothing shows at a time Settings does not show and the next start hands both over. One bus per case: the stopped
// stand-in keeps its name until the answers it owes have left.
class ReminderUpdateQuitGiveUpTest : public ReminderUpdateQuitTest, public ::testing::WithParamInterface<const char *> {
};

TEST_P(ReminderUpdateQuitGiveUpTest, AQuitThatGivesUpOnAStoppedManagerSaysSoAndLeavesWhatSettingsShowsPending)
{
    const QString checkIn = QString::fromLatin1(core::reminder::kCheckInId);
    const QString pill = QString::fromLatin1(core::reminder::kPillId);
    QTemporaryDir folder;
    onboardWithCheckIn(folder);
    standInFor(folder);
    const Run r = run(GetParam(), folder, 0, [this](QProcess &child) {
        manager->replyDelayMs = kStoppedManagerAnswerMs;
        child.write("go\n");
    });
    ASSERT_TRUE(r.told.contains("ready")) << r.told.toStdString();
    EXPECT_TRUE(ended(r)) << r.told.toStdString();
    const qsizetype finishing = r.told.indexOf("finishing:1");
    EXPECT_GT(finishing, r.told.indexOf("ready")) << r.told.toStdString();
    EXPECT_LT(finishing, r.told.indexOf("ended:")) << r.told.toStdString();
    EXPECT_FALSE(r.told.contains("finishing:0")) << "the notice stays until the window goes";
    // When the wait gives up, the notice says what is left, and says it a while before the window goes.
    const QByteArray left = "left:" + core::localized(QStringLiteral("quit.reminders_left"), core::AppLanguage::Vi).toUtf8();
    const qsizetype saidLeft = r.told.indexOf(left);
    EXPECT_GT(saidLeft, finishing) << r.told.toStdString();
    EXPECT_LT(saidLeft, r.told.indexOf("ended:")) << r.told.toStdString();
    const qsizetype leftFor = r.told.indexOf("left-for:");
    ASSERT_GE(leftFor, 0) << r.told.toStdString();
    EXPECT_GE(r.told.mid(leftFor + 9).split('\n').constFirst().toInt(), kLeftNoticeAtLeastMs)
        << r.told.toStdString();

    EXPECT_EQ(pendingIds(folder), (QStringList{checkIn, pill})) << pendingIds(folder).join(u' ').toStdString();
    platform::DesktopPlatform desktop(in(folder));
    core::Diagnostics log(desktop.platform());
    core::AppStore store(desktop.platform(), &log);
    ASSERT_TRUE(store.ready());
    EXPECT_TRUE(store.journal().profile.reminders);
    EXPECT_TRUE(store.journal().profile.pillReminder);
    EXPECT_FALSE(store.journal().profile.periodReminder);
}

INSTANTIATE_TEST_SUITE_P(SwitchAndApply, ReminderUpdateQuitGiveUpTest,
                         ::testing::Values("switch-after-line", "apply-after-line"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.index == 0 ? "Switch" : "Apply");
                         });

// Check-in and pill on from before; in Settings the user switches the period reminder on, and the
// window manager closes the window at once, or a moment later (the window's own close, no quit
// signal). The close waits for the update the switch started, however soon it comes: once the run
// has ended, notifications.json and the manager hold all three reminders, the pill the user
// never touched among them.
TEST_F(ReminderUpdateQuitTest, AWindowCloseRightAfterASwitchWaitsForItAndKeepsTheOtherReminders)
{
    QStringList all;
    QSet<QString> timers;
    for (const QString &id : core::reminder::allIds()) {
        all.append(id);
        timers.insert(SystemdUserTimers::unitName(id) + QStringLiteral(".timer"));
    }
    for (const int moment : kCloseMoments) {
        for (int round = 0; round < kCloseRounds; ++round) {
            SCOPED_TRACE("close at " + std::to_string(moment) + " ms, round " + std::to_string(round));
            removeItems();
            QTemporaryDir folder;
            onboardWithCheckIn(folder, true);
            standInFor(folder);
            const Run r = run("close", folder, moment);
            ASSERT_TRUE(r.told.contains("ready")) << r.told.toStdString();
            EXPECT_TRUE(ended(r)) << r.told.toStdString();
            EXPECT_EQ(pendingIds(folder), all) << pendingIds(folder).join(u' ').toStdString();
            EXPECT_EQ(manager->enabled, timers);
            EXPECT_EQ(manager->running, timers);
        }
    }
}
