#pragma once

// The main window's size, position and maximised state, kept in the preferences from one
// run to the next. The first run opens at a desktop size centred on the primary screen; a
// stored place that no screen shows any more (a monitor unplugged) falls back the same way.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QVariantMap>

class QWindow;

namespace vessora::platform {
class Preferences;
}

namespace vessora::app {

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kGeometryKey = "window-geometry";
    static constexpr const char *kMaximizedKey = "window-maximized";
    // The size of a first run, cut to the screen when the screen is smaller.
    static constexpr QSize kDefaultSize{1024, 800};

    explicit WindowPlacement(platform::Preferences &preferences, QObject *parent = nullptr);

    // Where the window opens: the stored normal geometry when it still lies on one of
    // `screens` (available areas) far enough to be grabbed, else the default size centred on
    // `primary`.
    QRect initialGeometry(QRect primary, const QList<QRect> &screens) const;
    bool initiallyMaximized() const;
    // The same as the window's initial properties (x, y, width, height, visibility), read
    // from the application's screens.
    QVariantMap initialWindowProperties() const;

    // Follows the window from now on: each move, resize or change of state is written a
    // moment later, and once more when the application quits.
    void follow(QWindow *window);
    // Writes the window's placement now: the maximised flag, and the geometry only while the
    // window is neither maximised nor full screen (so a restore returns to the normal size).
    void save();

    static QRect defaultGeometry(QRect primary);

private:
    platform::Preferences &m_preferences;
    QPointer<QWindow> m_window;
    QTimer m_saveTimer;
};

} // namespace vessora::app
