// The root's decisions and its scene-phase handler over the platform doubles: which screen
// shows, when the update banner shows, the privacy cover, locking on leaving the foreground,
// and the "session-active" preference that tells the next run about an interrupted session.
#include "app/RootController.h"

#include "core/JournalReminders.h"
#include "core/SecureKeys.h"
#include "platform/DesktopScenePhase.h"
#include "settings/ReminderSettingsController.h"
#include "support/FakePlatform.h"
#include "support/FocusLoss.h"
#include "support/TestBus.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

using namespace vessora::core;
using vessora::app::RootController;
using namespace vessora::testing;

namespace {

const QString kSessionActive = QStringLiteral("session-active");
const QByteArray kNewerManifest =
    R"({"version":"1.4","build":"27","manifest_url":"https://example.test/m.plist","page_url":"https://example.test/r"})";

// One run of the app over a device that outlives it: the store, the update checker, a
// diagnostics log made only when the controller first asks for it (as the shared one is), and
// the controller. The store records its own failures on a log of its own.
struct AppRun {
    explicit AppRun(FakePlatform &fake, Platform platform)
        : platform(platform)
        , storeLog(platform)
        , store(platform, &storeLog)
        , updates(platform)
        , navigator(platform.clock->now())
        , controller(store, updates, navigator, nullptr, fake.preferences, [this] { return log(); })
    {
    }
    Diagnostics *log()
    {
        ++logRequests;
        if (!diagnostics)
            diagnostics = std::make_unique<Diagnostics>(platform);
        return diagnostics.get();
    }

    Platform platform;
    std::unique_ptr<Diagnostics> diagnostics;
    int logRequests = 0;
    Diagnostics storeLog;
    AppStore store;
    UpdateManager updates;
    Navigator navigator;
    RootController controller;
};

struct RootControllerTest : ::testing::Test {
    FakePlatform fake;
    Platform platform = fake.platform();

    void onboard()
    {
        Diagnostics log(platform);
        AppStore first(platform, &log);
        ASSERT_TRUE(QCoro::waitFor(first.save([](Journal &j) { j.onboarded = true; })));
    }
    void setPIN(const QString &pin)
    {
        ASSERT_TRUE(SecureKeys(fake.secrets, QString::fromLatin1(AppStore::kKeychainService)).setPIN(pin));
    }
    void offerUpdate()
    {
        fake.http.handler = [](const HttpRequest &) { return FakeHttpClient::reply(200, kNewerManifest); };
    }
    std::unique_ptr<AppRun> start() { return std::make_unique<AppRun>(fake, platform); }
};

} // namespace

TEST_F(RootControllerTest, LeavingActiveWithAPinCoversClosesTheSheetsAndLocks)
{
    onboard();
    setPIN(QStringLiteral("135790"));
    auto run = start();
    RootController &root = run->controller;
    Navigator &navigator = run->navigator;
    ASSERT_EQ(navigator.screen(), Navigator::Screen::Lock);
    ASSERT_EQ(run->store.unlock(QStringLiteral("135790")), QString());
    EXPECT_EQ(navigator.screen(), Navigator::Screen::Home);
    navigator.setShowLog(true);
    EXPECT_FALSE(root.showPrivacyCover());

    QSignalSpy cover(&root, &RootController::showPrivacyCoverChanged);
    fake.scenePhase.change(ScenePhase::Inactive); // not followed yet: nothing happens
    EXPECT_FALSE(root.showPrivacyCover());
    root.followScenePhase(&fake.scenePhase);
    fake.scenePhase.change(ScenePhase::Inactive);

    EXPECT_TRUE(root.showPrivacyCover());
    EXPECT_EQ(cover.count(), 1);
    EXPECT_EQ(navigator.sheet(), Navigator::Sheet::None);
    EXPECT_TRUE(run->store.locked());
    EXPECT_EQ(navigator.screen(), Navigator::Screen::Lock);

    // Background after inactive changes nothing more; back to active shows the lock screen.
    fake.scenePhase.change(ScenePhase::Background);
    EXPECT_EQ(cover.count(), 1);
    fake.scenePhase.change(ScenePhase::Active);
    EXPECT_FALSE(root.showPrivacyCover());
    EXPECT_TRUE(run->store.locked());
    EXPECT_EQ(navigator.screen(), Navigator::Screen::Lock);
}

