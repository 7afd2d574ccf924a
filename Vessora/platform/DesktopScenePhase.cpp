/*
 * Turns the followed window's visibility and two lock flags into a scene phase, and emits
 * phaseChanged only when that phase differs from the last one. A private listener object receives
 * D-Bus signals and forwards them to setScreenSaverActive and setSessionLockHint, which both end
 * in update. The screen saver's ActiveChanged comes from a session bus, and logind's Lock, Unlock
 * and PropertiesChanged come from the system bus. The logind signals are connected only after an
 * asynchronous GetSession reply names this session's object path.
 */
#include "platform/DesktopScenePhase.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace vessora::platform {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindSessionInterface = QStringLiteral("org.freedesktop.login1.Session");

// Receives the bus signals (QtDBus delivers them to slots named by their signature).
class SessionLockListener : public QObject
{
    Q_OBJECT
public:
    // Parented to the owner, so the listener and every watcher parented to it are deleted with the
    // DesktopScenePhase.
    explicit SessionLockListener(DesktopScenePhase *owner)
        : QObject(owner)
        , m_owner(owner)
    {
    }

public slots:
    void screenSaverActiveChanged(bool active) { m_owner->setScreenSaverActive(active); }
    void logindLock() { m_owner->setSessionLockHint(true); }
    void logindUnlock() { m_owner->setSessionLockHint(false); }
    // Only LockedHint on the session interface matters; other interfaces and properties on the
    // same path pass without effect.
    void logindPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        const auto hint = changed.constFind(QStringLiteral("LockedHint"));
        if (interface == kLogindSessionInterface && hint != changed.constEnd())
            m_owner->setSessionLockHint(hint->toBool());
    }

private:
    DesktopScenePhase *m_owner;
};

} // namespace

DesktopScenePhase::DesktopScenePhase(QObject *parent)
    : ScenePhaseSource(parent)
    , m_listener(new SessionLockListener(this))
{
    listenOnSessionBus(QString());
    listenToLogind();
}

// Unlike the default constructor, this one never asks logind, so only the screen saver can lock
// the session here.
DesktopScenePhase::DesktopScenePhase(const QString &sessionBusAddress, QObject *parent)
    : ScenePhaseSource(parent)
    , m_listener(new SessionLockListener(this))
{
    // With no address, no bus is heard, and the phase moves only through followWindow and the two
    // public setters.
    if (sessionBusAddress.isEmpty())
        return;
    // The object's address in hex makes the connection name unique per instance, so two instances
    // never share or close each other's connection.
    const QString name = QStringLiteral("vessora-scene-phase-%1").arg(quintptr(this), 0, 16);
    QDBusConnection::connectToBus(sessionBusAddress, name);
    m_ownConnections.append(name);
    listenOnSessionBus(name);
}

// Closes only the connections opened by the address constructor; the shared session and system
// buses are left open.
DesktopScenePhase::~DesktopScenePhase()
{
    for (const QString &name : std::as_const(m_ownConnections))
        QDBusConnection::disconnectFromBus(name);
}

// Hidden gives Background even while locked, and Minimized gives Inactive with or without a lock.
// For example, Maximized with a locked session gives Inactive, and Windowed while unlocked gives
// Active.
ScenePhase DesktopScenePhase::phaseOf(QWindow::Visibility visibility, bool sessionLocked)
{
    switch (visibility) {
    case QWindow::Hidden:
        return ScenePhase::Background;
    case QWindow::Minimized:
        return ScenePhase::Inactive;
    case QWindow::AutomaticVisibility:
    case QWindow::Windowed:
    case QWindow::Maximized:
    case QWindow::FullScreen:
        break;
    }
    return sessionLocked ? ScenePhase::Inactive : ScenePhase::Active;
}

void DesktopScenePhase::followWindow(QWindow *window)
{
    // Stops the previous window's signals from driving update.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window) {
        // Never reset. Once any window has been followed, having none (null or destroyed) reads as
        // Hidden, and so as Background.
        m_followedWindow = true;
        connect(window, &QWindow::visibilityChanged, this, &DesktopScenePhase::update);
        // Queued so that update runs after the window is destroyed, when m_window reads null.
        connect(window, &QObject::destroyed, this, &DesktopScenePhase::update, Qt::QueuedConnection);
    }
    update();
}

void DesktopScenePhase::setScreenSaverActive(bool active)
{
    m_screenSaverActive = active;
    update();
}

void DesktopScenePhase::setSessionLockHint(bool locked)
{
    m_sessionLockHint = locked;
    update();
}

void DesktopScenePhase::update()
{
    // A followed window that has gone leaves nothing on screen.
    QWindow::Visibility visibility = m_followedWindow ? QWindow::Hidden : QWindow::Windowed;
    if (m_window)
        visibility = m_window->visibility();
    const ScenePhase phase = phaseOf(visibility, sessionLocked());
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit phaseChanged(phase);
}

void DesktopScenePhase::listenOnSessionBus(const QString &connectionName)
{
    // An empty name means the standard session bus.
    QDBusConnection bus = connectionName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connectionName);
    if (!bus.isConnected())
        return;
    // The freedesktop name, and GNOME's own, from any sender on any path.
    for (const char *interface : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"}) {
        // Empty service and path match every sender and object.
        bus.connect(QString(), QString(), QString::fromLatin1(interface), QStringLiteral("ActiveChanged"), m_listener,
                    SLOT(screenSaverActiveChanged(bool)));
    }
}

void DesktopScenePhase::listenToLogind()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    // "auto": this process's session, or else the user's graphical session.
    QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"),
                                                       QStringLiteral("GetSession"));
    call << QStringLiteral("auto");
    // Asynchronous, so construction never waits on logind. The watcher is parented to the
    // listener, so it is deleted with it even if no reply ever comes.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), m_listener);
    connect(watcher, &QDBusPendingCallWatcher::finished, m_listener, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError())
            return; // no logind, or no session for this user: the screen saver alone tells
        QDBusConnection system = QDBusConnection::systemBus();
        // Lock, Unlock and PropertiesChanged are subscribed only on this session's object path.
        const QString path = reply.value().path();
        system.connect(kLogindService, path, kLogindSessionInterface, QStringLiteral("Lock"), m_listener,
                       SLOT(logindLock()));
        system.connect(kLogindService, path, kLogindSessionInterface, QStringLiteral("Unlock"), m_listener,
                       SLOT(logindUnlock()));
        system.connect(kLogindService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                       QStringLiteral("PropertiesChanged"), m_listener,
                       SLOT(logindPropertiesChanged(QString, QVariantMap, QStringList)));
    });
}

} // namespace vessora::platform

#include "DesktopScenePhase.moc"

#include "moc_DesktopScenePhase.cpp"
