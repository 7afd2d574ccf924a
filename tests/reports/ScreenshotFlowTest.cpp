#include "ReportTestSupport.h"

#include "reports/ReportFormState.h"
#include "reports/ReportToasts.h"
#include "reports/ScreenshotFlow.h"

#include "platform/SystemClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vessora;
using namespace vessora::reports;

namespace {

// A clock whose sleeps end early, as a coarse system timer may: each wakes after 95 % of its time.
class EarlyWakingClock : public platform::Clock {
public:
    QDateTime now() const override { return current; }
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override
    {
        current = current.addMSecs(std::max<qint64>(1, qint64(std::ceil(duration.count() * 0.95))));
        ++sleeps;
        co_return;
    }

    QDateTime current = QDateTime(QDate(2026, 3, 15), QTime(9, 0));
    int sleeps = 0;
};

// The system clock with its sleeps counted: begun and not yet ended.
class CountedSystemClock : public platform::Clock {
public:
    explicit CountedSystemClock(platform::Clock &system)
        : m_system(system)
    {
    }
    QDateTime now() const override { return m_system.now(); }
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override
    {
        ++running;
        co_await m_system.sleep(duration);
        --running;
    }

    int running = 0;

private:
    platform::Clock &m_system;
};

} // namespace

TEST(ScreenshotFlowTest, ThumbnailStaysItsFullTimeWhenTheTimerWakesEarly)
{
    EarlyWakingClock clock;
    platform::Platform platform;
    platform.clock = &clock;
    ReportStorage storage(nullptr);
    ReportToasts toasts(&clock);
    ReportFormState form(platform, storage);
    ScreenshotFlow flow(platform, form, toasts);

    const QDateTime start = clock.current;
    QDateTime hiddenAt;
    QObject::connect(&flow, &ScreenshotFlow::showFloatingThumbnailChanged, [&] {
        if (!flow.showFloatingThumbnail())
            hiddenAt = clock.current;
    });
    flow.addCapturedScreenshot(vessora::testing::testJpeg(1), start);

    ASSERT_TRUE(hiddenAt.isValid());
    EXPECT_GE(start.msecsTo(hiddenAt), ScreenshotFlow::kAutoHideDelay.count());
    EXPECT_GT(clock.sleeps, 1);
    EXPECT_TRUE(flow.capturedShots().isEmpty());
}

TEST(ScreenshotFlowTest, AutoHideStillWaitingWhenTheFlowGoesEndsWithoutTouchingIt)
{
    vessora::testing::SteppingClock clock;
    platform::Platform platform;
    platform.clock = &clock;
    ReportStorage storage(nullptr);
    ReportToasts toasts(&clock);
    ReportFormState form(platform, storage);
    auto flow = std::make_unique<ScreenshotFlow>(platform, form, toasts);
    flow->addCapturedScreenshot(vessora::testing::testJpeg(1), clock.current);
    clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(flow->showFloatingThumbnail());
    ASSERT_EQ(clock.pendingSleeps(), 1u);

    flow.reset();
    clock.advance(ScreenshotFlow::kAutoHideDelay);

    // It woke, found its flow gone and ended.
    EXPECT_EQ(clock.pendingSleeps(), 0u);
}

// The app quits within 8 s of a screenshot: the report coordinator goes, then the platform with
// its clock. The auto-hide still waiting on the system clock ends then and its frames are freed
// (the sanitized build's leak check sees any that stay suspended).
TEST(ScreenshotFlowTest, AutoHideWaitingOnTheSystemClockEndsWhenTheAppQuits)
{
    auto system = std::make_unique<platform::SystemClock>();
    CountedSystemClock clock(*system);
    platform::Platform platform;
    platform.clock = &clock;
    ReportStorage storage(nullptr);
    auto toasts = std::make_unique<ReportToasts>(&clock);
    auto form = std::make_unique<ReportFormState>(platform, storage);
    auto flow = std::make_unique<ScreenshotFlow>(platform, *form, *toasts);
    flow->addCapturedScreenshot(vessora::testing::testJpeg(1), clock.now());
    ASSERT_TRUE(flow->showFloatingThumbnail());
    ASSERT_EQ(clock.running, 1);

    flow.reset();
    form.reset();
    toasts.reset();
    system.reset();

    EXPECT_EQ(clock.running, 0) << "the auto-hide still waits";
}
