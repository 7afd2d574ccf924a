#pragma once

#include "platform/ScenePhase.h"

#include <Qt>

namespace vessora::platform {

// Follows QGuiApplication's application state: active, inactive, or hidden/suspended as
// background. Only changes are told; the state at construction is the starting point.
class DesktopScenePhase : public ScenePhaseSource
{
    Q_OBJECT
public:
    explicit DesktopScenePhase(QObject *parent = nullptr);

    ScenePhase current() const { return m_phase; }
    static ScenePhase phaseOf(Qt::ApplicationState state);

public slots:
    // Takes a new application state (connected to QGuiApplication; callable from tests).
    void applyState(Qt::ApplicationState state);

private:
    ScenePhase m_phase = ScenePhase::Inactive;
};

} // namespace vessora::platform
