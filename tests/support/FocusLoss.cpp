/*
 * Sends window-system reports, as the platform would, so the app sees its windows lose focus and
 * itself go inactive, or the reverse; each call then flushes them and runs what they posted.
 */
#include "support/FocusLoss.h"

#include <QCoreApplication>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace vessora::testing {

void moveFocusToAnotherProgram()
{
    QWindowSystemInterface::handleWindowActivated(nullptr);
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

void giveFocusBack(QWindow *window)
{
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
    QWindowSystemInterface::handleWindowActivated(window);
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

} // namespace vessora::testing
