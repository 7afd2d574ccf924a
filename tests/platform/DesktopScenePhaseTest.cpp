// The desktop scene phase: the window's visibility and the session lock decide it; the focus
// does not.
#include "platform/DesktopScenePhase.h"
#include "support/FocusLoss.h"
#include "support/TestBus.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using vessora::platform::DesktopScenePhase;
using vessora::platform::ScenePhase;
using namespace vessora::testing;

namespace {

// The window system answers a state change with events of its own; let them arrive.
void settle()
{
    // Turns the event loop for a fixed 50 ms rather than waiting on a condition, so each check
    // after it reads whatever phase the window system's events have set by then.
    QTest::qWait(50);
}

// Collects the first argument of each phaseChanged emission in order, so a test compares the whole
// sequence told; a repeated phase would show up twice, which is how telling only changes is
// checked.
QList<ScenePhase> phases(const QSignalSpy &spy)
{
    QList<ScenePhase> seen;
    for (const auto &args : spy)
        seen.append(args.at(0).value<ScenePhase>());
    return seen;
}

} // namespace

// The lock turns a visible window Inactive, for example Windowed with the lock gives Inactive;
// Minimized is Inactive either way, and Hidden gives Background whether locked or not.
TEST(DesktopScenePhaseTest, VisibilityAndSessionLockDecideThePhase)
{
    struct Case {
        QWindow::Visibility visibility;
        bool locked;
        ScenePhase phase;
    };
    const Case cases[] = {
        {QWindow::Windowed, false, ScenePhase::Active},    {QWindow::Maximized, false, ScenePhase::Active},
        {QWindow::FullScreen, false, ScenePhase::Active},  {QWindow::Windowed, true, ScenePhase::Inactive},
        {QWindow::Minimized, false, ScenePhase::Inactive}, {QWindow::Minimized, true, ScenePhase::Inactive},
        {QWindow::Hidden, false, ScenePhase::Background},  {QWindow::Hidden, true, ScenePhase::Background},
    };
    // Streaming the visibility and the lock flag into the message names the row that failed.
    for (const Case &c : cases)
        EXPECT_EQ(DesktopScenePhase::phaseOf(c.visibility, c.locked), c.phase) << c.visibility << " " << c.locked;
}

TEST(DesktopScenePhaseTest, FollowsTheWindowNotTheFocusAndTellsOnlyChanges)
{
    // With an empty bus address, only the window drives the phase, which starts as Active before
    // any window is followed.
    DesktopScenePhase source(QString{}); // no bus
    QSignalSpy spy(&source, &DesktopScenePhase::phaseChanged);
    EXPECT_EQ(source.current(), ScenePhase::Active);

    QWindow window;
    window.resize(200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Following a window that is already shown keeps the phase Active, so nothing is emitted.
    source.followWindow(&window); // shown: still active, nothing told
    EXPECT_TRUE(spy.isEmpty());

    // The application goes inactive, yet the phase stays Active and nothing is told, because focus
    // is not one of its inputs.
    moveFocusToAnotherProgram();
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(source.current(), ScenePhase::Active);

    window.showMinimized();
    settle();
    EXPECT_EQ(source.current(), ScenePhase::Inactive);
    window.showNormal();
    settle();
    EXPECT_EQ(source.current(), ScenePhase::Active);
    window.hide();
    settle();
    EXPECT_EQ(source.current(), ScenePhase::Background);
    window.show();
    settle();
    giveFocusBack(&window);
    EXPECT_EQ(source.current(), ScenePhase::Active);

    // Four changes, one each for minimise, restore, hide and show; the focus loss and the first
    // follow add none.
    EXPECT_EQ(phases(spy), (QList<ScenePhase>{ScenePhase::Inactive, ScenePhase::Active, ScenePhase::Background,
                                              ScenePhase::Active}));
}

TEST(DesktopScenePhaseTest, ScreenSaverOnTheSessionBusMakesItInactiveUntilItEnds)
{
    TestBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";
    // Given a bus address, the source listens there for screen saver signals.
    DesktopScenePhase source(bus.address());
    QSignalSpy spy(&source, &DesktopScenePhase::phaseChanged);

    // Either screen saver interface, from any path.
    ASSERT_TRUE(bus.emitSignal(QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
                               QStringLiteral("ActiveChanged"), {true}));
    // Bus delivery is asynchronous, so this polls for up to 3 s for the phase to change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.current() == ScenePhase::Inactive; }, 3000));
    ASSERT_TRUE(bus.emitSignal(QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver"),
                               QStringLiteral("ActiveChanged"), {false}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.current() == ScenePhase::Active; }, 3000));
    EXPECT_EQ(phases(spy), (QList<ScenePhase>{ScenePhase::Inactive, ScenePhase::Active}));

    // A lock reported by logind counts the same; both must be off for the phase to come back.
    source.setSessionLockHint(true);
    // The setters act at once, so current() is read straight after, with no waiting as for the bus
    // signals above.
    source.setScreenSaverActive(true);
    source.setSessionLockHint(false);
    EXPECT_EQ(source.current(), ScenePhase::Inactive);
    source.setScreenSaverActive(false);
    EXPECT_EQ(source.current(), ScenePhase::Active);
}
