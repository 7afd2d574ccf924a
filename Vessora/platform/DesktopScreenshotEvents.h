#pragma once

#include "platform/ScreenshotEvents.h"

namespace vessora::platform {

// The desktop has no system screenshot notification: the Print Screen key pressed inside one of
// the app's windows stands in for it.
class DesktopScreenshotEvents : public ScreenshotEvents
{
    Q_OBJECT
public:
    // Watches the application's key events; build it after the application object.
    explicit DesktopScreenshotEvents(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vessora::platform