TEST_F(RootControllerTest, LeavingActiveWithoutAPinOnlyCovers)
{
    onboard();
    auto run = start();
    RootController &root = run->controller;
    root.followScenePhase(&fake.scenePhase);
    Navigator &navigator = run->navigator;

    // The period editor before the first departure, the log before the second.
    for (ScenePhase away : {ScenePhase::Inactive, ScenePhase::Background}) {
        if (away == ScenePhase::Inactive)
            navigator.setShowPeriod(true);
        else
            navigator.setShowLog(true);
        fake.scenePhase.change(away);
        EXPECT_TRUE(root.showPrivacyCover());
        EXPECT_FALSE(run->store.locked());
        EXPECT_EQ(navigator.sheet(), Navigator::Sheet::None);
        EXPECT_EQ(navigator.screen(), Navigator::Screen::Home);
        fake.scenePhase.change(ScenePhase::Active);
        EXPECT_FALSE(root.showPrivacyCover());
        EXPECT_EQ(navigator.screen(), Navigator::Screen::Home);
    }
}

TEST_F(RootControllerTest, ARunKilledWhileActiveIsReportedAsInterruptedNextTime)
{
    {
        // First run: starts in the foreground and is killed there, its phase never changing.
        auto first = start();
        EXPECT_EQ(first->logRequests, 1); // the log is obtained before the value is written
        EXPECT_TRUE(first->diagnostics->events().isEmpty());
        EXPECT_EQ(fake.preferences.values.value(kSessionActive), QVariant(true));
        EXPECT_GE(fake.preferences.syncs, 1);
    }
    // Second run: its start makes the log before writing the new value, so the log still reads
    // the first run's "true".
    auto second = start();
    ASSERT_TRUE(second->diagnostics);
    EXPECT_EQ(second->diagnostics->events(), QList<Diagnostics::Code>{Diagnostics::Code::previousSessionInterrupted});
    EXPECT_EQ(fake.preferences.values.value(kSessionActive), QVariant(true));
    second->controller.handleScenePhaseChange(ScenePhase::Background);
    EXPECT_EQ(fake.preferences.values.value(kSessionActive), QVariant(false));
    // Later changes use the same log and record nothing more.
    second->controller.handleScenePhaseChange(ScenePhase::Active);
    EXPECT_EQ(second->diagnostics->events().size(), 1);
    EXPECT_EQ(fake.preferences.values.value(kSessionActive), QVariant(true));
}

TEST_F(RootControllerTest, ARunThatEndedInTheBackgroundIsNotInterrupted)
{
    {
        auto first = start();
        first->controller.handleScenePhaseChange(ScenePhase::Active);
        first->controller.handleScenePhaseChange(ScenePhase::Background);
    }
    auto second = start();
    second->controller.handleScenePhaseChange(ScenePhase::Active);
    ASSERT_TRUE(second->diagnostics);
    EXPECT_TRUE(second->diagnostics->events().isEmpty());
}

