// The appearance object: portal settings mapped to the scheme, reduce motion and text scale,
// notifications only on change; and the counting haptics.
#include "platform/Appearance.h"
#include "platform/Haptics.h"

#include <QDBusVariant>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>

using vessora::platform::Appearance;
using vessora::platform::Haptics;

TEST(AppearanceTest, StartsLightWithMotionAndNormalText)
{
    Appearance a;
    EXPECT_FALSE(a.dark());
    EXPECT_FALSE(a.reduceMotion());
    EXPECT_EQ(a.textScale(), 1.0);
    EXPECT_FALSE(a.followsDesktopSettings());
}

TEST(AppearanceTest, PortalSettingsMapToTheirValues)
{
    Appearance a;
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    const QString gnome = QStringLiteral("org.gnome.desktop.interface");
    a.applyDesktopSetting(appearance, QStringLiteral("color-scheme"), QVariant::fromValue(1u));
    EXPECT_TRUE(a.dark());
    a.applyDesktopSetting(appearance, QStringLiteral("color-scheme"), QVariant::fromValue(2u));
    EXPECT_FALSE(a.dark());
    a.applyDesktopSetting(appearance, QStringLiteral("color-scheme"), QVariant::fromValue(1u));
    a.applyDesktopSetting(appearance, QStringLiteral("color-scheme"), QVariant::fromValue(0u)); // no preference
    EXPECT_FALSE(a.dark());

    // The older portal wraps the value in a second variant.
    const QVariant wrapped = QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(false)))));
    a.applyDesktopSetting(gnome, QStringLiteral("enable-animations"), wrapped);
    EXPECT_TRUE(a.reduceMotion());
    a.applyDesktopSetting(gnome, QStringLiteral("enable-animations"), QVariant(true));
    EXPECT_FALSE(a.reduceMotion());
    a.applyDesktopSetting(gnome, QStringLiteral("enable-animations"), QVariant(QStringLiteral("no")));
    EXPECT_FALSE(a.reduceMotion()); // not a Boolean: ignored

    a.applyDesktopSetting(gnome, QStringLiteral("text-scaling-factor"), QVariant(1.25));
    EXPECT_EQ(a.textScale(), 1.25);
    a.applyDesktopSetting(gnome, QStringLiteral("cursor-size"), QVariant(48));
    EXPECT_EQ(a.textScale(), 1.25);
}

TEST(AppearanceTest, SettersNotifyOnlyOnChangeAndLimitTheTextScale)
{
    Appearance a;
    QSignalSpy dark(&a, &Appearance::darkChanged);
    QSignalSpy motion(&a, &Appearance::reduceMotionChanged);
    QSignalSpy scale(&a, &Appearance::textScaleChanged);
    a.setDark(false);
    a.setReduceMotion(false);
    a.setTextScale(1.0);
    EXPECT_EQ(dark.count() + motion.count() + scale.count(), 0);
    a.setDark(true);
    a.setReduceMotion(true);
    a.setTextScale(9);
    EXPECT_EQ(dark.count(), 1);
    EXPECT_EQ(motion.count(), 1);
    EXPECT_EQ(a.textScale(), 3.0);
    a.setTextScale(-1);
    EXPECT_EQ(a.textScale(), 1.0);
    a.setTextScale(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(a.textScale(), 1.0);
}

TEST(AppearanceTest, TheInstalledInstanceIsTheOneHandedOut)
{
    Appearance mine;
    Appearance::setInstance(&mine);
    EXPECT_EQ(Appearance::instance(), &mine);
    Appearance::setInstance(nullptr);
    Appearance *fallback = Appearance::instance();
    EXPECT_NE(fallback, &mine);
    EXPECT_EQ(Appearance::instance(), fallback);
    fallback->stopFollowingDesktopSettings();
    EXPECT_FALSE(fallback->followsDesktopSettings());
}

TEST(HapticsTest, CountsEachKindOfPlay)
{
    Haptics h;
    QSignalSpy light(&h, &Haptics::lightImpactCountChanged);
    h.lightImpact();
    h.lightImpact();
    h.selection();
    EXPECT_EQ(h.lightImpactCount(), 2);
    EXPECT_EQ(h.selectionCount(), 1);
    EXPECT_EQ(light.count(), 2);
    h.resetCounts();
    EXPECT_EQ(h.lightImpactCount(), 0);
    EXPECT_EQ(h.selectionCount(), 0);
    Haptics::setInstance(&h);
    EXPECT_EQ(Haptics::instance(), &h);
    Haptics::setInstance(nullptr);
}
