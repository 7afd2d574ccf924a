// The home shell's logic: how each new shell starts the run's clinic facade, the navigator and
// the bootstrap, the shell choice told to the navigator (with the screen names it gives the
// report coordinator), and the dock's titles.
#include "app/HomeController.h"
#include "clinic/ClinicServices.h"
#include "core/Navigator.h"
#include "tracking/TrackingTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using vessora::app::HomeController;
using vessora::clinic::ClinicRole;
using vessora::clinic::ClinicServices;
using vessora::core::Navigator;
using vessora::tracking::testing::await;
using vessora::tracking::testing::Device;

namespace {

// The run's facade as the app builds it: the local mock store of the internal build.
std::unique_ptr<ClinicServices> makeClinic(Device &device)
{
    return std::make_unique<ClinicServices>(vessora::clinic::ClinicServiceConfig::local(),
                                            vessora::clinic::ClinicBuildMode::internalMock, device.platform);
}

// The report names the navigator takes on, in order.
struct NamesSeen {
    explicit NamesSeen(Navigator &navigator)
    {
        QObject::connect(&navigator, &Navigator::screenNameChanged, &navigator,
                         [this, &navigator] { names << navigator.screenName(); });
    }
    QStringList names;
};

// Leaves a stored session of the role in the device's clinic store file.
void storeSession(Device &device, ClinicRole role)
{
    auto services = makeClinic(device);
    await(services->switchRole(role));
    ASSERT_TRUE(services->session().has_value());
}

} // namespace

TEST(HomeController, firstStartWithoutSessionShowsTodayAndEmptiesTheClinicLists)
{
    Device device;
    auto clinic = makeClinic(device);
    Navigator &navigator = *device.navigator;
    HomeController home(device.store.get(), clinic.get(), &navigator);
    NamesSeen seen(navigator);
    ASSERT_EQ(home.clinic(), clinic.get());

    await(home.bootstrap());
    EXPECT_TRUE(home.bootstrapped());
    EXPECT_FALSE(home.clinic()->session().has_value());
    EXPECT_FALSE(navigator.showsStaffShell());
    EXPECT_EQ(navigator.screenName(), "Today");
    EXPECT_FALSE(home.clinic()->packages().isEmpty());
    EXPECT_TRUE(home.clinic()->appointments().isEmpty());
    EXPECT_TRUE(seen.names.isEmpty()) << "the bootstrap names nothing of its own";
}

TEST(HomeController, aStoredStaffSessionSwapsInTheStaffShellAndTheCustomerShellReportsAgain)
{
    Device device;
    storeSession(device, ClinicRole::manager);
    auto clinic = makeClinic(device);
    Navigator &navigator = *device.navigator;
    HomeController home(device.store.get(), clinic.get(), &navigator);
    NamesSeen seen(navigator);

    EXPECT_FALSE(navigator.showsStaffShell()) << "the first render is the customer shell";
    await(home.bootstrap());
    EXPECT_TRUE(navigator.showsStaffShell());

    navigator.setTab(1); // the tab belongs to the home shell and survives the staff shell
    EXPECT_EQ(seen.names, QStringList{"StaffQueue"}) << "home tabs name nothing while the staff shell shows";

    home.clinic()->setPreviewPersonalTracker(true); // back to the customer shell, on Calendar
    EXPECT_FALSE(navigator.showsStaffShell());
    navigator.setTab(2);
    navigator.setTab(2); // re-tapping the current tab
    navigator.setTab(7); // outside the table: shows settings, names nothing
    navigator.setTab(3);
    EXPECT_EQ(seen.names, (QStringList{"StaffQueue", "Calendar", "History", "Settings"}));
}

TEST(HomeController, theFirstScreenNameIsTodayWhenTheShellStarts)
{
    Device device;
    auto clinic = makeClinic(device);
    // The QML path: the controller starts the navigator while it completes, and bootstraps by
    // itself. The navigator comes from a lock screen, on another tab.
    Navigator &navigator = *device.navigator;
    navigator.setTab(2);
    navigator.setScreen(Navigator::Screen::Lock);
    NamesSeen seen(navigator);
    HomeController home;
    QSignalSpy done(&home, &HomeController::bootstrappedChanged);
    home.setStore(device.store.get());
    home.setClinic(clinic.get());
    home.setNavigator(&navigator);
    home.classBegin();
    home.componentComplete();
    EXPECT_EQ(navigator.tab(), 0);
    EXPECT_EQ(seen.names, QStringList{"Today"});
    EXPECT_TRUE(home.bootstrapped() || done.wait(5000));
}

