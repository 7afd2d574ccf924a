// The submit buttons' busy flag: one hold at a time, lowered when the hold goes, and a hold
// that outlives its flag does no harm.
#include "clinic-kit/ClinicBusyFlag.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using vessora::clinic_customer::ClinicBusyFlag;

TEST(ClinicBusyFlag, OneHoldAtATimeAndTheFlagFollowsIt)
{
    ClinicBusyFlag flag;
    QSignalSpy changes(&flag, &ClinicBusyFlag::busyChanged);
    {
        auto first = flag.tryHold();
        ASSERT_TRUE(first.has_value());
        EXPECT_TRUE(flag.busy());
        EXPECT_FALSE(flag.tryHold().has_value());
        auto moved = std::move(*first);
        first.reset();
        EXPECT_TRUE(flag.busy()) << "a moved-from hold must not lower the flag";
    }
    EXPECT_FALSE(flag.busy());
    EXPECT_EQ(changes.count(), 2);
    auto again = flag.tryHold();
    ASSERT_TRUE(again.has_value());
    again->release();
    EXPECT_FALSE(flag.busy());
    EXPECT_TRUE(flag.tryHold().has_value());
}

// A hold that touched its destroyed flag would read freed memory: the sanitized build
// (scripts/test --sanitize) stops this test there.
TEST(ClinicBusyFlag, AHoldMayOutliveItsFlag)
{
    auto flag = std::make_unique<ClinicBusyFlag>();
    auto hold = flag->tryHold();
    ASSERT_TRUE(hold.has_value());
    ASSERT_TRUE(flag->busy());
    flag.reset();
    hold->release(); // must not touch the destroyed flag
    hold.reset();
}