TEST_F(RootControllerTest, ScreenFollowsTheStoreInOrderOfPrecedence)
{
    // Not onboarded: onboarding.
    auto fresh = start();
    EXPECT_EQ(fresh->navigator.screen(), Navigator::Screen::Onboarding);
    EXPECT_EQ(fresh->navigator.screenName(), "Onboarding");
    fresh.reset();

    // Onboarded: home; with a PIN: the lock screen first.
    onboard();
    EXPECT_EQ(start()->navigator.screen(), Navigator::Screen::Home);
    setPIN(QStringLiteral("135790"));
    auto locked = start();
    EXPECT_EQ(locked->navigator.screen(), Navigator::Screen::Lock);
    EXPECT_EQ(locked->navigator.screenName(), "Lock");
    QSignalSpy screen(&locked->navigator, &Navigator::screenChanged);
    locked->store.unlock(QStringLiteral("000000"));
    EXPECT_EQ(screen.count(), 0);
    locked->store.unlock(QStringLiteral("135790"));
    EXPECT_EQ(locked->navigator.screen(), Navigator::Screen::Home);
    EXPECT_EQ(screen.count(), 1);
    EXPECT_EQ(locked->navigator.screenName(), "Lock") << "home names its own tabs";
    locked.reset();

    // An unreadable keychain: unavailable, whatever else holds.
    fake.secrets.failReadCode = -25308;
    auto broken = start();
    EXPECT_FALSE(broken->store.ready());
    EXPECT_EQ(broken->navigator.screen(), Navigator::Screen::Unavailable);
    EXPECT_FALSE(broken->controller.showScreenshotOverlay());
    EXPECT_TRUE(broken->controller.showErrorAlert());
}

TEST_F(RootControllerTest, BannerNeedsAReadyUnlockedOnboardedStoreAndAnUndismissedUpdate)
{
    struct Case {
        const char *name;
        bool onboarded, pin, unlock, update, dismiss, banner;
    };
    const Case cases[] = {
        {"all hold", true, false, false, true, false, true},
        {"no update", true, false, false, false, false, false},
        {"dismissed", true, false, false, true, true, false},
        {"not onboarded", false, false, false, true, false, false},
        {"locked", true, true, false, true, false, false},
        {"unlocked", true, true, true, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform device;
        const Platform p = device.platform();
        Diagnostics log(p);
        if (c.onboarded) {
            AppStore first(p, &log);
            ASSERT_TRUE(QCoro::waitFor(first.save([](Journal &j) { j.onboarded = true; })));
        }
        if (c.pin) {
            ASSERT_TRUE(SecureKeys(device.secrets, QString::fromLatin1(AppStore::kKeychainService)).setPIN(QStringLiteral("135790")));
        }
        if (c.update)
            device.http.handler = [](const HttpRequest &) { return FakeHttpClient::reply(200, kNewerManifest); };
        AppStore store(p, &log);
        UpdateManager updates(p);
        Navigator navigator(p.clock->now());
        RootController root(store, updates, navigator, nullptr, device.preferences, [&log] { return &log; });
        root.contentShown();
        if (c.unlock)
            store.unlock(QStringLiteral("135790"));
        if (c.dismiss)
            root.dismissUpdateBanner();
        EXPECT_EQ(root.showUpdateBanner(), c.banner);
    }
}

TEST_F(RootControllerTest, TheBannerKeepsTheLastOfferedReleaseWhileItLeaves)
{
    onboard();
    auto run = start();
    RootController &root = run->controller;
    root.followScenePhase(&fake.scenePhase);
    QSignalSpy changes(&root, &RootController::bannerReleaseChanged);
    const auto bannerVersion = [&] { return root.bannerRelease().version; };
    const auto offer = [&](const char *version, const char *build) {
        const QByteArray manifest = QByteArray(R"({"version":")") + version + R"(","build":")" + build
            + R"(","manifest_url":"https://example.test/m.plist","page_url":"https://example.test/r"})";
        fake.http.handler = [manifest](const HttpRequest &) { return FakeHttpClient::reply(200, manifest); };
    };
    const auto activate = [&] {
        fake.scenePhase.change(ScenePhase::Background);
        fake.scenePhase.change(ScenePhase::Active);
    };

    EXPECT_EQ(root.bannerRelease(), OTAReleaseInfo());
    offer("1.4", "27");
    root.contentShown();
    ASSERT_TRUE(root.showUpdateBanner());
    EXPECT_EQ(bannerVersion(), QStringLiteral("1.4"));

    // The offer ends (the running version is current again): the banner goes, its release stays.
    offer("0.1.1", "1");
    activate();
    ASSERT_FALSE(root.showUpdateBanner());
    EXPECT_EQ(bannerVersion(), QStringLiteral("1.4"));
    // Dismissing keeps it too; the same release offered again changes nothing.
    offer("1.4", "27");
    activate();
    root.dismissUpdateBanner();
    EXPECT_EQ(bannerVersion(), QStringLiteral("1.4"));
    EXPECT_EQ(changes.count(), 1);

    offer("1.5", "28");
    activate();
    EXPECT_EQ(bannerVersion(), QStringLiteral("1.5"));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(RootControllerTest, ChecksForUpdatesOnceAtFirstShowAndOnEveryActivation)
{
    onboard();
    offerUpdate();
    auto run = start();
    RootController &root = run->controller;
    EXPECT_EQ(root.currentDisplayVersion(), QStringLiteral("0.1.1 (1)"));
    EXPECT_TRUE(fake.http.requests.empty());
    root.contentShown();
    root.contentShown();
    EXPECT_EQ(fake.http.requests.size(), 1u);
    EXPECT_TRUE(root.showUpdateBanner());

    root.dismissUpdateBanner();
    EXPECT_FALSE(root.showUpdateBanner());
    root.handleScenePhaseChange(ScenePhase::Inactive);
    EXPECT_EQ(fake.http.requests.size(), 1u);
    EXPECT_FALSE(root.showUpdateBanner());
    root.handleScenePhaseChange(ScenePhase::Active);
    EXPECT_EQ(fake.http.requests.size(), 2u);
    EXPECT_TRUE(root.showUpdateBanner());

    // The banner's install opens the release page (no install link on the desktop).
    fake.urls.opened.clear();
    root.installUpdate();
    ASSERT_EQ(fake.urls.opened.size(), 1);
    EXPECT_EQ(fake.urls.opened.first(), QUrl(QStringLiteral("https://example.test/r")));
}

