#pragma once

#include <QObject>

namespace vessora::platform {

// "The user took a screenshot": no payload, delivered on the main thread.
class ScreenshotEvents : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void screenshotTaken();
};

} // namespace vessora::platform