// The facade lives for the run, the shell only until the next lock: a new shell finds it as a
// new facade starts (nothing raised, no preview, no session) and its bootstrap reads the stored
// session again. So the first render is the customer shell even for a staff session.
TEST(HomeController, aNewShellStartsTheFacadeAfreshAndReadsTheStoredSessionAgain)
{
    Device device;
    storeSession(device, ClinicRole::manager);
    auto clinic = makeClinic(device);
    Navigator &navigator = *device.navigator;
    {
        HomeController first(device.store.get(), clinic.get(), &navigator);
        await(first.bootstrap());
        ASSERT_TRUE(navigator.showsStaffShell());
        clinic->setPreviewPersonalTracker(true);
        navigator.setShowSignInSheet(true);
    }
    QSignalSpy signIn(&navigator, &Navigator::showSignInSheetChanged);
    HomeController second(device.store.get(), clinic.get(), &navigator);
    EXPECT_EQ(navigator.sheet(), Navigator::Sheet::None);
    EXPECT_FALSE(clinic->previewPersonalTracker());
    EXPECT_FALSE(clinic->session().has_value());
    EXPECT_FALSE(navigator.showsStaffShell()) << "the first render is the customer shell";
    EXPECT_EQ(signIn.count(), 1);

    await(second.bootstrap());
    ASSERT_TRUE(clinic->session().has_value());
    EXPECT_EQ(clinic->session()->role, ClinicRole::manager);
    EXPECT_TRUE(navigator.showsStaffShell());
}

TEST(HomeController, dockItemsFollowTheTable)
{
    const QVariantList items = HomeController::tabItemsFor(vessora::core::AppLanguage::en);
    ASSERT_EQ(items.size(), 4);
    const QStringList icons{"lumae-tab-today", "lumae-tab-calendar", "lumae-tab-history", "lumae-tab-settings"};
    const QStringList symbols{"house.fill", "calendar", "chart.bar.fill", "gearshape.fill"};
    const QStringList keys{"tab.today", "tab.calendar", "tab.history", "tab.settings"};
    for (int i = 0; i < 4; ++i) {
        const QVariantMap item = items[i].toMap();
        EXPECT_EQ(item["id"].toInt(), i);
        EXPECT_EQ(item["icon"].toString(), icons[i]);
        EXPECT_EQ(item["selectedSymbol"].toString(), symbols[i]);
        EXPECT_FALSE(item["unselectedSymbol"].isValid());
        EXPECT_EQ(item["title"].toString(), vessora::core::localized(keys[i], vessora::core::AppLanguage::en));
    }
}

TEST(HomeController, aLanguageChangeRetitlesTheDock)
{
    Device device;
    auto clinic = makeClinic(device);
    Navigator &navigator = *device.navigator;
    HomeController home(device.store.get(), clinic.get(), &navigator);
    QSignalSpy retitled(&home, &HomeController::tabItemsChanged);
    const QString vi = home.tabItems().first().toMap()["title"].toString();
    device.store->setLanguage(vessora::core::AppLanguage::en);
    EXPECT_EQ(retitled.count(), 1);
    EXPECT_EQ(home.tabItems().first().toMap()["title"].toString(),
              vessora::core::localized("tab.today", vessora::core::AppLanguage::en));
    EXPECT_NE(home.tabItems().first().toMap()["title"].toString(), vi);
}

// The shell's store comes from the store-bound base; QML must still set it, and it notifies.
TEST(HomeController, theStoreIsARequiredPropertyThatNotifies)
{
    const QMetaObject &meta = HomeController::staticMetaObject;
    const QMetaProperty store = meta.property(meta.indexOfProperty("store"));
    ASSERT_TRUE(store.isValid());
    EXPECT_TRUE(store.isRequired());
    ASSERT_TRUE(store.hasNotifySignal());
    EXPECT_EQ(store.notifySignal().name(), "storeChanged");

    Device device;
    HomeController home;
    QSignalSpy changed(&home, &vessora::core::StoreScreenController::storeChanged);
    EXPECT_TRUE(store.write(&home, QVariant::fromValue(device.store.get())));
    EXPECT_EQ(home.store(), device.store.get());
    EXPECT_EQ(changed.count(), 1);
}

TEST(HomeController, aShellGoneBeforeTheBootstrapEndsIsLeftAlone)
{
    Device device;
    storeSession(device, ClinicRole::customer);
    auto clinic = makeClinic(device);
    Navigator &navigator = *device.navigator;
    auto home = std::make_unique<HomeController>(device.store.get(), clinic.get(), &navigator);
    auto task = home->bootstrap();
    ASSERT_FALSE(task.isReady()) << "the bootstrap waits for the stored session";
    home.reset();
    // The bootstrap resumes after its shell is gone and stops without touching it (a touch
    // reads freed memory, which the sanitized build, scripts/test --sanitize, reports here) and
    // without setting the session on the facade for a shell nobody sees.
    QCoro::waitFor(std::move(task));
    EXPECT_FALSE(clinic->session().has_value());
}