TEST_F(RootControllerTest, TheReportHookHearsEachActivationBeforeTheUpdateCheck)
{
    onboard();
    setPIN(QStringLiteral("135790"));
    fake.preferences.setValue(QStringLiteral("app-language"), QStringLiteral("en"));
    auto run = start();
    RootController &root = run->controller;
    std::vector<std::pair<AppLanguage, size_t>> activations; // language, update requests made before
    root.setReportHook([&](AppLanguage language) { activations.push_back({language, fake.http.requests.size()}); });

    root.handleScenePhaseChange(ScenePhase::Inactive);
    EXPECT_TRUE(activations.empty());
    root.handleScenePhaseChange(ScenePhase::Active);
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations.front().first, AppLanguage::en);
    EXPECT_EQ(activations.front().second, 0u);
    EXPECT_EQ(fake.http.requests.size(), 1u);
}

TEST_F(RootControllerTest, ErrorAlertFollowsTheStoreAndItsLanguage)
{
    onboard();
    fake.files.failWrites = true;
    auto run = start();
    RootController &root = run->controller;
    EXPECT_FALSE(root.showErrorAlert());
    EXPECT_EQ(root.errorAlertTitle(), QStringLiteral("LUMÁE"));
    EXPECT_EQ(root.localeName(), QStringLiteral("vi"));
    const QString viOk = root.errorAlertButton();
    EXPECT_EQ(viOk, localized(QStringLiteral("common.ok"), AppLanguage::vi));

    EXPECT_FALSE(QCoro::waitFor(run->store.save([](Journal &j) { j.profile.cycleLength = 30; })));
    EXPECT_TRUE(root.showErrorAlert());
    root.dismissErrorAlert();
    EXPECT_FALSE(root.showErrorAlert());
    EXPECT_FALSE(run->store.errorMessage().has_value());
    EXPECT_FALSE(run->store.errorMessageKey().has_value());

    // A later error shows it again; the language moves the locale and the button.
    EXPECT_FALSE(QCoro::waitFor(run->store.save([](Journal &j) { j.profile.cycleLength = 31; })));
    EXPECT_TRUE(root.showErrorAlert());
    run->store.setLanguage(AppLanguage::en);
    EXPECT_EQ(root.localeName(), QStringLiteral("en"));
    EXPECT_EQ(root.errorAlertButton(), localized(QStringLiteral("common.ok"), AppLanguage::en));
    EXPECT_EQ(root.errorAlertTitle(), QStringLiteral("LUMÁE"));
    run->store.setLanguage(AppLanguage::vi);
}

