#include "platform/DesktopScenePhase.h"

#include <QGuiApplication>

namespace vessora::platform {

DesktopScenePhase::DesktopScenePhase(QObject *parent)
    : ScenePhaseSource(parent)
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_phase = phaseOf(QGuiApplication::applicationState());
        connect(app, &QGuiApplication::applicationStateChanged, this, &DesktopScenePhase::applyState);
    }
}

ScenePhase DesktopScenePhase::phaseOf(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return ScenePhase::Active;
    case Qt::ApplicationInactive:
        return ScenePhase::Inactive;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        return ScenePhase::Background;
    }
    return ScenePhase::Inactive;
}

void DesktopScenePhase::applyState(Qt::ApplicationState state)
{
    const ScenePhase phase = phaseOf(state);
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit phaseChanged(phase);
}

} // namespace vessora::platform
