#include "platform/DesktopPlatform.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
    const QDateTime now = clock.now();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_EQ(now.timeSpec(), Qt::LocalTime);

    // The sleep ends long before a timer started with it that runs 500 times as long: one that
    // took its length for seconds would end after it.
    bool outslept = false;
    QTimer muchLonger;
    muchLonger.setSingleShot(true);
    QObject::connect(&muchLonger, &QTimer::timeout, [&outslept] { outslept = true; });
    QElapsedTimer timer;
    timer.start();
    muchLonger.start(std::chrono::seconds(30));
    QCoro::waitFor(clock.sleep(std::chrono::milliseconds(60)));
    // The sleep's timer is a precise one, started after this count: 60 ms at the least.
    EXPECT_GE(timer.elapsed(), 55);
    EXPECT_FALSE(outslept) << "the sleep of 60 ms outlasted a timer of 30 s";
}

namespace {

struct FrameFreed {
    bool *freed;
    ~FrameFreed() { *freed = true; }
};

QCoro::Task<> sleepOnSystemClock(SystemClock *clock, std::chrono::milliseconds duration, bool *ended, bool *freed)
{
    const FrameFreed guard{freed};
    co_await clock->sleep(duration);
    *ended = true;
}

} // namespace

// Nobody waits for these sleeps (the task is let go): the clock ends the long one as it goes, so
// its task runs to its end and frees its frame; the short one ended on its own before.
TEST(DesktopPlatformTest, SystemClockEndsTheSleepsStillPendingWhenItGoes)
{
    auto clock = std::make_unique<SystemClock>();
    bool shortEnded = false, shortFreed = false, longEnded = false, longFreed = false;
    { QCoro::Task<> released = sleepOnSystemClock(clock.get(), std::chrono::milliseconds(1), &shortEnded, &shortFreed); }
    { QCoro::Task<> released = sleepOnSystemClock(clock.get(), std::chrono::minutes(10), &longEnded, &longFreed); }
    EXPECT_TRUE(QTest::qWaitFor([&] { return shortFreed; }, 10000));
    EXPECT_TRUE(shortEnded);
    EXPECT_FALSE(longEnded);

    clock.reset();
    EXPECT_TRUE(longEnded);
    EXPECT_TRUE(longFreed);
}