// A clinic change that could not be written (a full disk) is told in the root's alert, in the
// interface language.
TEST_F(RootControllerTest, AClinicChangeThatCouldNotBeStoredShowsTheAlert)
{
    onboard();
    vessora::clinic::ClinicServices clinic(vessora::clinic::ClinicServiceConfig::local(),
                                           vessora::clinic::ClinicBuildMode::internalMock, platform);
    if (!clinic.storeReady()) {
        ASSERT_TRUE(QSignalSpy(&clinic, &vessora::clinic::ClinicServices::storeReadyChanged).wait(10000));
    }
    Diagnostics storeLog(platform);
    AppStore store(platform, &storeLog);
    UpdateManager updates(platform);
    Navigator navigator(fake.clock.now());
    RootController root(store, updates, navigator, &clinic, fake.preferences, [] { return nullptr; });
    ASSERT_FALSE(root.showErrorAlert());

    fake.files.failWrites = true;
    QCoro::waitFor(clinic.switchRole(vessora::clinic::ClinicRole::manager));
    EXPECT_FALSE(clinic.isSignedIn());
    EXPECT_TRUE(root.showErrorAlert());
    EXPECT_EQ(store.errorMessage(), localized(QStringLiteral("clinic.error.storage_failed"), AppLanguage::vi));
    root.dismissErrorAlert();
    EXPECT_FALSE(root.showErrorAlert());
}

// On the desktop a window without the focus is still on screen: only minimising it, hiding it
// or the session's screen lock count as leaving the foreground.
TEST_F(RootControllerTest, OnTheDesktopFocusLossKeepsTheSheetsWhileMinimisingOrTheSessionLockLocks)
{
    TestBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";
    onboard();
    setPIN(QStringLiteral("135790"));
    auto run = start();
    RootController &root = run->controller;
    AppStore &store = run->store;
    Navigator &navigator = run->navigator;
    ASSERT_EQ(store.unlock(QStringLiteral("135790")), QString());

    QWindow window;
    window.resize(390, 844);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DesktopScenePhase phase(bus.address());
    phase.followWindow(&window);
    root.followScenePhase(&phase);
    const auto settle = [] { QTest::qWait(50); };
    const auto expectAway = [&](const char *how) {
        EXPECT_TRUE(root.showPrivacyCover()) << how;
        EXPECT_EQ(navigator.sheet(), Navigator::Sheet::None) << how;
        EXPECT_TRUE(store.locked()) << how;
        EXPECT_EQ(navigator.screen(), Navigator::Screen::Lock) << how;
    };
    const auto comeBack = [&] {
        EXPECT_FALSE(root.showPrivacyCover());
        ASSERT_EQ(store.unlock(QStringLiteral("135790")), QString());
        navigator.setShowLog(true);
    };

    navigator.setShowLog(true);
    moveFocusToAnotherProgram();
    settle();
    EXPECT_FALSE(root.showPrivacyCover());
    EXPECT_TRUE(navigator.showLog());
    EXPECT_FALSE(store.locked());
    EXPECT_EQ(navigator.screen(), Navigator::Screen::Home);
    giveFocusBack(&window);

    window.showMinimized();
    settle();
    expectAway("minimised");
    window.showNormal();
    settle();
    comeBack();

    ASSERT_TRUE(bus.emitSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                               QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"), {true}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return root.showPrivacyCover(); }, 3000));
    expectAway("session locked");
    ASSERT_TRUE(bus.emitSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                               QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"), {false}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !root.showPrivacyCover(); }, 3000));
    comeBack();

    window.hide();
    settle();
    expectAway("hidden");
    EXPECT_EQ(fake.preferences.values.value(kSessionActive), QVariant(false));
}

// The window closes the moment after a reminder switch's save was written: its answer has reached
// the store but is still on its way to the switch. The close hands it on first, so the update the
// switch starts is under way (and waited for) or done before the close is decided, rather than
// starting once the window has gone.
TEST_F(RootControllerTest, ACloseJustAfterASwitchWasWrittenHasTheSwitchUpdateTheRemindersFirst)
{
    onboard();
    fake.notifications.status = vessora::platform::NotificationAuthorization::Authorized;
    auto run = start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return run->store.ready() && !run->store.remindersUpdating(); }));
    vessora::settings::ReminderSettingsController screen;
    screen.setStore(&run->store);
    fake.notifications.added.clear();
    ASSERT_TRUE(screen.setFlag(vessora::settings::ReminderSettingsController::Flag::Pill, true));
    // The write's answer reaches the store, and nothing else runs meanwhile.
    while (run->store.saving())
        QCoreApplication::sendPostedEvents(&run->store, QEvent::MetaCall);

    EXPECT_TRUE(run->controller.windowMayClose());
    QStringList added;
    for (const auto &request : std::as_const(fake.notifications.added))
        added.append(request.id);
    EXPECT_EQ(added, QStringList{QString::fromLatin1(reminder::kPillId)});
}

