#include "platform/DesktopScreenshotEvents.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace vessora::platform {

DesktopScreenshotEvents::DesktopScreenshotEvents(QObject *parent)
    : ScreenshotEvents(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool DesktopScreenshotEvents::eventFilter(QObject *watched, QEvent *event)
{
    // Every key event passes the application filter once per receiver; the window's copy counts.
    if (event->type() == QEvent::KeyPress && qobject_cast<QWindow *>(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Print && !key->isAutoRepeat())
            emit screenshotTaken();
    }
    return false;
}

} // namespace vessora::platform
