// The appearance object: portal settings mapped to the scheme, reduce motion and text scale,
// followed live from a stand-in portal on the session bus (also one that answers slowly),
// notifications only on change; and the counting haptics.
#include "platform/Appearance.h"
#include "platform/Haptics.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

using vessora::platform::Appearance;
using vessora::platform::Haptics;

namespace {

// Stands in for the desktop's settings portal on the session bus: answers Read with its own
// values and tells of a change the way the portal does, by its SettingChanged signal.
class SettingsPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    static inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString kConnection = QStringLiteral("vessora-test-settings-portal");

    explicit SettingsPortal(uint colorScheme)
        : colorScheme(colorScheme), bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection))
    {
        ok = bus.isConnected() && bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots)
            && bus.registerService(kService);
    }
    ~SettingsPortal() override
    {
        bus.unregisterService(kService);
        bus.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(kConnection);
    }

    // The desktop switched its scheme (0 no preference, 1 dark, 2 light).
    bool changeColorScheme(uint scheme)
    {
        colorScheme = scheme;
        QDBusMessage signal = QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme)));
        return bus.send(signal);
    }

    uint colorScheme;
    int reads = 0;
    QDBusConnection bus;
    bool ok = false;

public slots:
    // The portal's Read wraps the value in a second variant.
    // With `answerAfterMs`, it answers that much later (a portal still starting), with the
    // value it held when asked.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        ++reads;
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
            return {};
        }
        const QDBusVariant answer(QVariant::fromValue(QDBusVariant(QVariant::fromValue(colorScheme))));
        if (answerAfterMs > 0) {
            setDelayedReply(true);
            QTimer::singleShot(answerAfterMs, this, [this, call = message(), answer] {
                bus.send(call.createReply(QVariant::fromValue(answer)));
                emit answered();
            });
            emit asked();
        }
        return answer;
    }

signals:
    void asked();
    void answered();

public:
    int answerAfterMs = 0;
};

} // namespace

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

// The desktop switches its scheme while the app runs: the app's scheme follows at once, as it
// does every time, not only at the next start.
TEST(AppearanceTest, FollowsTheDesktopsSchemeWhenItChanges)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";
    SettingsPortal portal(2);
    ASSERT_TRUE(portal.ok) << "the stand-in portal is on the bus";
    Appearance a;
    a.setDark(true);
    a.followDesktopSettings();
    ASSERT_TRUE(QTest::qWaitFor([&a] { return !a.dark(); }, 5000)) << "the portal's light scheme is read";
    EXPECT_GE(portal.reads, 1);

    QSignalSpy changes(&a, &Appearance::darkChanged);
    for (const auto &[scheme, dark] : {std::pair{1u, true}, {0u, false}, {1u, true}, {2u, false}}) {
        ASSERT_TRUE(portal.changeColorScheme(scheme));
        EXPECT_TRUE(QTest::qWaitFor([&a, dark = dark] { return a.dark() == dark; }, 5000)) << "scheme " << scheme;
    }
    EXPECT_EQ(changes.count(), 4);

    // Once it stops following, a change of the desktop's is no longer taken.
    a.stopFollowingDesktopSettings();
    ASSERT_TRUE(portal.changeColorScheme(1));
    QTest::qWait(200);
    EXPECT_FALSE(a.dark());
}

// A portal that answers slowly (still starting at login): its answer is taken however late it
// comes, unless the desktop's scheme changed since it was asked, which wins.
TEST(AppearanceTest, TakesASlowPortalsAnswerUnlessTheSchemeChangedMeanwhile)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";
    struct Case {
        const char *what;
        int answerAfterMs;
        uint schemeWhenAsked;
        std::optional<uint> changedBeforeTheAnswer;
        bool dark;
    };
    const Case cases[] = {
        {"answers after the usual call timeout", 2600, 1, std::nullopt, true},
        {"switched to dark before answering", 500, 2, 1u, true},
        {"switched to light before answering", 500, 1, 2u, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SettingsPortal portal(c.schemeWhenAsked);
        ASSERT_TRUE(portal.ok) << "the stand-in portal is on the bus";
        portal.answerAfterMs = c.answerAfterMs;
        QSignalSpy asked(&portal, &SettingsPortal::asked);
        QSignalSpy answered(&portal, &SettingsPortal::answered);
        Appearance a;
        a.setDark(!c.dark);
        a.followDesktopSettings();
        ASSERT_TRUE(asked.wait(5000));
        if (c.changedBeforeTheAnswer) {
            ASSERT_TRUE(portal.changeColorScheme(*c.changedBeforeTheAnswer));
        }
        EXPECT_TRUE(QTest::qWaitFor([&a, &c] { return a.dark() == c.dark; }, c.answerAfterMs + 3000))
            << "the scheme follows the portal";
        // The older answer, when it comes, changes nothing.
        if (c.changedBeforeTheAnswer) {
            ASSERT_TRUE(answered.count() > 0 || answered.wait(c.answerAfterMs + 3000));
            QTest::qWait(300);
            EXPECT_EQ(a.dark(), c.dark) << "after the answer";
        }
        a.stopFollowingDesktopSettings();
    }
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

#include "AppearanceTest.moc"
