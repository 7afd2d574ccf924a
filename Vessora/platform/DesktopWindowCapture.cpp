/*
 * Grabs the app's focused Qt Quick window as an image, falling back to the first visible Quick
 * window.
 */
#include "platform/DesktopWindowCapture.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace vessora::platform {

QImage DesktopWindowCapture::captureKeyWindow()
{
    // A focused window that is not a Quick window casts to null and falls through to the search.
    QQuickWindow *window = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
    if (!window) {
        for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
            if (auto *quick = qobject_cast<QQuickWindow *>(candidate); quick && quick->isVisible()) {
                window = quick;
                break;
            }
        }
    }
    // With no Quick window at all, a null QImage is returned.
    if (!window)
        return {};
    return window->grabWindow();
}

} // namespace vessora::platform
