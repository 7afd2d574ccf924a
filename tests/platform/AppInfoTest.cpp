/*
 * Checks the platform's app info: that AppInfo::current() carries the build's version constants
 * and a named machine, and that AppInfo::inputMethodName maps settings of the environment's input
 * modules to a method name.
 */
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

TEST(AppInfoTest, TheInputMethodComesFromTheEnvironmentsModuleSettings)
{
    // Each row holds the Qt, X and GTK module settings and the name expected. Per the rows, a Qt
    // setting wins over an X one, "@im=ibus@x" still gives IBus, and "IBus" matches as "ibus"
    // does. Modules that are not listed, or settings that are empty, give an empty name.
    const struct {
        const char *qt, *x, *gtk, *name;
    } cases[] = {
        {"ibus", "", "", "IBus"},         {"fcitx5", "", "", "Fcitx"},      {"", "@im=fcitx", "", "Fcitx"},
        {"", "@im=ibus@x", "", "IBus"},   {"", "", "ibus", "IBus"},         {"compose", "@im=none", "xim", ""},
        {"", "", "", ""},                 {"IBus", "@im=fcitx", "", "IBus"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(AppInfo::inputMethodName(QString::fromLatin1(c.qt), QString::fromLatin1(c.x), QString::fromLatin1(c.gtk)),
                  QString::fromLatin1(c.name))
            << c.qt << " | " << c.x << " | " << c.gtk;
    }
}
