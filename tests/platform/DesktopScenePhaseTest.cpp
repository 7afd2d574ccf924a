#include "platform/DesktopScenePhase.h"

#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using vessora::platform::DesktopScenePhase;
using vessora::platform::ScenePhase;

TEST(DesktopScenePhaseTest, TellsChangesOnlyNeverTheStartingValue)
{
    DesktopScenePhase source;
    QSignalSpy spy(&source, &DesktopScenePhase::phaseChanged);
    EXPECT_EQ(source.current(), DesktopScenePhase::phaseOf(QGuiApplication::applicationState()));

    const Qt::ApplicationState sequence[] = {Qt::ApplicationActive,    Qt::ApplicationActive, Qt::ApplicationInactive,
                                             Qt::ApplicationHidden,    Qt::ApplicationSuspended,
                                             Qt::ApplicationActive};
    // The application object's own signal drives it.
    for (const auto state : sequence)
        emit qGuiApp->applicationStateChanged(state);

    QList<ScenePhase> seen;
    for (const auto &args : spy)
        seen.append(args.at(0).value<ScenePhase>());
    QList<ScenePhase> expected{ScenePhase::Inactive, ScenePhase::Background, ScenePhase::Active};
    if (DesktopScenePhase::phaseOf(QGuiApplication::applicationState()) != ScenePhase::Active)
        expected.prepend(ScenePhase::Active);
    EXPECT_EQ(seen, expected);
}
