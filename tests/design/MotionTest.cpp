// Motion timings and the haptic triggers' rule: one play per real change, none at first and
// none under reduce motion.
#include "design/LUMAEAmbientDrift.h"
#include "design/LUMAEAppear.h"
#include "design/LUMAELightHaptic.h"
#include "design/LUMAEMotion.h"
#include "design/LUMAEOffsetTransform.h"
#include "design/LUMAEHeroShimmer.h"
#include "platform/Appearance.h"
#include "platform/Haptics.h"
#include "support/DesignInstances.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QTest>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace vessora;
using namespace vessora::design;

namespace {

using MotionTest = vessora::testing::DesignInstances;

} // namespace

TEST(LUMAEMotionCurves, AppearDelaysGrowByIndexUpToTheCap)
{
    const std::pair<int, double> cases[] = {{0, 0.0}, {1, 0.036}, {3, 0.108}, {5, 0.18}, {6, 0.2}, {20, 0.2}, {-1, 0.0}};
    for (const auto &[index, delay] : cases)
        EXPECT_NEAR(motion::appearDelay(index), delay, 1e-12) << index;
    EXPECT_EQ(motion::appearDelay(5, true), 0.0);
    EXPECT_EQ(motion::appearOffset(false), 8.0);
    EXPECT_EQ(motion::appearOffset(true), 0.0);
    EXPECT_EQ(motion::appear(false).durationMs, 340);
    EXPECT_EQ(motion::appear(true).durationMs, 100);
}

TEST(LUMAEMotionCurves, PressShrinksOnlyWithMotionButAlwaysDims)
{
    EXPECT_DOUBLE_EQ(motion::pressScale(true, 0.96, false), 0.96);
    EXPECT_DOUBLE_EQ(motion::pressScale(true, 0.96, true), 1.0);
    EXPECT_DOUBLE_EQ(motion::pressScale(false, 0.96, false), 1.0);
    EXPECT_DOUBLE_EQ(motion::pressOpacity(true), 0.94);
    EXPECT_DOUBLE_EQ(motion::pressOpacity(false), 1.0);
    EXPECT_EQ(motion::press(true).durationMs, 100);
}

TEST(LUMAEMotionCurves, ReduceMotionUsesShortEaseOuts)
{
    EXPECT_EQ(motion::selection(true).durationMs, 120);
    EXPECT_EQ(motion::value(true).durationMs, 100);
    EXPECT_EQ(motion::ring(true).durationMs, 0); // a progress change jumps
    EXPECT_EQ(motion::ringFade(true).durationMs, 120);
}

// The curves of sheets, fades, leaving overlays, tints and arrivals, each with its short
// ease-out under reduce motion.
TEST(LUMAEMotionCurves, OverlayCurvesAndTheirReducedForms)
{
    struct Case {
        const char *name;
        LUMAEMotionCurve (*curve)(bool);
        int normalMs; // 0: a spring, checked for its custom curve
        QEasingCurve::Type normalType;
        int reducedMs;
    };
    const Case cases[] = {
        {"sheet", motion::sheet, 260, QEasingCurve::OutCubic, 100},
        {"fade", motion::fade, 200, QEasingCurve::OutQuad, 100},
        {"dismiss", motion::dismiss, 250, QEasingCurve::BezierSpline, 100},
        {"tint", motion::tint, 160, QEasingCurve::InOutQuad, 100},
        {"toast", motion::toast, 0, QEasingCurve::Custom, 120},
        {"thumbnail", motion::thumbnail, 0, QEasingCurve::Custom, 120},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LUMAEMotionCurve normal = c.curve(false);
        if (c.normalMs > 0)
            EXPECT_EQ(normal.durationMs, c.normalMs);
        else
            EXPECT_GT(normal.durationMs, 150);
        EXPECT_EQ(normal.easing.type(), c.normalType);
        const LUMAEMotionCurve reduced = c.curve(true);
        EXPECT_EQ(reduced.durationMs, c.reducedMs);
        EXPECT_EQ(reduced.easing, motion::easeOut());
    }
}