// A close of the window while the open sheet holds unsaved edits has the sheet ask first: the
// close comes again (quitRequested) once the sheet has closed, and not when it stayed open or the
// scene left the foreground meanwhile. A quit signal cannot wait for an answer: it does not ask.
TEST_F(RootControllerTest, ACloseWhileTheSheetHoldsEditsWaitsForTheSheetsAnswer)
{
    enum class Answer { SheetCloses, SheetStays, SceneLeaves, QuitSignal };
    for (const Answer answer : {Answer::SheetCloses, Answer::SheetStays, Answer::SceneLeaves, Answer::QuitSignal}) {
        SCOPED_TRACE(int(answer));
        onboard();
        auto run = start();
        RootController &root = run->controller;
        Navigator &navigator = run->navigator;
        root.followScenePhase(&fake.scenePhase);
        ASSERT_TRUE(QTest::qWaitFor([&] { return run->store.ready() && !run->store.remindersUpdating(); }));
        navigator.setShowLog(true);
        navigator.setSheetHoldsEdits(true);
        QSignalSpy asked(&navigator, &Navigator::sheetCloseAsked);
        QSignalSpy quits(&root, &RootController::quitRequested);

        if (answer == Answer::QuitSignal) {
            root.quitSignalled();
            EXPECT_TRUE(root.windowMayClose());
            EXPECT_EQ(asked.count(), 0);
            continue;
        }
        EXPECT_FALSE(root.windowMayClose());
        EXPECT_EQ(asked.count(), 1);
        switch (answer) {
        case Answer::SheetCloses:
            navigator.setSheetHoldsEdits(false);
            navigator.setShowLog(false);
            EXPECT_EQ(quits.count(), 1);
            // The close that comes again goes on.
            EXPECT_TRUE(root.windowMayClose());
            break;
        case Answer::SheetStays:
            navigator.sheetStayed();
            // Closed later by the user's own choice, the sheet quits nothing.
            navigator.setSheetHoldsEdits(false);
            navigator.setShowLog(false);
            EXPECT_EQ(quits.count(), 0);
            break;
        case Answer::SceneLeaves:
            fake.scenePhase.change(ScenePhase::Inactive);
            EXPECT_EQ(navigator.sheet(), Navigator::Sheet::None);
            EXPECT_EQ(quits.count(), 0);
            fake.scenePhase.change(ScenePhase::Active);
            break;
        case Answer::QuitSignal:
            break;
        }
        EXPECT_EQ(asked.count(), 1);
    }
}
