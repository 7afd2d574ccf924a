/*
 * Decides where the main window opens and keeps that placement in the preferences between runs.
 * The geometry and maximised flag are read back from the preferences to build the window's initial
 * properties; a stored geometry is used only when enough of it lies on a current screen. Once
 * `follow` is given a window, each change to its position, size or state restarts one single-shot
 * timer, so `save` writes about half a second after the last change and once more on quit. Nothing
 * is written before `follow` is called.
 */
#include "app/WindowPlacement.h"

#include "platform/Preferences.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace vessora::app {

namespace {
// How much of a stored window must show on a screen to be grabbed and moved back.
constexpr int kMinimumVisible = 80;
// The pause after a move or resize before it is written, so a drag writes once.
constexpr int kSaveDelayMs = 500;
} // namespace

WindowPlacement::WindowPlacement(platform::Preferences &preferences, QObject *parent)
    : QObject(parent), m_preferences(preferences)
{
    // Each `start()` re-arms the countdown, so a drag that sends many position changes ends in one
    // write after it stops.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &WindowPlacement::save);
}

QRect WindowPlacement::defaultGeometry(QRect primary)
{
    // For example, a 1280x720 primary area bounds 1024x800 to 1024x720, centred on that area; an
    // empty primary area leaves 1024x800 at the origin.
    QSize size = kDefaultSize;
    if (!primary.isEmpty())
        size = size.boundedTo(primary.size());
    QRect geometry(QPoint(0, 0), size);
    if (!primary.isEmpty())
        geometry.moveCenter(primary.center());
    return geometry;
}

QRect WindowPlacement::initialGeometry(QRect primary, const QList<QRect> &screens) const
{
    const QRect stored = m_preferences.value(QString::fromLatin1(kGeometryKey)).toRect();
    if (stored.isValid() && !stored.isEmpty()) {
        // One screen is enough. A stored rectangle whose only visible part is 100x50 fails this
        // test, because its height is under 80.
        const bool onScreen = std::any_of(screens.begin(), screens.end(), [&stored](const QRect &screen) {
            const QRect shown = screen.intersected(stored);
            return shown.width() >= kMinimumVisible && shown.height() >= kMinimumVisible;
        });
        if (onScreen)
            return stored;
    }
    return defaultGeometry(primary);
}

bool WindowPlacement::initiallyMaximized() const
{
    return m_preferences.value(QString::fromLatin1(kMaximizedKey)).toBool();
}

QVariantMap WindowPlacement::initialWindowProperties() const
{
    QRect primary;
    QList<QRect> screens;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        primary = screen->availableGeometry();
    for (QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect geometry = initialGeometry(primary, screens);
    QVariantMap properties{
        {QStringLiteral("x"), geometry.x()},
        {QStringLiteral("y"), geometry.y()},
        {QStringLiteral("width"), geometry.width()},
        {QStringLiteral("height"), geometry.height()},
    };
    if (initiallyMaximized())
        properties.insert(QStringLiteral("visibility"), int(QWindow::Maximized));
    return properties;
}

void WindowPlacement::follow(QWindow *window)
{
    // Stops the previous window's signals from restarting the timer once a new window is followed.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (!window)
        return;
    const auto later = [this] { m_saveTimer.start(); };
    connect(window, &QWindow::xChanged, this, later);
    connect(window, &QWindow::yChanged, this, later);
    connect(window, &QWindow::widthChanged, this, later);
    connect(window, &QWindow::heightChanged, this, later);
    connect(window, &QWindow::windowStateChanged, this, later);
    if (auto *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &WindowPlacement::save, Qt::UniqueConnection);
}

void WindowPlacement::save()
{
    // A direct call cancels any pending timed save, so the same state is not written twice.
    m_saveTimer.stop();
    if (!m_window)
        return;
    const Qt::WindowStates state = m_window->windowStates();
    // A minimised window keeps what it had before it was minimised.
    if (state & Qt::WindowMinimized)
        return;
    // Full screen is stored as maximised.
    const bool maximized = state & (Qt::WindowMaximized | Qt::WindowFullScreen);
    m_preferences.setValue(QString::fromLatin1(kMaximizedKey), maximized);
    // While maximised or hidden, the last normal geometry stays stored, so a restore returns to
    // it.
    if (!maximized && m_window->isVisible())
        m_preferences.setValue(QString::fromLatin1(kGeometryKey), m_window->geometry());
    m_preferences.sync();
}

} // namespace vessora::app

#include "moc_WindowPlacement.cpp"
