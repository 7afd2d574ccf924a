#include "platform/DesktopPlatform.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vessora::platform;

TEST(DesktopPlatformTest, HandsOutOneOfEachFacility)
{
    QTemporaryDir temp;
    DesktopPlatform desktop({temp.path() + QStringLiteral("/data"), temp.path() + QStringLiteral("/settings.ini")});
    const Platform p = desktop.platform();
    EXPECT_EQ(p.secrets, &desktop.secrets());
    EXPECT_EQ(p.files, &desktop.files());
    EXPECT_EQ(p.preferences, &desktop.preferences());
    EXPECT_EQ(p.clock, &desktop.clock());
    EXPECT_EQ(p.http, &desktop.http());
    EXPECT_EQ(p.urls, &desktop.urls());
    EXPECT_EQ(p.notifications, &desktop.notifications());
    EXPECT_EQ(p.scenePhase, &desktop.scenePhase());
    EXPECT_EQ(p.files->root(), temp.path() + QStringLiteral("/data"));
    EXPECT_TRUE(p.appInfo.shortVersion.has_value());

    // The notification center keeps its consent in these preferences.
    p.preferences->setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("denied"));
    EXPECT_EQ(QCoro::waitFor(p.notifications->authorizationStatus()), NotificationAuthorization::Denied);
}

TEST(DesktopPlatformTest, SystemClockSleepsForRealAndReadsLocalTime)
{
    SystemClock clock;
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_LE(qAbs(clock.now().msecsTo(before)), 1000);
    EXPECT_EQ(clock.now().timeSpec(), Qt::LocalTime);
    QElapsedTimer timer;
    timer.start();
    QCoro::waitFor(clock.sleep(std::chrono::milliseconds(60)));
    EXPECT_GE(timer.elapsed(), 55);
    EXPECT_LT(timer.elapsed(), 1000);
}
