// The home shell's logic: the clinic facade it owns and its bootstrap, the shell choice, the
// screen names reported to the report coordinator, and the dock's titles.
#include "TrackingTestSupport.h"

#include "clinic/ClinicServices.h"
#include "tracking/HomeController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vessora;
using namespace vessora::tracking;
using namespace vessora::tracking::testing;
using clinic::ClinicRole;

namespace {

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
    clinic::ClinicServices services(clinic::ClinicServiceConfig::local(), clinic::ClinicBuildMode::internalMock,
                                    device.platform);
    await(services.switchRole(role));
    ASSERT_TRUE(services.session().has_value());
}

} // namespace

TEST(HomeController, firstStartWithoutSessionShowsTodayAndEmptiesTheClinicLists)
{
    Device device;
    HomeController home(device.store.get(), nullptr);
    QSignalSpy names(&home, &HomeController::screenNameReported);
    ASSERT_NE(home.clinic(), nullptr);
    EXPECT_EQ(home.clinic()->buildMode(), clinic::ClinicBuildMode::internalMock);
    EXPECT_FALSE(home.clinic()->config().isRemote);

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
    HomeController home(device.store.get(), nullptr);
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

TEST(HomeController, theFirstScreenNameIsTodayWhenTheFacadeIsMade)
{
    Device device;
    // The QML path: the controller reports while it completes.
    HomeController home;
    QSignalSpy names(&home, &HomeController::screenNameReported);
    QSignalSpy done(&home, &HomeController::bootstrappedChanged);
    home.setStore(device.store.get());
    home.classBegin();
    home.componentComplete();
    EXPECT_EQ(reported(names), QStringList{"Today"});
    ASSERT_NE(home.clinic(), nullptr);
    EXPECT_TRUE(home.bootstrapped() || done.wait(5000));
}

TEST(HomeController, screenNamesAndDockItemsFollowTheTable)
{
    EXPECT_EQ(HomeController::screenName(0), "Today");
    EXPECT_EQ(HomeController::screenName(1), "Calendar");
    EXPECT_EQ(HomeController::screenName(2), "History");
    EXPECT_EQ(HomeController::screenName(3), "Settings");
    EXPECT_EQ(HomeController::screenName(4), "");
    EXPECT_EQ(HomeController::screenName(-1), "");

    const QVariantList items = HomeController::tabItemsFor(core::AppLanguage::en);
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
        EXPECT_EQ(item["title"].toString(), core::localized(keys[i], core::AppLanguage::en));
    }
}

TEST(HomeController, aLanguageChangeRetitlesTheDock)
{
    Device device;
    HomeController home(device.store.get(), nullptr);
    QSignalSpy retitled(&home, &HomeController::tabItemsChanged);
    const QString vi = home.tabItems().first().toMap()["title"].toString();
    device.store->setLanguage(core::AppLanguage::en);
    EXPECT_EQ(retitled.count(), 1);
    EXPECT_EQ(home.tabItems().first().toMap()["title"].toString(), core::localized("tab.today", core::AppLanguage::en));
    EXPECT_NE(home.tabItems().first().toMap()["title"].toString(), vi);
}

TEST(HomeController, aShellGoneBeforeTheBootstrapEndsIsLeftAlone)
{
    Device device;
    storeSession(device, ClinicRole::customer);
    auto home = std::make_unique<HomeController>(device.store.get(), nullptr);
    auto task = home->bootstrap();
    ASSERT_FALSE(task.isReady()) << "the bootstrap waits for the stored session";
    home.reset();
    // The bootstrap resumes after its owner (and the clinic facade it owned) is gone and stops
    // without touching either; a touch reads freed memory, which the sanitized build
    // (scripts/test --sanitize) reports as a failure here.
    QCoro::waitFor(std::move(task));
}