TEST(LUMAEMotionCurves, SpringsSettleOnTheirTarget)
{
    for (const LUMAEMotionCurve &c : {motion::press(false), motion::selection(false), motion::value(false), motion::ring(false)}) {
        EXPECT_GT(c.durationMs, 150);
        EXPECT_LT(c.durationMs, 700);
        EXPECT_EQ(c.easing.type(), QEasingCurve::Custom);
        EXPECT_DOUBLE_EQ(c.easing.valueForProgress(0.0), 0.0);
        EXPECT_NEAR(c.easing.valueForProgress(1.0), 1.0, 1e-9);
        EXPECT_NEAR(c.easing.valueForProgress(0.9), 1.0, 0.01);
        EXPECT_GT(c.easing.valueForProgress(0.3), 0.5); // springs move fast first
    }
    // The response sets the pace: the slower ring spring lasts longer than the press spring.
    EXPECT_GT(motion::ring(false).durationMs, motion::press(false).durationMs);
}

TEST(LUMAEMotionCurves, PrimaryActionCapsuleDimsWhenPressedOrDisabled)
{
    EXPECT_DOUBLE_EQ(motion::primaryActionOpacity(true, false), 1.0);
    EXPECT_DOUBLE_EQ(motion::primaryActionOpacity(true, true), 0.8);
    EXPECT_DOUBLE_EQ(motion::primaryActionOpacity(false, false), 0.38);
    EXPECT_DOUBLE_EQ(motion::primaryActionOpacity(false, true), 0.38);
}

TEST(LUMAEMotionCurves, DriftGoesRightAndUp)
{
    EXPECT_EQ(motion::driftOffset(4), QPointF(4, -2.6));
}

TEST_F(MotionTest, HapticTriggerPlaysOncePerRealChangeAfterTheFirstValue)
{
    LUMAELightHaptic light;
    light.classBegin();
    light.setTrigger(0); // the value it is created with
    light.componentComplete();
    EXPECT_EQ(haptics.lightImpactCount(), 0);
    light.setTrigger(1);
    light.setTrigger(1);
    EXPECT_EQ(haptics.lightImpactCount(), 1);
    light.setTrigger(2);
    EXPECT_EQ(haptics.lightImpactCount(), 2);

    appearance.setReduceMotion(true);
    light.setTrigger(3);
    EXPECT_EQ(haptics.lightImpactCount(), 2);
    EXPECT_EQ(haptics.selectionCount(), 0);
}

TEST_F(MotionTest, SelectionTriggerCountsSelectionTicks)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import Vessora.Design\nLUMAESelectionHaptic { trigger: false }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(haptics.selectionCount(), 0);
    object->setProperty("trigger", true);
    object->setProperty("trigger", false);
    EXPECT_EQ(haptics.selectionCount(), 2);
    EXPECT_EQ(haptics.lightImpactCount(), 0);
}

TEST_F(MotionTest, ShimmerSweepsOnceAndNeverUnderReduceMotion)
{
    LUMAEHeroShimmer moving;
    static_cast<QQmlParserStatus *>(&moving)->componentComplete();
    EXPECT_TRUE(moving.hasRun());
    EXPECT_DOUBLE_EQ(moving.phase(), motion::kShimmerStartPhase);

    appearance.setReduceMotion(true);
    LUMAEHeroShimmer still;
    static_cast<QQmlParserStatus *>(&still)->componentComplete();
    EXPECT_FALSE(still.hasRun());
}

TEST_F(MotionTest, EntranceOffsetsOnlyWithMotion)
{
    QQuickItem item;
    LUMAEAppear appear;
    appear.setTarget(&item);
    appear.setIndex(2);
    appear.componentComplete();
    EXPECT_TRUE(appear.appeared());
    EXPECT_DOUBLE_EQ(item.opacity(), 0.0); // waits for its 0.072 s delay
}

TEST_F(MotionTest, MotionSingletonFollowsReduceMotion)
{
    LUMAEMotion m;
    EXPECT_FALSE(m.reduceMotion());
    EXPECT_EQ(m.selectionDuration(), motion::selection(false).durationMs);
    appearance.setReduceMotion(true);
    EXPECT_TRUE(m.reduceMotion());
    EXPECT_EQ(m.selectionDuration(), 120);
    EXPECT_EQ(m.sheetDuration(), 100);
    EXPECT_EQ(m.toastDuration(), 120);
    EXPECT_DOUBLE_EQ(m.appearDelay(3), 0.0);
}

