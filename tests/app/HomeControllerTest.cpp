// The home shell's logic: how each new shell starts the run's clinic facade and its bootstrap,
// the shell choice, the screen names reported to the report coordinator, and the dock's titles.
#include "app/HomeController.h"
#include "clinic/ClinicServices.h"
#include "tracking/TrackingTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using vessora::app::HomeController;
using vessora::clinic::ClinicRole;
using vessora::clinic::ClinicServices;
using vessora::tracking::testing::await;
using vessora::tracking::testing::Device;

namespace {

// The run's facade as the app builds it: the local mock store of the internal build.
std::unique_ptr<ClinicServices> makeClinic(Device &device)
{
    return std::make_unique<ClinicServices>(vessora::clinic::ClinicServiceConfig::local(),
                                            vessora::clinic::ClinicBuildMode::internalMock, device.platform);
}

QStringList reported(const QSignalSpy &spy)
{
    QStringList names;
    for (const auto &args : spy)
        names << args.at(0).toString();
    return names;
}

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
    HomeController home(device.store.get(), clinic.get());
    QSignalSpy names(&home, &HomeController::screenNameReported);
    ASSERT_EQ(home.clinic(), clinic.get());

    await(home.bootstrap());
    EXPECT_TRUE(home.bootstrapped());
    EXPECT_FALSE(home.clinic()->session().has_value());
    EXPECT_FALSE(home.showsStaffShell());
    EXPECT_FALSE(home.clinic()->packages().isEmpty());
    EXPECT_TRUE(home.clinic()->appointments().isEmpty());
    EXPECT_TRUE(names.isEmpty()) << "the bootstrap reports nothing of its own";
}

TEST(HomeController, aStoredStaffSessionSwapsInTheStaffShellAndTheCustomerShellReportsAgain)
{
    Device device;
    storeSession(device, ClinicRole::manager);
    auto clinic = makeClinic(device);
    HomeController home(device.store.get(), clinic.get());
    QSignalSpy names(&home, &HomeController::screenNameReported);

    EXPECT_FALSE(home.showsStaffShell()) << "the first render is the customer shell";
    await(home.bootstrap());
    EXPECT_TRUE(home.showsStaffShell());

    home.setTab(1); // the tab belongs to the home shell and survives the staff shell
    EXPECT_TRUE(names.isEmpty()) << "nothing is reported while the staff shell shows";

    home.clinic()->setPreviewPersonalTracker(true); // back to the customer shell, on Calendar
    EXPECT_FALSE(home.showsStaffShell());
    home.setTab(2);
    home.setTab(2); // re-tapping the current tab
    home.setTab(7); // outside the table: shows settings, reports nothing
    home.setTab(3);
    EXPECT_EQ(reported(names), (QStringList{"Calendar", "History", "Settings"}));
}

TEST(HomeController, theFirstScreenNameIsTodayWhenTheShellStarts)
{
    Device device;
    auto clinic = makeClinic(device);
    // The QML path: the controller reports while it completes, and bootstraps by itself.
    HomeController home;
    QSignalSpy names(&home, &HomeController::screenNameReported);
    QSignalSpy done(&home, &HomeController::bootstrappedChanged);
    home.setStore(device.store.get());
    home.setClinic(clinic.get());
    home.classBegin();
    home.componentComplete();
    EXPECT_EQ(reported(names), QStringList{"Today"});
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
    {
        HomeController first(device.store.get(), clinic.get());
        await(first.bootstrap());
        ASSERT_TRUE(first.showsStaffShell());
        clinic->setPreviewPersonalTracker(true);
        clinic->setShowSignInSheet(true);
        clinic->setShowRoleSwitcher(true);
    }
    QSignalSpy signIn(clinic.get(), &ClinicServices::showSignInSheetChanged);
    HomeController second(device.store.get(), clinic.get());
    EXPECT_FALSE(clinic->showSignInSheet());
    EXPECT_FALSE(clinic->showRoleSwitcher());
    EXPECT_FALSE(clinic->previewPersonalTracker());
    EXPECT_FALSE(clinic->session().has_value());
    EXPECT_FALSE(second.showsStaffShell()) << "the first render is the customer shell";
    EXPECT_EQ(signIn.count(), 1);

    await(second.bootstrap());
    ASSERT_TRUE(clinic->session().has_value());
    EXPECT_EQ(clinic->session()->role, ClinicRole::manager);
    EXPECT_TRUE(second.showsStaffShell());
}

TEST(HomeController, screenNamesAndDockItemsFollowTheTable)
{
    EXPECT_EQ(HomeController::screenName(0), "Today");
    EXPECT_EQ(HomeController::screenName(1), "Calendar");
    EXPECT_EQ(HomeController::screenName(2), "History");
    EXPECT_EQ(HomeController::screenName(3), "Settings");
    EXPECT_EQ(HomeController::screenName(4), "");
    EXPECT_EQ(HomeController::screenName(-1), "");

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
    HomeController home(device.store.get(), clinic.get());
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
    auto home = std::make_unique<HomeController>(device.store.get(), clinic.get());
    auto task = home->bootstrap();
    ASSERT_FALSE(task.isReady()) << "the bootstrap waits for the stored session";
    home.reset();
    // The bootstrap resumes after its shell is gone and stops without touching it (a touch
    // reads freed memory, which the sanitized build, scripts/test --sanitize, reports here) and
    // without setting the session on the facade for a shell nobody sees.
    QCoro::waitFor(std::move(task));
    EXPECT_FALSE(clinic->session().has_value());
}
