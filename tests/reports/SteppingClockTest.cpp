// The stepping clock the report tests run on: a sleep still pending when the clock goes is not
// dropped but ends at its end time, so the task waiting on it finishes and frees its frames.
#include "support/FakePlatform.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace std::chrono_literals;
using namespace vessora::testing;

namespace {

// Sleeps, then notes how long after `start` it woke.
QCoro::Task<> sleepThenNote(SteppingClock *clock, std::chrono::milliseconds duration, QDateTime start,
                            std::vector<qint64> *woke)
{
    co_await clock->sleep(duration);
    woke->push_back(start.msecsTo(clock->now()));
}

} // namespace

TEST(SteppingClockTest, SleepsPendingWhenTheClockGoesEndAtTheirEndTimes)
{
    auto clock = std::make_unique<SteppingClock>();
    const QDateTime start = clock->current;
    std::vector<qint64> woke;
    QCoro::Task<> later = sleepThenNote(clock.get(), 8000ms, start, &woke);
    QCoro::Task<> sooner = sleepThenNote(clock.get(), 5000ms, start, &woke);
    QCoro::Task<> done = sleepThenNote(clock.get(), 500ms, start, &woke);
    clock->advance(1000ms);
    ASSERT_TRUE(done.isReady());
    ASSERT_EQ(clock->pendingSleeps(), 2u);

    clock.reset();

    EXPECT_TRUE(sooner.isReady());
    EXPECT_TRUE(later.isReady());
    EXPECT_EQ(woke, (std::vector<qint64>{500, 5000, 8000}));
}