namespace {

// The offset transforms a motion helper has put on an item.
QList<LUMAEOffsetTransform *> offsetsOn(QQuickItem &item)
{
    QList<LUMAEOffsetTransform *> found;
    QQmlListReference transforms(&item, "transform");
    for (qsizetype i = 0; i < transforms.count(); ++i) {
        if (auto *offset = qobject_cast<LUMAEOffsetTransform *>(transforms.at(i)))
            found.append(offset);
    }
    return found;
}

} // namespace

TEST_F(MotionTest, HelpersMoveTheirOffsetWithTheTarget)
{
    QQuickItem first, second;
    LUMAEAmbientDrift drift;
    drift.setAmplitude(4);
    drift.setTarget(&first);
    drift.componentComplete();
    ASSERT_EQ(offsetsOn(first).size(), 1);
    drift.setTarget(&second);
    EXPECT_TRUE(offsetsOn(first).isEmpty());
    EXPECT_EQ(offsetsOn(second).size(), 1);

    // An entrance under way: the old target is left fully shown and in place, the new one
    // carries on from where the entrance stands.
    QQuickItem a, b;
    LUMAEAppear appear;
    appear.setTarget(&a);
    appear.componentComplete();
    ASSERT_EQ(offsetsOn(a).size(), 1);
    EXPECT_DOUBLE_EQ(a.opacity(), 0.0);
    appear.setTarget(&b);
    EXPECT_TRUE(offsetsOn(a).isEmpty());
    EXPECT_DOUBLE_EQ(a.opacity(), 1.0);
    ASSERT_EQ(offsetsOn(b).size(), 1);
    EXPECT_DOUBLE_EQ(offsetsOn(b).first()->offset().y(), motion::appearOffset(false));
    EXPECT_DOUBLE_EQ(b.opacity(), 0.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.opacity() == 1.0; }, 3000));
    EXPECT_TRUE(offsetsOn(b).first()->offset().isNull());
}

TEST_F(MotionTest, HelpersOutliveTheirAppearance)
{
    auto *gone = new platform::Appearance;
    platform::Appearance::setInstance(gone);
    LUMAEMotion singleton;
    QQuickItem item;
    LUMAEAmbientDrift drift;
    drift.setTarget(&item);
    drift.componentComplete();
    EXPECT_TRUE(drift.drifting());
    delete gone;
    platform::Appearance::setInstance(&appearance);

    // Without it, motion is simply not reduced.
    EXPECT_FALSE(singleton.reduceMotion());
    item.setVisible(false);
    EXPECT_FALSE(drift.drifting());
    item.setVisible(true);
    EXPECT_TRUE(drift.drifting());
}

namespace {

// A shown window with a drifting layer, on the drift clock's time set by the test.
struct DriftScene {
    DriftScene()
    {
        clock.setNow([this] { return now; });
        window.resize(200, 200);
        layer.setParentItem(window.contentItem());
        layer.setSize(QSizeF(100, 100));
        drift.setAmplitude(4);
        drift.setTarget(&layer);
        drift.componentComplete();
    }
    ~DriftScene() { clock.setNow({}); }
    // Ticks the clock at its interval up to `until`; counts the layer's moves and the longest.
    void runUntil(qint64 until)
    {
        const QPointF full = motion::driftOffset(4);
        while (now + LUMAEDriftClock::kTickMs <= until) {
            now += LUMAEDriftClock::kTickMs;
            const double before = drift.position();
            clock.tick();
            if (drift.position() != before) {
                ++moves;
                longest = std::max(longest, std::abs(drift.position() - before) * std::hypot(full.x(), full.y()));
            }
            // Never more than a step behind the glide.
            lag = std::max(lag, std::abs(drift.glideAt(now) - drift.position()) * std::hypot(full.x(), full.y()));
        }
    }
    LUMAEDriftClock &clock = LUMAEDriftClock::instance();
    qint64 now = 1000;
    QQuickWindow window;
    QQuickItem layer;
    LUMAEAmbientDrift drift;
    int moves = 0;
    double longest = 0;
    double lag = 0;
};

} // namespace

