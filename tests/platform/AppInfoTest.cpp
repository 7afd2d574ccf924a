#include "platform/AppInfo.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

using vessora::platform::AppInfo;

TEST(AppInfoTest, CurrentCarriesTheBuildAndTheMachine)
{
    const AppInfo info = AppInfo::current();
    ASSERT_TRUE(info.shortVersion.has_value());
    EXPECT_EQ(*info.shortVersion, QString::fromUtf8(vessora::build::kVersion));
    ASSERT_TRUE(info.buildNumber.has_value());
    EXPECT_EQ(*info.buildNumber, QString::fromUtf8(vessora::build::kBuildNumber));
    EXPECT_FALSE(info.deviceModel.isEmpty());
    EXPECT_FALSE(info.systemName.isEmpty());
    EXPECT_FALSE(info.systemVersion.isEmpty());
    EXPECT_FALSE(info.systemName.contains(info.systemVersion)) << "the name comes without its version";
}
