#pragma once

#include "platform/ScenePhase.h"

#include <QPointer>
#include <QString>
#include <QWindow>

namespace vessora::platform {

// The scene phase of the app's window, the way desktop password managers see it: an unfocused
// window is still on screen, so switching to another window changes nothing. The phase is
// active while the window is shown and not minimised, inactive while it is minimised or the
// desktop session is locked, and background while it is hidden.
//
// The session lock is heard on the session bus (the screen saver's "ActiveChanged") and, when
// logind knows this process's session, on the system bus (its "Lock"/"Unlock" signals and the
// session's "LockedHint"). Only changes are told; until a window is followed the phase is
// active (the app starts in the foreground).
class DesktopScenePhase : public ScenePhaseSource
{
    Q_OBJECT
public:
    // Listens for the session lock on the standard session and system buses.
    explicit DesktopScenePhase(QObject *parent = nullptr);
    // Listens for the screen saver on the bus at this address only (tests start their own bus);
    // an empty address listens to no bus.
    explicit DesktopScenePhase(const QString &sessionBusAddress, QObject *parent = nullptr);
    ~DesktopScenePhase() override;

    ScenePhase current() const { return m_phase; }
    bool sessionLocked() const { return m_screenSaverActive || m_sessionLockHint; }

    // Follows this window from now on (its visibility at this moment is the starting point,
    // told only when it differs from the current phase).
    void followWindow(QWindow *window);

    static ScenePhase phaseOf(QWindow::Visibility visibility, bool sessionLocked);

public slots:
    // The screen saver (and with it the session lock) came on or went off.
    void setScreenSaverActive(bool active);
    // logind's lock state of this session.
    void setSessionLockHint(bool locked);

private:
    void listenOnSessionBus(const QString &connectionName);
    void listenToLogind();
    void update();

    QPointer<QWindow> m_window;
    bool m_followedWindow = false;
    ScenePhase m_phase = ScenePhase::Active;
    bool m_screenSaverActive = false;
    bool m_sessionLockHint = false;
    QObject *m_listener = nullptr;
    QStringList m_ownConnections; // bus connections opened here, closed on destruction
};

} // namespace vessora::platform