TEST_F(MotionTest, DriftGlidesInSmallStepsAFewTimesASecond)
{
    DriftScene scene;
    scene.window.show();
    scene.window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.window));
    ASSERT_TRUE(scene.drift.running());
    EXPECT_TRUE(scene.clock.ticking());

    // Out to the full offset over 14 s on the ease-in-out path, and back over the next 14 s.
    scene.runUntil(1000 + 7000);
    EXPECT_NEAR(scene.drift.position(), 0.5, 0.06);
    scene.runUntil(1000 + 14000);
    EXPECT_NEAR(scene.drift.position(), 1.0, 0.06);
    scene.runUntil(1000 + 21000);
    EXPECT_NEAR(scene.drift.position(), 0.5, 0.06);
    scene.runUntil(1000 + 28000);
    EXPECT_NEAR(scene.drift.position(), 0.0, 0.06);
    // 4.8 points there and back in quarter-pixel steps: about 40 moves in 28 s, not 1,680 frames.
    EXPECT_GE(scene.moves, 30);
    EXPECT_LE(scene.moves, 48);
    EXPECT_LT(scene.longest, 0.4);
    EXPECT_LT(scene.lag, LUMAEDriftClock::kStepDevicePixels);
    const QList<LUMAEOffsetTransform *> offsets = offsetsOn(scene.layer);
    ASSERT_EQ(offsets.size(), 1);
    EXPECT_EQ(offsets.first()->offset(), motion::driftOffset(4) * scene.drift.position());
}

TEST_F(MotionTest, DriftHoldsStillWhileTheWindowIsNotActiveOrMinimised)
{
    DriftScene scene;
    // Not shown yet: nothing runs.
    EXPECT_TRUE(scene.drift.drifting());
    EXPECT_FALSE(scene.drift.running());
    EXPECT_FALSE(scene.clock.ticking());
    scene.window.show();
    scene.window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.window));
    scene.runUntil(1000 + 5000);
    const double held = scene.drift.position();
    ASSERT_GT(held, 0.1);

    // Another window takes the focus: the layer holds still and the clock stops.
    QQuickWindow other;
    other.resize(50, 50);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(scene.drift.running());
    EXPECT_FALSE(scene.clock.ticking());
    scene.now += 60000;
    scene.clock.tick();
    EXPECT_EQ(scene.drift.position(), held);

    // Active again: it carries on from there, without a jump.
    scene.window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.window));
    EXPECT_TRUE(scene.clock.ticking());
    EXPECT_NEAR(scene.drift.glideAt(scene.now), held, 1e-9);
    scene.runUntil(scene.now + 2000);
    EXPECT_GT(scene.drift.position(), held);

    // Minimised: still again.
    scene.window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scene.drift.running(); }, 2000));
    EXPECT_FALSE(scene.clock.ticking());
}

TEST_F(MotionTest, DriftRedrawsTheWindowAtMostFourTimesASecond)
{
    // A real clock and a layer so wide that every tick moves it: the frames follow the ticks,
    // not the display's rate.
    QQuickWindow window;
    window.resize(200, 200);
    QQuickItem layer;
    layer.setParentItem(window.contentItem());
    layer.setSize(QSizeF(100, 100));
    LUMAEAmbientDrift drift;
    drift.setAmplitude(2000);
    drift.setTarget(&layer);
    drift.componentComplete();
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300); // the first frames of the window itself
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; });
    QTest::qWait(1500);
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 8);

    // Reduce motion settles the layer at rest within 0.1 s; then nothing asks for a frame.
    appearance.setReduceMotion(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return drift.position() == 0.0; }, 1000));
    EXPECT_FALSE(LUMAEDriftClock::instance().ticking());
    QTest::qWait(200);
    frames = 0;
    QTest::qWait(600);
    EXPECT_EQ(frames, 0);
}
