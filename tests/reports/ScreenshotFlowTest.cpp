#include "ReportTestSupport.h"

#include "reports/ReportFormState.h"
#include "reports/ReportToasts.h"
#include "reports/ScreenshotFlow.h"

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
